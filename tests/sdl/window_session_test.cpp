// Windowed sessions of the real game on SDL's dummy video driver: SDL events
// go in as a player's mouse, fingers and keys would, and the session is
// stepped frame by frame.
#if VELMORA_HAVE_GAME && VELMORA_HAVE_DESKTOP && VELMORA_HAVE_HEADLESS
#include "desktop/window_session.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/app_entry.h"
#include "app/game_catalog.h"
#include "app/loading_scene.h"
#include "desktop/headless/headless.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "makeup_dressup/dress_up_scene.h"
#include "tests/support/test_pictures.h"
#include "tests/support/test_support.h"

namespace {

using engine::Vec2;

// In design units, where y runs up from the bottom of a 640 by 960 space. The button grows in
// after the title opens, so tests step about 180 frames before they press here.
constexpr Vec2 kPlay{134.2f, 266.46f};

// Keeps, in order, the lines whose second word equals one of the kinds. From "1 scene
// LoadingScene" it reads frame "1" and kind "scene". The whole word must match, so "sound" does
// not also take "sound-loop", and a line with fewer than two words is dropped unless an empty kind
// is asked for.
std::vector<std::string> grepLines(const std::string& text, const std::vector<std::string>& kinds) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    std::istringstream words(l);
    std::string frame, kind;
    words >> frame >> kind;
    for (const auto& k : kinds)
      if (kind == k) out.push_back(l);
  }
  return out;
}

// Holds one session at a time and feeds it through SDL's own event queue. Nothing pushed reaches
// the session until a step or pumpEvents() runs. start() has to come first, because the other
// helpers go through session_, which is null until then.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 1 overwrites a value already in the environment, so no real window opens even if the
    // caller chose a driver. It has to stand before SDL_Init, which picks the video driver.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    previous_ = engine::setLogSink([](const engine::LogLine&) {});
  }
  void TearDown() override {
    // The session goes first: its window belongs to SDL and must not outlive SDL_Quit. It also
    // holds a pointer to hostOut_, which is declared after session_ and so would be destroyed
    // before it if the session were left to the fixture's destructor.
    session_.reset();
    engine::setLogSink(previous_);
    SDL_Quit();
  }

  std::string path(const std::string& name) const { return dir_.path(name); }
  std::string read(const std::string& name) const { return dir_.read(name); }

  // `studio` is searched before the shipped resources.
  desktop::WindowSession& start(desktop::Options o = {}, const std::string& studio = {}) {
    desktop::SessionSettings s;
    s.options = o;
    s.createApplication = [] { velmora_app_init(nullptr); };
    s.catalog = &velmora::gameCatalog();
    if (!studio.empty()) s.resourceRoots.push_back(studio);
    s.resourceRoots.push_back(VELMORA_RESOURCES_DIR);
    s.resourceRoots.push_back(VELMORA_GENERATED_RESOURCES_DIR);
    s.host.appActivityClass = VELMORA_APP_ACTIVITY_CLASS;
    s.host.engineActivityClass = VELMORA_ENGINE_ACTIVITY_CLASS;
    s.host.opener = "";  // links are printed, never opened, in tests
    s.host.out = &hostOut_;
    session_ = std::make_unique<desktop::WindowSession>(std::move(s));
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
    // return a reference. After a failed launch the test therefore carries on with the session it
    // has.
    EXPECT_TRUE(session_->launch(&error)) << error;
    return *session_;
  }
  engine::SceneRunner& runner() { return session_->context().runner; }
  // Gives an empty string when no scene is running, so a comparison with a scene name fails
  // instead of reading through null.
  std::string scene() {
    engine::Scene* s = runner().getRunningScene();
    return s ? s->sceneName() : "";
  }
  // Window coordinates of a design point (the dummy window has no HiDPI scale).
  Vec2 at(Vec2 design) { return session_->window()->designToView(design); }

  // SDL_PushEvent copies the event and returns 1 once it is queued; 0 means an event filter
  // dropped it and a negative value is an error. A failed ASSERT leaves only this helper, not the
  // test that called it.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // Takes design points and turns them into window pixels, cutting off the fraction. SDL_Event is
  // a union, so the type decides whether motion or button may be filled in. Motion carries the
  // left button as held, which makes it a drag.
  void mouse(Uint32 type, Vec2 design) {
    Vec2 p = at(design);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = session_->window()->windowId();
      e.motion.state = SDL_BUTTON_LMASK;
      e.motion.x = int(p.x);
      e.motion.y = int(p.y);
    } else {
      e.button.windowID = session_->window()->windowId();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = int(p.x);
      e.button.y = int(p.y);
    }
    push(e);
  }
  // Press and release each get a step, since the session hands the game one input a frame. With
  // inputs still pending from before, the release would reach the game later than the second step.
  void click(Vec2 design) {
    mouse(SDL_MOUSEBUTTONDOWN, design);
    session_->step(1);
    mouse(SDL_MOUSEBUTTONUP, design);
    session_->step(1);
  }
  // Sends the release alone, with no key-down before it; the back keys and F12 are acted on from
  // this event.
  void keyUp(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.windowID = session_->window()->windowId();
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = key;
    push(e);
  }
  // Queues only the notice. The dummy window's real state and size stay as they were, so a test
  // that needs a new size must also set it on the window.
  void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = session_->window()->windowId();
    e.window.event = what;
    push(e);
  }
  // SDL gives finger positions as fractions of the window, not pixels. In a 300 by 500 frame the
  // design point (320, 480) is pixel (150, 250) and is sent as (0.5, 0.5). Down, motion and up of
  // one touch must share the id.
  void finger(Uint32 type, SDL_FingerID id, Vec2 design) {
    engine::Size f = session_->window()->frameSize();
    Vec2 p = at(design);
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = p.x / f.width;
    e.tfinger.y = p.y / f.height;
    push(e);
  }

  std::unique_ptr<desktop::WindowSession> session_;
  std::ostringstream hostOut_;

 private:
  testsupport::ScratchDir dir_{"velmora-session-test"};
  engine::LogSink previous_;
};

