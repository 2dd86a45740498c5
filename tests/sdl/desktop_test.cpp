// The desktop front end's parts that need no window: options, pacing, input
// routing, the host stand-in and its overlays, link opening, recording.
#if VELMORA_HAVE_DESKTOP
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "desktop/desktop_host.h"
#include "desktop/frame_pacer.h"
#include "desktop/input_router.h"
#include "desktop/link_opener.h"
#include "desktop/options.h"
#include "desktop/resource_roots.h"
#include "tests/support/test_support.h"

using desktop::DesktopHost;
using desktop::InputRouter;
using engine::HostMethod;
using engine::Size;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// --- options ---

desktop::ParsedOptions parse(std::vector<std::string> args) { return desktop::parseOptions(args); }

TEST(Options, DefaultsOpenTheWindowAtTheDesignSize) {
  auto p = parse({});
  ASSERT_EQ(p.error, "");
  EXPECT_FALSE(p.options.headless);
  EXPECT_EQ(p.options.size, Size(640, 960));
  EXPECT_EQ(p.options.seed, 1u);
}

// A value may follow its option as the next argument or after an equals sign; both forms must give
// the same result.
TEST(Options, EveryOptionIsRead) {
  auto p = parse({"--size", "1080x2340", "--trace", "t.txt", "--record", "r.txt", "--java-host",
                  "--seed", "42"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.size, Size(1080, 2340));
  EXPECT_TRUE(p.options.sizeGiven);
  EXPECT_EQ(p.options.trace, "t.txt");
  EXPECT_EQ(p.options.record, "r.txt");
  EXPECT_TRUE(p.options.javaHost);
  EXPECT_EQ(p.options.seed, 42u);
  auto q = parse({"--size=320x480", "--seed=7"});
  ASSERT_EQ(q.error, "");
  EXPECT_EQ(q.options.size, Size(320, 480));
  EXPECT_EQ(q.options.seed, 7u);
}

// A repeated start replaces the one before it, while each set is added to a list. In the joined
// form the first equals sign ends the option's name and the next one splits variable from value.
TEST(Options, StartAndRepeatedSetsAreKeptInOrder) {
  auto p = parse({"--set", "LoadingScene::sceneNum=2", "--start", "LoadingScene",
                  "--set=MakeUpScene::LipsSelected=-3", "--start=HairStyle1Scene"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.start, "HairStyle1Scene");  // the last one given
  ASSERT_EQ(p.options.sets.size(), 2u);
  EXPECT_EQ(p.options.sets[0].variable, "LoadingScene::sceneNum");
  EXPECT_EQ(p.options.sets[0].value, 2);
  EXPECT_EQ(p.options.sets[1].variable, "MakeUpScene::LipsSelected");
  EXPECT_EQ(p.options.sets[1].value, -3);  // the range is the game's to check
}

// Names and ranges are checked in a second step against a catalog, since the parser does not know
// the game. Both ends of a range are allowed: with 1 to 3, the value 3 passes while 0 and 4 are
// refused.
TEST(Options, StartAndSetAreCheckedAgainstTheGamesNames) {
  int level = 1;
  const engine::SceneClass scenes[] = {{"TitleScene", nullptr}, {"PlayScene", nullptr}};
  const engine::ChoiceVariable variables[] = {{"Game::level", &level, 1, 3}};
  const engine::GameCatalog catalog{scenes, variables};
  struct Case {
    std::vector<std::string> args;
    const char* problem;
  };
  const Case cases[] = {
      {{}, ""},
      {{"--start", "PlayScene", "--set", "Game::level=3"}, ""},
      {{"--start", "Nowhere"},
       "--start: no scene class \"Nowhere\" (known: TitleScene, PlayScene)"},
      {{"--set", "Game::level=4"}, "--set: Game::level takes 1 to 3, not 4"},
      {{"--set", "Game::level=0"}, "--set: Game::level takes 1 to 3, not 0"},
      {{"--set", "level=2"}, "--set: no variable \"level\" (known: Game::level)"},
  };
  for (const Case& c : cases) {
    auto p = parse(c.args);
    // Even the bad rows must parse without error, so that the problem can only come from the check
    // against the catalog.
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(desktop::checkAgainst(p.options, catalog), c.problem);
  }
  EXPECT_EQ(level, 1);  // checking sets nothing
}

// A script implies headless mode, and headless mode without a script reads "-", which stands for
// standard input.
TEST(Options, AScriptRunsHeadlessAndHeadlessReadsStandardInputByDefault) {
  auto p = parse({"--script", "play.txt"});
  ASSERT_EQ(p.error, "");
  EXPECT_TRUE(p.options.headless);
  EXPECT_EQ(p.options.script, "play.txt");
  auto q = parse({"--headless"});
  ASSERT_EQ(q.error, "");
  EXPECT_EQ(q.options.script, "-");
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  EXPECT_NE(parse({"--size", "big"}).error, "");
  EXPECT_NE(parse({"--size", "0x10"}).error, "");
  EXPECT_NE(parse({"--size"}).error, "");
  EXPECT_NE(parse({"--seed", "-1"}).error, "");
  EXPECT_NE(parse({"--seed", "x"}).error, "");
  EXPECT_NE(parse({"--script"}).error, "");
  EXPECT_NE(parse({"--frobnicate"}).error, "");
  // Recording, screenshots, starting scenes and set variables are refused in headless mode. A
  // script turns that mode on, so the last row of the list below fails for the same reason.
  EXPECT_NE(parse({"--headless", "--record", "r.txt"}).error, "");
  EXPECT_NE(parse({"--headless", "--shot", "s.png"}).error, "");
  EXPECT_NE(parse({"--shot-after", "soon"}).error, "");
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {"--start"},
           {"--set"},
           {"--set", "LoadingScene::sceneNum"},
           {"--set", "=2"},
           {"--set", "LoadingScene::sceneNum=two"},
           {"--set", "LoadingScene::sceneNum=99999999999"},
           {"--headless", "--start", "MainScene"},
           {"--script", "s.txt", "--set", "LoadingScene::sceneNum=2"},
       })
    EXPECT_NE(parse(args).error, "") << args.back();
}

