#pragma once
// What every scene class shares: creation, its engine scene, touch and key
// wiring, touch conversion, the banner call and the voice callout. A scene
// declares only its class name (its settings row) and builds itself.
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/node.h"

namespace velmora {

enum class BannerCall { Show, Hide, None };
enum class KeySource { OwnKeyboardListener, LayerKeyEvents };

// The frame's steps, run by initialisation in a scene's own order.
enum class FrameStep { ReadVisibleSize, TouchListener, Banner, KeyEvents, Music, Callout, Build };

struct SceneFrameSettings {
  const char* className;
  bool swallowTouches;
  BannerCall banner;
  KeySource keys;
  const char* voiceCallout;  // null: none
  std::vector<FrameStep> order;
};

// The row of a scene class; every class has one.
const SceneFrameSettings& frameSettingsFor(const std::string& className);

// The frame proper, independent of the concrete class.
class SceneFrameBase : public engine::Layer {
 public:
  bool init() override;
  void onKeyReleased(int keyCode) override;
  std::string describeKind() const override { return settings_->className; }
  const SceneFrameSettings& frameSettings() const { return *settings_; }

 protected:
  explicit SceneFrameBase(const char* className);

  // The scene's own content, built after the frame steps that precede it.
  virtual void build() = 0;
  // Only the title scene has music.
  virtual void startMusic() {}
  // Touch handlers get design points. Every touch is claimed, so the move,
  // end and cancel of a touch always reach the scene.
  virtual void touchBegan(engine::Vec2 /*location*/) {}
  virtual void touchMoved(engine::Vec2 /*location*/) {}
  virtual void touchEnded(engine::Vec2 /*location*/) {}
  virtual void touchCancelled(engine::Vec2 /*location*/) {}

  // The touch's view location converted by the scene runner into design points.
  static engine::Vec2 touchLocation(const engine::Touch* touch);

  engine::Size visibleSize;

 private:
  void runStep(FrameStep step);
  const SceneFrameSettings* settings_;
};

// Creation step and scene factory, once for every class. Scenes of one family
// may share a base of their own between the frame and the class.
template <class T, class Base = SceneFrameBase>
class SceneFrame : public Base {
  static_assert(std::is_base_of_v<SceneFrameBase, Base>);

 public:
  // A new instance, initialised and handed to the release pool; null on failure.
  static T* create() {
    T* layer = new (std::nothrow) T();
    if (!layer) return nullptr;
    if (!layer->init()) {
      layer->release();
      return nullptr;
    }
    layer->autorelease();
    return layer;
  }
  // A new engine scene holding one new instance of the class.
  static engine::Scene* createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (T* layer = create())
      scene->addChild(layer);
    else
      engine::platformLog(engine::LogPriority::Error, "velmora", "could not create %s",
                          T::kClassName);
    return scene;
  }

 protected:
  SceneFrame() : Base(T::kClassName) {}
};

}  // namespace velmora