TEST_F(SessionTest, StartsTheTitleInAWindowNamedAfterTheView) {
  auto& s = start();
  EXPECT_EQ(scene(), "MainScene");
  EXPECT_STREQ(SDL_GetWindowTitle(s.window()->window()), "Velmora");
  EXPECT_EQ(runner().getView(), s.window());
  EXPECT_EQ(runner().frameCount(), 1u);  // the start-up frame
  EXPECT_TRUE(s.host().bannerShown());
}

TEST_F(SessionTest, AMouseClickOnPlayOpensTheLoadingScene) {
  auto& s = start();
  s.step(180);  // the play button has grown in
  click(kPlay);
  EXPECT_EQ(scene(), "LoadingScene");
}

TEST_F(SessionTest, AFingerTapOnPlayOpensTheLoadingSceneToo) {
  auto& s = start();
  s.step(180);
  finger(SDL_FINGERDOWN, 42, kPlay);
  s.step(1);
  finger(SDL_FINGERUP, 42, kPlay);
  s.step(1);
  EXPECT_EQ(scene(), "LoadingScene");
}

TEST_F(SessionTest, ClicksBesideTheButtonsDoNothing) {
  auto& s = start();
  s.step(180);
  click({320, 700});
  // A few more frames, so that a scene change that came late would still be caught.
  s.step(5);
  EXPECT_EQ(scene(), "MainScene");
}

TEST_F(SessionTest, OneInputAFrame) {
  auto& s = start();
  mouse(SDL_MOUSEBUTTONDOWN, {10, 10});
  mouse(SDL_MOUSEMOTION, {20, 20});
  mouse(SDL_MOUSEMOTION, {30, 30});
  mouse(SDL_MOUSEBUTTONUP, {30, 30});
  // Moves SDL's queue into the input router without running a frame, so the merging can be seen by
  // itself: four events become press, move and release. The first step then hands over the press,
  // leaving 2, and two more steps empty it.
  s.pumpEvents();
  EXPECT_EQ(s.input().pending(), 3u);  // the two moves are one
  s.step(1);
  EXPECT_EQ(s.input().pending(), 2u);
  s.step(2);
  EXPECT_EQ(s.input().pending(), 0u);
}

