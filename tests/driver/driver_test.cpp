/*
 * Boots a small test game inside the headless Driver and checks what the driver reports about it.
 * Scripted input enters in design points, becomes view pixels, reaches the game during a frame and
 * then shows up in seen(), which the test game fills, or in the driver's trace, sounds and host
 * calls. Frame numbers are the clock: boot() runs one frame, a touch phase or a key runs another
 * while the app is in front, and an event carries the number of frames finished before it. The
 * game lives in process-wide state, so one driver must be gone before the next boots.
 */
#include "engine/driver/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/emitter.h"
#include "engine/core/function_host.h"
#include "engine/core/scene_runner.h"
#include "engine/core/scroll_panel.h"
#include "engine/core/sprite.h"
#include "test_game.h"

namespace engine {
// Readable failures for trace comparisons.
void PrintTo(const TraceEvent& e, std::ostream* os) { *os << formatTraceEvent(e); }
}  // namespace engine

namespace drivertest {
namespace {

using engine::Driver;
using engine::DriverOptions;
using engine::TouchPhase;
using engine::TraceEvent;
using engine::Vec2;

// The picture folder is a member while the drivers are locals of the test bodies, so the folder is
// still there when a driver is destroyed.
class DriverTest : public ::testing::Test {
 protected:
  DriverTest() { writeTestPictures(dir.path()); }

  // The default screen equals the design resolution, so one design unit is one pixel there and
  // only the direction of y differs: design (100, 860) is view (100, 100).
  DriverOptions options(engine::Size screen = {640, 960}) {
    DriverOptions o;
    o.screen = screen;
    o.resourceRoots = {dir.str()};
    return o;
  }
  // EXPECT_TRUE stands here because gtest's fatal assertions return without a value and do not
  // compile in a function that returns one. After a failed boot the test is marked failed, but the
  // caller still receives the driver.
  std::unique_ptr<Driver> booted(DriverOptions o) {
    auto d = std::make_unique<Driver>(createTestApp, std::move(o));
    EXPECT_TRUE(d->boot());
    return d;
  }
  std::unique_ptr<Driver> booted() { return booted(options()); }

  // The trace without log lines, as "FRAME KIND DETAIL".
  static std::vector<std::string> withoutLogs(const std::vector<TraceEvent>& trace) {
    // Dropping the log lines keeps expected lists to what the game did, so they do not change with
    // the engine's messages about missing files.
    std::vector<std::string> out;
    for (const auto& e : trace)
      if (e.kind != "log") out.push_back(engine::formatTraceEvent(e));
    return out;
  }

  ScratchDir dir;
};

TEST_F(DriverTest, BootRunsTheStartUpPathThenOneFrame) {
  Driver d(createTestApp, options({1080, 2340}));
  EXPECT_FALSE(d.booted());
  ASSERT_TRUE(d.boot());
  // Comparing whole vectors fixes the order of the start-up calls as well as their number; the
  // size check after the second boot() shows that none of them is repeated.
  EXPECT_EQ(seen().calls, (std::vector<std::string>{"hook", "gl-attributes", "launched"}));
  EXPECT_EQ(d.frame(), 1u);
  ASSERT_NE(d.application(), nullptr);
  EXPECT_EQ(d.application(), engine::Application::getInstance());

  // The game made its view through the factory, at the emulated screen size.
  engine::View* view = d.context().runner.getView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->name(), "Velmora");
  EXPECT_EQ(view->frameSize(), engine::Size(1080, 2340));
  EXPECT_EQ(view->designResolution(), engine::Size(640, 960));