// A number past what an option takes is refused with its limits, never
// narrowed or overflowed into something else.
TEST(Options, NumbersPastTheirLimitsAreRefusedWithTheLimits) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The rows take the first value past a limit, such as 16385 or 86401, and values that overflow
  // the type altogether. 1e999 and nan are here because a floating-point parser can accept them.
  // -2147483648 fits an int but is refused too, as the range is symmetric.
  const Case cases[] = {
      {{"--size", "16385x960"},
       "--size: not a size like 1080x2340 with sides from 1 to 16384: '16385x960'"},
      {{"--size", "640x99999999999999999999"},
       "--size: not a size like 1080x2340 with sides from 1 to 16384: '640x99999999999999999999'"},
      {{"--shot-after", "86401"}, "--shot-after: not a number of seconds from 0 to 86400: '86401'"},
      {{"--shot-after", "1e999"}, "--shot-after: not a number of seconds from 0 to 86400: '1e999'"},
      {{"--shot-after", "nan"}, "--shot-after: not a number of seconds from 0 to 86400: 'nan'"},
      {{"--shot-after", "-1"}, "--shot-after: not a number of seconds from 0 to 86400: '-1'"},
      {{"--seed", "4294967296"}, "--seed: not a number from 0 to 4294967295: '4294967296'"},
      {{"--seed=99999999999999999999"},
       "--seed: not a number from 0 to 4294967295: '99999999999999999999'"},
      {{"--set", "A::b=2147483648"},
       "--set: not VARIABLE=VALUE with a whole number from -2147483647 to 2147483647: "
       "'A::b=2147483648'"},
      {{"--set", "A::b=-2147483648"},
       "--set: not VARIABLE=VALUE with a whole number from -2147483647 to 2147483647: "
       "'A::b=-2147483648'"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.args).error, c.error);
  // The limits themselves must still be accepted, which fixes the exact edge from the other side.
  auto p = parse({"--size", "16384x16384", "--shot-after", "86400", "--seed", "4294967295", "--set",
                  "A::b=-2147483647"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.size, Size(16384, 16384));
  EXPECT_EQ(p.options.shotAfter, 86400);
  EXPECT_EQ(p.options.seed, 4294967295u);
  EXPECT_EQ(p.options.sets.at(0).value, -2147483647);
}

