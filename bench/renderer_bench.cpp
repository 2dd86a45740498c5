// The software renderer on its own: particles of a hostile description, each
// 2000 px across and lying mostly (or wholly) off the canvas, drawn at
// 640 x 960. Only what shows should cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/emitter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/sdl/frame_capture.h"

namespace {

using namespace engine;

constexpr Size kScreen{640, 960};

// Huge, slowly spinning particles that live long, spread around the emitter.
constexpr const char* kHugeParticles = R"(<plist version="1.0"><dict>
<key>duration</key><real>-1</real>
<key>maxParticles</key><integer>40</integer>
<key>particleLifespan</key><real>4</real>
<key>sourcePositionVariancex</key><real>60</real>
<key>sourcePositionVariancey</key><real>400</real>
<key>startParticleSize</key><real>2000</real>
<key>finishParticleSize</key><real>2000</real>
<key>rotationStart</key><real>45</real><key>rotationStartVariance</key><real>30</real>
<key>rotationEnd</key><real>45</real><key>rotationEndVariance</key><real>30</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.8</real>
<key>startColorBlue</key><real>0.6</real><key>startColorAlpha</key><real>0.5</real>
<key>finishColorAlpha</key><real>0.5</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>1</integer>
</dict></plist>)";

// A canvas-sized design space with one emitter of the huge particles placed at
// `at`, run until it is full.
class HugeParticles {
 public:
  explicit HugeParticles(Vec2 at) {
    setLogSink([](const LogLine&) {});
    root_ = std::filesystem::temp_directory_path() /
            ("velmora-renderer-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
    std::ofstream(root_ / "huge.plist") << kHugeParticles;
    ctx_.resources.setSearchRoots({root_.string()});
    auto* view = View::createWithName("bench");
    view->setFrameSize(kScreen);
    view->setDesignResolution(kScreen, ResolutionPolicy::ExactFit);
    ctx_.runner.setView(view);
    ctx_.runner.setAnimationInterval(1.0 / 60);
    auto* scene = Scene::create();
    emitter_ = Emitter::create("huge.plist");
    emitter_->setPosition(at);
    scene->addChild(emitter_);
    ctx_.runner.runWithScene(scene);
    for (int i = 0; i < 240; ++i) ctx_.runner.mainLoop();
  }
  ~HugeParticles() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    setLogSink(nullptr);
  }
  HugeParticles(const HugeParticles&) = delete;
  HugeParticles& operator=(const HugeParticles&) = delete;

  SceneRunner& runner() { return ctx_.runner; }
  size_t particles() const { return emitter_->particles().size(); }

 private:
  std::filesystem::path root_;
  EngineContext ctx_;
  Emitter* emitter_ = nullptr;
};

void drawFrames(benchmark::State& state, HugeParticles& scene) {
  sdl::OffscreenCanvas canvas(kScreen);
  if (!canvas.ok()) {
    state.SkipWithError(canvas.error().c_str());
    return;
  }
  canvas.render(scene.runner());
  for (auto _ : state) {
    canvas.render(scene.runner());
    benchmark::DoNotOptimize(canvas.pixel(0, 480));
  }
  state.counters["live"] = double(scene.particles());
  state.counters["drawn"] = canvas.scene().stats().particles;
}

// Centred 900 px left of the canvas: a strip of each particle's right side shows.
void BM_HugeParticlesMostlyOffScreenFrame(benchmark::State& state) {
  HugeParticles scene({-900, 480});
  drawFrames(state, scene);
}
BENCHMARK(BM_HugeParticlesMostlyOffScreenFrame)->Unit(benchmark::kMillisecond);

// Off the top-left corner, turned: a little of some shows in the corner, while
// their boxes cover much of the canvas.
void BM_HugeParticlesOffTheCornerFrame(benchmark::State& state) {
  HugeParticles scene({-1100, 1500});
  drawFrames(state, scene);
}
BENCHMARK(BM_HugeParticlesOffTheCornerFrame)->Unit(benchmark::kMillisecond);

// Far to the left: nothing of them shows.
void BM_HugeParticlesWhollyOffScreenFrame(benchmark::State& state) {
  HugeParticles scene({-3000, 480});
  drawFrames(state, scene);
}
BENCHMARK(BM_HugeParticlesWhollyOffScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
