#pragma once
// The desktop's view: an SDL window with an SDL_Renderer. Its frame size is
// the window's drawable size in pixels and follows every resize.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/scene_runner.h"
#include "engine/sdl/window_loss_watch.h"

namespace engine::sdl {

struct WindowOptions {
  Size requested{640, 960};  // the screen shape to show, in pixels
  bool fitToDesktop = true;  // shrink (keeping the shape) when it does not fit
  bool hidden = false;
};

// The largest size of `requested`'s shape that fits `usable` (never larger
// than requested).
Size fitSize(Size requested, Size usable);

class WindowView final : public View {
 public:
  // Needs SDL video initialised. The caller owns the one reference of the new
  // view (View::createWithName hands it to the release pool). nullptr (and
  // *error) when no window opens.
  static WindowView* open(const std::string& name, const WindowOptions& options,
                          std::string* error);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  Uint32 windowId() const { return SDL_GetWindowID(window_); }
  // Re-reads the drawable size after the window changed.
  void syncFrameSize();
  // Window coordinates (mouse events) to frame pixels, for HiDPI windows.
  Vec2 windowToFrame(float x, float y) const;
  // Notes the window's loss when `e` tells that it was destroyed from outside (see
  // WindowLossWatch).
  void noteLoss(const SDL_Event& e) { lossWatch_->noteEvent(e); }
  // The window is gone: it must not be drawn into or presented again.
  bool lost() const { return lossWatch_->lost(); }

  ~WindowView() override;

 private:
  WindowView(std::string name, SDL_Window* window, SDL_Renderer* renderer);
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<WindowLossWatch> lossWatch_;  // outlives the window: see its destructor
};

// Makes View::createWithName open a WindowView. `opened` hears of each one.
// When no window opens, the error is logged and a plain View of the requested
// size stands in, so the caller can tell and stop.
void installWindowViewFactory(WindowOptions options,
                              std::function<void(WindowView*)> opened = nullptr);

}  // namespace engine::sdl