  EXPECT_EQ(d.runningSceneName(), "TitleLayer");
  EXPECT_NE(d.scene<TitleLayer>(), nullptr);
  EXPECT_EQ(d.scene<PlayLayer>(), nullptr);
  // All of these carry frame 0, although frame() is already 1 here, because boot's own frame had
  // not been counted when they happened. Copying the draw's text from the log fixes its place in
  // the list without tying the test to one random value.
  std::vector<TraceEvent> expected = {
      {0, "log", "main createTestApp"},
      {0, "log", d.logLines().at(1)},  // the random draw, checked below
      {0, "music", "bg.mp3"},
      {0, "log", "engine missing sound \"bg.mp3\": playing nothing"},
      {0, "host", "showAddBanner"},
      {0, "scene", "TitleLayer"},
  };
  EXPECT_EQ(d.trace(), expected);
  EXPECT_EQ(d.logLines().at(1).rfind("debug title draws ", 0), 0u);

  // A second boot does nothing.
  EXPECT_TRUE(d.boot());
  EXPECT_EQ(seen().calls.size(), 3u);
  EXPECT_EQ(d.frame(), 1u);
}

TEST_F(DriverTest, EveryEventGoesToOnEventWhileTheRecordsKeepTheLatest) {
  // Boot makes six events (see above): the records keep the last four.
  std::vector<TraceEvent> seenEvents;
  DriverOptions o = options();
  o.onEvent = [&](const TraceEvent& e) { seenEvents.push_back(e); };
  o.keptEvents = 4;
  auto d = booted(o);
  ASSERT_EQ(seenEvents.size(), 6u);
  EXPECT_EQ(seenEvents.front(), (TraceEvent{0, "log", "main createTestApp"}));
  // Events 0 and 1, both log lines, fall out; the music, the missing-sound log, the banner call
  // and the scene stay.
  EXPECT_EQ(d->trace(), std::vector<TraceEvent>(seenEvents.begin() + 2, seenEvents.end()));
  EXPECT_EQ(d->droppedEvents(), 2u);
  // logLines() reads from the same limited records: boot logs three lines, two of them were
  // dropped, and one is left.
  EXPECT_EQ(d->logLines(),
            std::vector<std::string>{"engine missing sound \"bg.mp3\": playing nothing"});
  d->clearRecords();
  EXPECT_EQ(d->droppedEvents(), 0u);
  EXPECT_TRUE(d->trace().empty());

  // Keeping none, as the headless program does: onEvent still gets them all.
  std::vector<TraceEvent> all;
  o.onEvent = [&](const TraceEvent& e) { all.push_back(e); };
  o.keptEvents = 0;
  // The old driver has to go first. Assigning straight from booted(o) would boot the second one
  // while the first still held the process-wide application and context.
  d.reset();
  d = booted(o);
  EXPECT_EQ(all.size(), 6u);
  EXPECT_TRUE(d->trace().empty());
  EXPECT_TRUE(d->logLines().empty());
  // With a limit of zero an event counts as dropped as soon as it is made: six made, none kept,
  // six dropped.
  EXPECT_EQ(d->droppedEvents(), 6u);
}

TEST_F(DriverTest, BootFailsWithoutAnApplication) {
  // The creation callback makes nothing, so boot() finds no Application and reports false. The
  // accessors then give null and dump() an empty string, which lets a caller look at a driver
  // whose boot failed.
  Driver d([] {}, options());
  EXPECT_FALSE(d.boot());
  EXPECT_EQ(d.application(), nullptr);
  EXPECT_EQ(d.runningScene(), nullptr);
  d.frames(2);  // harmless with nothing running
  EXPECT_EQ(d.dump(), "");
}

TEST_F(DriverTest, TouchesGoThroughTheViewOfATallScreen) {
  auto d = booted(options({1080, 2340}));
  struct Case {
    TouchPhase phase;
    Vec2 design, view;
  };
  // Each axis is stretched by itself, x by 1080/640 = 1.6875 and y by 2340/960 = 2.4375, and y is
  // flipped because design points count up from the bottom and view pixels down from the top. So
  // (160, 240) gives x = 270 and y = 2340 - 585 = 1755. Every target is a whole pixel, which means
  // rounding cannot move the design point that comes back.
  const Case cases[] = {
      {TouchPhase::Began, {0, 0}, {0, 2340}},        // bottom-left corner
      {TouchPhase::Moved, {640, 960}, {1080, 0}},    // top-right corner
      {TouchPhase::Moved, {0, 960}, {0, 0}},         // top-left corner
      {TouchPhase::Ended, {640, 0}, {1080, 2340}},   // bottom-right corner
      {TouchPhase::Began, {320, 480}, {540, 1170}},  // centre
      {TouchPhase::Cancelled, {160, 240}, {270, 1755}},
  };
  for (const Case& c : cases) d->touch(c.phase, c.design);
  ASSERT_EQ(seen().touches.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const SeenTouch& t = seen().touches[i];
    EXPECT_EQ(t.phase, cases[i].phase);
    EXPECT_EQ(t.id, 0);
    EXPECT_NEAR(t.view.x, cases[i].view.x, 1e-3);
    EXPECT_NEAR(t.view.y, cases[i].view.y, 1e-3);
    EXPECT_NEAR(t.design.x, cases[i].design.x, 1e-3);
    EXPECT_NEAR(t.design.y, cases[i].design.y, 1e-3);
  }
  EXPECT_EQ(d->frame(), 1u + std::size(cases));  // one frame each
}

// A touch screen reports whole pixels; so do scripted touches, whatever design
// point they aim at, before the game converts them back into design points.
TEST_F(DriverTest, TouchesArriveAtTheNearestWholePixelOfTheScreen) {
  struct Case {
    engine::Size screen;
    Vec2 design, view;
  };
  // In the first case y is 960 - 266.46 = 693.54, so the touch lands on row 694. In the third, x
  // is 134.2 * 1.6875 = 226.46 and y is 2340 - 266 * 2.4375 = 1691.63, which become 226 and 1692.
  const Case cases[] = {
      {{640, 960}, {134.2f, 266.46f}, {134, 694}},
      {{640, 960}, {520.48f, 40.54f}, {520, 919}},
      {{1080, 2340}, {134.2f, 266}, {226, 1692}},  // 226.46, 1691.63
      {{1080, 2340}, {320, 480}, {540, 1170}},
      {{720, 1280}, {100.3f, 0.2f}, {113, 1280}},  // 112.84, 1279.73
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen.width);
    seen().touches.clear();
    auto d = booted(options(c.screen));
    // This adds five touches, a press, three moves and a release, so the down() after it is the
    // sixth, at index 5. The first two moves aim at 33.33 and 66.67, which gives the whole-pixel
    // check below fractions to work on.
    d->drag({0, 0}, {100, 100}, 3);  // moves a third of the way each
    d->down(c.design);
    ASSERT_EQ(seen().touches.size(), 6u);
    EXPECT_EQ(seen().touches[5].view, c.view);
    // The game works out its design point from the rounded pixel, not from the point aimed at: on
    // the 640x960 screen (134.2, 266.46) arrives as (134, 266). Exact equality is possible because
    // the same conversion is applied to the same pixel.
    EXPECT_EQ(seen().touches[5].design, d->context().runner.convertToGL(c.view));
    for (const SeenTouch& t : seen().touches) {
      EXPECT_EQ(t.view.x, std::round(t.view.x));
      EXPECT_EQ(t.view.y, std::round(t.view.y));
    }
  }
}

