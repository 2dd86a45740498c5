/*
 * Keeps two pieces of state: the pointers now down and a queue of inputs that next() hands out in
 * order. A press fixes its gesture's route, and later moves and releases find the gesture by
 * source and follow that route. Only gestures routed to the game add to the queue. When the
 * overlay comes up, Game turns into Dropped, so the rest of the gesture is still recognised but
 * not delivered.
 */
#include "desktop/input_router.h"

#include <algorithm>

namespace desktop {

using engine::TouchPhase;
using engine::Vec2;

InputRouter::Pointer* InputRouter::find(long long source) {
  for (Pointer& p : pointers_)
    if (p.source == source) return &p;
  return nullptr;
}

// With ids 0 and 2 down this gives 1. Overlay pointers hold -1 and block nothing, while a dropped
// pointer keeps its id taken until its release.
int InputRouter::freeId() const {
  for (int id = 0;; ++id) {
    bool used = std::any_of(pointers_.begin(), pointers_.end(),
                            [id](const Pointer& p) { return p.id == id; });
    if (!used) return id;
  }
}

InputRouter::Route InputRouter::pointerDown(long long source, Vec2 pixel, bool overlayUp) {
  // A press the system did not end (focus lost mid-drag): it ends here.
  if (find(source)) pointerUp(source, pixel);
  if (overlayUp) {
    pointers_.push_back({source, -1, Route::Overlay, pixel});
    return Route::Overlay;
  }
  int id = freeId();
  pointers_.push_back({source, id, Route::Game, pixel});
  queue_.push_back({false, TouchPhase::Began, id, pixel, 0});
  return Route::Game;
}

std::optional<InputRouter::Route> InputRouter::pointerMove(long long source, Vec2 pixel) {
  Pointer* p = find(source);
  if (!p) return std::nullopt;
  p->last = pixel;
  if (p->route == Route::Game) {
    // Only the newest entry can be merged into, which keeps the order of inputs: moves of touches
    // 0, 1, 0 stay three entries.
    if (!queue_.empty() && !queue_.back().isKey && queue_.back().phase == TouchPhase::Moved &&
        queue_.back().id == p->id)
      queue_.back().pixel = pixel;
    else
      queue_.push_back({false, TouchPhase::Moved, p->id, pixel, 0});
  }
  return p->route;
}

std::optional<InputRouter::Route> InputRouter::pointerUp(long long source, Vec2 pixel) {
  Pointer* p = find(source);
  if (!p) return std::nullopt;
  // Copied out first, because the erase below invalidates p.
  Route route = p->route;
  if (route == Route::Game) queue_.push_back({false, TouchPhase::Ended, p->id, pixel, 0});
  pointers_.erase(pointers_.begin() + (p - pointers_.data()));
  return route;
}

void InputRouter::key(int keyCode) { queue_.push_back({true, TouchPhase::Began, 0, {}, keyCode}); }

void InputRouter::overlayShown() {
  for (Pointer& p : pointers_) {
    if (p.route != Route::Game) continue;
    queue_.push_back({false, TouchPhase::Cancelled, p.id, p.last, 0});
    p.route = Route::Dropped;
  }
}

void InputRouter::enteredBackground() {
  auto beganQueued = [this](int id) {
    return std::any_of(queue_.begin(), queue_.end(), [id](const GameInput& in) {
      return !in.isKey && in.phase == TouchPhase::Began && in.id == id;
    });
  };
  std::erase_if(pointers_, [&](const Pointer& p) {
    if (p.route == Route::Overlay) return false;  // the host's, not the system's to end
    if (p.route == Route::Game && beganQueued(p.id))
      queue_.push_back({false, TouchPhase::Cancelled, p.id, p.last, 0});
    return true;
  });
}

std::optional<GameInput> InputRouter::next() {
  if (queue_.empty()) return std::nullopt;
  GameInput in = queue_.front();
  queue_.pop_front();
  return in;
}

}  // namespace desktop
