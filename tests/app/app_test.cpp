// Start-up, the application object and the scene frame.
#include "app/build_settings.h"
#include "app/game_application.h"
#include "app/loading_scene.h"
#include "app/main_scene.h"
#include "engine/core/application.h"
#include "game_driver.h"

using namespace engine;
using apptest::bootGame;
using apptest::count;

namespace {

// Boots the game headless through its start-up hook and checks what launching sets up, what the
// background stops, and what scenes have in common: key releases, touches, banner calls and
// callouts. bootGame only makes the driver; a test can still place a view or remove host methods
// before boot builds the title. After that the test moves the game on with driver calls and reads
// back logs, trace, sounds and host calls. Where a test needs several games in turn, one driver is
// gone before the next is made. The last test runs no game and reads the frame settings table
// directly.
TEST(StartUp, HookLogsItsNameAndLaunchingConfiguresTheViewAndRunsTheTitle) {
  Driver d = bootGame();
  d.boot();
  auto logs = d.logLines();
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.front(), "main velmora_app_init");
  auto& runner = d.context().runner;
  ASSERT_NE(runner.getView(), nullptr);
  EXPECT_EQ(runner.getView()->designResolution(), Size(640, 960));
  EXPECT_FLOAT_EQ(float(runner.getAnimationInterval()), 1.0f / 60);
  EXPECT_EQ(runner.getVisibleSize(), Size(640, 960));
  EXPECT_EQ(d.runningSceneName(), "MainScene");
  GLContextAttributes gl = View::glContextAttributes();
  EXPECT_EQ((std::vector<int>{gl.redBits, gl.greenBits, gl.blueBits, gl.alphaBits, gl.depthBits,
                              gl.stencilBits}),
            (std::vector<int>{8, 8, 8, 8, 24, 8}));
  ASSERT_FALSE(d.trace().empty());
  // The trace mixes logs with other kinds of events, so its first entry shows that nothing else
  // was recorded ahead of the hook's line.
  EXPECT_EQ(d.trace().front().kind + " " + d.trace().front().detail, "log main velmora_app_init");
}

TEST(StartUp, LaunchingKeepsAViewThePlatformAlreadyMade) {
  Driver d = bootGame();
  auto* view = View::createWithName("platform");
  view->setFrameSize({720, 1280});
  // The view has to be in place before boot, because launching looks for one then. The same
  // pointer must come back, yet the 640 x 960 design size is still applied to it.
  d.context().runner.setView(view);
  d.boot();
  EXPECT_EQ(d.context().runner.getView(), view);
  EXPECT_EQ(view->designResolution(), Size(640, 960));
}

TEST(StartUp, BackgroundFreezesEverythingAndTouchesNoAudio) {
  Driver d = bootGame();
  d.boot();
  // At 1.5 s the play button is partway through growing, so any frame that slipped through in the
  // background would change its scale.
  d.run(1.5);
  auto* title = d.scene<velmora::MainScene>();
  ASSERT_NE(title, nullptr);
  float scale = title->playItem->getScale();
  // Taken before the switch and compared after both background and foreground, so a pause or
  // resume call to the audio would show up as a higher count.
  size_t audioCalls = d.context().audio.events().recorded();
  d.background();
  d.run(5);
  EXPECT_EQ(title->playItem->getScale(), scale);
  EXPECT_EQ(d.context().audio.events().recorded(), audioCalls);
  d.foreground();
  EXPECT_EQ(d.context().audio.events().recorded(), audioCalls);
  d.frames(1);
  EXPECT_GT(title->playItem->getScale(), scale);  // carries on from where it stopped
}

TEST(SceneFrame, EveryKeyReleaseLogsAndOnlyBackAsksForTheExitDialogue) {
  // The title has its own keyboard listener; the loading scene uses the layer's key events.
  for (bool inLoading : {false, true}) {
    SCOPED_TRACE(inLoading ? "loading" : "title");
    Driver d = bootGame();
    d.boot();
    if (inLoading) {
      d.run(1.5);
      d.tap(apptest::kPlay);  // the play button answers while it grows
      ASSERT_TRUE(d.runUntilScene("LoadingScene", 1));
    }
    // Drops what boot and the way here recorded, such as the title's banner call, so the counts
    // below come from the three keys.
    d.clearRecords();
    d.key(40);
    d.key(kKeyBack);
    d.key(7);
    // The same text is logged for keys 40 and 7 as for back, hence three lines but one dialogue.
    EXPECT_EQ(count(d.logLines(), "debug You pressed back button"), 3);
    EXPECT_EQ(count(d.hostCalls(), "showExitDialogue"), 1);
    // The exact list holds on the title alone: the loading scene also asks the host about its
    // advert while it ticks.
    if (!inLoading) {
      EXPECT_EQ(d.hostCalls(), (std::vector<std::string>{"showExitDialogue"}));
    }
  }
}

