#pragma once
// Tells when a window was destroyed from outside the program, so that the
// session ends as a close does. On X11 another client may destroy our window
// outright (`xdotool windowclose` does, rather than asking it to close): SDL
// reports no event for that, and every request it then makes on the window
// fails, which Xlib's default error handler answers by ending the process.
// The watch sees the window's DestroyNotify (as an SDL_SYSWMEVENT) and keeps
// the errors about the gone window from reaching that handler; every other X
// error goes on to the handler that was there before. On other video drivers
// it does nothing.
#include <SDL.h>

namespace engine::sdl {

class WindowLossWatch {
 public:
  // Needs SDL video initialised, and the window's renderer made (SDL may make
  // the window anew for it). The watch goes after the window: taking the window
  // down raises errors that it still answers. A lost window is best not taken
  // down at all (see WindowView's destructor).
  explicit WindowLossWatch(SDL_Window* window);
  ~WindowLossWatch();
  WindowLossWatch(const WindowLossWatch&) = delete;
  WindowLossWatch& operator=(const WindowLossWatch&) = delete;

  // Notes the loss when `e` tells that the window was destroyed.
  void noteEvent(const SDL_Event& e);
  // The window is gone: nothing may be drawn into it any more.
  bool lost() const { return lost_; }

  // A window of this process was lost. Then SDL's video is best not quit: SDL
  // first puts back the error handler it found (Xlib's, which ends the process)
  // and then closes its second X connection, which only then reads the errors
  // of the wake-ups it sent through it to the gone window while waiting for events.
  static bool anyLost();

 private:
  void* display_ = nullptr;    // the X connection; null when not watching
  unsigned long xWindow_ = 0;  // the X window id
  bool lost_ = false;
};

}  // namespace engine::sdl
