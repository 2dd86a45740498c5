#include "app/game_application.h"

#include "app/app_entry.h"
#include "app/main_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace velmora {
namespace {
constexpr const char* kViewName = "Velmora";
constexpr float kFrameInterval = 1.0f / 60;
constexpr engine::Size kDesignResolution{640, 960};
constexpr engine::GLContextAttributes kGLAttributes{8, 8, 8, 8, 24, 8};
}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
  auto& runner = engine::runner();
  engine::View* view = runner.getView();
  if (!view) {
    view = engine::View::createWithName(kViewName);
    runner.setView(view);
  }
  runner.setAnimationInterval(kFrameInterval);
  view->setDesignResolution(kDesignResolution, engine::ResolutionPolicy::ExactFit);
  runner.setProjection(engine::Projection::TwoD);
  runner.runWithScene(MainScene::createScene());
  return true;
}

// Audio is left alone on purpose: music and effects go on as they were.
void GameApplication::applicationDidEnterBackground() { engine::runner().stopAnimation(); }
void GameApplication::applicationWillEnterForeground() { engine::runner().startAnimation(); }

void GameApplication::initGLContextAttrs() { engine::View::setGLContextAttributes(kGLAttributes); }

}  // namespace velmora

extern "C" void velmora_app_init(void* /*javaEnv*/) {
  engine::platformLog(engine::LogPriority::Debug, "main", "velmora_app_init");
  // Kept by the engine's registration, for the life of the process.
  new velmora::GameApplication();
}
