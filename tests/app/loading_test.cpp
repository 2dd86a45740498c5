// The loading scene and its routing.
#include "app/loading_scene.h"
#include "app/main_scene.h"
#include "game_driver.h"

using namespace engine;
using apptest::bootGame;
using apptest::count;

namespace {

// Plays the loading scene through its count-down of 0.01 s ticks, the host's advert answers, held
// touches, the background and the three destinations. The open helper starts a fresh game, clears
// the records and hops to the loading scene, so polls and host calls count from that point. Names
// put in removed must be set before open, which takes those methods off the host ahead of boot.
// The number of polls serves as the measure of whether the scene is ticking.
class LoadingTest : public ::testing::Test {
 protected:
  // Boots and opens a loading scene leading to `next`.
  void open(int next, DriverOptions o = {}) {
    d.reset();  // drivers nest: the old one goes first
    d = apptest::newGame(o);
    for (const auto& m : removed) d->removeHostMethod(m);
    d->boot();
    d->clearRecords();
    velmora::loadingHop(next);
    d->frames(1);
    ASSERT_EQ(d->runningSceneName(), "LoadingScene");
  }
  velmora::LoadingScene* loading() { return d->scene<velmora::LoadingScene>(); }
  int polls() const { return count(d->hostCalls(), "isInterstialClosed"); }

