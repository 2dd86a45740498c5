#pragma once
// Pieces every test program shares: a scratch folder per test and a headless
// engine context with a captured log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace testsupport {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A folder of its own for the running test (process and test name), removed
// when the test ends.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            (prefix + "-" + std::to_string(::getpid()) + "-" + (test ? test->name() : "main"));
    std::filesystem::create_directories(root_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::string path(const std::string& rel) const { return (root_ / rel).string(); }
  void write(const std::string& rel, const std::string& text) const {
    std::filesystem::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << text;
  }
  std::string read(const std::string& rel) const { return readFile(path(rel)); }

 private:
  std::filesystem::path root_;
};

// An engine context whose design space is stretched over a screen of the
// given pixels, finding resources in `root`, with every log line kept.
class HeadlessEngine {
 public:
  HeadlessEngine(engine::Size design, engine::Size screen, const std::string& root) {
    previousSink_ = engine::setLogSink([this](const engine::LogLine& l) { log.push_back(l); });
    ctx = std::make_unique<engine::EngineContext>();
    ctx->resources.setSearchRoots({root});
    auto* view = engine::View::createWithName("test");
    view->setFrameSize(screen);
    view->setDesignResolution(design, engine::ResolutionPolicy::ExactFit);
    ctx->runner.setView(view);
    ctx->runner.setAnimationInterval(1.0 / 60);
  }
  ~HeadlessEngine() {
    ctx.reset();
    engine::setLogSink(previousSink_);
  }
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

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
  engine::LogSink previousSink_;
};

}  // namespace testsupport
