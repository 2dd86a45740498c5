// The velmora program: the game in a window (SDL2), or headless from a replay script.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/options.h"
#include "desktop/resource_roots.h"
#include "desktop/window_session.h"
#include "engine/core/log.h"
#include "engine/sdl/frame_capture.h"
#include "engine/sdl/window_loss_watch.h"

#if VELMORA_HAVE_GAME
#include "app/app_entry.h"
#include "app/game_catalog.h"
#endif
#if VELMORA_HAVE_HEADLESS
#include "desktop/headless/headless.h"
#include "engine/driver/driver.h"
#endif
#if VELMORA_HAVE_JNI
#include "engine/jni/java_host.h"
#endif

namespace {

constexpr const char* kProgram = "velmora";

[[maybe_unused]] std::vector<std::string> resourceRoots(const desktop::Options& o) {
  desktop::ResourceRoots r = desktop::resourceRoots(desktop::programDirectory(), o.resourceFolders);
  if (!r.problem.empty()) std::fprintf(stderr, "%s: %s\n", kProgram, r.problem.c_str());
  return r.roots;
}

[[maybe_unused]] const engine::GameCatalog* gameCatalog() {
#if VELMORA_HAVE_GAME
  return &velmora::gameCatalog();
#else
  return nullptr;
#endif
}

[[maybe_unused]] void createApplication() {
#if VELMORA_HAVE_GAME
  velmora_app_init(nullptr);
#endif
}

int complain(const std::string& message, int code = 1) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
  return code;
}

// The embedded JVM with the desktop host classes, when this build has the bridge.
class JavaSide {
 public:
  bool start(std::string* error) {
#if VELMORA_HAVE_JNI
    // Beside the program, as its resources are: an installed copy uses its own.
    desktop::JavaHostClasses classes = desktop::javaHostClasses(
        desktop::programDirectory(), {VELMORA_APP_ACTIVITY_CLASS, VELMORA_ENGINE_ACTIVITY_CLASS});
    if (!classes.problem.empty()) {
      *error = classes.problem;
      return false;
    }
    try {
      engine::jni::JvmOptions options;
      options.classPath = {classes.dir};
      // The JVM leaves SIGTERM and SIGINT to SDL, so they end the session as
      // closing the window does: the recording is finished, the game taken down.
      options.extraOptions.push_back("-Xrs");
      host_ = std::make_unique<engine::jni::JavaHost>(options);
      return true;
    } catch (const std::exception& e) {
      *error = std::string("cannot start the Java host: ") + e.what();
      return false;
    }
#else
    *error =
        "this build has no Java bridge (engine_jni was not built, e.g. no JDK was found): "
        "--java-host is not available";
    return false;
#endif
  }
  engine::HostBridge* bridge() {
#if VELMORA_HAVE_JNI
    return host_ ? &host_->bridge() : nullptr;
#else
    return nullptr;
#endif
  }

 private:
#if VELMORA_HAVE_JNI
  std::unique_ptr<engine::jni::JavaHost> host_;
#endif
};

[[maybe_unused]] desktop::DesktopHost::Settings hostSettings() {
  desktop::DesktopHost::Settings s;
  s.appActivityClass = VELMORA_APP_ACTIVITY_CLASS;
  s.engineActivityClass = VELMORA_ENGINE_ACTIVITY_CLASS;
  return s;
}

// --- headless ---