TEST_F(DriverTest, TapAndDragRunAFrameAPerEvent) {
  auto d = booted();
  d->tap({600, 600});
  // A tap costs two frames and a drag of n moves costs n + 2, for the press and the release: 1 + 2
  // = 3, then 3 + 6 = 9.
  EXPECT_EQ(d->frame(), 3u);
  d->drag({100, 100}, {200, 300}, 4);
  EXPECT_EQ(d->frame(), 9u);
  std::vector<TouchPhase> phases;
  for (const auto& t : seen().touches) phases.push_back(t.phase);
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                     TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                                     TouchPhase::Moved, TouchPhase::Ended}));
  // Evenly spaced moves, the last on the end point.
  const Vec2 expected[] = {{125, 150}, {150, 200}, {175, 250}, {200, 300}, {200, 300}};
  // Index 3 skips the tap's two touches and the drag's press. Four moves need five entries because
  // the release repeats the end point.
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NEAR(seen().touches[3 + i].design.x, expected[i].x, 1e-3);
    EXPECT_NEAR(seen().touches[3 + i].design.y, expected[i].y, 1e-3);
  }
}

TEST_F(DriverTest, EachFingerIsATouchOfItsOwn) {
  auto d = booted();
  // Away from the title's buttons.
  d->down({400, 600});
  d->down({500, 700}, 1);  // a second finger while the first is down
  // The last two arguments are the number of moves and the finger: one move by finger 2, while
  // fingers 0 and 1 are still down.
  d->drag({450, 650}, {460, 660}, 1, 2);
  d->up({500, 700}, 1);
  d->tap({420, 800}, 3);
  d->up({400, 600});
  std::vector<std::pair<TouchPhase, int>> touches;
  for (const SeenTouch& t : seen().touches) touches.push_back({t.phase, t.id});
  // The ids must come through unchanged and in call order although the fingers overlap; finger 0
  // stays down from the first entry to the last.
  EXPECT_EQ(touches, (std::vector<std::pair<TouchPhase, int>>{
                         {TouchPhase::Began, 0},
                         {TouchPhase::Began, 1},
                         {TouchPhase::Began, 2},
                         {TouchPhase::Moved, 2},
                         {TouchPhase::Ended, 2},
                         {TouchPhase::Ended, 1},
                         {TouchPhase::Began, 3},
                         {TouchPhase::Ended, 3},
                         {TouchPhase::Ended, 0},
                     }));
}

