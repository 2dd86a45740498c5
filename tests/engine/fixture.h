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
#include "tests/support/test_support.h"

namespace enginetest {

// Writes a PNG signature and header chunk: all the engine reads to size a picture.
inline void writePngHeader(const std::filesystem::path& file, uint32_t w, uint32_t h) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  out.write(reinterpret_cast<const char*>(sig), 8);
  const unsigned char len[4] = {0, 0, 0, 13};
  out.write(reinterpret_cast<const char*>(len), 4);
  out.write("IHDR", 4);
  unsigned char dims[8] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                           uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)};
  out.write(reinterpret_cast<const char*>(dims), 8);
  const unsigned char rest[5] = {8, 6, 0, 0, 0};
  out.write(reinterpret_cast<const char*>(rest), 5);
}

class EngineTest : public ::testing::Test {
 protected:
  void picture(const std::string& rel, uint32_t w, uint32_t h) {
    writePngHeader(scratch_.root() / rel, w, h);
  }
  void file(const std::string& rel, const std::string& text) { scratch_.write(rel, text); }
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