TEST(Options, HelpNamesEveryOption) {
  EXPECT_TRUE(parse({"--help"}).options.help);
  // The usage text is searched for each name, so a new option belongs in this list as well as in
  // the text.
  std::string u = desktop::usage("velmora");
  for (const char* o : {"--size", "--headless", "--script", "--trace", "--record", "--java-host",
                        "--seed", "--help", "--shot", "--start", "--set"})
    EXPECT_NE(u.find(o), std::string::npos) << o;
}

// --- files beside the program ---

// The Java host classes are found as the resources are: in share/velmora
// beside the program's bin/, wherever that was installed or copied.
TEST(JavaHostClasses, FoundBesideTheProgramOrSaidToBeMissing) {
  testsupport::ScratchDir prefix("velmora-java-classes");
  const std::vector<std::string> classes = {"com/example/AppActivity", "Engine"};
  std::string dir = prefix.path("share/velmora/host-classes");
  // Two bytes are enough, since the search looks for the files by name and does not load them.
  prefix.write("share/velmora/host-classes/com/example/AppActivity.class", "\xca\xfe");
  prefix.write("share/velmora/host-classes/Engine.class", "\xca\xfe");
  std::filesystem::create_directories(prefix.path("bin"));
  // The argument is the program's bin folder; the classes are expected in share beside it. The
  // second class has no package, so it lies directly in the class folder.
  desktop::JavaHostClasses found = desktop::javaHostClasses(prefix.path("bin"), classes);
  EXPECT_EQ(found.problem, "");
  EXPECT_EQ(found.dir, std::filesystem::canonical(dir).string());

  // One class missing out of two makes the whole set unusable, and the message names the file that
  // is not there.
  std::filesystem::remove(dir + "/Engine.class");
  desktop::JavaHostClasses missing = desktop::javaHostClasses(prefix.path("bin"), classes);
  EXPECT_EQ(missing.problem, "no Java host classes beside the program (" +
                                 std::filesystem::canonical(dir).string() +
                                 "/Engine.class is missing): --java-host cannot run");
  // No share folder at all: the same, never a class path somewhere else.
  desktop::JavaHostClasses none = desktop::javaHostClasses(prefix.path("elsewhere/bin"), classes);
  EXPECT_NE(none.problem.find(prefix.path("elsewhere/share/velmora/host-classes")),
            std::string::npos)
      << none.problem;
}

// --- pacing ---

TEST(FramePacer, RunsWholeFramesAtTheInterval) {
  // Frames fall due at 100, 100.01, 100.02 and so on. At 100.0305 the frames of 100.02 and 100.03
  // are both due, so the answer is 2 and the next is at 100.04.
  desktop::FramePacer p(0.01);
  p.reset(100);
  EXPECT_EQ(p.due(100), 1);
  EXPECT_EQ(p.due(100.005), 0);
  EXPECT_EQ(p.due(100.0101), 1);
  EXPECT_EQ(p.due(100.0305), 2);
  EXPECT_NEAR(p.nextDue(), 100.04, 1e-9);
}

TEST(FramePacer, AfterAStallItDoesNotRaceToCatchUp) {
  // The second argument caps how many frames one call may hand out. After the stall the schedule
  // continues from the present: 1 ms later nothing is due, and one interval later a single frame
  // is.
  desktop::FramePacer p(0.01, 3);
  p.reset(0);
  EXPECT_EQ(p.due(0), 1);
  EXPECT_EQ(p.due(5.0), 3);  // five seconds late: a few frames, the rest dropped
  EXPECT_EQ(p.due(5.001), 0);
  EXPECT_EQ(p.due(5.0105), 1);
}

// --- input routing ---

