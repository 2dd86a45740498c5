// The game's busiest moments, booted through its start-up hook headless: the
// spa with all its foam up, the insects flying and the sparkle bursting, and
// the rescue's net cut. Each is measured as one frame step and as one frame
// drawn with the software renderer at 640 x 960.
#include "engine/core/emitter.h"
#include "game_bench.h"
#include "rescue_spa/spa_scene.h"
#include "rescue_spa/trap_scene.h"

namespace {

using engine::Vec2;

using gamebench::BootedGame;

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
  BootedGame game;
  auto* spa = openBusySpa(game.driver());
  int frame = 0;
  for (auto _ : state) {
    keepBursting(spa, frame);
    game.driver().frames(1);
  }
}
BENCHMARK(BM_SpaBusiestFrameStep)->Unit(benchmark::kMicrosecond);

void BM_SpaBusiestRenderedFrame(benchmark::State& state) {
  BootedGame game;
  engine::Driver& d = game.driver();
  auto* spa = openBusySpa(d);
  int frame = 0;
  gamebench::renderFrames(state, d, [&] {
    keepBursting(spa, frame);
    d.frames(1);
  });
}
BENCHMARK(BM_SpaBusiestRenderedFrame)->Unit(benchmark::kMicrosecond);

// The cut runs 24 s (1440 frames); the iterations stay inside it.
constexpr int kCutFrames = 1200;

void BM_NetCutFrameStep(benchmark::State& state) {
  BootedGame game;
  openNetCut(game.driver());
  for (auto _ : state) game.driver().frames(1);
}
BENCHMARK(BM_NetCutFrameStep)->Unit(benchmark::kMicrosecond)->Iterations(kCutFrames);

void BM_NetCutRenderedFrame(benchmark::State& state) {
  BootedGame game;
  engine::Driver& d = game.driver();
  openNetCut(d);
  gamebench::renderFrames(state, d, [&] { d.frames(1); });
}
BENCHMARK(BM_NetCutRenderedFrame)->Unit(benchmark::kMicrosecond)->Iterations(kCutFrames);

}  // namespace
