/*
 * Defines a three-scene game for the driver tests, together with its catalog, pictures and scratch
 * directories. createTestApp clears the shared record seen() and constructs the application, whose
 * launch sets up the view and runs the title. A touch on the play button leads to the loading
 * layer, which polls the host on a timer and then fades to the play layer. Along the way the
 * layers and the application write touches, keys, ticks and calls into seen(), where tests read
 * them after a run.
 */
#include "test_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "tests/support/test_pictures.h"

namespace drivertest {
namespace {

using engine::HostMethod;

// The last field is a JNI signature: ()V takes nothing and returns nothing, ()Z returns a boolean,
// and (Ljava/lang/String;)V takes a string. Each has to agree with the host() call it is used in.
constexpr HostMethod kShowBanner{VELMORA_APP_ACTIVITY_CLASS, "showAddBanner", "()V"};
constexpr HostMethod kExitDialogue{VELMORA_APP_ACTIVITY_CLASS, "showExitDialogue", "()V"};
constexpr HostMethod kRequestAd{VELMORA_APP_ACTIVITY_CLASS, "requestNewInterstitial", "()V"};
constexpr HostMethod kShowAd{VELMORA_APP_ACTIVITY_CLASS, "showAdmobInterstitial", "()V"};
// Scripts name this method in host answer, so the spelling must stay the same on both sides.
constexpr HostMethod kAdClosed{VELMORA_APP_ACTIVITY_CLASS, "isInterstialClosed", "()Z"};
constexpr HostMethod kOpenUrl{VELMORA_ENGINE_ACTIVITY_CLASS, "openURL", "(Ljava/lang/String;)V"};

// The shared body of the three scene() functions, whose addresses the catalog stores so that goto
// can build a scene by name.
template <class T>
engine::Scene* sceneWith() {
  auto* scene = engine::Scene::create();
  scene->addChild(engine::makeNode<T>());
  return scene;
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 at,
                          int z = 0) {
  auto* s = engine::Sprite::create(picture);
  s->setPosition(at);
  parent->addChild(s, z);
  return s;
}

}  // namespace

int chosenLevel = 1;

// Built on the first call and kept until the program ends, so tests may hold its address in their
// options. Error messages list the names in the order given here, and the 1 and 3 are the limits
// that set enforces.
const engine::GameCatalog& testCatalog() {
  static const engine::SceneClass scenes[] = {
      {"TitleLayer", &TitleLayer::scene},
      {"LoadingLayer", &LoadingLayer::scene},
      {"PlayLayer", &PlayLayer::scene},
  };
  static const engine::ChoiceVariable variables[] = {
      {"TestGame::chosenLevel", &chosenLevel, 1, 3},
  };
  static const engine::GameCatalog catalog{scenes, variables};
  return catalog;
}

Seen& seen() {
  static Seen s;
  return s;
}

// --- title ---

engine::Scene* TitleLayer::scene() { return sceneWith<TitleLayer>(); }

bool TitleLayer::init() {
  if (!Layer::init()) return false;
  // Drawn while the title is being built, so a seed has to be in place before start-up to affect
  // it. The seed test searches the log for this text.
  engine::debugLog("title draws %d", engine::randomInt(1, 1000));
  engine::audio().playBackgroundMusic("bg.mp3");
  engine::host().callVoid(kShowBanner);

  addSprite(this, "title/bg.png", {320, 480});
  play_ = addSprite(this, "title/play.png", kPlayButton, 1);
  play_->setTag(1);
  // A child of the play button, so its position is relative to the button and it moves with it.
  auto* star = addSprite(play_, "title/star.png", {10, 10}, 2);
  star->setScale(0.5f, 0.25f);
  star->setRotation(30);
  more_ = addSprite(this, "title/more.png", kMoreButton, 1);
  more_->setOpacity(128);
  auto* hitBox = engine::Sprite::createWithRect({0, 0, 40, 40});
  hitBox->setPosition(600, 900);
  hitBox->setVisible(false);
  addChild(hitBox, -1, 3);

  auto* listener = engine::TouchListener::create();
  // Makes a handler that records a touch under the given phase; the phase is copied into it, so
  // the handler outlives this call.
  auto note = [](engine::TouchPhase phase) {
    return [phase](engine::Touch* t) {
      seen().touches.push_back({phase, t->getId(), t->getLocationInView(), t->getLocation()});
    };
  };
  listener->onTouchBegan = [this, note](engine::Touch* t) {
    // Recorded before the buttons are tested, so a touch that changes the scene is noted too.
    note(engine::TouchPhase::Began)(t);
    // The buttons are children of this layer, so the point is brought into the layer's space
    // before it is compared with their boxes.
    engine::Vec2 p = convertToNodeSpace(t->getLocation());
    if (play_->getBoundingBox().containsPoint(p)) {
      engine::audio().playEffect("sounds/click.mp3");
      engine::host().callVoid(kRequestAd);
      engine::runner().replaceScene(LoadingLayer::scene());
    } else if (more_->getBoundingBox().containsPoint(p)) {
      engine::audio().playEffect("sounds/click.mp3");
      engine::host().callVoidWithString(kOpenUrl, kMoreLink);
    }
    return true;
  };
  listener->onTouchMoved = note(engine::TouchPhase::Moved);
  listener->onTouchEnded = note(engine::TouchPhase::Ended);
  listener->onTouchCancelled = note(engine::TouchPhase::Cancelled);
  engine::context().events.addTouchListener(listener, this);
  setKeypadEnabled(true);
  return true;
}

void TitleLayer::onKeyReleased(int keyCode) {
  seen().keysReleased.push_back(keyCode);
  if (keyCode == engine::kKeyBack) engine::host().callVoid(kExitDialogue);
}

// --- loading ---

engine::Scene* LoadingLayer::scene() { return sceneWith<LoadingLayer>(); }

bool LoadingLayer::init() {
  if (!Layer::init()) return false;
  addSprite(this, "loading/bar.png", {320, 264});
  schedule(
      [this](float) {
        // The count lives in seen(), so it carries on over a second loading layer until
        // createTestApp clears it.
        int tick = ++seen().loadingTicks;
        engine::host().callVoid(kShowAd);
        auto closed = engine::host().callBoolean(kAdClosed);
        // An empty answer counts as not closed. Without a true answer the twentieth tick ends the
        // wait, after about 2 seconds at 0.1 seconds a tick.
        if ((closed && *closed) || tick >= 20) {
          // Stopped first, so that a later tick cannot start a second fade. The name must match
          // the one given to schedule.
          unschedule("tick");
          engine::runner().replaceSceneWithCrossFade(0.5f, PlayLayer::scene());
        }
      },
      0.1f, "tick");
  return true;
}

// --- play ---

engine::Scene* PlayLayer::scene() { return sceneWith<PlayLayer>(); }

bool PlayLayer::init() {
  if (!Layer::init()) return false;
  engine::audio().playEffect("sounds/loop.mp3", true);
  addSprite(this, "play/girl.png", {320, 480});
  setKeypadEnabled(true);
  return true;
}

void PlayLayer::onKeyReleased(int keyCode) {
  // Noted before the test for the back key, so other keys are recorded as well.
  seen().keysReleased.push_back(keyCode);
  if (keyCode != engine::kKeyBack) return;
  engine::audio().stopAllEffects();
  engine::audio().stopBackgroundMusic();
  engine::host().callVoid(kExitDialogue);
}

// --- application ---

bool TestApp::applicationDidFinishLaunching() {
  seen().calls.push_back("launched");
  engine::SceneRunner& runner = engine::runner();
  // A view that is already there is kept; either way one exists before the design resolution is
  // set.
  if (!runner.getView()) runner.setView(engine::View::createWithName("Velmora"));
  runner.getView()->setDesignResolution({640, 960}, engine::ResolutionPolicy::ExactFit);
  setAnimationInterval(1.0f / 60);
  runner.runWithScene(TitleLayer::scene());
  return true;
}

void TestApp::applicationDidEnterBackground() {
  seen().calls.push_back("background");
  engine::runner().stopAnimation();
}

void TestApp::applicationWillEnterForeground() {
  seen().calls.push_back("foreground");
  engine::runner().startAnimation();
}

void TestApp::initGLContextAttrs() {
  seen().calls.push_back("gl-attributes");
  engine::View::setGLContextAttributes({8, 8, 8, 8, 24, 8});
}

void createTestApp() {
  // Must come first: clearing later would lose the calls already noted.
  seen() = Seen{};
  seen().calls.push_back("hook");
  engine::platformLog(engine::LogPriority::Debug, "main", "createTestApp");
  // The hook returns nothing, so constructing the object is what makes it known; a hook that
  // constructs none ends a script run with an error.
  new TestApp;
}

// The paths match the names given to addSprite, and the sizes set the button areas that touches
// are tested against.
void writeTestPictures(const std::filesystem::path& root) {
  testsupport::writePng(root / "title/bg.png", 640, 960);
  testsupport::writePng(root / "title/play.png", 220, 220);
  testsupport::writePng(root / "title/star.png", 40, 40);
  testsupport::writePng(root / "title/more.png", 150, 76);
  testsupport::writePng(root / "play/girl.png", 440, 700);
}

ScratchDir::ScratchDir() {
  // GoogleTest gives null here outside a running test, so a ScratchDir must be made inside a test
  // or its fixture.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "-" + test->name();
  // Parameterized test names contain slashes, which would otherwise turn into nested directories.
  for (char& c : name)
    if (c == '/') c = '_';
  // The process id keeps test programs running side by side out of each other's directories.
  path_ = std::filesystem::temp_directory_path() /
          ("velmora-driver-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code form reports failure without throwing, as an exception leaving a destructor
  // would end the program.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace drivertest