TEST(InputRouter, TheMouseIsOneFingerAndMovesPileIntoOne) {
  InputRouter r;
  EXPECT_EQ(r.pointerDown(InputRouter::kMouse, {10, 20}, false), InputRouter::Route::Game);
  r.pointerMove(InputRouter::kMouse, {11, 20});
  r.pointerMove(InputRouter::kMouse, {12, 20});
  r.pointerUp(InputRouter::kMouse, {13, 20});
  // Four calls give three inputs: the second move overwrites the first while it is still queued,
  // so only the pixel (12, 20) is delivered.
  auto a = r.next(), b = r.next(), c = r.next();
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->phase, TouchPhase::Began);
  EXPECT_EQ(a->id, 0);
  EXPECT_EQ(b->phase, TouchPhase::Moved);
  EXPECT_EQ(b->pixel, Vec2(12, 20));
  EXPECT_EQ(c->phase, TouchPhase::Ended);
  EXPECT_FALSE(r.next());
}

TEST(InputRouter, FingersAndTheMouseShareOneIdSpaceLowestFirst) {
  InputRouter r;
  r.pointerDown(777, {1, 1}, false);
  r.pointerDown(InputRouter::kMouse, {2, 2}, false);
  r.pointerUp(777, {1, 1});
  r.pointerDown(888, {3, 3}, false);
  std::vector<int> ids;
  while (auto in = r.next()) ids.push_back(in->id);
  // The first finger takes id 0 and the mouse 1. Lifting the finger frees 0, which the next finger
  // then gets, so the list reads down 0, down 1, up 0, down 0.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 0, 0}));
}

TEST(InputRouter, MovesOfAPointerThatIsNotDownAreIgnored) {
  InputRouter r;
  // A pointer that was never pressed has no route, so the result is empty and nothing is queued.
  EXPECT_FALSE(r.pointerMove(InputRouter::kMouse, {1, 1}));
  EXPECT_FALSE(r.pointerUp(InputRouter::kMouse, {1, 1}));
  EXPECT_EQ(r.pending(), 0u);
}

TEST(InputRouter, GesturesBegunUnderAnOverlayGoToTheOverlay) {
  InputRouter r;
  // The route is chosen on the press and kept until the release, so a gesture is never split
  // between the game and the overlay.
  EXPECT_EQ(r.pointerDown(InputRouter::kMouse, {1, 1}, true), InputRouter::Route::Overlay);
  EXPECT_EQ(r.pointerMove(InputRouter::kMouse, {2, 2}), InputRouter::Route::Overlay);
  EXPECT_EQ(r.pointerUp(InputRouter::kMouse, {2, 2}), InputRouter::Route::Overlay);
  EXPECT_EQ(r.pending(), 0u);
}

TEST(InputRouter, AnOverlayCancelsTheGamesTouchesOnce) {
  InputRouter r;
  r.pointerDown(InputRouter::kMouse, {5, 5}, false);
  r.pointerMove(InputRouter::kMouse, {6, 6});
  // The touch is cancelled the moment the overlay appears. The pointer is still physically down,
  // so its later move and release are swallowed, and the game sees one end to the touch and not
  // two.
  r.overlayShown();
  r.pointerMove(InputRouter::kMouse, {7, 7});
  EXPECT_EQ(r.pointerUp(InputRouter::kMouse, {7, 7}), InputRouter::Route::Dropped);
  std::vector<TouchPhase> phases;
  while (auto in = r.next()) phases.push_back(in->phase);
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled}));
}