TEST_F(DriverTest, KeysArePressedAndReleasedInOneFrame) {
  auto d = booted();
  d->key(engine::kKeyBack);
  d->key(42);
  EXPECT_EQ(seen().keysReleased, (std::vector<int>{engine::kKeyBack, 42}));
  EXPECT_EQ(d->frame(), 3u);
  // The banner comes from boot and the exit dialogue from the back key. Key 42 reaches the game
  // too but leads to no host call.
  EXPECT_EQ(d->hostCalls(), (std::vector<std::string>{"showAddBanner", "showExitDialogue"}));
}

TEST_F(DriverTest, RecordsSoundsMusicHostCallsAndLogsInOrder) {
  auto d = booted();
  d->clearRecords();
  d->tap(kMoreButton);
  d->tap(kPlayButton);
  EXPECT_EQ(d->runningSceneName(), "LoadingLayer");
  // The two taps bring frame() to 5, and 0.35 seconds is 21 frames, up to 26. The loading scene,
  // entered in frame 3, asks the host every 6 frames, so the ticks at 9, 15 and 21 fall inside
  // this run.
  d->run(0.35);  // three ticks
  // The answer changes between two ticks, so the one in frame 27 is the first to see it and it
  // starts PlayLayer. runUntilScene() then returns with frame() at 28, and 30 more frames put the
  // back key at 58.
  d->setInterstitialClosed(true);
  ASSERT_TRUE(d->runUntilScene("PlayLayer", 1));
  d->run(0.5);
  d->key(engine::kKeyBack);

  // These lists hold what the game asked for, not what could be played: both clicks are here
  // although the engine logs the file as missing.
  EXPECT_EQ(d->sounds(),
            (std::vector<std::string>{"sounds/click.mp3", "sounds/click.mp3", "sounds/loop.mp3"}));
  EXPECT_EQ(d->music(), std::vector<std::string>{});  // started before clearRecords
  EXPECT_EQ(d->missingHostCalls(), std::vector<std::string>{});
  EXPECT_EQ(withoutLogs(d->trace()), (std::vector<std::string>{
                                         "1 sound sounds/click.mp3",
                                         "1 host openURL https://example.com/more games",
                                         "3 sound sounds/click.mp3",
                                         "3 host requestNewInterstitial",
                                         "3 scene LoadingLayer",
                                         "9 host showAdmobInterstitial",
                                         "9 host isInterstialClosed",
                                         "15 host showAdmobInterstitial",
                                         "15 host isInterstialClosed",
                                         "21 host showAdmobInterstitial",
                                         "21 host isInterstialClosed",
                                         "27 host showAdmobInterstitial",
                                         "27 host isInterstialClosed",
                                         "27 sound-loop sounds/loop.mp3",
                                         "27 fade 0.5",
                                         "27 scene PlayLayer",
                                         "58 sound-stop-all",
                                         "58 music-stop",
                                         "58 host showExitDialogue",
                                     }));
  // What the engine could not find is in its log lines, once a file however often it is asked for.
  EXPECT_EQ(d->logLines(), (std::vector<std::string>{
                               "engine missing sound \"sounds/click.mp3\": playing nothing",
                               "engine missing picture \"loading/bar.png\": showing a placeholder",
                               "engine missing sound \"sounds/loop.mp3\": playing nothing",
                           }));
}

