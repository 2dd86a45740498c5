/*
 * Runs the set-up common to all scenes as a list of steps read from a table. The constructor finds
 * the row for its class name, and init() then performs that row's steps in the row's order,
 * calling the scene's own build() and startMusic() where they are listed. Later input arrives
 * through the listeners wired here and is passed on to the virtual touch and key handlers.
 */
#include "app/scene_frame.h"

#include <map>

#include "app/host_calls.h"
#include "app/sounds.h"

namespace velmora {
namespace {

using S = FrameStep;
constexpr bool kSwallow = true;

// One row a scene class: touch swallowing, banner call, key source, voice
// callout and the order of the frame steps in initialisation.
const std::vector<SceneFrameSettings>& frameTable() {
  // A row's name must equal the class's kClassName. A step missing from the list is simply not
  // run: LoadingScene has no banner, music or callout step. ReadVisibleSize has to stand before
  // Build, because scenes place their pictures by visibleSize. The table is static and never
  // changed, so pointers to its rows stay valid.
  static const std::vector<SceneFrameSettings> table = {
      {"MainScene",
       !kSwallow,
       BannerCall::Show,
       KeySource::OwnKeyboardListener,
       "callouts/1 welcome.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::KeyEvents, S::Music, S::Callout,
        S::Build}},
      {"LoadingScene",
       !kSwallow,
       BannerCall::None,
       KeySource::LayerKeyEvents,
       nullptr,
       {S::ReadVisibleSize, S::TouchListener, S::Build, S::KeyEvents}},
      {"TrapScene",
       !kSwallow,
       BannerCall::Show,
       KeySource::LayerKeyEvents,
       "callouts/2 stones.mp3",
       {S::Banner, S::ReadVisibleSize, S::TouchListener, S::KeyEvents, S::Callout, S::Build}},
      {"SpaScene",
       kSwallow,
       BannerCall::Show,
       KeySource::LayerKeyEvents,
       "callouts/4 spa.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::Callout, S::KeyEvents, S::Build}},
      {"HairSelectionScene",
       kSwallow,
       BannerCall::Show,
       KeySource::LayerKeyEvents,
       "callouts/7 select hairstyle.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::Callout, S::KeyEvents, S::Build}},
      {"HairStyle1Scene",
       kSwallow,
       BannerCall::Hide,
       KeySource::LayerKeyEvents,
       "callouts/8 making hairstyle.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::Callout, S::KeyEvents, S::Build}},
      {"HairStyle2Scene",
       kSwallow,
       BannerCall::Hide,
       KeySource::LayerKeyEvents,
       "callouts/8 making hairstyle.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::Callout, S::KeyEvents, S::Build}},
      {"HairStyle3Scene",
       kSwallow,
       BannerCall::Hide,
       KeySource::LayerKeyEvents,
       "callouts/8 making hairstyle.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::KeyEvents, S::Callout, S::Build}},
      {"MakeUpScene",
       kSwallow,
       BannerCall::Show,
       KeySource::LayerKeyEvents,
       "callouts/5 makeup.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::Callout, S::KeyEvents, S::Build}},
      {"DressUpScene",
       kSwallow,
       BannerCall::Show,
       KeySource::LayerKeyEvents,
       "callouts/6 dressup.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::Callout, S::KeyEvents, S::Build}},
      {"LastScene",
       kSwallow,
       BannerCall::Show,
       KeySource::LayerKeyEvents,
       "callouts/fairy wings1.mp3",
       {S::ReadVisibleSize, S::TouchListener, S::Banner, S::KeyEvents, S::Callout, S::Build}},
  };
  return table;
}

}  // namespace

// Searches the rows in turn, comparing the text of the names. Both the rows and the fallback are
// static, so the reference may be kept, as the constructor does.
const SceneFrameSettings& frameSettingsFor(const std::string& className) {
  for (const auto& row : frameTable())
    if (className == row.className) return row;
  // Unknown classes get a quiet frame rather than a crash.
  static const SceneFrameSettings fallback{
      "UnknownScene",   kSwallow,
      BannerCall::None, KeySource::LayerKeyEvents,
      nullptr,          {S::ReadVisibleSize, S::TouchListener, S::KeyEvents, S::Build}};
  engine::platformLog(engine::LogPriority::Error, "velmora", "no frame settings for %s",
                      className.c_str());
  return fallback;
}

SceneFrameBase::SceneFrameBase(const char* className) : settings_(&frameSettingsFor(className)) {}

// Kept apart from the constructor because build() and startMusic() are virtual: the scene's own
// versions are reached only once the whole object exists. create() calls this right after
// construction and gives the layer up when it returns false.
bool SceneFrameBase::init() {
  if (!Layer::init()) return false;
  for (FrameStep step : settings_->order) runStep(step);
  return true;
}

void SceneFrameBase::runStep(FrameStep step) {
  switch (step) {
    case FrameStep::ReadVisibleSize:
      visibleSize = engine::runner().getVisibleSize();
      break;
    case FrameStep::TouchListener: {
      auto* listener = engine::TouchListener::create();
      listener->setSwallowTouches(settings_->swallowTouches);
      // The callbacks hold a bare pointer to the layer, so they are valid only while it lives; the
      // listener is registered below with the layer as its node.
      listener->onTouchBegan = [this](engine::Touch* t) {
        touchBegan(touchLocation(t));
        return true;
      };
      listener->onTouchMoved = [this](engine::Touch* t) { touchMoved(touchLocation(t)); };
      listener->onTouchEnded = [this](engine::Touch* t) { touchEnded(touchLocation(t)); };
      listener->onTouchCancelled = [this](engine::Touch* t) { touchCancelled(touchLocation(t)); };
      engine::context().events.addTouchListener(listener, this);
      break;
    }
    // BannerCall::None makes no call at all, so the banner stays as the scene before left it.
    case FrameStep::Banner:
      if (settings_->banner == BannerCall::Show) host::showAddBanner();
      if (settings_->banner == BannerCall::Hide) host::hideAddBanner();
      break;
    // Each scene uses one key source only. With both on, a single release could reach
    // onKeyReleased() twice and ask for the exit dialogue twice.
    case FrameStep::KeyEvents:
      if (settings_->keys == KeySource::LayerKeyEvents) {
        setKeypadEnabled(true);
      } else {
        auto* keys = engine::KeyboardListener::create();
        keys->onKeyReleased = [this](int key) { onKeyReleased(key); };
        engine::context().events.addKeyboardListener(keys, this);
      }
      break;
    case FrameStep::Music:
      startMusic();
      break;
    case FrameStep::Callout:
      // A null callout means the scene is silent, and it must not reach playEffect(), which would
      // build a std::string from it.
      if (settings_->voiceCallout) playEffect(settings_->voiceCallout);
      break;
    case FrameStep::Build:
      build();
      break;
  }
}

// The back key only asks the host for its exit dialogue; the scene is neither left nor paused
// here.
void SceneFrameBase::onKeyReleased(int keyCode) {
  if (keyCode == engine::kKeyBack) host::showExitDialogue();
  engine::debugLog("You pressed back button");
}

// All four touch callbacks convert through here, so handlers can compare a location with node
// positions directly.
engine::Vec2 SceneFrameBase::touchLocation(const engine::Touch* touch) {
  return engine::runner().convertToGL(touch->getLocationInView());
}

}  // namespace velmora
