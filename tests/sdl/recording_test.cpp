// Recording a windowed session as a replay script, and its live trace.
#if VELMORA_HAVE_DESKTOP && VELMORA_HAVE_HEADLESS
#include <gtest/gtest.h>

#include <sstream>

#include "desktop/live_trace.h"
#include "desktop/session_recording.h"
#include "engine/core/function_host.h"

namespace {

using engine::HostMethod;
using engine::TouchPhase;

// Splits on line ends and drops empty lines and those starting with '#', so the expected lists
// below hold only commands and trace entries, and remarks in the output can change without failing
// a test.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (!l.empty() && l[0] != '#') out.push_back(l);
  return out;
}

constexpr HostMethod kClosed{"a/App", "isInterstialClosed", "()Z"};

TEST(ScriptSplicer, HostLinesGoInAtTheirFrame) {
  std::ostringstream out;
  desktop::ScriptSplicer splicer(out);
  std::ostream s(&splicer);
  // Frame numbers count replay's start-up frame: the script starts at 1.
  splicer.insertAt(4, "host answer isInterstialClosed true");
  // Frame 4 is the start at 1 plus 3, so the run of 10 is cut into 3 and 7. Frame 11 is the very
  // end of that run, so this line goes between the run and the touch, and no empty run is written.
  splicer.insertAt(11, "host remove openURL");
  s << "screen 640 960\nseed 1\nframes 10\ndown 1 2\nframes 3\nquit\n";
  EXPECT_EQ(lines(out.str()),
            (std::vector<std::string>{"screen 640 960", "seed 1", "frames 3",
                                      "host answer isInterstialClosed true", "frames 7",
                                      "host remove openURL", "down 1 2", "frames 3", "quit"}));
  // The start-up frame, 10, one that the touch command takes by itself, and 3: 1 + 10 + 1 + 3 =
  // 15.
  EXPECT_EQ(splicer.scriptFrames(), 15u);
}

TEST(SessionRecording, WritesInputFramesAndTheHostsAnswersAsTheGameSawThem) {
  std::ostringstream out;
  {
    // The inner scope ends the recording before the text is read; no step of the test asks for the
    // closing quit line.
    desktop::SessionRecording rec(out, {640, 960}, 7);
    engine::FunctionHost host;
    bool answer = false;
    // The lambda reads the variable by reference, so setting it to true further down changes what
    // the host answers from then on.
    host.defineBoolean(kClosed, [&] { return answer; });
    desktop::RecordingHostBridge bridge(host);
    bridge.setRecording(&rec);
    auto& r = rec.recorder();
    // As the front end does it: the frame runs (the game asks the host), then
    // the input it delivered is reported, then the frame. The first frame is
    // the one replay's start-up runs.
    r.frameDone();
    // The second frame is the first one written, as "frames 1". A frame that carries a touch adds
    // to no run, since the touch command accounts for it.
    r.frameDone();
    bridge.callBoolean(kClosed);  // asked in the frame that delivers the touch
    r.touch(TouchPhase::Began, {134.2f, 266.46f});
    r.frameDone();
    r.touch(TouchPhase::Ended, {134.2f, 266.46f});
    r.frameDone();
    bridge.callBoolean(kClosed);  // no change: nothing written
    r.frameDone();
    answer = true;
    bridge.callBoolean(kClosed);
    r.frameDone();
    r.frameDone();
    bridge.callVoid({"a/App", "notThere", "()V"});
    // A repeat of the same unanswered call adds nothing: a single "host remove" line is expected
    // for the two.
    bridge.callVoid({"a/App", "notThere", "()V"});
    r.frameDone();
  }
  EXPECT_EQ(
      lines(out.str()),
      (std::vector<std::string>{
          "screen 640 960", "seed 7", "frames 1", "host answer isInterstialClosed false",
          "down 134.2 266.46", "up 134.2 266.46", "frames 1", "host answer isInterstialClosed true",
          "frames 2", "host remove notThere", "frames 1", "quit"}));
}

TEST(SessionRecording, WithoutARecordingTheBridgeOnlyForwards) {
  engine::FunctionHost host;
  host.setBooleanAnswer(kClosed, true);
  desktop::RecordingHostBridge bridge(host);
  EXPECT_EQ(bridge.callBoolean(kClosed), true);
  EXPECT_FALSE(bridge.callVoid({"a/App", "missing", "()V"}));
}

TEST(LiveTrace, WritesTheHeadlessTracesLines) {
  std::ostringstream out;
  {
    desktop::LiveTrace trace(out);
    engine::EngineContext ctx;
    engine::FunctionHost host;
    host.defineVoidWithString({"e/Engine", "openURL", "(Ljava/lang/String;)V"},
                              [](std::string_view) {});
    // Calls must go through the bridge that attach() returns to be traced. A method the host
    // defines gives a "host" line, one it lacks gives "host-missing".
    engine::HostBridge& traced = trace.attach(ctx, host);
    traced.callVoidWithString({"e/Engine", "openURL", "(Ljava/lang/String;)V"}, "https://x.y");
    traced.callVoid({"e/Engine", "gone", "()V"});
    ctx.audio.playEffect("sounds/click.mp3");
    ctx.audio.stopAllEffects();
    engine::debugLog("two\nlines");
  }
  std::vector<std::string> l;
  for (const std::string& line : lines(out.str()))
    if (line.rfind("0 log engine ", 0) != 0) l.push_back(line);  // the engine's own remarks
  // Stops before the fixed indexes below could run past the end; further lines after the fifth are
  // allowed.
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0], "0 host openURL https://x.y");
  EXPECT_EQ(l[1], "0 host-missing gone");
  EXPECT_EQ(l[2], "0 sound sounds/click.mp3");
  EXPECT_EQ(l[3], "0 sound-stop-all");
  // The line break inside the message is written as a backslash and an n, so one message stays one
  // trace line.
  EXPECT_EQ(l[4], "0 log debug two\\nlines");
}

}  // namespace
#endif
