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
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("velmora-engine-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_);
    previousSink_ = engine::setLogSink([this](const engine::LogLine& l) { log.push_back(l); });
    ctx = std::make_unique<engine::EngineContext>();
    ctx->resources.setSearchRoots({root_.string()});
    auto* view = engine::View::createWithName("test");
    view->setFrameSize({640, 960});
    view->setDesignResolution({640, 960}, engine::ResolutionPolicy::ExactFit);
    ctx->runner.setView(view);
    ctx->runner.setAnimationInterval(1.0 / 60);
  }
  void TearDown() override {
    ctx.reset();
    engine::setLogSink(previousSink_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void picture(const std::string& rel, uint32_t w, uint32_t h) {
    writePngHeader(root_ / rel, w, h);
  }
  void file(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }

  // A running scene with one layer, ready for children.
  engine::Layer* runLayer() {
    auto* scene = engine::Scene::create();
    auto* layer = engine::Layer::create();
    scene->addChild(layer);
    ctx->runner.runWithScene(scene);
    return layer;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) ctx->runner.mainLoop();
  }
  bool logged(const std::string& needle) const {
    for (auto& l : log)
      if (l.text.find(needle) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<engine::EngineContext> ctx;
  std::vector<engine::LogLine> log;

 private:
  std::filesystem::path root_;
  engine::LogSink previousSink_;
};

}  // namespace enginetest
