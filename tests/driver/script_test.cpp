/*
 * Checks the headless script language and the runner that plays it against the small game in
 * test_game.cpp. The parser tests hand parseScriptLine one line at a time and look at the command
 * or error text it gives back, with no game involved. The ScriptRunTest cases play whole scripts
 * through headless::runScript, which writes a trace whose lines open with a frame number and a
 * kind such as scene, error or dump. They then compare trace lines, the returned status and what
 * the game noted in seen(). Options have to be set before a run, since each run starts the game
 * anew from them.
 */
#include "desktop/headless/script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "desktop/headless/headless.h"
#include "engine/driver/driver.h"
#include "test_game.h"
#include "tests/support/test_support.h"

namespace drivertest {
namespace {

using headless::Command;
using headless::parseScriptLine;
using Kind = Command::Kind;

// Command reuses its fields between kinds, so each row checks the ones its kind fills: count holds
// the width for screen, the key code for key, the value for set and the number of moves for drag.
TEST(ScriptParser, EveryCommand) {
  struct Case {
    const char* line;
    Kind kind;
    // May be null for commands without arguments, such as dump; the loop tests it before the call,
    // since calling an empty std::function throws.
    std::function<void(const Command&)> check;
  };
  // Several rows sit on a limit. For wait, 35791394 seconds at 60 frames a second is 2147483640
  // frames, which still fits a 32-bit int, while one second more would need 2147483700.
  const Case cases[] = {
      {"screen 1080 2340", Kind::Screen,
       [](const Command& c) {
         // The width travels in count; only the height has a field of its own.
         EXPECT_EQ(c.count, 1080);
         EXPECT_EQ(c.height, 2340);
       }},
      {"seed 4294967295", Kind::Seed, [](const Command& c) { EXPECT_EQ(c.seed, 4294967295u); }},
      {"frames 0", Kind::Frames, [](const Command& c) { EXPECT_EQ(c.count, 0); }},
      {"frames 120", Kind::Frames, [](const Command& c) { EXPECT_EQ(c.count, 120); }},
      {"wait 2.5", Kind::Wait, [](const Command& c) { EXPECT_EQ(c.seconds, 2.5); }},
      {"down 134.2 266.46", Kind::Down,
       [](const Command& c) { EXPECT_EQ(c.point, engine::Vec2(134.2f, 266.46f)); }},
      {"move -5 1e2", Kind::Move,
       [](const Command& c) { EXPECT_EQ(c.point, engine::Vec2(-5, 100)); }},
      {"up 0 960", Kind::Up, [](const Command& c) { EXPECT_EQ(c.point, engine::Vec2(0, 960)); }},
      {"cancel 1 2", Kind::Cancel,
       [](const Command& c) { EXPECT_EQ(c.point, engine::Vec2(1, 2)); }},
      {"tap 320 480", Kind::Tap,
       [](const Command& c) { EXPECT_EQ(c.point, engine::Vec2(320, 480)); }},
      {"drag 10 20 30.5 40 8", Kind::Drag,
       [](const Command& c) {
         // A drag fills two points: point is where the finger goes down and to is where it ends.
         // The 8 after them is the number of moves, and the finger is an optional sixth argument.
         EXPECT_EQ(c.point, engine::Vec2(10, 20));
         EXPECT_EQ(c.to, engine::Vec2(30.5f, 40));
         EXPECT_EQ(c.count, 8);
       }},
      {"key back", Kind::Key, [](const Command& c) { EXPECT_EQ(c.count, engine::kKeyBack); }},
      {"key 82", Kind::Key, [](const Command& c) { EXPECT_EQ(c.count, 82); }},
      {"background", Kind::Background, nullptr},
      {"foreground", Kind::Foreground, nullptr},
      {"host answer isInterstialClosed true", Kind::HostAnswer,
       [](const Command& c) {
         // The method name goes in text and the true or false after it in answer, so the same text
         // field serves host answer, host remove, goto, set, get and shot.
         EXPECT_EQ(c.text, "isInterstialClosed");
         EXPECT_TRUE(c.answer);
       }},
      {"host answer isInterstialClosed false", Kind::HostAnswer,
       [](const Command& c) { EXPECT_FALSE(c.answer); }},
      {"host remove openURL", Kind::HostRemove,
       [](const Command& c) { EXPECT_EQ(c.text, "openURL"); }},
      {"tap 1 2", Kind::Tap, [](const Command& c) { EXPECT_EQ(c.finger, 0); }},
      {"down 1 2 1", Kind::Down, [](const Command& c) { EXPECT_EQ(c.finger, 1); }},
      {"move 1 2 9", Kind::Move, [](const Command& c) { EXPECT_EQ(c.finger, 9); }},
      {"up 1 2 0", Kind::Up, [](const Command& c) { EXPECT_EQ(c.finger, 0); }},
      {"cancel 1 2 4", Kind::Cancel, [](const Command& c) { EXPECT_EQ(c.finger, 4); }},
      {"tap 1 2 2", Kind::Tap, [](const Command& c) { EXPECT_EQ(c.finger, 2); }},
      {"drag 1 2 3 4 5 1", Kind::Drag,
       [](const Command& c) {
         // With six arguments the fifth is still the number of moves and the last is the finger.
         // The two differ here (5 and 1), so swapping them would show.
         EXPECT_EQ(c.count, 5);
         EXPECT_EQ(c.finger, 1);
       }},
      {"goto HairStyle1Scene", Kind::Goto,
       [](const Command& c) { EXPECT_EQ(c.text, "HairStyle1Scene"); }},
      {"set LoadingScene::sceneNum 2", Kind::Set,
       [](const Command& c) {
         EXPECT_EQ(c.text, "LoadingScene::sceneNum");
         EXPECT_EQ(c.count, 2);
       }},
      {"set a -7", Kind::Set, [](const Command& c) { EXPECT_EQ(c.count, -7); }},
      {"get DressUpScene::DressSelected", Kind::Get,
       [](const Command& c) { EXPECT_EQ(c.text, "DressUpScene::DressSelected"); }},
      {"dump", Kind::Dump, nullptr},
      {"shot out/title.png", Kind::Shot,
       [](const Command& c) { EXPECT_EQ(c.text, "out/title.png"); }},
      {"quit", Kind::Quit, nullptr},
      {"  \ttap   1\t2  # comment after", Kind::Tap,
       [](const Command& c) { EXPECT_EQ(c.point, engine::Vec2(1, 2)); }},
      {"dump\r", Kind::Dump, nullptr},
      // The largest values each number takes.
      {"wait 35791394", Kind::Wait, [](const Command& c) { EXPECT_EQ(c.seconds, 35791394); }},
      {"frames 2147483647", Kind::Frames, [](const Command& c) { EXPECT_EQ(c.count, 2147483647); }},
      {"tap -100000 100000 9", Kind::Tap,
       [](const Command& c) { EXPECT_EQ(c.point, engine::Vec2(-100000, 100000)); }},
      {"drag 100000 -1e5 0 0 2147483647", Kind::Drag,
       [](const Command& c) {
         // Exponent notation is accepted: -1e5 is exactly -100000, the lowest coordinate allowed.
         EXPECT_EQ(c.point, engine::Vec2(100000, -100000));
         EXPECT_EQ(c.count, 2147483647);
       }},
      {"screen 16384 16384", Kind::Screen, [](const Command& c) { EXPECT_EQ(c.height, 16384); }},
      {"key 2147483647", Kind::Key, [](const Command& c) { EXPECT_EQ(c.count, 2147483647); }},
      {"set a -2147483647", Kind::Set, [](const Command& c) { EXPECT_EQ(c.count, -2147483647); }},
      {"set a 2147483647", Kind::Set, [](const Command& c) { EXPECT_EQ(c.count, 2147483647); }},
  };
  for (const Case& c : cases) {
    // Names the script line in the output of a failure below, including one raised inside a check
    // function, which could not otherwise be told from the other rows.
    SCOPED_TRACE(c.line);
    // 17 is passed in only to come back as command->line; the parser cannot work it out from the
    // text, and the runner's error messages need it.
    auto parsed = parseScriptLine(c.line, 17);
    // Checked before the assertion on the command, so that a line wrongly refused prints the
    // parser's reason before the test stops.
    EXPECT_EQ(parsed.error, "");
    // Must be an ASSERT: the lines below dereference the command. It also ends the test, so the
    // rows after a refused one are not tried.
    ASSERT_TRUE(parsed.command);
    EXPECT_EQ(parsed.command->kind, c.kind);
    EXPECT_EQ(parsed.command->line, 17);
    if (c.check) c.check(*parsed.command);
  }
}

// Three outcomes are possible for a line: a command, an error, or neither. These give neither, so
// a runner can skip them without counting a failure. The lone carriage return is what getline
// leaves of a blank line in a file with CRLF endings.
TEST(ScriptParser, BlankLinesAndCommentsAreNothing) {
  for (const char* line : {"", "   ", "\t", "# a comment", "   # indented", "\r"}) {
    auto parsed = parseScriptLine(line, 1);
    EXPECT_FALSE(parsed.command) << line;
    EXPECT_EQ(parsed.error, "") << line;
  }
}

// A refused line must give an error and no command. The expected texts are prefixes, so a row may
// stop before the usage note that ends a message; rows that include the note check it as well.
TEST(ScriptParser, BadLinesSayWhatIsWrong) {
  struct Case {
    const char* line;
    const char* error;
  };
  // Two kinds of number failure are kept apart. 1e300 fits a double, so wait reports it as out of
  // range, while 1e999 overflows a double and is reported as not a number of seconds. A coordinate
  // of 1e39 is too big for a float but still gets the range message, so the range has to be tested
  // before the value is narrowed.
  const Case cases[] = {
      {"jump 1 2", "unknown command \"jump\""},
      {"Tap 1 2", "unknown command \"Tap\""},
      {"tap 1", "tap: takes 2 or 3 arguments, got 1 (usage: tap X Y [FINGER])"},
      {"tap 1 2 3 4", "tap: takes 2 or 3 arguments, got 4"},
      {"tap x 2", "tap: \"x\" is not a number (usage: tap X Y [FINGER])"},
      {"down 1 nan", "down: \"nan\" is not a number (usage: down X Y [FINGER])"},
      {"move 1 inf", "move: \"inf\" is not a number (usage: move X Y [FINGER])"},
      {"up 1,5 2", "up: \"1,5\" is not a number (usage: up X Y [FINGER])"},
      {"down 1 2 10", "down: the finger must be a whole number from 0 to 9, not \"10\""},
      {"cancel 1 2 -1", "cancel: the finger must be a whole number from 0 to 9, not \"-1\""},
      {"tap 1 2 one", "tap: the finger must be a whole number from 0 to 9, not \"one\""},
      {"drag 1 2 3 4 5 1.5", "drag: the finger must be a whole number"},
      {"drag 1 2 3 4 5 1 1", "drag: takes 5 or 6 arguments, got 7"},
      {"goto", "goto: takes 1 argument, got 0 (usage: goto CLASS)"},
      {"goto MainScene LoadingScene", "goto: takes 1 argument, got 2"},
      {"set LoadingScene::sceneNum", "set: takes 2 arguments, got 1 (usage: set VARIABLE VALUE)"},
      {"set LoadingScene::sceneNum two", "set: the value must be a whole number"},
      {"set LoadingScene::sceneNum 1.5", "set: the value must be a whole number"},
      {"get", "get: takes 1 argument, got 0 (usage: get VARIABLE)"},
      {"frames -1",
       "frames: the number of frames must be a whole number from 0 to 2147483647, "
       "not \"-1\" (usage: frames N)"},
      {"frames 2.5", "frames: the number of frames must be a whole number"},
      {"frames", "frames: takes 1 argument, got 0 (usage: frames N)"},
      {"wait -1", "wait: \"-1\" is not a number of seconds (usage: wait SECONDS)"},
      {"wait soon", "wait: \"soon\" is not a number of seconds"},
      {"drag 1 2 3 4 0", "drag: the number of moves must be a whole number from 1 to"},
      {"drag 1 2 3 4", "drag: takes 5 or 6 arguments, got 4 (usage: drag X1 Y1 X2 Y2 N [FINGER])"},
      {"key", "key: takes 1 argument, got 0 (usage: key back | key CODE)"},
      {"key home", "key: the key must be a whole number from 0 to 2147483647, not \"home\""},
      {"screen 0 960", "screen: the width must be a whole number from 1 to 16384, not \"0\""},
      {"screen 640", "screen: takes 2 arguments, got 1 (usage: screen W H)"},
      {"seed -3", "seed: the seed must be a whole number from 0 to 4294967295, not \"-3\""},
      {"seed 4294967296", "seed: the seed must be a whole number"},
      {"host", "host: expected \"answer\" or \"remove\""},
      {"host ask isInterstialClosed", "host: expected \"answer\" or \"remove\""},
      {"host answer isInterstialClosed maybe", "host: the answer is true or false, not \"maybe\""},
      {"host answer showAddBanner true",
       "host: only isInterstialClosed has an answer to set, not \"showAddBanner\""},
      {"host answer isInterstialClosed", "host: takes 3 arguments, got 2"},
      {"host remove", "host: takes 2 arguments, got 1"},
      {"host remove a b", "host: takes 2 arguments, got 3"},
      {"shot", "shot: takes 1 argument, got 0 (usage: shot FILE.png)"},
      {"shot title.jpg", "shot: the file name must end in .png"},
      {"shot .png", "shot: the file name must end in .png"},
      {"dump all", "dump: takes no arguments, got 1 (usage: dump)"},
      {"quit now", "quit: takes no arguments, got 1"},
      {"background 1", "background: takes no arguments, got 1"},
      // Past the largest value each number takes (beyond what the driver can count, or
      // beyond any screen), and past what the number types hold.
      {"wait 35791395",
       "wait: the number of seconds must be from 0 to 35791394, not \"35791395\" "
       "(usage: wait SECONDS)"},
      {"wait 1e300", "wait: the number of seconds must be from 0 to 35791394, not \"1e300\""},
      {"wait 1e999", "wait: \"1e999\" is not a number of seconds"},
      {"wait inf", "wait: \"inf\" is not a number of seconds"},
      {"frames 2147483648",
       "frames: the number of frames must be a whole number from 0 to "
       "2147483647, not \"2147483648\""},
      {"frames 99999999999999999999", "frames: the number of frames must be a whole number"},
      {"drag 1 2 3 4 2147483648",
       "drag: the number of moves must be a whole number from 1 to "
       "2147483647, not \"2147483648\""},
      {"tap 100000.5 0",
       "tap: a coordinate must be from -100000 to 100000, not \"100000.5\" "
       "(usage: tap X Y [FINGER])"},
      {"down 0 -1e6", "down: a coordinate must be from -100000 to 100000, not \"-1e6\""},
      {"move 3e38 0", "move: a coordinate must be from -100000 to 100000, not \"3e38\""},
      {"up 1e39 0", "up: a coordinate must be from -100000 to 100000, not \"1e39\""},
      {"drag 0 0 0 -1e300 5", "drag: a coordinate must be from -100000 to 100000"},
      {"drag 0 0 nan 0 5", "drag: \"nan\" is not a number"},
      {"tap 1 2 99999999999999999999", "tap: the finger must be a whole number from 0 to 9"},
      {"screen 16385 960", "screen: the width must be a whole number from 1 to 16384"},
      {"screen 640 4294967296", "screen: the height must be a whole number from 1 to 16384"},
      {"key 2147483648", "key: the key must be a whole number from 0 to 2147483647"},
      {"key -1", "key: the key must be a whole number from 0 to 2147483647"},
      {"set a 2147483648", "set: the value must be a whole number from -2147483647 to 2147483647"},
      {"set a -2147483648", "set: the value must be a whole number from -2147483647 to 2147483647"},
      {"seed 99999999999999999999", "seed: the seed must be a whole number from 0 to 4294967295"},
  };
  for (const Case& c : cases) {
    auto parsed = parseScriptLine(c.line, 3);
    EXPECT_FALSE(parsed.command) << c.line;
    // rfind with a start position of 0 can match only at the beginning, so a result of 0 means the
    // message starts with the expected text.
    EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u)
        << c.line << "\n  got: " << parsed.error << "\n want: " << c.error;
  }
}

// Gives each test a fresh picture directory and a set of options that starts the test game. Tests
// change opts first, then call run(), then read the trace through lines().
class ScriptRunTest : public ::testing::Test {
 protected:
  // The pictures are written before any run, and the directory is named as a resource root so that
  // a path like title/play.png is found beneath it. No catalog is set here; tests that use goto,
  // set or get by name add it themselves.
  ScriptRunTest() {
    writeTestPictures(dir.path());
    opts.createApplication = createTestApp;
    opts.resourceRoots = {dir.str()};
  }
  // Plays a script held in a string and returns the runner's status: 0 for a good run, 1 when a
  // line was bad. The trace replaces that of the run before, so read lines() before running again.
  int run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    int result = headless::runScript(in, out, opts);
    trace = out.str();
    return result;
  }
  // Picks the trace lines of one kind by their second word: in "3 error 6: ..." the frame is 3 and
  // the kind is error. With no kind given, the whole trace comes back. Lines are returned complete
  // and in order.
  std::vector<std::string> lines(std::string_view kind = {}) const {
    std::vector<std::string> out;
    std::istringstream in(trace);
    std::string l;
    while (std::getline(in, l)) {
      std::istringstream words(l);
      std::string frame, k;
      words >> frame >> k;
      if (kind.empty() || k == kind) out.push_back(l);
    }
    return out;
  }

