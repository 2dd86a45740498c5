// The watch on X11 (see window_loss_watch.h).
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/sdl/window_loss_watch.h"

namespace engine::sdl {
namespace {

struct Watched {
  Window window;
  bool* lost;
};

// Xlib has one error handler for the whole process: the watches share one.
std::vector<Watched>& watched() {
  static std::vector<Watched> list;
  return list;
}
XErrorHandler previousHandler = nullptr;
Uint8 previousSysWmState = SDL_DISABLE;
bool anyWindowLost = false;

// `xError` is the X error that told of it; 0 for the window's DestroyNotify.
void markLost(bool& lost, int xError) {
  if (lost) return;
  lost = true;
  anyWindowLost = true;
  if (xError)
    platformLog(LogPriority::Info, "sdl", "the window is gone (X error %d on it): closing", xError);
  else
    platformLog(LogPriority::Info, "sdl", "the window was destroyed from outside: closing");
}

// Requests SDL makes on the window before its DestroyNotify is seen (and while
// it takes its side of the window down) fail with the window as the resource:
// BadWindow, BadDrawable, or an extension's own error, such as GLX's for a
// swap. They may come on its main connection or on the second one through
// which it wakes waits.
int onXError(Display* display, XErrorEvent* error) {
  for (const Watched& w : watched()) {
    if (w.window == error->resourceid) {
      markLost(*w.lost, error->error_code);
      return 0;
    }
  }
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

WindowLossWatch::WindowLossWatch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  xWindow_ = info.info.x11.window;
  if (watched().empty()) {
    previousHandler = XSetErrorHandler(onXError);
    // SDL selects StructureNotify on its windows: their DestroyNotify comes as a SYSWM event.
    previousSysWmState = SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  }
  watched().push_back({Window(xWindow_), &lost_});
}

WindowLossWatch::~WindowLossWatch() {
  if (!display_) return;
  auto* display = static_cast<Display*>(display_);
  // The errors of requests already sent (destroying a gone window raises some)
  // arrive now, while this watch still answers them.
  XSync(display, False);
  std::vector<Watched>& list = watched();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Watched& w) { return w.lost == &lost_; }),
             list.end());
  if (!list.empty()) return;
  SDL_EventState(SDL_SYSWMEVENT, previousSysWmState);
  // A handler set after ours stays: it may chain to ours, which then only passes errors on.
  XErrorHandler current = XSetErrorHandler(previousHandler);
  if (current != onXError) XSetErrorHandler(current);
}

bool WindowLossWatch::anyLost() { return anyWindowLost; }

void WindowLossWatch::noteEvent(const SDL_Event& e) {
  if (!display_ || e.type != SDL_SYSWMEVENT || !e.syswm.msg) return;
  if (e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = e.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == Window(xWindow_)) markLost(lost_, 0);
}

}  // namespace engine::sdl