// The engine cancels what the game has heard when the app leaves; the router drops the rest
// of those touches, and cancels one whose start the game has yet to hear.
TEST(InputRouter, GoingToTheBackgroundEndsEveryPointersTouch) {
  InputRouter r;
  r.pointerDown(InputRouter::kMouse, {5, 5}, false);
  // Taking this input from the queue is what makes the touch known to the game. The second
  // finger's press stays queued, so the two touches must end in different ways.
  ASSERT_EQ(r.next()->phase, TouchPhase::Began);  // heard: the engine cancels it
  r.pointerDown(777, {8, 8}, false);
  r.pointerMove(777, {9, 9});  // still queued
  r.pointerDown(888, {1, 1}, true);
  r.enteredBackground();
  EXPECT_EQ(r.pointersDown(), 1u);  // the overlay's gesture is the host's to end
  EXPECT_FALSE(r.pointerMove(InputRouter::kMouse, {6, 6}));
  EXPECT_FALSE(r.pointerUp(777, {9, 9}));
  EXPECT_EQ(r.pointerUp(888, {1, 1}), InputRouter::Route::Overlay);
  std::vector<std::pair<TouchPhase, int>> left;
  while (auto in = r.next()) left.push_back({in->phase, in->id});
  // All three belong to id 1, the finger whose press was still queued. There is no cancel for id
  // 0, because sending one here would end that touch twice.
  EXPECT_EQ(left, (std::vector<std::pair<TouchPhase, int>>{
                      {TouchPhase::Began, 1}, {TouchPhase::Moved, 1}, {TouchPhase::Cancelled, 1}}));
  r.pointerDown(InputRouter::kMouse, {2, 2}, false);
  EXPECT_EQ(r.next()->id, 0);  // the ids are free again
}

TEST(InputRouter, KeysQueueInOrderWithTouches) {
  InputRouter r;
  r.pointerDown(InputRouter::kMouse, {1, 1}, false);
  r.key(engine::kKeyBack);
  r.pointerMove(InputRouter::kMouse, {2, 2});
  auto a = r.next(), b = r.next(), c = r.next();
  EXPECT_FALSE(a->isKey);
  EXPECT_TRUE(b->isKey);
  EXPECT_EQ(b->keyCode, engine::kKeyBack);
  // The two touch inputs stay on either side of the key. Merging or reordering them across it
  // would let the game see the key at the wrong moment of the gesture.
  EXPECT_EQ(c->phase, TouchPhase::Moved);  // not merged across the key
}

// --- the host stand-in ---

constexpr const char* kApp = "com/example/App";
constexpr const char* kEngine = "com/example/Engine";

// The host keeps a pointer to the stream, so each test declares the stream before the host. With
// an empty opener a link is only printed and no program is started.
DesktopHost::Settings settings(std::ostream& out, std::string opener = "") {
  DesktopHost::Settings s;
  s.appActivityClass = kApp;
  s.engineActivityClass = kEngine;
  s.opener = std::move(opener);
  s.out = &out;
  return s;
}

bool call(DesktopHost& h, const char* name) { return h.bridge().callVoid({kApp, name, "()V"}); }
// The result is empty when the host has no such method. Comparing it with false therefore also
// checks that the method answered.
std::optional<bool> closed(DesktopHost& h) {
  return h.bridge().callBoolean({kApp, "isInterstialClosed", "()Z"});
}

// A method is found by its class, name and signature together. A wrong class or a wrong signature
// must fail even though the name exists.
TEST(DesktopHost, AnswersEveryMethodTheGameCallsAtItsClassPaths) {
  std::ostringstream out;
  DesktopHost h(settings(out));
  for (const char* m : {"showExitDialogue", "showAddBanner", "hideAddBanner",
                        "requestNewInterstitial", "showAdmobInterstitial"})
    EXPECT_TRUE(call(h, m)) << m;
  EXPECT_TRUE(closed(h).has_value());
  EXPECT_TRUE(h.bridge().callVoidWithString({kEngine, "openURL", "(Ljava/lang/String;)V"}, "x"));
  // Elsewhere or with another signature the methods are missing, as on a phone.
  EXPECT_FALSE(h.bridge().callVoid({"com/other/App", "showAddBanner", "()V"}));
  EXPECT_FALSE(h.bridge().callVoid({kApp, "showAddBanner", "(I)V"}));
}