TEST_F(SessionTest, EscapeAsksTheHostForTheExitDialogueAndYesQuits) {
  auto& s = start();
  keyUp(SDLK_ESCAPE);
  s.step(1);
  ASSERT_TRUE(s.host().exitDialogueShown());
  // No returns to the game.
  engine::Size f = s.window()->frameSize();
  // The host gives its buttons in frame pixels while click() takes design points, so each
  // rectangle's centre is converted back to design space first.
  SDL_Rect no = desktop::DesktopHost::noRect(f), yes = desktop::DesktopHost::yesRect(f);
  auto designOf = [&](SDL_Rect r) {
    return s.window()->viewToDesign({r.x + r.w / 2.0f, r.y + r.h / 2.0f});
  };
  click(designOf(no));
  EXPECT_FALSE(s.host().exitDialogueShown());
  EXPECT_FALSE(s.quitting());
  // Backspace counts as a back key like Escape, and the dialogue can be opened again after a No.
  keyUp(SDLK_BACKSPACE);
  s.step(1);
  ASSERT_TRUE(s.host().exitDialogueShown());
  click(designOf(yes));
  EXPECT_TRUE(s.quitting());
}

TEST_F(SessionTest, WhileTheDialogueIsUpTheGameHearsNoInput) {
  auto& s = start();
  s.step(180);
  keyUp(SDLK_ESCAPE);
  s.step(1);
  ASSERT_TRUE(s.host().exitDialogueShown());
  // Without the dialogue this same click, after the same 180 frames, opens the loading scene, so
  // staying on the title shows that the input was held back.
  click(kPlay);  // under the dialogue: not the game's
  s.step(2);
  EXPECT_EQ(scene(), "MainScene");
}

TEST_F(SessionTest, TheInterstitialCoversTheLoadingSceneUntilClickedAway) {
  auto& s = start();
  s.step(180);
  click(kPlay);
  ASSERT_EQ(scene(), "LoadingScene");
  // The loading scene needs these frames to ask the host for the interstitial.
  s.step(2);
  ASSERT_TRUE(s.host().overlayUp());
  EXPECT_FALSE(s.host().interstitialClosed());
  click({320, 480});
  EXPECT_FALSE(s.host().overlayUp());
  EXPECT_TRUE(s.host().interstitialClosed());
  s.step(3);
  // Only leaving is checked here. Where the scene leads depends on LoadingScene::sceneNum, a
  // static that outlives sessions.
  EXPECT_NE(scene(), "LoadingScene");  // closed: the loading scene moves on
}

TEST_F(SessionTest, TheInterstitialClosesItselfAfterThreeSeconds) {
  auto& s = start();
  s.step(180);
  click(kPlay);
  s.step(2);
  ASSERT_TRUE(s.host().overlayUp());
  // Three seconds at sixty frames a second. The overlay must close, and the loading scene must
  // notice and move on, within them.
  s.step(180);
  EXPECT_FALSE(s.host().overlayUp());
  EXPECT_NE(scene(), "LoadingScene");
}

TEST_F(SessionTest, MinimisingIsTheBackgroundAndRestoringTheForeground) {
  auto& s = start();
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  s.step(1);
  EXPECT_TRUE(s.minimised());
  EXPECT_FALSE(runner().isAnimating());
  unsigned long frames = runner().frameCount();
  s.step(10);
  EXPECT_EQ(runner().frameCount(), frames);  // nothing advances in the background
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  s.step(1);
  EXPECT_FALSE(s.minimised());
  EXPECT_TRUE(runner().isAnimating());
  // The step that handles the restore also runs a frame, and the ten steps spent minimised are not
  // made up for: the count grows by 1, not 11.
  EXPECT_EQ(runner().frameCount(), frames + 1);
}

TEST_F(SessionTest, ClicksWhileMinimisedAreDroppedNotDeliveredOnReturn) {
  auto& s = start();
  s.step(200);  // the play button has grown in
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  s.step(1);
  // Had these been kept, the click would open the loading scene and Escape the exit dialogue once
  // the window is back. The click after the restore shows that input works again.
  click(kPlay);
  keyUp(SDLK_ESCAPE);
  s.step(1);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  s.step(10);
  EXPECT_EQ(scene(), "MainScene");
  EXPECT_FALSE(s.host().overlayUp());  // no exit dialogue either
  EXPECT_EQ(s.input().pending(), 0u);
  click(kPlay);
  s.step(2);
  EXPECT_EQ(scene(), "LoadingScene");
}

