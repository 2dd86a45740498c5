#include "desktop/window_session.h"

#include <cstdio>
#include <filesystem>

#include "desktop/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/sdl/frame_capture.h"

namespace desktop {
namespace {

constexpr const char* kTag = "velmora";

double now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// Escape and Backspace are the phone's back button; other keys keep SDL's codes.
int keyCodeOf(const SDL_KeyboardEvent& k) {
  switch (k.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return engine::kKeyBack;
    default:
      return int(k.keysym.sym);
  }
}

}  // namespace

WindowSession::WindowSession(SessionSettings settings)
    : settings_(std::move(settings)), host_(settings_.host) {}

WindowSession::~WindowSession() { shutdown(); }

bool WindowSession::launch(std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  const Options& o = settings_.options;
  if (!o.trace.empty()) {
    traceFile_.open(o.trace);
    if (!traceFile_) return fail("cannot write the trace " + o.trace);
    trace_ = std::make_unique<LiveTrace>(traceFile_);
  }
  if (!o.record.empty()) {
#if !VELMORA_HAVE_HEADLESS
    return fail("this build cannot record (desktop/headless was not built)");
#endif
    recordFile_.open(o.record);
    if (!recordFile_) return fail("cannot write the recording " + o.record);
  }
  // The shot is saved only after --shot-after seconds of play: a folder that is
  // not there is said now, before the window opens, not once the time is played.
  if (!o.shot.empty()) {
    std::filesystem::path folder = std::filesystem::path(o.shot).parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
      return fail("cannot write the shot " + o.shot + " (no folder " + folder.string() + ")");
  }
  engine::HostBridge* host = settings_.hostOverride ? settings_.hostOverride : &host_.bridge();
  audio_ = std::make_unique<engine::sdl::MixerAudioOutput>();

  ctx_ = std::make_unique<engine::EngineContext>();
  engine::EngineContext& ctx = *ctx_;
  ctx.resources.setSearchRoots(settings_.resourceRoots);
  ctx.textures.setKeepPixels(true);  // the renderer takes them: one decode per picture
  if (audio_->isOpen()) ctx.audio.setOutput(audio_.get());
  // Nothing reads sounds back in a window: the live trace writes them as they come.
  ctx.audio.keepEvents(0);
  engine::seedRandom(o.seed);

  engine::HostBridge* gameHost = host;
#if VELMORA_HAVE_HEADLESS
  recordingHost_ = std::make_unique<RecordingHostBridge>(*host);
  gameHost = recordingHost_.get();
#endif
  if (trace_) gameHost = &trace_->attach(ctx, *gameHost);
  ctx.setHost(gameHost);
  engine::sdl::WindowOptions w;
  w.requested = o.size;
  engine::sdl::installWindowViewFactory(w, [this](engine::sdl::WindowView* view) {
    window_ = view;
#if VELMORA_HAVE_HEADLESS
    // The recording starts when the game opens its view: then the screen is known.
    if (recordFile_.is_open() && !recording_) {
      recording_ = std::make_unique<SessionRecording>(recordFile_, view->frameSize(),
                                                      settings_.options.seed);
      recordingHost_->setRecording(recording_.get());
    }
#endif
  });
  factoryInstalled_ = true;

  // The real start-up path, as the platform runs it.
  if (settings_.createApplication) settings_.createApplication();
  app_ = engine::Application::getInstance();
  if (!app_) return fail("the game made no application object");
  app_->initGLContextAttrs();
  if (!app_->applicationDidFinishLaunching())
    engine::platformLog(engine::LogPriority::Warn, kTag, "launching reported failure");
  if (!window_) return fail("no window could be opened (see the log above)");
  renderer_ = std::make_unique<engine::sdl::SceneRenderer>(window_->renderer());
  launched_ = true;
  // The start-up frame, as replay's start-up runs it.
  frame();
  if (!applyStartOptions(error)) return false;
  draw();
  return true;
}

bool WindowSession::applyStartOptions(std::string* error) {
  const Options& o = settings_.options;
  if (o.start.empty() && o.sets.empty()) return true;
  const engine::GameCatalog* catalog = settings_.catalog;
  std::string problem = catalog ? checkAgainst(o, *catalog)
                                : "--start and --set need the game's scene and variable names";
  if (!problem.empty()) {
    if (error) *error = problem;
    return false;
  }
  for (const Options::Setting& s : o.sets) {
    *catalog->findVariable(s.variable)->value = s.value;
#if VELMORA_HAVE_HEADLESS
    if (recording_) recording_->recorder().set(s.variable, s.value);
#endif
  }
  if (const engine::SceneClass* scene = catalog->findScene(o.start)) {
    ctx_->runner.replaceSceneNow(scene->createScene());
#if VELMORA_HAVE_HEADLESS
    if (recording_) recording_->recorder().goTo(scene->name);
#endif
  }
  return true;
}

void WindowSession::frame() {
  engine::SceneRunner& runner = ctx_->runner;
  if (host_.overlayUp() && !overlayWasUp_) input_.overlayShown();
  overlayWasUp_ = host_.overlayUp();
  std::optional<GameInput> in = input_.next();
  if (in && in->isKey) {
    runner.queueKey(in->keyCode, true);
    runner.queueKey(in->keyCode, false);
  } else if (in) {
    runner.queueTouch(in->phase, in->id, in->pixel);
  }
  if (!runner.mainLoop()) return;
#if VELMORA_HAVE_HEADLESS
  // The input is written after its frame ran, so that what the game asked the
  // host during that frame goes into the script ahead of it.
  if (recording_ && in) {
    if (in->isKey)
      recording_->recorder().key(in->keyCode);
    else
      recording_->recorder().touch(in->phase, window_->viewToDesign(in->pixel), in->id);
  }
  if (recording_) recording_->recorder().frameDone();
#endif
  host_.tick(runner.getAnimationInterval());
}

void WindowSession::draw() {
  if (window_->lost()) return;  // a destroyed window's renderer is not drawn into again
  renderer_->render(ctx_->runner, frameSize());
  host_.draw(window_->renderer(), frameSize());
}

bool WindowSession::saveShot(const std::string& file, std::string* error) {
  return engine::sdl::saveRendererToPng(window_->renderer(), file, error);
}

void WindowSession::enterBackground() {
  if (minimised_) return;
  minimised_ = true;
  engine::enterBackground(*app_);
  input_.enteredBackground();
#if VELMORA_HAVE_HEADLESS
  if (recording_) recording_->recorder().background();
#endif
}

void WindowSession::enterForeground() {
  if (!minimised_) return;
  minimised_ = false;
  engine::enterForeground(*app_);
#if VELMORA_HAVE_HEADLESS
  if (recording_) recording_->recorder().foreground();
#endif
}

engine::Vec2 WindowSession::mousePixel(float windowX, float windowY) const {
  // A scaled window puts the mouse between the frame's pixels; the game gets
  // whole ones, as from a phone's touch screen and from replay.
  return engine::View::touchPixel(window_->windowToFrame(windowX, windowY));
}

void WindowSession::handle(const SDL_Event& e) {
  engine::Size f = frameSize();
  bool overlay = host_.overlayUp();
  auto toOverlay = [&](std::optional<InputRouter::Route> r, bool down, engine::Vec2 p) {
    if (r != InputRouter::Route::Overlay) return;
    if (down)
      host_.pointerDown(p, f);
    else
      host_.pointerUp(p, f);
  };
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_SYSWMEVENT:
      window_->noteLoss(e);  // then quitting(), as for a loss an X error tells of
      break;
    case SDL_WINDOWEVENT:
      if (e.window.windowID != window_->windowId()) break;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          window_->syncFrameSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          enterBackground();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          enterForeground();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (minimised_) break;  // the app is in the background: input is dropped
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      engine::Vec2 p = mousePixel(float(e.button.x), float(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        toOverlay(input_.pointerDown(InputRouter::kMouse, p, overlay), true, p);
      else
        toOverlay(input_.pointerUp(InputRouter::kMouse, p), false, p);
      break;
    }
    case SDL_MOUSEMOTION:
      if (minimised_) break;
      if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
      input_.pointerMove(InputRouter::kMouse, mousePixel(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (minimised_) break;
      engine::Vec2 p = engine::View::touchPixel({e.tfinger.x * f.width, e.tfinger.y * f.height});
      // Finger ids are non-negative, apart from the mouse's source.
      long long source = (long long)(e.tfinger.fingerId & 0x3fffffffffffffffLL);
      if (e.type == SDL_FINGERDOWN)
        toOverlay(input_.pointerDown(source, p, overlay), true, p);
      else if (e.type == SDL_FINGERMOTION)
        input_.pointerMove(source, p);
      else
        toOverlay(input_.pointerUp(source, p), false, p);
      break;
    }
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F12) {
        // The next free number: shots of an earlier run in this folder are kept.
        std::string file, error;
        do file = "velmora-shot-" + std::to_string(++shots_) + ".png";
        while (std::filesystem::exists(file));
        draw();
        if (saveShot(file, &error)) {
          std::printf("velmora: saved %s\n", file.c_str());
          std::fflush(stdout);
        } else
          engine::platformLog(engine::LogPriority::Error, kTag, "%s", error.c_str());
        break;
      }
      int code = keyCodeOf(e.key);
      if (minimised_) break;
      if (overlay)
        host_.key(code);
      else
        input_.key(code);
      break;
    }
    default:
      break;
  }
}