  // Declared before opts, whose resource root points into it. Its destructor removes the directory
  // when the test ends.
  ScratchDir dir;
  headless::HeadlessOptions opts;
  std::string trace;
};

TEST_F(ScriptRunTest, BadLinesAreReportedWithTheirNumbersAndTheRunGoesOn) {
  // The frame numbers expected below can be counted by hand. The bad tap comes before the game has
  // started, so its error is at frame 0. Start-up takes the count to 1 and frames 2 takes it to 3,
  // where the next three errors fall, since a refused line uses up no frames.
  EXPECT_EQ(run("tap 1\n"
                "# fine\n"
                "frames 2\n"
                "screen 1080 2340\n"
                "shot a.png\n"
                "wobble\n"
                "frames 3\n"),
            1);
  EXPECT_EQ(lines("error"),
            (std::vector<std::string>{
                "0 error 1: tap: takes 2 or 3 arguments, got 1 (usage: tap X Y [FINGER])",
                "3 error 4: screen must be the script's first command",
                "3 error 5: shot: this program has no renderer to take screenshots with",
                "3 error 6: unknown command \"wobble\"",
            }));
  // The last trace line is still the error at frame 3, so running three more frames of a still
  // title adds nothing to the trace.
  EXPECT_EQ(lines().back(), "3 error 6: unknown command \"wobble\"");  // nothing after frames 3
}