// Minimised with the mouse down: the engine cancels the touch the game heard, and the rest of
// the gesture is dropped; one pressed just before, whose start the game hears on the return,
// is cancelled after it. The recording holds what the game got.
TEST_F(SessionTest, MinimisingEndsTheTouchesDownAndTheRecordingSaysSo) {
  desktop::Options o;
  o.record = path("rec.txt");
  auto& s = start(o);
  s.step(10);
  mouse(SDL_MOUSEBUTTONDOWN, {300, 300});
  s.step(1);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  s.step(1);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  mouse(SDL_MOUSEMOTION, {310, 310});
  mouse(SDL_MOUSEBUTTONUP, {310, 310});
  s.step(2);
  EXPECT_EQ(s.input().pointersDown(), 0u);
  // Pressed, minimised and restored before a frame could run, as the window loop sees them.
  finger(SDL_FINGERDOWN, 4, {200, 200});
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  s.step(3);
  // Ends the session so that the recording is complete, its closing "quit" included, before the
  // file is read.
  session_->shutdown();

  std::vector<std::string> commands;
  std::istringstream rec(read("rec.txt"));
  for (std::string line; std::getline(rec, line);) {
    // A command without arguments, such as "quit", has no space: find() then gives npos and
    // substr() takes the whole line.
    std::string command = line.substr(0, line.find(' '));
    if (command != "#" && command != "frames" && command != "screen" && command != "seed" &&
        command != "host")
      commands.push_back(command);
  }
  // The first down is the mouse press; its later move and release leave no line. The finger was
  // pressed before the second background, yet its down stands after the second foreground, because
  // that is when the game heard it, with the cancel right behind.
  EXPECT_EQ(commands, (std::vector<std::string>{"down", "background", "foreground", "background",
                                                "foreground", "down", "cancel", "quit"}))
      << read("rec.txt");
}

// The window reports a spoiled picture as headless runs do: once, when it is
// loaded, and never again when it is drawn.
TEST_F(SessionTest, ASpoiledPictureIsNamedOnceAtLoadNotAtDraw) {
  testsupport::ScratchDir studio("velmora-window-studio");
  // The bytes begin with PNG's signature but hold no image after it, so the file is found and
  // recognised and then fails to decode. Its root is searched first, so it hides the shipped
  // picture of that name.
  testsupport::writeBytes(studio.root() / "main/More-Games.png", "\x89PNG\r\n\x1a\n cut short");
  std::vector<std::string> lines;
  // Replaces the silent sink from SetUp, and must do so before start(), because the line looked
  // for is logged during loading.
  engine::setLogSink([&](const engine::LogLine& l) { lines.push_back(l.text); });
  auto& s = start({}, studio.root().string());
  size_t atLoad = lines.size();
  s.step(60);
  s.step(60);
  int naming = 0;
  for (const std::string& l : lines) naming += l.find("More-Games.png") != std::string::npos;
  EXPECT_EQ(naming, 1);
  EXPECT_EQ(lines.size(), atLoad);
  EXPECT_GE(s.renderer()->stats().placeholders, 1);
}

TEST_F(SessionTest, TheFrameFollowsTheWindowsSize) {
  auto& s = start();
  SDL_SetWindowSize(s.window()->window(), 300, 500);
  windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
  s.step(1);
  EXPECT_EQ(s.window()->frameSize(), engine::Size(300, 500));
  // The design space still covers the whole window.
  Vec2 corner = s.window()->viewToDesign({300, 0});
  // The view's y runs down and the design's runs up, so the window's top right corner (300, 0) is
  // (640, 960) in the design. The two axes stretch separately, as 300 by 500 has another shape
  // than 640 by 960.
  EXPECT_FLOAT_EQ(corner.x, 640);
  EXPECT_FLOAT_EQ(corner.y, 960);
}

TEST_F(SessionTest, TheWindowShowsTheGameAndTheBanner) {
  auto& s = start();
  s.step(180);
  std::string error;
  // ASSERT, because file_size() below throws if the file was not written.
  ASSERT_TRUE(s.saveShot(path("window.png"), &error)) << error;
  EXPECT_TRUE(std::filesystem::file_size(path("window.png")) > 1000);
  EXPECT_GT(s.renderer()->stats().sprites, 3);
}

