#include "sdl_view.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine::sdl {

Size fitSize(Size requested, Size usable) {
  if (requested.width <= 0 || requested.height <= 0) return requested;
  if (usable.width <= 0 || usable.height <= 0) return requested;
  float k = std::min({1.0f, usable.width / requested.width, usable.height / requested.height});
  return {std::max(1.0f, std::floor(requested.width * k)),
          std::max(1.0f, std::floor(requested.height * k))};
}

WindowView::WindowView(std::string name, SDL_Window* window, SDL_Renderer* renderer)
    : View(std::move(name), Size{}),
      window_(window),
      renderer_(renderer),
      lossWatch_(std::make_unique<WindowLossWatch>(window)) {
  syncFrameSize();
}

WindowView::~WindowView() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  // A window destroyed from outside is left to the process's end: SDL would
  // first hide it, and wait for an unmap that never comes (under a window manager).
  if (window_ && !lost()) SDL_DestroyWindow(window_);
  lossWatch_.reset();  // after the window: taking down a lost one raises errors it answers
}

WindowView* WindowView::open(const std::string& name, const WindowOptions& options,
                             std::string* error) {
  // The GL attributes describe what the game asks of a GL surface; SDL_Renderer
  // picks its own, so they are only reported.
  GLContextAttributes gl = View::glContextAttributes();
  platformLog(LogPriority::Debug, "sdl",
              "GL attributes asked: RGBA %d/%d/%d/%d depth %d stencil %d", gl.redBits, gl.greenBits,
              gl.blueBits, gl.alphaBits, gl.depthBits, gl.stencilBits);

  Size size = options.requested;
  if (options.fitToDesktop) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      // Leave room for the title bar and borders.
      size = fitSize(size, {float(usable.w), float(usable.h - 48)});
    }
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* window =
      SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       int(size.width), int(size.height), flags);
  if (!window) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    if (error) *error = std::string("cannot draw into the window: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return new WindowView(name, window, renderer);
}

void WindowView::syncFrameSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
    SDL_GetWindowSize(window_, &w, &h);
  setFrameSize({float(w), float(h)});
}

Vec2 WindowView::windowToFrame(float x, float y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  Size f = frameSize();
  if (ww <= 0 || wh <= 0) return {x, y};
  return {x * f.width / float(ww), y * f.height / float(wh)};
}

void installWindowViewFactory(WindowOptions options, std::function<void(WindowView*)> opened) {
  View::setFactory([options, opened](const std::string& name) -> View* {
    std::string error;
    WindowView* view = WindowView::open(name, options, &error);
    if (!view) {
      // The game goes on with a view it can lay out in; the program sees no window.
      platformLog(LogPriority::Error, "sdl", "%s", error.c_str());
      return new View(name, options.requested);
    }
    if (opened) opened(view);
    return view;
  });
}

}  // namespace engine::sdl