// A number past its largest value is a bad line like any other: reported,
// skipped, and the run ends with status 1 (it once ran no frame and succeeded).
TEST_F(ScriptRunTest, NumbersPastTheirLimitsAreBadLines) {
  // Frame 3 is reached after frames 2, and both refused lines are reported there.
  EXPECT_EQ(run("frames 2\n"
                "wait 99999999999\n"
                "tap 1e30 5\n"
                "frames 1\n"
                "dump\n"),
            1);
  EXPECT_EQ(lines("error"),
            (std::vector<std::string>{
                "3 error 2: wait: the number of seconds must be from 0 to 35791394, not "
                "\"99999999999\" (usage: wait SECONDS)",
                "3 error 3: tap: a coordinate must be from -100000 to 100000, not \"1e30\" "
                "(usage: tap X Y [FINGER])",
            }));
  // The dump at frame 4 proves two things: the refused wait and tap took no frames, and the frames
  // 1 after them was still played.
  EXPECT_EQ(lines("dump").front().rfind("4 dump ", 0), 0u) << trace;  // frames 1 still ran
}

TEST_F(ScriptRunTest, GotoReplacesTheRunningSceneAtOnce) {
  // goto looks its class name up in the catalog, so the catalog must be set before the run.
  opts.catalog = &testCatalog();
  // The loading layer would cross-fade to the play layer on its next tick;
  // gone at once, it never does.
  EXPECT_EQ(run("tap 134.2 266.46\n"
                "host answer isInterstialClosed true\n"
                "goto TitleLayer\n"
                "frames 30\n"
                "goto PlayLayer\n"
                "dump\n"),
            0)
      << trace;
  // The tap lands on the play button at frame 1 and takes the count to 3, where the title is put
  // back. Thirty frames later, at 33, the play layer comes in by goto. Half a second is time for
  // several of the loading layer's 0.1 second ticks, so a loading layer left running would have
  // shown up as a fade.
  EXPECT_EQ(lines("scene"), (std::vector<std::string>{"0 scene TitleLayer", "1 scene LoadingLayer",
                                                      "3 scene TitleLayer", "33 scene PlayLayer"}))
      << trace;
  EXPECT_EQ(lines("fade"), std::vector<std::string>{});
  // No frame of its own: the new scene as it was built.
  std::vector<std::string> dump = lines("dump");
  // An ASSERT, because the two lines after it index into the vector.
  ASSERT_EQ(dump.size(), 3u) << trace;
  EXPECT_EQ(dump[1].rfind("33 dump   PlayLayer ", 0), 0u);
  EXPECT_EQ(dump[2].rfind("33 dump     play/girl.png ", 0), 0u);
}