  std::unique_ptr<Driver> d;
  std::vector<std::string> removed;
};

TEST_F(LoadingTest, BuildsItsPicturesAndAsksForAnInterstitial) {
  open(1);
  EXPECT_EQ(d->hostCalls().front(), "requestNewInterstitial");
  EXPECT_EQ(count(d->hostCalls(), "showAddBanner"), 0);
  EXPECT_TRUE(d->sounds().empty());  // no voice callout
  auto* bar = loading()->loadingBar;
  // Anchored at its left edge, so scaling in x makes the bar grow to the right while its start
  // stays put.
  EXPECT_EQ(bar->getAnchorPoint(), Vec2(0, 0.5f));
  EXPECT_EQ(bar->getPosition(), Vec2(114.14f, 263.99f));
  std::string bg = loading()->background->picturePath();
  // rfind with position 0 matches only at the start, so this tests the folder and leaves the file
  // name open.
  EXPECT_EQ(bg.rfind("loading scene/bg/", 0), 0u);
  EXPECT_EQ(loading()->title->picturePath(), "main/title.png");
}

TEST_F(LoadingTest, LeavesAfterOneTickWhenTheAdIsClosedAtOnce) {
  DriverOptions o;
  o.interstitialClosed = true;
  open(1, o);
  d->frames(1);  // the scene's first frame runs one or two ticks; the first leaves
  EXPECT_EQ(d->runningSceneName(), "TrapScene");
  EXPECT_EQ(polls(), 1);
  EXPECT_EQ(count(d->hostCalls(), "showAdmobInterstitial"), 1);
}

TEST_F(LoadingTest, WithTheAdNeverClosedItLeavesOnTheTwelveHundredAndFirstTick) {
  open(1);
  auto* scene = loading();
  scene->retain();  // to read the bar after the switch
  float lastScale = 0;
  // The 2000 frame limit, about 33 s, only stops a scene that never leaves from hanging the test.
  for (int frame = 0; frame < 2000 && d->runningSceneName() == "LoadingScene"; ++frame) {
    lastScale = scene->loadingBar->getScaleX();
    d->frames(1);
  }
  EXPECT_EQ(d->runningSceneName(), "TrapScene");
  // Ticks 1 to 1200 each ask the host once; tick 1201 finds the time below zero and leaves without
  // asking.
  EXPECT_EQ(polls(), 1200);
  // The bar shows the progress from before the tick's own step, so after 1200 ticks it stands at
  // 1199/1200, just short of full.
  EXPECT_NEAR(scene->loadingBar->getScaleX(), 1199.0f / 1200, 1e-4);
  EXPECT_LT(lastScale, 1.0f);
  EXPECT_LT(velmora::LoadingScene::currentTime, 0);
  EXPECT_NEAR(d->context().runner.runningTime(), 12.0, 0.1);
  scene->release();
}

TEST_F(LoadingTest, SingleFloatCountDownGivesExactlyTwelveHundredCountingTicks) {
  // The arithmetic as the tick does it, in single precision.
  float current = 12.0f, progress = 0, last = 0;
  int counting = 0;
  // In exact decimals 1200 steps of 0.01 bring 12 to 0, which would pass this test once more and
  // give 1201. Single precision ends slightly below zero, so the count is 1200; a change of type
  // or step can move it.
  while (current >= 0) {
    last = progress;
    progress = progress + (1 / 12.0f) * 0.01f;
    current = current - 0.01f;
    ++counting;
  }
  EXPECT_EQ(counting, 1200);
  EXPECT_NEAR(last, 1199.0f / 1200, 1e-4);
}

TEST_F(LoadingTest, AHeldFingerFreezesEverythingAndTheHostIsNotAsked) {
  open(1);
  d->run(1);
  // The finger stays down with no matching up until after the long wait.
  d->down({320, 480});
  int asked = polls();
  float bar = loading()->loadingBar->getScaleX();
  float titleScale = loading()->title->getScale();
  // Longer than the twelve second count-down, so a scene that still ticked would have left.
  d->run(20);
  EXPECT_EQ(polls(), asked);
  EXPECT_EQ(loading()->loadingBar->getScaleX(), bar);
  EXPECT_EQ(loading()->title->getScale(), titleScale);
  EXPECT_EQ(d->runningSceneName(), "LoadingScene");
  d->up({320, 480});
  d->run(1);
  // One second at 0.01 s per tick is about 100 polls; 90 leaves room for frame rounding.
  EXPECT_GT(polls(), asked + 90);
}

TEST_F(LoadingTest, InTheBackgroundTheCountDownWaitsAndNoAudioIsTouched) {
  open(1);
  d->run(2);
  int asked = polls();
  float left = velmora::LoadingScene::currentTime;
  size_t audioCalls = d->context().audio.events().recorded();
  d->background();
  d->run(30);  // far past the count-down
  EXPECT_EQ(d->runningSceneName(), "LoadingScene");
  EXPECT_EQ(polls(), asked);
  EXPECT_EQ(velmora::LoadingScene::currentTime, left);
  d->foreground();
  d->run(1);
  EXPECT_GT(polls(), asked + 90);
  // The time left falls by the one second played since coming back, with nothing taken off for the
  // thirty spent away.
  EXPECT_NEAR(velmora::LoadingScene::currentTime, left - 1, 0.02);
  EXPECT_EQ(d->context().audio.events().recorded(), audioCalls);
}

TEST_F(LoadingTest, ACancelledTouchLeavesItFrozenUntilTheNextTouchEnds) {
  open(1);
  d->down({100, 100});
  d->cancel({100, 100});
  int asked = polls();
  // Fifteen seconds would outlast the count-down, so equal polls show that the cancel did not set
  // the scene going again.
  d->run(15);
  EXPECT_EQ(polls(), asked);
  d->tap({100, 100});
  d->run(1);
  EXPECT_GT(polls(), asked);
}

TEST_F(LoadingTest, BackKeyAsksForTheExitDialogueAndTheCountDownGoesOn) {
  open(1);
  d->run(1);
  int asked = polls();
  d->key(kKeyBack);
  d->run(1);
  EXPECT_EQ(count(d->hostCalls(), "showExitDialogue"), 1);
  // About 100 polls fit in the second after the key, so the dialogue request does not pause the
  // scene.
  EXPECT_GT(polls(), asked + 90);
}

TEST_F(LoadingTest, AHostWithoutTheClosedQueryLeavesWhenTheCountDownEnds) {
  removed = {"isInterstialClosed", "requestNewInterstitial", "showAdmobInterstitial"};
  open(1);
  // Together with the frame run by open this comes to just under 12 s; the 0.2 s that follows
  // crosses the end.
  d->run(11.9);
  EXPECT_EQ(d->runningSceneName(), "LoadingScene");
  d->run(0.2);
  EXPECT_EQ(d->runningSceneName(), "TrapScene");
  // The banner call may appear because the rescue scene makes its own on arrival; none of the
  // removed methods may be listed.
  EXPECT_TRUE(d->hostCalls().empty() ||
              d->hostCalls() == std::vector<std::string>{"showAddBanner"});
}

TEST_F(LoadingTest, RoutingOneIsImmediateAndTwoAndThreeCrossFade) {
  struct Case {
    int num;
    const char* scene;
    bool fades;
  } cases[] = {{1, "TrapScene", false}, {2, "HairSelectionScene", true}, {3, "DressUpScene", true}};
  for (auto c : cases) {
    SCOPED_TRACE(c.scene);
    DriverOptions o;
    o.interstitialClosed = true;
    open(c.num, o);
    d->frames(1);
    EXPECT_EQ(d->runningSceneName(), c.scene);
    bool faded = false;
    // The trace records a fade with its length, so this also fixes the cross-fade at half a
    // second.
    for (auto& e : d->trace()) faded |= e.kind == "fade" && e.detail == "0.5";
    EXPECT_EQ(faded, c.fades);
    // The new scene already counts as running while the fade is still in progress.
    EXPECT_EQ(d->context().runner.isInTransition(), c.fades);
    if (c.fades) {
      d->run(0.5);
      EXPECT_FALSE(d->context().runner.isInTransition());
    }
  }
}

TEST_F(LoadingTest, AnUnknownDestinationLeavesTheSceneStillWithItsTickStopped) {
  DriverOptions o;
  o.interstitialClosed = true;
  open(7, o);
  d->run(1);
  EXPECT_EQ(d->runningSceneName(), "LoadingScene");
  // No destination answers to 7, and the single poll shows that the tick was stopped before
  // routing, so the scene does not ask again.
  EXPECT_EQ(polls(), 1);
}

TEST_F(LoadingTest, TitleToPlayToLoadingToTheRescueScene) {
  d = apptest::newGame();
  d->boot();
  d->run(3);
  d->tap(apptest::kPlay);
  // Set after the tap, so the advert still counts as open when play is pressed.
  d->setInterstitialClosed(true);
  ASSERT_TRUE(d->runUntilScene("TrapScene", 1));
  std::vector<std::string> road;
  for (auto& e : d->trace())
    if (e.kind == "scene") road.push_back(e.detail);
  EXPECT_EQ(road, (std::vector<std::string>{"MainScene", "LoadingScene", "TrapScene"}));
  EXPECT_EQ(count(d->sounds(), "callouts/2 stones.mp3"), 1);
}

}  // namespace