// F12 saves into the working folder under the next free number: a shot of an
// earlier run there is never written over.
TEST_F(SessionTest, F12KeepsTheShotsOfAnEarlierRun) {
  auto& s = start();
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(path(""));
  std::ofstream(path("velmora-shot-1.png")) << "an earlier run's shot";
  s.step(10);
  // Number 1 is taken by the file above, so the two presses must give 2 and 3.
  for (int i = 0; i < 2; ++i) {
    keyUp(SDLK_F12);
    s.step(1);
  }
  // The working folder belongs to the whole process, so it is put back before the checks;
  // file_size() may throw, and later tests would then run inside the scratch folder.
  std::filesystem::current_path(before);
  EXPECT_EQ(read("velmora-shot-1.png"), "an earlier run's shot");
  EXPECT_GT(std::filesystem::file_size(path("velmora-shot-2.png")), 1000u);
  EXPECT_GT(std::filesystem::file_size(path("velmora-shot-3.png")), 1000u);
}

// The desktop's pointers reach the game, and the recording, at whole pixels
// of the frame, as a phone's touch screen reports them and as replay delivers them.
TEST_F(SessionTest, FingersBetweenPixelsAreTakenAtTheNearestWholePixel) {
  desktop::Options o;
  o.record = path("rec.txt");
  auto& s = start(o);
  s.step(10);
  engine::Size f = session_->window()->frameSize();
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 7;
  // Sent as fractions that land on pixel (100.4, 200.6), so rounding must give (100, 201). Cutting
  // the fraction off would give 200 for y and fail.
  e.tfinger.x = 100.4f / f.width;
  e.tfinger.y = 200.6f / f.height;
  push(e);
  s.step(1);
  e.type = SDL_FINGERUP;
  push(e);
  s.step(1);
  // Recorded design points, back on the frame as replay puts them.
  engine::View view("copy", f);
  view.setDesignResolution(session_->window()->designResolution(),
                           engine::ResolutionPolicy::ExactFit);
  session_->shutdown();

  std::istringstream rec(read("rec.txt"));
  int touches = 0;
  for (std::string line; std::getline(rec, line);) {
    std::istringstream words(line);
    std::string command;
    float x = 0, y = 0;
    words >> command >> x >> y;
    if (command != "down" && command != "up") continue;
    ++touches;
    Vec2 pixel = view.designToView({x, y});
    EXPECT_NEAR(pixel.x, 100, 1e-3) << line;
    EXPECT_NEAR(pixel.y, 201, 1e-3) << line;
  }
  // Without this count, a recording that held no touches would pass, as the loop would check
  // nothing.
  EXPECT_EQ(touches, 2);
}

// The choice variables outlive a session: put back what a test changed.
class ChoicesPutBack {
 public:
  ~ChoicesPutBack() {
    velmora::LoadingScene::sceneNum = sceneNum_;
    velmora::DressUpScene::DressSelected = dress_;
  }
  int sceneNum() const { return sceneNum_; }

 private:
  // The initialisers read the statics when the object is made, so it has to be declared before the
  // session or the test changes them. The destructor also runs when an ASSERT leaves the test
  // early.
  int sceneNum_ = velmora::LoadingScene::sceneNum;
  int dress_ = velmora::DressUpScene::DressSelected;
};

TEST_F(SessionTest, StartAndSetOpenTheWindowAtASceneWithChoicesMade) {
  ChoicesPutBack putBack;
  desktop::Options o;
  o.start = "LoadingScene";
  o.sets = {{"LoadingScene::sceneNum", 3}, {"DressUpScene::DressSelected", 2}};
  auto& s = start(o);
  EXPECT_EQ(scene(), "LoadingScene");
  EXPECT_EQ(runner().frameCount(), 1u);  // straight after the start-up frame
  EXPECT_EQ(velmora::LoadingScene::sceneNum, 3);
  EXPECT_EQ(velmora::DressUpScene::DressSelected, 2);
  // The loading scene leads where sceneNum says once the interstitial closes itself.
  for (int i = 0; i < 60 * 15 && scene() == "LoadingScene"; ++i) s.step(1);
  EXPECT_EQ(scene(), "DressUpScene");
}

