// The make-up scene in the middle of a brush stroke, and the showcase with
// every wing placed (the grand sparkle, the wing shine and the swinging hand
// all running), each driven headless through the real game: the frame step
// (for the stroke, one finger move a frame, as the desktop delivers them) and
// one frame drawn by the software renderer at 640 x 960.
#include "game_bench.h"
#include "game_driver.h"
#include "makeup_dressup/last_scene.h"
#include "makeup_dressup/make_up_scene.h"

namespace {

using apptest::onScreen;
using engine::Vec2;

// A booted game showing one new scene of the class.
template <class SceneClass>
class Opened {
 public:
  Opened() {
    engine::runner().replaceScene(SceneClass::createScene());
    driver().frames(1);
  }
  engine::Driver& driver() { return game_.driver(); }
  SceneClass* scene() { return driver().template scene<SceneClass>(); }

 private:
  gamebench::BootedGame game_;
};

// The eye-shade brush held, going back and forth over both eyes.
class MidStroke : public Opened<velmora::MakeUpScene> {
 public:
  MidStroke() {
    auto* makeUp = scene();
    driver().tap(onScreen(makeUp->tileFrames->get(8)));  // the top tile: eye shades
    driver().down(onScreen(makeUp->trays[velmora::MakeUpScene::EyeShade].items->get(0)));
    Vec2 left = onScreen(makeUp->eyeShadeLeft), right = onScreen(makeUp->eyeShadeRight);
    fingers_[0] = {left.x - 30, left.y};  // the brush sits 30 right of the finger
    fingers_[1] = {right.x - 30, right.y};
  }
  void stroke() { driver().move(fingers_[moves_++ % 2]); }

 private:
  Vec2 fingers_[2];
  size_t moves_ = 0;
};

// Every wing placed and the grand sparkle in full flow.
class AllWings : public Opened<velmora::LastScene> {
 public:
  AllWings() {
    auto* showcase = scene();
    for (int k = 0; k < velmora::LastScene::kWingCount; ++k) {
      driver().down(showcase->wingIcons[k]->getPosition());
      driver().move(showcase->wingTargets[k]->getPosition());
      driver().up(showcase->wingTargets[k]->getPosition());
    }
    driver().run(2);
  }
  bool ready() { return scene()->allPlaced; }
};

void BM_MakeUpMidStrokeFrameStep(benchmark::State& state) {
  MidStroke busy;
  for (auto _ : state) busy.stroke();
  state.counters["left_opacity"] = busy.scene()->eyeShadeLeft->getOpacity();
}
BENCHMARK(BM_MakeUpMidStrokeFrameStep)->Unit(benchmark::kMicrosecond);

void BM_MakeUpMidStrokeSoftwareFrame(benchmark::State& state) {
  MidStroke busy;
  for (int i = 0; i < 20; ++i) busy.stroke();  // half painted, brush on the face
  gamebench::renderFrames(state, busy.driver());
}
BENCHMARK(BM_MakeUpMidStrokeSoftwareFrame)->Unit(benchmark::kMillisecond);

void BM_ShowcaseAllWingsFrameStep(benchmark::State& state) {
  AllWings busy;
  if (!busy.ready()) state.SkipWithError("the wings were not all placed");
  for (auto _ : state) busy.driver().frames(1);
}
BENCHMARK(BM_ShowcaseAllWingsFrameStep)->Unit(benchmark::kMicrosecond);

void BM_ShowcaseAllWingsSoftwareFrame(benchmark::State& state) {
  AllWings busy;
  if (!busy.ready()) state.SkipWithError("the wings were not all placed");
  gamebench::renderFrames(state, busy.driver());
}
BENCHMARK(BM_ShowcaseAllWingsSoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