TEST_F(DriverTest, AnEffectStoppedByItsIdIsTracedWhileItPlays) {
  auto d = booted();
  d->clearRecords();
  engine::AudioSystem& audio = d->context().audio;
  unsigned loop = audio.playEffect("sounds/cut.mp3", true);
  audio.playEffect("sounds/click.mp3");
  // The game stops an effect by its id, but the trace line names the file, so the driver has to
  // remember which file an id belongs to for as long as the effect plays.
  audio.stopEffect(loop);
  audio.stopEffect(loop);  // nothing left to stop: no line
  unsigned again = audio.playEffect("sounds/cut.mp3", true);
  audio.stopAllEffects();
  audio.stopEffect(again);  // stopped with the rest already
  EXPECT_EQ(withoutLogs(d->trace()), (std::vector<std::string>{
                                         "1 sound-loop sounds/cut.mp3",
                                         "1 sound sounds/click.mp3",
                                         "1 sound-stop sounds/cut.mp3",
                                         "1 sound-loop sounds/cut.mp3",
                                         "1 sound-stop-all",
                                     }));
  // The second loop is not listed, since stopAllEffects() ended it and the later stop by id found
  // nothing.
  EXPECT_EQ(d->stoppedSounds(), std::vector<std::string>{"sounds/cut.mp3"});
}

TEST_F(DriverTest, RemovedHostMethodsAreMissing) {
  auto d = booted();
  ASSERT_NE(d->functionHost(), nullptr);
  // The result is the number of methods removed, so asking again for a name that is already gone
  // gives 0 and is no error.
  EXPECT_EQ(d->removeHostMethod("isInterstialClosed"), 1u);
  EXPECT_EQ(d->removeHostMethod("isInterstialClosed"), 0u);
  d->removeHostMethod("openURL");
  d->tap(kMoreButton);
  d->tap(kPlayButton);
  // Without an answer the loading scene runs its 20 ticks out.
  EXPECT_FALSE(d->runUntilScene("PlayLayer", 1.9));
  // Twenty ticks of 0.1 seconds take 2 seconds, so 1.9 seconds end just before the last tick and
  // another 0.2 take in the change of scene.
  EXPECT_TRUE(d->runUntilScene("PlayLayer", 0.2));
  EXPECT_EQ(seen().loadingTicks, 20);
  // A missing call is recorded each time it is made, not once per name: openURL first, from the
  // tap on the More button, then one entry per loading tick. showAdmobInterstitial is called on
  // the ticks as well but is still defined, so it does not appear.
  std::vector<std::string> missing(20, "isInterstialClosed");
  missing.insert(missing.begin(), "openURL");
  EXPECT_EQ(d->missingHostCalls(), missing);

  // An answer defines the method again.
  d->setInterstitialClosed(false);
  EXPECT_TRUE(d->functionHost()->has({VELMORA_APP_ACTIVITY_CLASS, "isInterstialClosed", "()Z"}));
}

