// The game's busiest moments, booted through its start-up hook headless: the
// spa with all its foam up, the insects flying and the sparkle bursting, and
// the rescue's net cut. Each is measured as one frame step and as one frame
// drawn with the software renderer at 640 x 960.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/app_entry.h"
#include "engine/core/emitter.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/sdl/frame_capture.h"
#include "rescue_spa/spa_scene.h"
#include "rescue_spa/trap_scene.h"

namespace {

using engine::Vec2;

std::unique_ptr<engine::Driver> bootGame() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::setLogSink([](const engine::LogLine&) {});
  auto d = std::make_unique<engine::Driver>([] { velmora_app_init(nullptr); });
  d->boot();
  return d;
}

// Every blob of the three foam lists up at once, the shower running, the spray
// misting and the sparkle just restarted: more than any moment of play shows.
velmora::SpaScene* openBusySpa(engine::Driver& d) {
  engine::runner().replaceScene(velmora::SpaScene::createScene());
  d.frames(2);
  auto* spa = d.scene<velmora::SpaScene>();
  for (const velmora::SpaScene::List* foam : {&spa->soapFoam, &spa->pimpleBubbles, &spa->hairFoam})
    for (engine::Sprite* blob : foam->items()) blob->setVisible(true);
  spa->shower->setVisible(true);
  spa->tool(velmora::SpaScene::Spray)->setVisible(true);
  spa->sprayParticles->resetSystem();
  spa->sparkle->resetSystem();
  d.frames(30);  // the emitters fill up
  return spa;
}

// Five stones on the pile and the scissors on their way round the net.
velmora::TrapScene* openNetCut(engine::Driver& d) {
  engine::runner().replaceScene(velmora::TrapScene::createScene());
  d.frames(2);
  auto* trap = d.scene<velmora::TrapScene>();
  const Vec2 target{493, 441.13f};
  for (engine::Sprite* stone : trap->stones) {
    d.down(stone->getParent()->convertToWorldSpace(stone->getPosition()));
    d.move(target);
    d.up(target);
    d.run(1.05);
  }
  d.down({408, 53.24f});
  d.move({226, 255.61f});
  d.up({226, 255.61f});
  d.frames(30);
  return trap;
}

void keepBursting(velmora::SpaScene* spa, int& frame) {
  if (++frame % 60 == 0) spa->sparkle->resetSystem();
}

void BM_SpaBusiestFrameStep(benchmark::State& state) {
  auto d = bootGame();
  auto* spa = openBusySpa(*d);
  int frame = 0;
  for (auto _ : state) {
    keepBursting(spa, frame);
    d->frames(1);
  }
}
BENCHMARK(BM_SpaBusiestFrameStep)->Unit(benchmark::kMicrosecond);

void BM_SpaBusiestRenderedFrame(benchmark::State& state) {
  auto d = bootGame();
  auto* spa = openBusySpa(*d);
  engine::sdl::OffscreenCanvas canvas({640, 960});
  if (!canvas.ok()) {
    state.SkipWithError(canvas.error().c_str());
    return;
  }
  canvas.render(d->context().runner);  // pictures loaded once
  int frame = 0;
  for (auto _ : state) {
    keepBursting(spa, frame);
    d->frames(1);
    canvas.render(d->context().runner);
    benchmark::DoNotOptimize(canvas.pixel(320, 480));
  }
  state.counters["sprites"] = canvas.scene().stats().sprites;
  state.counters["particles"] = canvas.scene().stats().particles;
}
BENCHMARK(BM_SpaBusiestRenderedFrame)->Unit(benchmark::kMicrosecond);

// The cut runs 24 s (1440 frames); the iterations stay inside it.
constexpr int kCutFrames = 1200;

void BM_NetCutFrameStep(benchmark::State& state) {
  auto d = bootGame();
  openNetCut(*d);
  for (auto _ : state) d->frames(1);
}
BENCHMARK(BM_NetCutFrameStep)->Unit(benchmark::kMicrosecond)->Iterations(kCutFrames);

void BM_NetCutRenderedFrame(benchmark::State& state) {
  auto d = bootGame();
  openNetCut(*d);
  engine::sdl::OffscreenCanvas canvas({640, 960});
  if (!canvas.ok()) {
    state.SkipWithError(canvas.error().c_str());
    return;
  }
  canvas.render(d->context().runner);
  for (auto _ : state) {
    d->frames(1);
    canvas.render(d->context().runner);
    benchmark::DoNotOptimize(canvas.pixel(320, 480));
  }
  state.counters["sprites"] = canvas.scene().stats().sprites;
}
BENCHMARK(BM_NetCutRenderedFrame)->Unit(benchmark::kMicrosecond)->Iterations(kCutFrames);

}  // namespace
