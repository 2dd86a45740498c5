/*
 * Registers the most recently constructed Application as the process's instance and runs its
 * background and foreground hooks.
 */
#include "application.h"

#include "engine.h"

namespace engine {
namespace {
Application* g_instance = nullptr;
}

Application::Application() { g_instance = this; }
Application::~Application() {
  // An older object destroyed after a newer one registered must not clear the newer one's pointer.
  if (g_instance == this) g_instance = nullptr;
}
Application* Application::getInstance() { return g_instance; }

void Application::setAnimationInterval(float seconds) {
  if (hasContext()) runner().setAnimationInterval(seconds);
}

void enterBackground(Application& app) {
  if (hasContext()) context().events.cancelAllTouches();
  app.applicationDidEnterBackground();
}

void enterForeground(Application& app) { app.applicationWillEnterForeground(); }

}  // namespace engine