TEST_F(DriverTest, AGivenHostIsUsedAndObserved) {
  // Declared ahead of the driver so that it is destroyed after it; the options carry a plain
  // pointer to it.
  engine::FunctionHost host;
  host.defineVoid({VELMORA_APP_ACTIVITY_CLASS, "showAddBanner", "()V"}, [] {});
  DriverOptions o = options();
  o.host = &host;
  auto d = booted(o);
  // functionHost() and removeHostMethod() deal with the host a driver makes for itself. With a
  // host from the caller the first gives null and the second removes nothing, even though
  // showAddBanner is defined there.
  EXPECT_EQ(d->functionHost(), nullptr);
  EXPECT_EQ(d->removeHostMethod("showAddBanner"), 0u);
  d->key(engine::kKeyBack);
  // A call lands in one list or the other: defined methods in hostCalls(), undefined ones in
  // missingHostCalls().
  EXPECT_EQ(d->hostCalls(), std::vector<std::string>{"showAddBanner"});
  EXPECT_EQ(d->missingHostCalls(), std::vector<std::string>{"showExitDialogue"});
}

TEST_F(DriverTest, BackgroundStopsTheFrameLoopUntilForeground) {
  auto d = booted();
  d->background();
  // With the loop stopped these calls return without counting, so numbering goes on from 1 after
  // the return and reaches 11, not 21.
  d->frames(10);
  EXPECT_EQ(d->frame(), 1u);
  d->foreground();
  d->frames(10);
  EXPECT_EQ(d->frame(), 11u);
  EXPECT_EQ(seen().calls, (std::vector<std::string>{"hook", "gl-attributes", "launched",
                                                    "background", "foreground"}));
}

TEST_F(DriverTest, InputInTheBackgroundIsDroppedNotHeldForTheReturn) {
  auto d = booted();
  d->background();
  d->tap({320, 480});
  d->key(engine::kKeyBack);
  d->foreground();
  d->frames(3);
  // Nothing is delivered late, not even a release or a cancel: the game never saw these presses
  // begin, so it has nothing to end.
  EXPECT_TRUE(seen().touches.empty());
  EXPECT_TRUE(seen().keysReleased.empty());
  d->tap({320, 480});  // back in front, touches arrive again
  EXPECT_EQ(seen().touches.size(), 2u);
}

TEST_F(DriverTest, RunRoundsUpToWholeFrames) {
  auto d = booted();
  struct Case {
    double seconds;
    unsigned long frames;
  };
  // 2.01 seconds are 120.6 frames and become 121, while 1.0 / 60 must stay one frame and not be
  // pushed to two by a rounding error. Negative times and NaN run nothing; NaN needs a case of its
  // own because converting it to an integer is undefined in C++.
  for (Case c : {Case{0.5, 30}, Case{1.0 / 60, 1}, Case{0.001, 1}, Case{0, 0}, Case{2.01, 121},
                 Case{-1, 0}, Case{std::nan(""), 0}}) {
    unsigned long before = d->frame();
    d->run(c.seconds);
    EXPECT_EQ(d->frame() - before, c.frames) << c.seconds;
  }
}

TEST_F(DriverTest, TheSeedDecidesTheRandomDraws) {
  auto draw = [&](uint32_t seed) {
    DriverOptions o = options();
    o.seed = seed;
    Driver d(createTestApp, o);
    d.boot();
    return d.logLines().at(1);
  };
  std::string first = draw(7);
  EXPECT_EQ(draw(7), first);
  EXPECT_NE(draw(8), first);
}

TEST_F(DriverTest, FindsNodesByPicture) {
  auto d = booted();
  engine::Node* play = d->find("title/play.png");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->getTag(), 1);
  EXPECT_EQ(d->findAll("title/star.png").size(), 1u);
  EXPECT_EQ(d->find("nowhere.png"), nullptr);
  int nodes = 0, deepest = 0;
  // The scene is at depth 0 and the layer at 1, which puts the star, a child of the play button,
  // at depth 3.
  d->walk([&](engine::Node*, int depth) {
    ++nodes;
    deepest = std::max(deepest, depth);
  });
  EXPECT_EQ(nodes, 7);  // scene, layer, bg, hit box, play, star, more
  EXPECT_EQ(deepest, 3);
}