TEST_F(ScriptRunTest, SetAndGetChoiceVariables) {
  opts.catalog = &testCatalog();
  // The variable is a global that createTestApp does not reset, so the test sets its own starting
  // value and puts 1 back at the end for tests that follow in the same process.
  chosenLevel = 1;
  struct Case {
    const char* line;
    const char* trace;  // what the line adds to the trace
  };
  // The order of the rows matters. Each row is a run of its own, yet the 3 stored by the second
  // row is still there for the third, because the game's restart leaves chosenLevel alone. The
  // refused values 4 and 0 lie just outside the range of 1 to 3.
  const Case cases[] = {
      {"get TestGame::chosenLevel", "1 var TestGame::chosenLevel 1"},
      {"set TestGame::chosenLevel 3", ""},
      {"get TestGame::chosenLevel", "1 var TestGame::chosenLevel 3"},
      {"set TestGame::chosenLevel 4", "1 error 1: set: TestGame::chosenLevel takes 1 to 3, not 4"},
      {"set TestGame::chosenLevel 0", "1 error 1: set: TestGame::chosenLevel takes 1 to 3, not 0"},
      {"get TestGame::chosenLevel", "1 var TestGame::chosenLevel 3"},  // bad sets changed nothing
      {"set chosenLevel 2",
       "1 error 1: set: no variable \"chosenLevel\" (known: TestGame::chosenLevel)"},
      {"get Nothing::here",
       "1 error 1: get: no variable \"Nothing::here\" (known: TestGame::chosenLevel)"},
      {"goto Nowhere",
       "1 error 1: goto: no scene class \"Nowhere\" (known: TitleLayer, LoadingLayer, "
       "PlayLayer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A script of one line runs at frame 1, right after start-up, which is why the expected traces
    // all begin with 1. The error number is 1 as well, for the first line of the script.
    int result = run(std::string(c.line) + "\n");
    // Only var and error lines are gathered, so the start-up lines of the trace don't have to be
    // listed in every row.
    std::vector<std::string> added = lines("var");
    for (const std::string& l : lines("error")) added.push_back(l);
    // An empty expected trace stands for no added line at all, not for one blank line.
    EXPECT_EQ(added, c.trace[0] ? std::vector<std::string>{c.trace} : std::vector<std::string>{});
    EXPECT_EQ(result, std::string(c.trace).find("error") == std::string::npos ? 0 : 1);
  }
  // Looks at the variable itself, not through get: the set to 3 reached the game's own storage.
  EXPECT_EQ(chosenLevel, 3);
  chosenLevel = 1;
}

TEST_F(ScriptRunTest, WithoutTheGamesNamesGotoSetAndGetAreErrors) {
  // The lines are well formed, so parsing succeeds and the refusal comes when they are carried
  // out. The title stays the only scene.
  EXPECT_EQ(run("goto PlayLayer\nset TestGame::chosenLevel 2\nget TestGame::chosenLevel\n"), 1);
  EXPECT_EQ(lines("error"), (std::vector<std::string>{
                                "1 error 1: goto: this program has no scene or variable names",
                                "1 error 2: set: this program has no scene or variable names",
                                "1 error 3: get: this program has no scene or variable names",
                            }));
  EXPECT_EQ(lines("scene"), std::vector<std::string>{"0 scene TitleLayer"});
}

TEST_F(ScriptRunTest, EachFingerIsATouchOfItsOwn) {
  // Finger 1 goes down and up while finger 0 is held, so the two must be tracked separately. A
  // line without a finger means finger 0. In the drag, 1 is the number of moves and 3 is the
  // finger.
  EXPECT_EQ(run("down 10 10\n"
                "down 20 20 1\n"
                "move 25 25 1\n"
                "up 25 25 1\n"
                "up 10 10\n"
                "tap 30 30 2\n"
                "drag 40 40 50 50 1 3\n"),
            0);
  // createTestApp empties seen() at the start of a run, so these are the touches of this script
  // alone. Positions are dropped here; phase and finger are what is compared.
  std::vector<std::pair<engine::TouchPhase, int>> touches;
  for (const SeenTouch& t : seen().touches) touches.push_back({t.phase, t.id});
  using P = engine::TouchPhase;
  EXPECT_EQ(touches, (std::vector<std::pair<engine::TouchPhase, int>>{
                         {P::Began, 0},
                         {P::Began, 1},
                         {P::Moved, 1},
                         {P::Ended, 1},
                         {P::Ended, 0},
                         {P::Began, 2},
                         {P::Ended, 2},
                         {P::Began, 3},
                         {P::Moved, 3},
                         {P::Ended, 3},
                     }));
}

TEST_F(ScriptRunTest, StopOnErrorEndsAtTheFirstBadLine) {
  opts.stopOnError = true;
  // The bad key is met at frame 3. The empty list of dump lines shows that the script was not read
  // on to its end.
  EXPECT_EQ(run("frames 2\nkey banana\nframes 100\ndump\n"), 1);
  EXPECT_EQ(lines("error"),
            (std::vector<std::string>{"3 error 2: key: the key must be a whole number from 0 to "
                                      "2147483647, not \"banana\" (usage: key back | key CODE)"}));
  EXPECT_EQ(lines("dump"), std::vector<std::string>{});
}

TEST_F(ScriptRunTest, AGoodScriptSucceedsAndQuitEndsIt) {
  // The unknown command after quit would make the status 1 if it were reached, so the 0 shows that
  // quit ends the reading.
  EXPECT_EQ(run("screen 1080 2340\nseed 3\nframes 2\nquit\nwobble\n"), 0);
  EXPECT_EQ(lines("error"), std::vector<std::string>{});
  EXPECT_EQ(lines("scene"), std::vector<std::string>{"0 scene TitleLayer"});
}

TEST_F(ScriptRunTest, AnEmptyScriptStillStartsTheGame) {
  EXPECT_EQ(run("# nothing to do\n"), 0);
  EXPECT_EQ(lines("scene"), std::vector<std::string>{"0 scene TitleLayer"});
}

TEST_F(ScriptRunTest, NoApplicationMeansNothingRuns) {
  // A start-up hook that constructs no application. The run gives up with a single error at frame
  // 0, charged to the first script line, and the tap after it adds no second one.
  opts.createApplication = [] {};
  EXPECT_EQ(run("frames 2\ntap 1 2\n"), 1);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "0 error 1: the game made no application object; nothing can run"}));
}

