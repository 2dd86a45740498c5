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

// The platform's way into the background and back. Leaving the foreground, the system takes
// every touch away, as a phone's does: each one still down is cancelled for whoever holds it,
// then the application's hook runs. Every platform (the window, headless replay) goes through
// these, so that a recorded session replays the same cancels.
void enterBackground(Application& app);
void enterForeground(Application& app);

}  // namespace engine