TEST_F(DriverTest, DumpListsTheTreeInDrawOrder) {
  auto d = booted();
  // A child's position counts from its parent's bottom-left corner, not from the parent's anchor:
  // the play button is 220 wide and centred on 134.2, so the star's world x is 134.2 - 110 + 10 =
  // 34.2, and its y is 266.46 - 110 + 10 = 166.46. The hit box comes first because of z=-1, and it
  // is listed although it is invisible.
  EXPECT_EQ(d->dump(),
            "scene pos=0,0 world=0,0 z=0 visible=1 opacity=255 scale=1,1 rot=0 tag=-1 "
            "size=640,960 anchor=0,0\n"
            "  TitleLayer pos=0,0 world=0,0 z=0 visible=1 opacity=255 scale=1,1 rot=0 tag=-1 "
            "size=640,960 anchor=0,0\n"
            "    box 40x40 pos=600,900 world=600,900 z=-1 visible=0 opacity=255 scale=1,1 rot=0 "
            "tag=3 size=40,40 anchor=0.5,0.5\n"
            "    title/bg.png pos=320,480 world=320,480 z=0 visible=1 opacity=255 scale=1,1 "
            "rot=0 tag=-1 size=640,960 anchor=0.5,0.5\n"
            "    title/play.png pos=134.2,266.46 world=134.2,266.46 z=1 visible=1 opacity=255 "
            "scale=1,1 rot=0 tag=1 size=220,220 anchor=0.5,0.5\n"
            "      title/star.png pos=10,10 world=34.2,166.46 z=2 visible=1 opacity=255 "
            "scale=0.5,0.25 rot=30 tag=-1 size=40,40 anchor=0.5,0.5\n"
            "    title/more.png pos=520.48,40.54 world=520.48,40.54 z=1 visible=1 opacity=128 "
            "scale=1,1 rot=0 tag=-1 size=150,76 anchor=0.5,0.5\n");
}

TEST_F(DriverTest, DumpShowsFlipsTintsEmittersAndPanels) {
  auto d = booted();
  // None of these nodes has a parent, so world equals pos and they can share this middle part.
  const std::string common = " pos=0,0 world=0,0 z=0 visible=1 opacity=255 scale=1,1 rot=0 tag=-1";
  auto* star = engine::Sprite::create("title/star.png");
  star->setAnchorPoint({0, 1});
  EXPECT_EQ(engine::describeNode(star), "title/star.png" + common + " size=40,40 anchor=0,1");
  struct Flip {
    bool x, y;
    const char* text;
  };
  for (Flip f :
       {Flip{true, false, " flip=x"}, Flip{false, true, " flip=y"}, Flip{true, true, " flip=xy"}}) {
    star->setFlippedX(f.x);
    star->setFlippedY(f.y);
    EXPECT_EQ(engine::describeNode(star),
              "title/star.png" + common + " size=40,40 anchor=0,1" + f.text);
  }
  // A flip or tint is printed when it differs from the default. Clearing both flips removes their
  // part again, so the next check sees the colour alone.
  star->setFlippedX(false);
  star->setFlippedY(false);
  star->setColor({255, 0, 12});
  EXPECT_EQ(engine::describeNode(star),
            "title/star.png" + common + " size=40,40 anchor=0,1 color=255,0,12");

  // A description that cannot be read gives an emitter that never emits.
  auto* emitter = engine::Emitter::create("sparks/none.plist");
  EXPECT_EQ(engine::describeNode(emitter),
            "emitter" + common + " size=0,0 anchor=0.5,0.5 file=sparks/none.plist emitting=0");

  auto* panel = engine::ScrollPanel::create();
  panel->setDirection(engine::ScrollPanel::Direction::Horizontal);
  panel->setContentSize({300, 100});
  // The height of 80 is raised to the panel's 100, which is why the description says
  // inner=900,100.
  panel->setInnerContainerSize({900, 80});  // never smaller than the panel
  panel->getInnerContainer()->setPosition(-120, 0);
  EXPECT_EQ(engine::describeNode(panel), "scroll-panel" + common +
                                             " size=300,100 anchor=0,0 direction=horizontal "
                                             "view=300,100 inner=900,100 offset=-120,0");
}