TEST(SceneFrame, ATouchThatHitsNothingIsClaimedOnEveryScreenShape) {
  for (Size screen : {Size{640, 960}, Size{1080, 2340}, Size{480, 480}}) {
    SCOPED_TRACE(screen.width);
    DriverOptions o;
    o.screen = screen;
    Driver d = bootGame(o);
    d.boot();
    d.runUntilScene("MainScene");
    d.run(3.5);
    // The corners arrive as the corners of the design space.
    EXPECT_EQ(d.context().runner.convertToGL({screen.width, 0}), Vec2(640, 960));
    EXPECT_EQ(d.context().runner.convertToGL({0, screen.height}), Vec2(0, 0));
    // No button lies at this point. The play tap that follows must still work, so the missed touch
    // may not leave anything held.
    d.tap({600, 900});
    d.tap(apptest::kPlay);
    EXPECT_TRUE(d.runUntilScene("LoadingScene", 0.1));
  }
}

TEST(SceneFrame, AHostLackingMethodsChangesNothingElse) {
  std::string fullHostDump;
  {
    // The inner block ends this driver before the second game starts; only its dump is kept.
    Driver withHost = bootGame();
    withHost.boot();
    withHost.run(2);
    fullHostDump = withHost.dump();
  }
  Driver without = bootGame();
  for (const char* m : {"showAddBanner", "showExitDialogue", "openURL"})
    without.removeHostMethod(m);
  without.boot();
  without.run(2);
  // Compared before any input, when the one difference between the two games is the refused banner
  // call.
  EXPECT_EQ(fullHostDump, without.dump());
  without.key(kKeyBack);
  without.tap(apptest::kMoreGames);
  EXPECT_EQ(without.runningSceneName(), "MainScene");
  // The welcome plays at boot, the splat at two seconds and the click on the tap, although the
  // link itself cannot be opened.
  EXPECT_EQ(without.sounds(),
            (std::vector<std::string>{"callouts/1 welcome.mp3", "Fall And Splat.mp3",
                                      "sounds/click - button.mp3"}));
  // Refused calls are listed apart from hostCalls, in the order they were tried: boot, back key,
  // button.
  EXPECT_EQ(without.missingHostCalls(),
            (std::vector<std::string>{"showAddBanner", "showExitDialogue", "openURL"}));
  EXPECT_TRUE(without.hostCalls().empty());
}

TEST(SceneFrame, EachVisitPlaysItsCalloutAndMakesItsBannerCallAgain) {
  Driver d = bootGame();
  d.boot();
  d.context().runner.replaceScene(velmora::MainScene::createScene());
  // The replacement takes effect in the next frame, so without this one the second visit would not
  // be recorded yet.
  d.frames(1);
  EXPECT_EQ(count(d.sounds(), "callouts/1 welcome.mp3"), 2);
  EXPECT_EQ(count(d.hostCalls(), "showAddBanner"), 2);
}

TEST(SceneFrame, EveryClassHasItsFrameRow) {
  struct Row {
    const char* name;
    bool swallows;
    velmora::BannerCall banner;
    const char* callout;
  } rows[] = {
      {"MainScene", false, velmora::BannerCall::Show, "callouts/1 welcome.mp3"},
      {"LoadingScene", false, velmora::BannerCall::None, nullptr},
      {"TrapScene", false, velmora::BannerCall::Show, "callouts/2 stones.mp3"},
      {"SpaScene", true, velmora::BannerCall::Show, "callouts/4 spa.mp3"},
      {"HairSelectionScene", true, velmora::BannerCall::Show, "callouts/7 select hairstyle.mp3"},
      {"HairStyle1Scene", true, velmora::BannerCall::Hide, "callouts/8 making hairstyle.mp3"},
      {"HairStyle2Scene", true, velmora::BannerCall::Hide, "callouts/8 making hairstyle.mp3"},
      {"HairStyle3Scene", true, velmora::BannerCall::Hide, "callouts/8 making hairstyle.mp3"},
      {"MakeUpScene", true, velmora::BannerCall::Show, "callouts/5 makeup.mp3"},
      {"DressUpScene", true, velmora::BannerCall::Show, "callouts/6 dressup.mp3"},
      {"LastScene", true, velmora::BannerCall::Show, "callouts/fairy wings1.mp3"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const auto& s = velmora::frameSettingsFor(r.name);
    EXPECT_STREQ(s.className, r.name);
    EXPECT_EQ(s.swallowTouches, r.swallows);
    EXPECT_EQ(s.banner, r.banner);
    // A null callout is turned into an empty string on both sides, since building a std::string
    // from null is undefined.
    EXPECT_EQ(s.voiceCallout ? std::string(s.voiceCallout) : "", r.callout ? r.callout : "");
    // Both sides are booleans: the loading scene must end its order with KeyEvents, and the other
    // ten must not.
    EXPECT_EQ(s.order.back() == velmora::FrameStep::KeyEvents,
              std::string(r.name) == "LoadingScene");
  }
}

}  // namespace