TEST_F(SessionTest, AnUnknownStartOrSettingStopsTheLaunch) {
  struct Case {
    std::string start;
    std::vector<desktop::Options::Setting> sets;
    const char* error;
  };
  const Case cases[] = {
      {"HairStyle9Scene", {}, "--start: no scene class \"HairStyle9Scene\" (known: MainScene,"},
      {"", {{"LoadingScene::sceneNum", 4}}, "--set: LoadingScene::sceneNum takes 1 to 3, not 4"},
      {"", {{"sceneNum", 1}}, "--set: no variable \"sceneNum\" (known: LoadingScene::sceneNum,"},
  };
  ChoicesPutBack putBack;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    desktop::SessionSettings settings;
    settings.options.start = c.start;
    settings.options.sets = c.sets;
    settings.createApplication = [] { velmora_app_init(nullptr); };
    settings.catalog = &velmora::gameCatalog();
    settings.resourceRoots = {VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR};
    // A session of its own rather than start(), which expects the launch to succeed.
    desktop::WindowSession session(std::move(settings));
    std::string error;
    EXPECT_FALSE(session.launch(&error));
    // rfind() from position 0 can match only at the start, so this is a "begins with" check. The
    // list of known names after the colon may grow without breaking the test.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  EXPECT_EQ(velmora::LoadingScene::sceneNum, putBack.sceneNum());
}

TEST_F(SessionTest, ARecordingStartsWithTheSettingsAndTheSceneAndReplaysTheSame) {
  ChoicesPutBack putBack;
  desktop::Options o;
  o.record = path("rec.txt");
  o.trace = path("live.txt");
  o.start = "LoadingScene";
  o.sets = {{"LoadingScene::sceneNum", 2}};
  auto& s = start(o);
  for (int i = 0; i < 60 * 15 && scene() != "HairSelectionScene"; ++i) s.step(1);
  EXPECT_EQ(scene(), "HairSelectionScene");
  s.step(10);
  session_->shutdown();

  std::string rec = read("rec.txt");
  // One search across three lines pins their order as well: the setting has to be made before the
  // scene that reads it is entered. The seed is 1 because the options leave it alone.
  EXPECT_NE(rec.find("seed 1\nset LoadingScene::sceneNum 2\ngoto LoadingScene\n"),
            std::string::npos)
      << rec;
  velmora::LoadingScene::sceneNum = 1;  // the script must set it again
  std::ifstream script(path("rec.txt"));
  std::ostringstream replay;
  headless::HeadlessOptions h;
  h.createApplication = [] { velmora_app_init(nullptr); };
  // The script names a variable and a scene class, and the catalogue is what those names are
  // looked up in.
  h.catalog = &velmora::gameCatalog();
  h.resourceRoots = {VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR};
  ASSERT_EQ(headless::runScript(script, replay, h), 0) << replay.str();
  std::vector<std::string> kinds{"scene",      "fade",           "sound", "sound-loop",
                                 "sound-stop", "sound-stop-all", "music", "host"};
  auto live = grepLines(read("live.txt"), kinds);
  EXPECT_EQ(live, grepLines(replay.str(), kinds)) << rec;
  // Two empty lists would also be equal, so one known line is asked for: the chosen scene, at
  // frame 1.
  EXPECT_NE(std::find(live.begin(), live.end(), "1 scene LoadingScene"), live.end());
}

