/*
 * Records input from a simulated desktop session as a text script, replays that script through the
 * headless runner and expects the same behaviour. LiveSession passes input to the scene runner and
 * to the ScriptRecorder, while frames() reports the frames that really ran; the recorder turns
 * those counts into waits between the inputs. What is compared is the driver's trace or the
 * touches in seen(). The live driver has to be destroyed before the replay starts, because the
 * runner boots a game of its own, so results are copied out inside the inner block.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

#include "desktop/headless/headless.h"
#include "desktop/headless/script_recorder.h"
#include "engine/core/scene_runner.h"
#include "engine/driver/driver.h"
#include "test_game.h"

namespace drivertest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// Plays the part of the desktop front end: input goes straight to the scene
// runner at view pixels, as the window delivers it, and into the recorder.
class LiveSession {
 public:
  LiveSession(engine::Driver& driver, headless::ScriptRecorder& recorder)
      : driver_(driver), recorder_(recorder), runner_(driver.context().runner) {
    // The replay boots as well and runs this frame by itself, so the recorder counts it but writes
    // no wait for it.
    recorder_.frameDone();  // start-up ran the first frame
  }
  void frames(int n) {
    // mainLoop() gives false while the app is in the background. Counting those calls would add
    // waits to the script for frames the live game never ran.
    for (int i = 0; i < n; ++i)
      if (runner_.mainLoop()) recorder_.frameDone();
  }
  // `at` is where the window delivers the touch, in view pixels.
  void touch(TouchPhase phase, Vec2 at, int finger = 0) {
    Vec2 pixel = engine::View::touchPixel(at);  // as the window delivers it
    // The recorder gets the design point of the rounded pixel, not of `at`. The replay converts
    // that point back and rounds again, so it lands on the pixel the live game saw; x = 333.3 is
    // delivered as 333 in both runs.
    recorder_.touch(phase, runner_.getView()->viewToDesign(pixel), finger);
    runner_.queueTouch(phase, finger, pixel);
  }
  // As the desktop's --set and --start do, between frames.
  void set(const engine::ChoiceVariable& v, int value) {
    *v.value = value;
    // The variable is written directly and the recorder notes its name, which the replay looks up
    // in its catalog.
    recorder_.set(v.name, value);
  }
  void goTo(const engine::SceneClass& scene) {
    runner_.replaceSceneNow(scene.createScene());
    recorder_.goTo(scene.name);
  }
  // The press is not recorded. The script's key line stands for press and release together and is
  // written at the release, so a key held for four frames replays as one frame.
  void keyDown(int code) { runner_.queueKey(code, true); }
  void keyUp(int code) {
    recorder_.key(code);
    runner_.queueKey(code, false);
  }
  void background() {
    driver_.background();
    recorder_.background();
  }
  void foreground() {
    driver_.foreground();
    recorder_.foreground();
  }

 private:
  engine::Driver& driver_;
  headless::ScriptRecorder& recorder_;
  engine::SceneRunner& runner_;
};

class RecorderTest : public ::testing::Test {
 protected:
  RecorderTest() { writeTestPictures(dir.path()); }
  engine::DriverOptions options(engine::Size screen, uint32_t seed) {
    engine::DriverOptions o;
    o.screen = screen;
    o.seed = seed;
    o.resourceRoots = {dir.str()};
    return o;
  }
  // Replays a recorded script headless, as `velmora --headless --script`
  // does, and gives the trace it printed (empty when the run failed).
  std::string replay(const std::ostringstream& script,
                     const engine::GameCatalog* catalog = nullptr) {
    // Screen and seed are left alone here because the script starts with a line for each. The
    // catalog gives meaning to the names in set and goto lines; a script without them needs none.
    headless::HeadlessOptions opts;
    opts.createApplication = createTestApp;
    opts.resourceRoots = {dir.str()};
    opts.catalog = catalog;
    std::istringstream in(script.str());
    std::ostringstream trace;
    int status = headless::runScript(in, trace, opts);
    EXPECT_EQ(status, 0) << script.str() << trace.str();
    return status == 0 ? trace.str() : std::string();
  }
  ScratchDir dir;
};

TEST_F(RecorderTest, ARecordedSessionReplaysToTheSameTrace) {
  const engine::Size screen{1080, 2340};
  std::ostringstream script;
  std::string liveTrace;
  {
    engine::Driver driver(createTestApp, options(screen, 9));
    ASSERT_TRUE(driver.boot());
    headless::ScriptRecorder recorder(script, screen, 9);
    LiveSession live(driver, recorder);
    Vec2 more = driver.designToView(kMoreButton), play = driver.designToView(kPlayButton);
    live.frames(10);
    live.touch(TouchPhase::Began, more);
    live.frames(3);
    live.touch(TouchPhase::Moved, {more.x + 7, more.y - 3});
    live.frames(1);
    live.touch(TouchPhase::Ended, {more.x + 9, more.y - 4});
    live.frames(2);
    live.keyDown(engine::kKeyBack);
    live.frames(4);
    live.keyUp(engine::kKeyBack);
    live.frames(1);
    live.background();
    live.frames(6);  // the loop is stopped: these run nothing
    live.foreground();
    live.frames(2);
    live.touch(TouchPhase::Began, {333.3f, 1234.5f});
    live.frames(1);
    live.touch(TouchPhase::Cancelled, {333.3f, 1234.5f});
    live.frames(1);
    live.touch(TouchPhase::Began, play);
    live.frames(1);
    live.touch(TouchPhase::Ended, play);
    // No one reports the interstitial as closed, so the loading scene runs all its 20 ticks, 120
    // frames; 130 leaves room for PlayLayer to start.
    live.frames(130);
    // finish() writes the end of the script, with its closing quit line, so it has to run before
    // the text is replayed.
    recorder.finish();
    EXPECT_EQ(driver.runningSceneName(), "PlayLayer");
    for (const auto& e : driver.trace()) liveTrace += engine::formatTraceEvent(e) + "\n";
  }

  std::string replayTrace = replay(script);
  ASSERT_FALSE(replayTrace.empty());
  EXPECT_EQ(replayTrace, liveTrace) << script.str();
  // Two traces in which nothing happened would be equal too. These checks show that the tap on
  // More and the back key really reached the game.
  EXPECT_NE(liveTrace.find("host openURL"), std::string::npos);
  EXPECT_NE(liveTrace.find("host showExitDialogue"), std::string::npos);
}

TEST_F(RecorderTest, SettingsScenesAndSecondFingersReplayTheSame) {
  const engine::GameCatalog& catalog = testCatalog();
  std::ostringstream script;
  std::string liveTrace;
  std::vector<int> liveIds;
  {
    engine::Driver driver(createTestApp, options({640, 960}, 1));
    ASSERT_TRUE(driver.boot());
    headless::ScriptRecorder recorder(script, {640, 960}, 1);
    LiveSession live(driver, recorder);
    live.set(*catalog.findVariable("TestGame::chosenLevel"), 2);
    live.goTo(*catalog.findScene("PlayLayer"));
    live.frames(3);
    // View pixels: y runs down from the top edge.
    live.touch(TouchPhase::Began, {100, 100});
    live.frames(1);
    live.touch(TouchPhase::Began, {200, 300}, 1);
    live.frames(1);
    live.touch(TouchPhase::Ended, {200, 300}, 1);
    live.frames(1);
    live.goTo(*catalog.findScene("TitleLayer"));
    // Finger 0 went down in PlayLayer and comes up after the change to TitleLayer with no frame in
    // between, so the script must keep the goto ahead of the up line.
    live.touch(TouchPhase::Ended, {100, 100});
    live.frames(2);
    recorder.finish();
    for (const auto& e : driver.trace()) liveTrace += engine::formatTraceEvent(e) + "\n";
    for (const SeenTouch& t : seen().touches) liveIds.push_back(t.id);
  }
  EXPECT_EQ(chosenLevel, 2);
  // Put back to 1 so that the 2 found after the replay can only come from the script's set line.
  // The later reset keeps the value from leaking into other tests.
  chosenLevel = 1;
  EXPECT_NE(script.str().find("seed 1\nset TestGame::chosenLevel 2\ngoto PlayLayer\nframes 3\n"),
            std::string::npos)
      << script.str();
  // Scripts hold design points, so view y = 300 is written as 960 - 300 = 660.
  EXPECT_NE(script.str().find("down 200 660 1\n"), std::string::npos) << script.str();
  EXPECT_NE(script.str().find("goto TitleLayer\nup 100 860\n"), std::string::npos) << script.str();

  std::string replayTrace = replay(script, &catalog);
  ASSERT_FALSE(replayTrace.empty());
  EXPECT_EQ(replayTrace, liveTrace) << script.str();
  EXPECT_EQ(chosenLevel, 2);
  chosenLevel = 1;
  // Touches leave no line in the trace themselves, so the finger ids are compared separately.
  std::vector<int> replayIds;
  for (const SeenTouch& t : seen().touches) replayIds.push_back(t.id);
  EXPECT_EQ(replayIds, liveIds);
}

// The recording says only "background": replay's background cancels the same touches, where
// the fingers last were, and the rest of them reaches the game in neither run.
TEST_F(RecorderTest, TouchesDownWhenTheAppLeftAreCancelledInTheReplayToo) {
  std::ostringstream script;
  std::vector<std::string> liveTouches;
  auto describe = [](const SeenTouch& t) {
    return std::to_string(int(t.phase)) + " " + std::to_string(t.id) + " " +
           engine::formatTraceNumber(t.design.x) + "," + engine::formatTraceNumber(t.design.y);
  };
  {
    engine::Driver driver(createTestApp, options({640, 960}, 1));
    ASSERT_TRUE(driver.boot());
    headless::ScriptRecorder recorder(script, {640, 960}, 1);
    LiveSession live(driver, recorder);
    live.frames(2);
    live.touch(TouchPhase::Began, {100, 100});
    live.frames(1);
    live.touch(TouchPhase::Began, {200, 300}, 1);
    live.frames(1);
    live.touch(TouchPhase::Moved, {110, 120});
    live.frames(1);
    live.background();
    live.frames(3);
    live.foreground();
    live.touch(TouchPhase::Moved, {150, 150});
    live.frames(1);
    live.touch(TouchPhase::Ended, {200, 300}, 1);
    live.frames(1);
    recorder.finish();
    for (const SeenTouch& t : seen().touches) liveTouches.push_back(describe(t));
  }
  const std::string cancelled = std::to_string(int(TouchPhase::Cancelled));
  // Finger 0 is cancelled at its last move, view (110, 120) or design (110, 840), not where it
  // went down. That these two come last also shows that the move and the release after
  // foreground() were not delivered.
  EXPECT_EQ(std::vector<std::string>(liveTouches.end() - 2, liveTouches.end()),
            (std::vector<std::string>{cancelled + " 0 110,840", cancelled + " 1 200,660"}));

  std::string replayTrace = replay(script);
  ASSERT_FALSE(replayTrace.empty());
  std::vector<std::string> replayTouches;
  for (const SeenTouch& t : seen().touches) replayTouches.push_back(describe(t));
  EXPECT_EQ(replayTouches, liveTouches) << script.str();
}

TEST_F(RecorderTest, WritesFramesBetweenInputsAndTakesAShiftBack) {
  std::ostringstream script;
  headless::ScriptRecorder recorder(script, {640, 960}, 1);
  recorder.frameDone();  // start-up
  for (int i = 0; i < 3; ++i) recorder.frameDone();
  // Two inputs before one frame: the script gives the second a frame of its own ...
  recorder.touch(TouchPhase::Began, {10.5f, 20});
  recorder.touch(TouchPhase::Ended, {10.5f, 20});
  // In the script down and up each run a frame, which uses two of these four, so "frames 2" is
  // written before the move.
  for (int i = 0; i < 4; ++i) recorder.frameDone();
  // ... and waits one frame less afterwards.
  recorder.touch(TouchPhase::Moved, {-1, 960});
  recorder.frameDone();
  recorder.key(82);
  recorder.touch(TouchPhase::Cancelled, {0.1f, 0});
  // These two frames are used up by the key and the cancel, so no frames line follows them.
  recorder.frameDone();
  recorder.frameDone();
  recorder.background();
  recorder.foreground();
  // Background and foreground lines run no frame of their own, and neither do set and goto, so
  // this one has to be written out as "frames 1".
  recorder.frameDone();
  recorder.set("LoadingScene::sceneNum", 2);
  recorder.goTo("LoadingScene");
  recorder.touch(TouchPhase::Began, {5, 6}, 3);
  recorder.frameDone();
  // The start-up frame is included: 1 + 3 + 4 + 1 + 2 + 1 + 1 = 13.
  EXPECT_EQ(recorder.liveFrames(), 13u);
  recorder.finish();
  recorder.touch(TouchPhase::Began, {1, 1});  // ignored once finished
  EXPECT_EQ(script.str(),
            "# recorded input; replay with --headless --script FILE\n"
            "screen 640 960\n"
            "seed 1\n"
            "frames 3\n"
            "down 10.5 20\n"
            "up 10.5 20\n"
            "frames 2\n"
            "move -1 960\n"
            "key 82\n"
            "cancel 0.1 0\n"
            "background\n"
            "foreground\n"
            "frames 1\n"
            "set LoadingScene::sceneNum 2\n"
            "goto LoadingScene\n"
            "down 5 6 3\n"
            "quit\n");
}

TEST(RecorderFormat, CoordinatesReadBackAsTheSameFloat) {
  for (float v :
       {0.0f, -0.0f, 1.0f, 134.2f, 266.46f, 1e-7f, 123456.79f, -3.5f, 959.99994f, 1.0f / 3}) {
    std::string text = headless::formatCoordinate(v);
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
    // Starts at a value that is not in the list, so text that cannot be read fails the comparison.
    float back = -1;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
  }
  EXPECT_EQ(headless::formatCoordinate(134.2f), "134.2");
  // The sign of negative zero is dropped; reading "0" back still compares equal, since 0 == -0 for
  // floats.
  EXPECT_EQ(headless::formatCoordinate(-0.0f), "0");
}

}  // namespace
}  // namespace drivertest
