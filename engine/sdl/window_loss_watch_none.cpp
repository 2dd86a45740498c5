// The watch in a build without X11: there is nothing to watch, since on the
// other video drivers no other client destroys our window behind SDL's back
// (see window_loss_watch.h).
#include "engine/sdl/window_loss_watch.h"

namespace engine::sdl {

WindowLossWatch::WindowLossWatch(SDL_Window*) {}

WindowLossWatch::~WindowLossWatch() = default;

void WindowLossWatch::noteEvent(const SDL_Event&) {}

bool WindowLossWatch::anyLost() { return false; }

}  // namespace engine::sdl
