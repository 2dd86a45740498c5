// The title scene.
#include "app/build_settings.h"
#include "app/loading_scene.h"
#include "app/main_scene.h"
#include "engine/core/emitter.h"
#include "game_driver.h"

using namespace engine;
using apptest::bootGame;
using apptest::count;

namespace {

// Plays the title scene and checks its build order, the timed animations, the three buttons and
// the music. The fixture boots a game before each test, so times given to run count on from that
// boot and add up within a test. Results are read from the scene's nodes and from the driver's
// records.
class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override { d.boot(); }
  velmora::MainScene* title() { return d.scene<velmora::MainScene>(); }
  // Flattens the trace to strings, leaving out logs and joining kind and detail, so an event
  // without detail, such as music-stop, stands as its kind alone.
  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (auto& e : d.trace())
      if (e.kind != "log") out.push_back(e.detail.empty() ? e.kind : e.kind + " " + e.detail);
    return out;
  }
  Driver d = bootGame();
};

TEST_F(TitleTest, BuildsInOrderWithMusicBannerAndCallout) {
  // The order matters: the stop comes before the start, and the scene entry is traced last, after
  // the build has made its calls.
  EXPECT_EQ(kinds(), (std::vector<std::string>{"host showAddBanner", "music-stop", "music bg.mp3",
                                               "sound callouts/1 welcome.mp3", "scene MainScene"}));
  // Draw order bottom to top: backdrop, character, menu, title, sparkle.
  std::vector<std::string> top;
  for (Node* n : title()->sortedChildren()) top.push_back(n->describeKind());
  EXPECT_EQ(top, (std::vector<std::string>{"sprite", "sprite", "menu", "sprite", "emitter"}));
  // The last sorted child is drawn on top, which makes it the sparkle; the cast gives null if
  // another kind of node ends up there.
  auto* sparkle = dynamic_cast<Emitter*>(title()->sortedChildren().back());
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(sparkle->descriptionPath(), "spark1.plist");
  EXPECT_EQ(sparkle->getPosition(), Vec2(320, 380));
  EXPECT_EQ(sparkle->getScale(), 2.5f);
  EXPECT_EQ(title()->backdrop->getPosition(), Vec2(320, 480));
  auto* eyes = d.find("main/closeeyes.png");
  ASSERT_NE(eyes, nullptr);
  // As a child of the character, the closed eyes follow it wherever it moves.
  EXPECT_EQ(eyes->getParent(), d.find("main/ch.png"));
  EXPECT_EQ(eyes->getScale(), 0.85f);
}

TEST_F(TitleTest, PlayGrowsSplatsAtTwoSecondsAndTurnsFromThree) {
  auto* play = title()->playItem;
  EXPECT_EQ(play->getScale(), 0);
  d.run(1.0);
  EXPECT_NEAR(play->getScale(), 0, 0.01);
  d.run(0.95);
  // Now at 1.95 s, and 2.05 s after the next run, so the two checks pin the splat to within a
  // tenth of a second.
  EXPECT_EQ(count(d.sounds(), "Fall And Splat.mp3"), 0);
  d.run(0.1);
  EXPECT_EQ(count(d.sounds(), "Fall And Splat.mp3"), 1);
  EXPECT_EQ(play->getPosition(), apptest::kPlay);  // both moves stay in place
  d.run(1.0);
  EXPECT_GT(play->getRotation(), 0);
  float r = play->getRotation();
  d.run(1.0);
  // One second of play, from about 4.05 s to 5.05 s once the earlier runs are added up is not
  // needed here: the difference alone gives a turning speed of 40 degrees a second.
  EXPECT_NEAR(play->getRotation() - r, 40, 0.5);
  EXPECT_LT(play->getScale(), 1);
}

TEST_F(TitleTest, EyesBlinkAndTheTitleWobbles) {
  auto* eyes = d.find("main/closeeyes.png");
  d.frames(1);
  EXPECT_EQ(eyes->getOpacity(), 0);
  d.run(3.0);
  // The eyes are closed at about 3 s and open again 0.3 s later, so a shift in the blink's timing
  // fails one of the two checks.
  EXPECT_EQ(eyes->getOpacity(), 255);
  d.run(0.3);
  EXPECT_EQ(eyes->getOpacity(), 0);
  EXPECT_NE(title()->title->getSkewX(), 0);
}

TEST_F(TitleTest, PlayAnswersWhereverItsGrowingOrTurningPictureLies) {
  // While growing (about half size at 2 s), and while turning and pulsing later.
  d.run(0);
  // The first time falls while the button grows, the second while it turns and pulses.
  for (double at : {1.9, 5.3}) {
    SCOPED_TRACE(at);
    Driver g = bootGame();  // nests inside the fixture's game
    g.boot();
    g.run(at);
    auto* play = g.scene<velmora::MainScene>()->playItem;
    // Read from the node as it is now, so the tap five points past its right edge tests the
    // current picture and not the full-size one.
    Rect box = play->getBoundingBox();
    // Just past the current picture: nothing.
    g.tap({box.maxX() + 5, box.midY()});
    EXPECT_EQ(g.runningSceneName(), "MainScene");
    g.tap(apptest::kPlay);
    EXPECT_EQ(count(g.sounds(), "sounds/click - button.mp3"), 1);
    EXPECT_TRUE(g.runUntilScene("LoadingScene", 0.05));
    EXPECT_EQ(velmora::LoadingScene::sceneNum, 1);
  }
}

TEST_F(TitleTest, StoreButtonsClickAndOpenTheirLinksWithoutLeaving) {
  d.run(1);
  d.tap(apptest::kMoreGames);
  d.tap(apptest::kRateUs);
  d.run(1);
  EXPECT_EQ(d.runningSceneName(), "MainScene");
  EXPECT_EQ(count(d.sounds(), "sounds/click - button.mp3"), 2);
  auto calls = d.hostCalls();
  // Stops the test before the indexing below can run past the end of a shorter list.
  ASSERT_GE(calls.size(), 3u);
  // Entry 0 is the banner call made at boot, so the two links follow at 1 and 2 in the order of
  // the taps.
  EXPECT_EQ(calls[1], std::string("openURL ") + velmora::build::kMoreGamesLink);
  EXPECT_EQ(calls[2], std::string("openURL ") + velmora::build::kRateUsLink);
}

TEST_F(TitleTest, ASecondVisitRestartsTheMusicInsteadOfDoublingIt) {
  d.run(1);
  d.context().runner.replaceScene(velmora::MainScene::createScene());
  d.frames(1);
  EXPECT_EQ(d.music(), (std::vector<std::string>{"bg.mp3", "bg.mp3"}));
  int stops = 0;
  // Adds one for each stop event, the comparison counting as 0 or 1.
  for (auto& e : d.context().audio.events()) stops += e.kind == AudioEvent::Kind::MusicStop;
  EXPECT_EQ(stops, 2);  // each start follows a stop
  EXPECT_TRUE(d.context().audio.isBackgroundMusicPlaying());
}

TEST_F(TitleTest, MusicGoesOnIntoTheLoadingScene) {
  d.run(3);
  d.tap(apptest::kPlay);
  d.runUntilScene("LoadingScene", 1);
  // A second inside the loading scene, so that a stop made on entering it would have shown by now.
  d.run(1);
  EXPECT_TRUE(d.context().audio.isBackgroundMusicPlaying());
  EXPECT_EQ(d.context().audio.backgroundMusic(), "bg.mp3");
}

}  // namespace
