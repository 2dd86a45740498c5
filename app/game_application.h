#pragma once
#include "engine/core/application.h"

namespace velmora {

// Configures the view and frame loop at launch and starts the title scene.
class GameApplication : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void initGLContextAttrs() override;
};

}  // namespace velmora