TEST(DriverFormat, Numbers) {
  struct Case {
    double value;
    const char* text;
  };
  // Numbers keep at most two decimals and lose trailing zeros. -0.004 rounds to zero and must not
  // keep its minus sign. As a float 1.005 is stored slightly below that value and goes down to 1,
  // while 0.125 is an exact tie and goes away from zero to 0.13.
  const Case cases[] = {
      {0, "0"},           {-0.0, "0"},      {-0.004, "0"},         {12, "12"},    {0.5, "0.5"},
      {266.46, "266.46"}, {134.2, "134.2"}, {-3.25, "-3.25"},      {1.005f, "1"}, {0.125, "0.13"},
      {1e7, "10000000"},  {2.999, "3"},     {-120.456, "-120.46"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::formatTraceNumber(c.value), c.text) << c.value;
}

TEST(DriverFormat, EventLines) {
  EXPECT_EQ(engine::formatTraceEvent({12, "scene", "MainScene"}), "12 scene MainScene");
  // An empty detail leaves no trailing space behind the kind.
  EXPECT_EQ(engine::formatTraceEvent({3, "music-stop", ""}), "3 music-stop");
}

TEST_F(DriverTest, LogLinesStayOneLineEach) {
  auto d = booted();
  d->clearRecords();
  engine::platformLog(engine::LogPriority::Info, "game", "two\nlines\r");
  // Line breaks are written as a backslash and a letter, so one event stays one line when traces
  // are printed and compared as text.
  EXPECT_EQ(d->trace(), (std::vector<TraceEvent>{{1, "log", "game two\\nlines\\r"}}));
}

TEST_F(DriverTest, DestructionTearsTheContextDown) {
  std::vector<std::string> outside;
  // This sink refers to the local vector, so the earlier sink has to be put back before the test
  // returns.
  engine::LogSink before = engine::setLogSink(
      [&](const engine::LogLine& l) { outside.push_back(l.tag + " " + l.text); });
  {
    DriverOptions o = options({720, 1280});
    o.echoLog = true;
    auto d = booted(o);
    EXPECT_EQ(d->context().runner.getView()->frameSize(), engine::Size(720, 1280));
    EXPECT_TRUE(engine::hasContext());
    // The three are the creation line, the title's draw and the missing music file.
    EXPECT_EQ(outside.size(), 3u);  // echoed to the sink set before the driver
  }
  EXPECT_FALSE(engine::hasContext());
  EXPECT_EQ(engine::Application::getInstance(), nullptr);
  EXPECT_EQ(engine::ReleasePool::instance().size(), 0u);
  // The driver puts back the sink it found when it is destroyed, so this line reaches the test's
  // sink again.
  engine::platformLog(engine::LogPriority::Info, "after", "driver");
  EXPECT_EQ(outside.back(), "after driver");
  // The driver's view factory is gone too: views get the engine's default size again.
  {
    engine::RefPtr<engine::View> view = engine::View::createWithName("x");
    EXPECT_EQ(view->frameSize(), engine::Size(640, 960));
  }
  engine::ReleasePool::instance().drain();
  engine::setLogSink(before);
}

TEST_F(DriverTest, TwoDriversInARow) {
  // The driver ends with the loop body. The second round fails if the first leaves its
  // application, context or view factory behind.
  for (int i = 0; i < 2; ++i) {
    auto d = booted(options({720, 1280}));
    d->tap(kPlayButton);
    EXPECT_EQ(d->runningSceneName(), "LoadingLayer");
  }
}

}  // namespace
}  // namespace drivertest
