#pragma once
// One windowed session of the game: the real start-up path, SDL events turned
// into the game's touches and keys, the frame loop paced to real time, the
// host stand-in's overlays, and optionally a live trace and a recording.
#include <SDL.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/input_router.h"
#include "desktop/live_trace.h"
#include "desktop/options.h"
#if VELMORA_HAVE_HEADLESS
#include "desktop/session_recording.h"
#endif
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_catalog.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_view.h"

namespace desktop {

struct SessionSettings {
  Options options;
  // The game's initialisation hook: creates the application object.
  std::function<void()> createApplication;
  std::vector<std::string> resourceRoots;
  DesktopHost::Settings host;
  // Answers the game's host calls instead of the desktop host (the Java host).
  engine::HostBridge* hostOverride = nullptr;
  // The game's scene classes and choice variables, for --start and --set.
  const engine::GameCatalog* catalog = nullptr;
  // The process ends with the session: the audio device is left for the system to close
  // (see MixerAudioOutput::leaveDeviceToTheSystem), so that closing the window ends it at once.
  bool endsTheProcess = false;
};

class WindowSession {
 public:
  // Needs SDL video initialised.
  explicit WindowSession(SessionSettings settings);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Runs the start-up path: the game opens its window through the view
  // factory. False (and *error) when something is missing.
  bool launch(std::string* error);
  // The frame loop at real time until the player quits. Returns the exit code.
  int run();

  // Without waiting: handles the SDL events queued so far, then runs `frames`
  // frames (each delivering at most one input) and draws. For tests.
  void pumpEvents();
  void step(int frames);

  // Also once the window was destroyed from outside: that ends the session as a close does.
  bool quitting() const { return quit_ || host_.quitRequested() || (window_ && window_->lost()); }
  bool minimised() const { return minimised_; }
  DesktopHost& host() { return host_; }
  engine::EngineContext& context() { return *ctx_; }
  engine::sdl::WindowView* window() const { return window_.get(); }
  engine::sdl::SceneRenderer* renderer() const { return renderer_.get(); }
  const InputRouter& input() const { return input_; }
  // Saves the drawn frame (call after a draw, before presenting).
  bool saveShot(const std::string& file, std::string* error);

  // Ends the recording and takes the game down; the destructor does it too.
  void shutdown();

 private:
  void frame();
  void draw();
  void handle(const SDL_Event& e);
  // --set and --start, after the start-up frame; false (and *error) when the
  // game does not know them.
  bool applyStartOptions(std::string* error);
  void enterBackground();
  void enterForeground();
  engine::Size frameSize() const { return window_->frameSize(); }
  engine::Vec2 mousePixel(float windowX, float windowY) const;

  SessionSettings settings_;
  // Everything above the context outlives it: scenes may still play sounds
  // and call the host while the context takes them down.
  std::unique_ptr<engine::sdl::MixerAudioOutput> audio_;
  DesktopHost host_;
  std::ofstream traceFile_;
  std::unique_ptr<LiveTrace> trace_;
  std::ofstream recordFile_;
#if VELMORA_HAVE_HEADLESS
  std::unique_ptr<SessionRecording> recording_;
  std::unique_ptr<RecordingHostBridge> recordingHost_;
#endif
  std::unique_ptr<engine::EngineContext> ctx_;
  engine::RefPtr<engine::sdl::WindowView> window_;  // set by the view factory
  std::unique_ptr<engine::sdl::SceneRenderer> renderer_;
  engine::Application* app_ = nullptr;

  InputRouter input_;
  bool launched_ = false;
  bool factoryInstalled_ = false;
  bool overlayWasUp_ = false;
  bool minimised_ = false;
  bool quit_ = false;
  int shots_ = 0;
};

}  // namespace desktop
