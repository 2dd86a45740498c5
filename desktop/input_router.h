#pragma once
// Turns the desktop's pointers (the mouse and SDL fingers) into the game's
// touches, and keeps them for the frame loop: one input a frame, as a replay
// script delivers them, so a recorded session replays frame for frame.
// Moves that pile up before their frame are merged into the latest one.
//
// Fingers share one id space with the mouse, numbered like a phone's
// pointers (lowest free id first): the game does not tell them apart.
// While the host's overlay is up, new gestures go to the overlay; touches the
// game had down are cancelled once, and their rest is dropped. So is the rest of
// every touch when the app goes to the background.
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace desktop {

struct GameInput {
  bool isKey = false;
  engine::TouchPhase phase = engine::TouchPhase::Began;
  int id = 0;          // touch id
  engine::Vec2 pixel;  // where, in frame pixels
  int keyCode = 0;
};

class InputRouter {
 public:
  // Pointer sources: the mouse, or an SDL finger id.
  static constexpr long long kMouse = -1;
  enum class Route { Game, Overlay, Dropped };

  // Where the new gesture went.
  Route pointerDown(long long source, engine::Vec2 pixel, bool overlayUp);
  // Route of that pointer's gesture, or nullopt when it has none.
  std::optional<Route> pointerMove(long long source, engine::Vec2 pixel);
  std::optional<Route> pointerUp(long long source, engine::Vec2 pixel);
  void key(int keyCode);
  // The overlay came up: cancel the game's touches that are down.
  void overlayShown();
  // The app left the foreground, and the system took every pointer's touch away (the engine
  // cancels what the game has heard): their rest is dropped. One whose start is still queued
  // is queued cancelled too, so that the game, hearing it begin on its return, hears it end.
  void enteredBackground();

  // The next input for the game, one a frame.
  std::optional<GameInput> next();
  size_t pending() const { return queue_.size(); }
  size_t pointersDown() const { return pointers_.size(); }

 private:
  struct Pointer {
    long long source;
    int id;  // -1 when not the game's
    Route route;
    engine::Vec2 last;
  };
  Pointer* find(long long source);
  int freeId() const;

  std::vector<Pointer> pointers_;
  std::deque<GameInput> queue_;
};

}  // namespace desktop