void WindowSession::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

void WindowSession::step(int frames) {
  pumpEvents();
  for (int i = 0; i < frames && !quitting(); ++i) frame();
  draw();
}

int WindowSession::run() {
  engine::SceneRunner& runner = ctx_->runner;
  const Options& o = settings_.options;
  FramePacer pacer(runner.getAnimationInterval());
  if (!window_->lost()) SDL_RenderPresent(window_->renderer());
  pacer.reset(now());
  int rc = 0;
  while (!quitting()) {
    pumpEvents();
    if (quitting()) break;
    if (minimised_) {
      SDL_WaitEventTimeout(nullptr, 100);
      pacer.reset(now());  // no catching up on the time away
      continue;
    }
    pacer.setInterval(runner.getAnimationInterval());
    int due = pacer.due(now());
    for (int i = 0; i < due && !quitting(); ++i) frame();
    if (due == 0) {
      int ms = int((pacer.nextDue() - now()) * 1000);
      if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
      continue;
    }
    draw();
    if (window_->lost()) break;  // destroyed while it was drawn: nothing to save or present
    if (!o.shot.empty() && runner.runningTime() >= o.shotAfter - 1e-9) {
      std::string error;
      if (saveShot(o.shot, &error)) {
        std::printf("velmora: saved %s\n", o.shot.c_str());
      } else {
        engine::platformLog(engine::LogPriority::Error, kTag, "%s", error.c_str());
        rc = 1;
      }
      quit_ = true;
    }
    SDL_RenderPresent(window_->renderer());
  }
  return rc;
}

void WindowSession::shutdown() {
#if VELMORA_HAVE_HEADLESS
  if (recording_) recording_->finish();
#endif
  // Scenes go first, while the application and the whole context still exist.
  renderer_.reset();
  if (ctx_) {
    engine::ReleasePool::instance().drain();
    ctx_->runner.shutdown();
    engine::ReleasePool::instance().drain();
  }
  delete app_;
  app_ = nullptr;
  window_.reset();
  ctx_.reset();
  engine::ReleasePool::instance().drain();
  if (factoryInstalled_) engine::View::setFactory({});
  factoryInstalled_ = false;
#if VELMORA_HAVE_HEADLESS
  if (recordingHost_) recordingHost_->setRecording(nullptr);
  recording_.reset();
#endif
  if (audio_ && settings_.endsTheProcess) audio_->leaveDeviceToTheSystem();
  audio_.reset();
  launched_ = false;
}

}  // namespace desktop