TEST_F(ScriptRunTest, SeedBeforeStartUpAndAfter) {
  // Runs a script and returns the log lines that hold the number drawn by the title's init. Whole
  // lines are kept, so two runs match only if frame, text and number all agree.
  auto draws = [&](const std::string& script) {
    run(script);
    std::vector<std::string> out;
    for (const auto& l : lines("log"))
      if (l.find("title draws") != std::string::npos) out.push_back(l);
    return out;
  };
  // The title draws once, while it is built at start-up.
  auto a = draws("seed 11\n");
  // The extra frame must not change the draw, since it was made at start-up under the same seed.
  EXPECT_EQ(draws("seed 11\nframes 1\n"), a);
  // The draw is from 1 to 1000, so two seeds could give the same number by chance; 11 and 12 are
  // expected to differ.
  EXPECT_NE(draws("seed 12\n"), a);
  // A seed given after start-up comes too late for that draw.
  EXPECT_EQ(draws("frames 1\nseed 11\n"), draws("frames 1\n"));
}

TEST_F(ScriptRunTest, ShotCallsTheHook) {
  std::vector<std::string> shots;
  // The hook returns an empty string for success, or the reason for the failure, which the runner
  // puts after the file name in its error. The frame is noted with the path: four frames after
  // start-up is 5, and a shot does not move the count on.
  opts.screenshot = [&](engine::Driver& d, const std::string& path) -> std::string {
    shots.push_back(path + "@" + std::to_string(d.frame()));
    return path == "bad.png" ? "disk full" : "";
  };
  EXPECT_EQ(run("frames 4\nshot title.png\nshot bad.png\n"), 1);
  EXPECT_EQ(shots, (std::vector<std::string>{"title.png@5", "bad.png@5"}));
  EXPECT_EQ(lines("error"), std::vector<std::string>{"5 error 3: shot bad.png: disk full"});
}