TEST(DesktopHost, TheBannerShowsWhileShown) {
  std::ostringstream out;
  DesktopHost h(settings(out));
  EXPECT_FALSE(h.bannerShown());
  call(h, "showAddBanner");
  EXPECT_TRUE(h.bannerShown());
  // The banner must not count as an overlay, or touches meant for the game would be routed away
  // from it while an ad strip is showing.
  EXPECT_FALSE(h.overlayUp());  // the banner takes no input
  call(h, "hideAddBanner");
  EXPECT_FALSE(h.bannerShown());
}

TEST(DesktopHost, AnInterstitialGoesUpOncePerRequestAndAClickClosesIt) {
  std::ostringstream out;
  DesktopHost h(settings(out));
  // Showing needs a request first. The order is request, show, close, and each request is good for
  // one showing.
  call(h, "showAdmobInterstitial");  // nothing requested: nothing to show
  EXPECT_FALSE(h.overlayUp());
  EXPECT_EQ(closed(h), false);
  call(h, "requestNewInterstitial");
  call(h, "showAdmobInterstitial");
  EXPECT_TRUE(h.overlayUp());
  EXPECT_EQ(closed(h), false);
  Size f{640, 960};
  h.pointerDown({100, 100}, f);
  // Press and release are 20 apart and still close the ad: unlike the dialogue's buttons, it does
  // not ask for both to hit the same spot.
  h.pointerUp({120, 100}, f);
  EXPECT_FALSE(h.overlayUp());
  // The closed state stays true until the next request resets it, so the game can ask repeatedly
  // without missing it.
  EXPECT_EQ(closed(h), true);
  // Asked again and again: the same ad does not come back.
  for (int i = 0; i < 50; ++i) call(h, "showAdmobInterstitial");
  EXPECT_FALSE(h.overlayUp());
  EXPECT_EQ(closed(h), true);
  // A new request starts over.
  call(h, "requestNewInterstitial");
  EXPECT_EQ(closed(h), false);
  call(h, "showAdmobInterstitial");
  EXPECT_TRUE(h.overlayUp());
}

TEST(DesktopHost, AnInterstitialClosesItselfAfterAFewSeconds) {
  std::ostringstream out;
  DesktopHost h(settings(out));
  call(h, "requestNewInterstitial");
  call(h, "showAdmobInterstitial");
  // At 60 ticks a second, 179 ticks are just under 3 s and the 180th reaches it, which closes the
  // ad and reports it closed as a click would.
  for (int i = 0; i < 179; ++i) h.tick(1.0 / 60);
  EXPECT_TRUE(h.overlayUp());
  h.tick(1.0 / 60);
  EXPECT_FALSE(h.overlayUp());
  EXPECT_EQ(closed(h), true);
}

TEST(DesktopHost, TheBackKeyClosesTheInterstitial) {
  std::ostringstream out;
  DesktopHost h(settings(out));
  call(h, "requestNewInterstitial");
  call(h, "showAdmobInterstitial");
  // Any other key is ignored; only the back key closes the ad.
  h.key('x');
  EXPECT_TRUE(h.overlayUp());
  h.key(engine::kKeyBack);
  EXPECT_FALSE(h.overlayUp());
}

// Halving as a float keeps the exact middle of a rectangle with an odd side: one 5 wide at x = 10
// gives 12.5.
Vec2 centre(SDL_Rect r) { return {r.x + r.w / 2.0f, r.y + r.h / 2.0f}; }

TEST(DesktopHost, TheExitDialogueQuitsOnYesAndReturnsOnNo) {
  std::ostringstream out;
  DesktopHost h(settings(out));
  Size f{640, 960};
  call(h, "showExitDialogue");
  EXPECT_TRUE(h.overlayUp());
  // A click beside the buttons does nothing.
  h.pointerDown({5, 5}, f);
  h.pointerUp({5, 5}, f);
  EXPECT_TRUE(h.exitDialogueShown());
  // Pressed on yes, released on no: neither.
  h.pointerDown(centre(DesktopHost::yesRect(f)), f);
  h.pointerUp(centre(DesktopHost::noRect(f)), f);
  EXPECT_TRUE(h.exitDialogueShown());
  h.pointerDown(centre(DesktopHost::noRect(f)), f);
  h.pointerUp(centre(DesktopHost::noRect(f)), f);
  EXPECT_FALSE(h.exitDialogueShown());
  EXPECT_FALSE(h.quitRequested());
  call(h, "showExitDialogue");
  h.pointerDown(centre(DesktopHost::yesRect(f)), f);
  h.pointerUp(centre(DesktopHost::yesRect(f)), f);
  // Yes only raises a flag in the host; ending the program is left to whoever reads it.
  EXPECT_TRUE(h.quitRequested());
}