TEST_F(SessionTest, ARecordedSessionReplaysHeadlessFrameForFrame) {
  desktop::Options o;
  o.record = path("rec.txt");
  o.trace = path("live.txt");
  o.seed = 3;
  auto& s = start(o);
  s.step(100);
  mouse(SDL_MOUSEBUTTONDOWN, {300, 300});
  mouse(SDL_MOUSEMOTION, {310, 320});
  s.step(1);
  mouse(SDL_MOUSEBUTTONUP, {310, 320});
  // Lets the rest of the gesture through and brings the count to 181 frames, enough for the play
  // button to be ready for the click further on.
  s.step(80);
  keyUp(SDLK_ESCAPE);  // the exit dialogue...
  s.step(2);
  keyUp(SDLK_ESCAPE);  // ... and no
  s.step(1);
  click(kPlay);
  s.step(40);
  click({320, 480});  // the interstitial, closed by hand
  s.step(30);
  session_->shutdown();

  std::string rec = read("rec.txt");
  // The headless run has no overlay to click, so the host's answer must be in the script for the
  // loading scene to move on at the same frame.
  EXPECT_NE(rec.find("host answer isInterstialClosed true"), std::string::npos) << rec;
  EXPECT_NE(rec.find("key back"), std::string::npos) << rec;

  std::ifstream script(path("rec.txt"));
  std::ostringstream replay;
  headless::HeadlessOptions h;
  h.createApplication = [] { velmora_app_init(nullptr); };
  h.resourceRoots = {VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR};
  ASSERT_EQ(headless::runScript(script, replay, h), 0) << replay.str();

  // The same scenes, sounds and host calls at the same frames.
  std::vector<std::string> kinds{"scene",          "fade",  "sound",      "sound-loop",
                                 "sound-stop-all", "music", "music-stop", "host"};
  auto live = grepLines(read("live.txt"), kinds);
  auto again = grepLines(replay.str(), kinds);
  ASSERT_FALSE(live.empty());
  EXPECT_EQ(live, again) << rec;
}

// A storm through the window itself: SDL's mouse, finger, key and window
// events in any order, over every scene class, drawn a frame in ten. The
// input router, the host stand-in's overlays and the renderer all take it,
// with the shipped resources and with every one of them spoiled.
TEST_F(SessionTest, EveryScenesWindowTakesAStormOfSdlEvents) {
  testsupport::ScratchDir spoiled("velmora-window-spoiled");
  // Guards against a wrong resource folder, where nothing would be spoiled and the second round
  // would only repeat the first.
  ASSERT_GT(testsupport::spoilEverything(spoiled.root(),
                                         {VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR}),
            100u);
  // A fixed seed, so a failing storm can be run again with the same draws.
  std::mt19937 rng(77);
  auto unit = [&] { return std::uniform_real_distribution<float>(0, 1)(rng); };
  // x runs from -40 to 680 and y from -40 to 1000, so some points fall outside the 640 by 960
  // design on each side.
  auto anywhere = [&] { return Vec2{-40 + unit() * 720, -40 + unit() * 1040}; };
  const Uint8 windowEvents[] = {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_SIZE_CHANGED};
  const SDL_Keycode keys[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_RETURN, SDLK_a, SDLK_SPACE};
  for (const std::string& studio : {std::string(), spoiled.root().string()}) {
    for (const engine::SceneClass& scene : velmora::gameCatalog().scenes) {
      SCOPED_TRACE(std::string(scene.name) + (studio.empty() ? "" : ", everything spoiled"));
      desktop::Options o;
      o.start = std::string(scene.name);
      auto& s = start(o, studio);
      // Stops early once the session is quitting, since a back key followed by a click on Yes can
      // end it.
      for (int i = 0; i < 600 && !s.quitting(); ++i) {
        float r = unit();
        // The limits share out the events: 30% mouse buttons, 25% mouse moves, 25% fingers, 13%
        // keys and 7% window events. Releases may come without a press and presses may repeat.
        if (r < 0.3f) {
          mouse(unit() < 0.5f ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, anywhere());
        } else if (r < 0.55f) {
          mouse(SDL_MOUSEMOTION, anywhere());
        } else if (r < 0.8f) {
          // Only three ids, so that fingers overlap and the same id is often pressed again while
          // still down.
          const Uint32 types[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
          finger(types[rng() % 3], SDL_FingerID(rng() % 3), anywhere());
        } else if (r < 0.93f) {
          keyUp(keys[rng() % std::size(keys)]);
        } else {
          windowEvent(windowEvents[rng() % std::size(windowEvents)]);
        }
        // Ten events pile up before ten frames run, so presses, back keys and minimising meet in
        // one batch, and frames still pass for overlays and scenes to react.
        if (i % 10 == 9) s.step(10);
      }
      // Ends this session before the next start(), which would otherwise build the new one while
      // the old one is still alive.
      session_.reset();
    }
  }
}

}  // namespace
#endif