TEST_F(ScriptRunTest, PrepareSeesTheDriverBeforeStartUp) {
  // Starts as true, so the test also fails if the hook is never called.
  bool bootedBefore = true;
  opts.prepare = [&](engine::Driver& d) { bootedBefore = d.booted(); };
  run("frames 1\n");
  EXPECT_FALSE(bootedBefore);
}

// Counts flushes, to see that every script line is flushed.
class CountingBuf : public std::stringbuf {
 public:
  int syncs = 0;

 protected:
  // std::ostream::flush ends up here. The base result is passed on, because -1 would set the
  // stream's bad bit and stop later output.
  int sync() override {
    ++syncs;
    return std::stringbuf::sync();
  }
};

TEST_F(ScriptRunTest, TraceIsFlushedAfterEveryLine) {
  // Uses its own streams in place of run(), which would hide the buffer.
  CountingBuf buf;
  std::ostream out(&buf);
  std::istringstream in("frames 1\n\n# comment\ntap 1 1\ndump\n");
  EXPECT_EQ(headless::runScript(in, out, opts), 0);
  // The script has five lines, the blank one and the comment included, so at least five flushes
  // are due; more are allowed.
  EXPECT_GE(buf.syncs, 5);
}

// A line-by-line conversation: what a line causes is in the trace before the next is read.
class OneLineAtATime : public std::streambuf {
 public:
  // Takes the lines by value and the trace by reference, so the trace stream must outlive this
  // buffer.
  OneLineAtATime(std::vector<std::string> lines, const std::stringstream& trace)
      : lines_(std::move(lines)), trace_(trace) {}
  // Entry i is the trace as it stood when line i was asked for, before it was handed over.
  std::vector<std::string> traceBeforeLine;