TEST(DesktopHost, TheExitDialogueAnswersKeysToo) {
  std::ostringstream out;
  DesktopHost h(settings(out));
  call(h, "showExitDialogue");
  // Back means no and closes the dialogue without quitting, while Return means yes.
  h.key(engine::kKeyBack);
  EXPECT_FALSE(h.exitDialogueShown());
  EXPECT_FALSE(h.quitRequested());
  call(h, "showExitDialogue");
  h.key(SDLK_RETURN);
  EXPECT_TRUE(h.quitRequested());
}

TEST(DesktopHost, ButtonsAndBannerFitTheFrameAtAnyShape) {
  // A tall phone and a small square are tried as well as the design size, because the rectangles
  // are worked out from the frame.
  for (Size f : {Size{640, 960}, Size{1080, 2340}, Size{300, 300}}) {
    SDL_Rect d = DesktopHost::dialogueRect(f), y = DesktopHost::yesRect(f),
             n = DesktopHost::noRect(f), b = DesktopHost::bannerRect(f);
    SDL_Rect out;
    EXPECT_FALSE(SDL_IntersectRect(&y, &n, &out));
    EXPECT_TRUE(SDL_HasIntersection(&d, &y) && SDL_HasIntersection(&d, &n));
    // These are screen coordinates with y counting down, so the strip ends exactly at the bottom
    // edge and spans the full width.
    EXPECT_EQ(b.y + b.h, int(f.height));
    EXPECT_EQ(b.w, int(f.width));
  }
}

