// The cutting loop of every hairstyle scene ends with the scene: leaving stops the loops the
// scene started, by their ids, and nothing else, so the make-up scene's callout plays on.
#include <functional>

#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "hair_fixture.h"
#include "hair_styling/hair_style1_scene.h"
#include "hair_styling/hair_style2_scene.h"
#include "hair_styling/hair_style3_scene.h"

using namespace engine;

namespace {

template <class SceneClass>
class CuttingLoop : public hairtest::HairTest<SceneClass> {
 protected:
  void SetUp() override {
    hairtest::HairTest<SceneClass>::SetUp();
    this->open();
  }
};

using Scenes =
    ::testing::Types<velmora::HairStyle1Scene, velmora::HairStyle2Scene, velmora::HairStyle3Scene>;
TYPED_TEST_SUITE(CuttingLoop, Scenes);

// The cutting loop must not outlive the scene, whichever way the scene is left while it
// plays; only the loop itself is stopped, not the make-up scene's callout.
TYPED_TEST(CuttingLoop, LeavingStopsTheCuttingLoopByItsIdAndNothingElse) {
  struct Way {
    const char* name;
    std::function<void()> leave;
  };
  const Way ways[] = {
      {"while the scissors are held",
       [this] {
         this->pickUpScissors();
         this->rub(3);
         this->d.down(hairtest::kNext, 1);  // a second finger
       }},
      {"during the flight home after the cut",
       [this] {
         this->pickUpScissors();
         this->rub(250);
         this->d.up({240, 520});
         this->d.run(0.5);
         this->d.tap(hairtest::kNext);
       }},
      {"after a cancelled touch",
       [this] {
         this->pickUpScissors();
         this->d.cancel(hairtest::kScissorsHome);
         this->d.tap(hairtest::kNext);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    this->open();
    auto& audio = this->d.context().audio;
    audio.clearEvents();
    way.leave();
    this->d.frames(2);
    ASSERT_EQ(this->d.runningSceneName(), "MakeUpScene");
    unsigned loop = 0, callout = 0;
    bool stopAllAfterLeaving = false, loopStopped = false, calloutStopped = false;
    for (const AudioEvent& e : audio.events()) {
      if (e.kind == AudioEvent::Kind::EffectLoop) loop = e.id;
      if (e.kind == AudioEvent::Kind::Effect && e.path == "callouts/5 makeup.mp3") callout = e.id;
      if (e.kind == AudioEvent::Kind::EffectStopAll && callout) stopAllAfterLeaving = true;
      if (e.kind == AudioEvent::Kind::EffectStop && e.id == loop) loopStopped = true;
      if (e.kind == AudioEvent::Kind::EffectStop && e.id == callout) calloutStopped = true;
    }
    EXPECT_NE(loop, 0u);
    EXPECT_NE(callout, 0u);
    EXPECT_TRUE(loopStopped);
    EXPECT_FALSE(stopAllAfterLeaving);
    EXPECT_FALSE(calloutStopped);
    EXPECT_EQ(this->loopsPlaying(), 0);
  }
}

// A loop already ended by the scene's own stop-all is not stopped again on leaving.
TYPED_TEST(CuttingLoop, ALoopTheSceneAlreadyEndedIsNotStoppedAgain) {
  this->pickUpScissors();
  this->d.up(hairtest::kScissorsHome);
  auto& audio = this->d.context().audio;
  audio.clearEvents();
  this->d.tap(hairtest::kNext);
  this->d.frames(1);
  for (const AudioEvent& e : audio.events()) EXPECT_NE(e.kind, AudioEvent::Kind::EffectStop);
}

}  // namespace