 protected:
  // The stream calls this when its read area is used up. Handing over one line at a time makes it
  // ask again for each, and every request takes a snapshot. The end of input takes none, so three
  // lines leave three entries.
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    traceBeforeLine.push_back(trace_.str());
    // Held in a member because setg keeps pointers into it. Replacing it is fine here, as the
    // reader has used up the previous line. The added newline also means current_[0] exists for an
    // empty line.
    current_ = lines_[next_++] + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    // to_int_type keeps a character with a negative char value from being mistaken for end of
    // file.
    return traits_type::to_int_type(current_[0]);
  }

 private:
  std::vector<std::string> lines_;
  const std::stringstream& trace_;
  size_t next_ = 0;
  std::string current_;
};

TEST_F(ScriptRunTest, EachLinesEventsComeBeforeTheNextLineIsRead) {
  std::stringstream out;
  OneLineAtATime feed({"frames 1", "tap 134.2 266.46", "dump"}, out);
  std::istream in(&feed);
  headless::runScript(in, out, opts);
  // Stops the test before the indexing below if the runner read fewer lines.
  ASSERT_EQ(feed.traceBeforeLine.size(), 3u);
  // Entry 1 was taken before the tap was read and entry 2 before the dump, so the scene change
  // must appear between them.
  EXPECT_EQ(feed.traceBeforeLine[1].find("scene LoadingLayer"), std::string::npos);
  EXPECT_NE(feed.traceBeforeLine[2].find("2 scene LoadingLayer"), std::string::npos);
}

// The golden trace: regenerate with VELMORA_UPDATE_GOLDEN=1 and review the difference.
TEST_F(ScriptRunTest, GoldenTraceOfAScriptedRun) {
  // The directory comes from a macro set by the build, so the test does not depend on the working
  // directory.
  const std::string dataDir = DRIVER_TEST_DATA_DIR;
  std::ifstream script(dataDir + "/title_to_play.script");
  ASSERT_TRUE(script) << dataDir;
  std::ostringstream out;
  EXPECT_EQ(headless::runScript(script, out, opts), 0);
  // Any value counts, even 0, since only the presence of the variable is tested. The temporary
  // stream closes at the end of the statement, so the comparison below reads the finished file and
  // passes.
  if (std::getenv("VELMORA_UPDATE_GOLDEN"))
    std::ofstream(dataDir + "/title_to_play.trace") << out.str();
  EXPECT_EQ(out.str(), testsupport::readFile(dataDir + "/title_to_play.trace"));
}

}  // namespace
}  // namespace drivertest
