#pragma once
// The application object the engine drives: the platform calls these hooks.
namespace engine {

class Application {
 public:
  // Registers the new object as the process's one application.
  Application();
  virtual ~Application();
  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual void setAnimationInterval(float seconds);
  virtual void initGLContextAttrs() {}
};

}  // namespace engine
