// The hairstyle scenes at their busiest: the scissors rubbed over the hair
// every frame, so that two seconds of clippings are falling at once, the snip
// animation running and the sparkle emitter bursting. The cut is the same in
// the three scenes; what differs is the hair and the nodes each scene builds.
// Measures the headless frame step (one move a frame, as the desktop delivers
// them) and one frame drawn by the software renderer at 640 x 960.
#include "game_bench.h"
#include "hair_styling/hair_style1_scene.h"
#include "hair_styling/hair_style2_scene.h"
#include "hair_styling/hair_style3_scene.h"
#include "salon/tool_feedback.h"

namespace {

using engine::Vec2;

constexpr Vec2 kScissorIcon{575, 445};
constexpr Vec2 kScissorsHome{267, 38.87f};
constexpr int kFallingFrames = 120;  // a clipping falls for 2 s
constexpr int kCutMoves = 250;       // the cut is done on the 250th
constexpr int kBurstEvery = 60;

template <class SceneClass>
class BusyHairStyle {
 public:
  BusyHairStyle() { restart(); }
  engine::Driver& driver() { return game_.driver(); }

  // A fresh scene with the scissors held and two seconds of clippings falling.
  void restart() {
    engine::runner().replaceScene(SceneClass::createScene());
    driver().frames(1);
    driver().tap(kScissorIcon);
    driver().down(kScissorsHome);
    moves_ = 0;
    while (moves_ < kFallingFrames) rub();
  }
  // One cutting move and its frame; the emitter bursts again once a second.
  void rub() {
    if (moves_ % kBurstEvery == 0)
      velmora::salon::sparkleBurst(driver().template scene<SceneClass>()->sparkle);
    driver().move({moves_ % 2 ? 240.0f : 236.0f, 520});
    ++moves_;
  }
  bool nearlyCut() const { return moves_ >= kCutMoves - 2; }

 private:
  gamebench::BootedGame game_;
  int moves_ = 0;
};

template <class SceneClass>
void BM_BusiestFrameStep(benchmark::State& state) {
  BusyHairStyle<SceneClass> busy;
  for (auto _ : state) {
    if (busy.nearlyCut()) {
      state.PauseTiming();
      busy.restart();
      state.ResumeTiming();
    }
    busy.rub();
  }
  auto* scene = busy.driver().template scene<SceneClass>();
  state.counters["clippings"] = double(scene->clippings->count());
  state.counters["particles"] = double(scene->sparkle->particles().size());
}

template <class SceneClass>
void BM_BusiestSoftwareFrame(benchmark::State& state) {
  BusyHairStyle<SceneClass> busy;
  busy.driver().frames(10);  // the burst in full flow
  gamebench::renderFrames(state, busy.driver());
}
using velmora::HairStyle1Scene;
using velmora::HairStyle2Scene;
using velmora::HairStyle3Scene;
BENCHMARK_TEMPLATE(BM_BusiestFrameStep, HairStyle1Scene)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BusiestFrameStep, HairStyle2Scene)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BusiestFrameStep, HairStyle3Scene)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_BusiestSoftwareFrame, HairStyle1Scene)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BusiestSoftwareFrame, HairStyle2Scene)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_BusiestSoftwareFrame, HairStyle3Scene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
