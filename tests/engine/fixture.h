#pragma once
// A headless engine context with a 640 x 960 design space, a scratch folder of
// pictures and a captured log.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "tests/support/test_pictures.h"
#include "tests/support/test_support.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
 protected:
  void picture(const std::string& rel, uint32_t w, uint32_t h) {
    testsupport::writePng(scratch_.root() / rel, w, h);
  }
  void file(const std::string& rel, const std::string& text) { scratch_.write(rel, text); }
  std::filesystem::path scratchPath(const std::string& rel) const { return scratch_.root() / rel; }
  engine::Layer* runLayer() { return engine_.runLayer(); }
  void frames(int n) { engine_.frames(n); }
  bool logged(const std::string& needle) const { return engine_.logged(needle); }
  // Scenes go before the members of derived fixtures that they may still use.
  void TearDown() override { engine_.ctx.reset(); }

 private:
  testsupport::ScratchDir scratch_{"velmora-engine-test"};
  testsupport::HeadlessEngine engine_{{640, 960}, {640, 960}, scratch_.root().string()};

 protected:
  std::unique_ptr<engine::EngineContext>& ctx = engine_.ctx;
  std::vector<engine::LogLine>& log = engine_.log;
};

}  // namespace enginetest