// Pixel (x, y) of a software canvas.
struct Canvas {
  // The renderer draws straight into a surface in memory, so no window is needed. The green fill
  // stands for the game's picture, and a pixel that is no longer green was covered by an overlay.
  explicit Canvas(Size f) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, int(f.width), int(f.height), 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 0, 128, 0, 255);
    SDL_RenderClear(renderer);
  }
  ~Canvas() {
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  SDL_Color at(int x, int y) {
    // SDL may hold drawing calls back in a batch; without the flush the surface could still show
    // the old pixels.
    SDL_RenderFlush(renderer);
    // The pitch is in bytes and a pixel takes four, so it is divided by 4 to index whole pixels.
    Uint32 v = static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_Color c;
    SDL_GetRGBA(v, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
  SDL_Surface* surface;
  SDL_Renderer* renderer;
};

bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(DesktopHost, OverlaysAreDrawnOnlyWhileUp) {
  std::ostringstream out;
  DesktopHost h(settings(out));
  Size f{320, 480};
  SDL_Color game{0, 128, 0, 255};
  {
    // Each state gets a canvas of its own, as the overlay drawn before would otherwise remain in
    // the picture.
    Canvas c(f);
    h.draw(c.renderer, f);
    EXPECT_TRUE(same(c.at(160, 470), game));
    EXPECT_TRUE(same(c.at(160, 240), game));
  }
  call(h, "showAddBanner");
  {
    Canvas c(f);
    h.draw(c.renderer, f);
    // The sample is near the lower left corner, inside the strip but away from the middle. The
    // screen's centre must stay green, since the banner covers only the bottom.
    EXPECT_FALSE(same(c.at(2, 478), game));  // the strip at the bottom edge
    EXPECT_TRUE(same(c.at(160, 240), game));
  }
  call(h, "requestNewInterstitial");
  call(h, "showAdmobInterstitial");
  {
    Canvas c(f);
    h.draw(c.renderer, f);
    EXPECT_FALSE(same(c.at(5, 5), game));  // full screen
    EXPECT_FALSE(same(c.at(160, 240), game));
  }
}

TEST(DesktopHost, AnOpenedLinkIsPrinted) {
  std::ostringstream out;
  DesktopHost h(settings(out, ""));
  h.bridge().callVoidWithString({kEngine, "openURL", "(Ljava/lang/String;)V"},
                                "https://example.com/a b");
  // The link contains a space and must appear exactly as it was passed, both in the output and in
  // the list of opened links.
  EXPECT_NE(out.str().find("https://example.com/a b"), std::string::npos);
  EXPECT_EQ(h.openedLinks(), (std::vector<std::string>{"https://example.com/a b"}));
}

TEST(DesktopHost, AMissingOpenerIsSaidAndNothingElseHappens) {
  std::ostringstream out;
  DesktopHost h(settings(out, "no-such-opener-velmora"));
  h.bridge().callVoidWithString({kEngine, "openURL", "(Ljava/lang/String;)V"}, "https://x.y");
  // The failure goes to the host's output stream and names the program that was looked for.
  EXPECT_NE(out.str().find("no no-such-opener-velmora"), std::string::npos);
}

// --- link opening ---

class OpenerTest : public ::testing::Test {
 protected:
  // Installs a small shell script as the opener, so the tests can see exactly which arguments a
  // started program receives.
  void SetUp() override {
    opener_ = (dir_ / "opener").string();
    // Writes each argument on a line of its own, then marks that it is done.
    std::ofstream(opener_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                           << (dir_ / "args").string() << "'\ntouch '" << (dir_ / "done").string()
                           << "'\n";
    // Without the execute bit the script could not be started as a program.
    chmod(opener_.c_str(), 0755);
  }
  // The opener runs on its own, so the test has to wait for it, at most 200 * 10 ms = 2 s. The
  // done file is created after the arguments are written, so they are complete once it exists. If
  // it never appears, the list stays short or empty and the comparison fails.
  std::vector<std::string> argumentsSeen() {
    for (int i = 0; i < 200 && !std::filesystem::exists(dir_ / "done"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(dir_ / "args");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  // Must be declared before the reference below it, because members are initialised in this order
  // and the reference is taken from this one.
  testsupport::ScratchDir scratch_{"velmora-opener-test"};
  const std::filesystem::path& dir_ = scratch_.root();
  std::string opener_;
};

TEST_F(OpenerTest, TheLinkIsOneArgumentAndNoShellReadsIt) {
  // The space, ampersand, semicolon and backquotes all mean something to a shell. If one read the
  // link, it would be split into several arguments or commands, and one of them would create the
  // file checked below.
  std::string link = "https://example.com/?q=a b&x=1;touch " + (dir_ / "pwned").string() + "`id`";
  std::string error;
  ASSERT_TRUE(desktop::launchDetached(opener_, link, &error)) << error;
  EXPECT_EQ(argumentsSeen(), (std::vector<std::string>{link}));
  // Checked only after the arguments have been read, when the opener has already finished and
  // could not create the file later.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "pwned"));
}

// Goes the whole way from the game's call through the host to the started program, where the test
// above starts the program directly.
TEST_F(OpenerTest, TheHostRunsTheOpenerWithTheLink) {
  std::ostringstream out;
  DesktopHost h(settings(out, opener_));
  h.bridge().callVoidWithString({kEngine, "openURL", "(Ljava/lang/String;)V"},
                                "https://example.com/store");
  EXPECT_EQ(argumentsSeen(), (std::vector<std::string>{"https://example.com/store"}));
}

TEST(LinkOpener, AMissingProgramIsReported) {
  std::string error;
  // A missing program is reported to the caller at once as false with a message, although a
  // program that does exist runs detached.
  EXPECT_FALSE(desktop::launchDetached("no-such-opener-velmora", "x", &error));
  EXPECT_NE(error.find("not found"), std::string::npos);
  // An empty string means not found. A bare name such as sh is enough for the search, with no path
  // given.
  EXPECT_EQ(desktop::findProgram("no-such-opener-velmora"), "");
  EXPECT_NE(desktop::findProgram("sh"), "");
}

}  // namespace
#endif