int runHeadless(const desktop::Options& o) {
#if VELMORA_HAVE_HEADLESS
  std::ifstream scriptFile;
  std::istream* script = &std::cin;
  if (o.script != "-") {
    scriptFile.open(o.script);
    if (!scriptFile) return complain("cannot read the script " + o.script, 2);
    script = &scriptFile;
  }
  std::ofstream traceFile;
  std::ostream* trace = &std::cout;
  if (!o.trace.empty()) {
    traceFile.open(o.trace);
    if (!traceFile) return complain("cannot write the trace " + o.trace, 2);
    trace = &traceFile;
  }
  JavaSide java;
  headless::HeadlessOptions h;
  h.createApplication = createApplication;
  h.catalog = gameCatalog();
  h.screen = o.size;
  h.seed = o.seed;
  h.resourceRoots = resourceRoots(o);
  if (o.javaHost) {
    std::string error;
    if (!java.start(&error)) return complain(error, 2);
    h.host = java.bridge();
  }
  h.screenshot = [](engine::Driver& d, const std::string& path) -> std::string {
    engine::SceneRunner& runner = d.context().runner;
    engine::View* view = runner.getView();
    engine::Size screen = view ? view->frameSize() : d.options().screen;
    std::string error;
    if (engine::sdl::renderToPng(runner, screen, path, &error)) return {};
    return error.empty() ? "cannot save " + path : error;
  };
  int rc = headless::runScript(*script, *trace, h);
  engine::sdl::releaseOffscreenCanvas();
  return rc;
#else
  (void)o;
  return complain("this build has no headless driver (desktop/headless was not built)", 2);
#endif
}

// --- window ---

int runWindow(const desktop::Options& o) {
#if !VELMORA_HAVE_GAME
  (void)o;
  return complain("this build has no game (the game library was not built)", 2);
#else
  // Before any window opens: a misspelt scene or variable is a command-line fault.
  if (std::string problem = desktop::checkAgainst(o, velmora::gameCatalog()); !problem.empty())
    return complain(problem, 2);
  // SDL falls back to an invisible off-screen "window" when there is no display;
  // that only counts when asked for by name (SDL_VIDEODRIVER).
  bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
  bool driverNamed = std::getenv("SDL_VIDEODRIVER") != nullptr;
  std::string why;
  if (noDisplay && !driverNamed) {
    why = "no display ($DISPLAY and $WAYLAND_DISPLAY are unset)";
  } else if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = SDL_GetError();
  } else if (const char* d = SDL_GetCurrentVideoDriver();
             !driverNamed && d && (std::string(d) == "offscreen" || std::string(d) == "dummy")) {
    why = "no display (SDL found only its \"" + std::string(d) + "\" video driver)";
    SDL_Quit();
  }
  if (!why.empty()) {
    std::fprintf(stderr,
                 "%s: cannot open a window: %s.\n"
                 "To run without a window, give it a script:\n"
                 "  %s --headless --script FILE     (--script - reads standard input)\n"
                 "for example:\n"
                 "  printf 'wait 3\\nshot title.png\\nquit\\n' | %s --headless --script -\n",
                 kProgram, why.c_str(), kProgram, kProgram);
    return 3;
  }
  // A finger is a finger and the mouse is the mouse: SDL must not copy one into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  int rc = 0;
  {
    JavaSide java;
    desktop::SessionSettings settings;
    settings.options = o;
    settings.createApplication = createApplication;
    settings.catalog = gameCatalog();
    settings.resourceRoots = resourceRoots(o);
    settings.host = hostSettings();
    settings.endsTheProcess = true;
    std::string error;
    if (o.javaHost && !java.start(&error)) {
      rc = complain(error);
    } else {
      settings.hostOverride = java.bridge();
      desktop::WindowSession session(std::move(settings));
      if (!session.launch(&error))
        rc = complain(error);
      else
        rc = session.run();
    }
  }
  // Not SDL_Quit: it would close the audio device the session left for the system to close.
  // After a window destroyed from outside, the process's end closes the display instead.
  if (!engine::sdl::WindowLossWatch::anyLost()) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return rc;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  desktop::ParsedOptions parsed = desktop::parseOptions(args);
  if (!parsed.error.empty()) {
    complain(parsed.error);
    std::fprintf(stderr, "%s", desktop::usage(kProgram).c_str());
    return 2;
  }
  const desktop::Options& o = parsed.options;
  if (o.help) {
    std::printf("%s", desktop::usage(kProgram).c_str());
    return 0;
  }
  return o.headless ? runHeadless(o) : runWindow(o);
}
