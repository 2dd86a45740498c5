#pragma once
// Touch and key events. Listeners belong to a node and are asked in
// scene-graph order: what draws on top is asked first.
#include <deque>
#include <functional>
#include <vector>

#include "math.h"
#include "ref.h"

namespace engine {

class Node;

// Keys as the platform reports them; the back button is 6.
inline constexpr int kKeyBack = 6;

class Touch {
 public:
  Touch(int id, Vec2 viewLocation, Vec2 designLocation)
      : id_(id), view_(viewLocation), location_(designLocation) {}
  int getId() const { return id_; }
  // Where the finger is on the screen, in pixels: top-left origin, y down.
  Vec2 getLocationInView() const { return view_; }
  // Already converted into design points (bottom-left origin, y up).
  Vec2 getLocation() const { return location_; }

 private:
  int id_;
  Vec2 view_, location_;
};

class TouchListener : public Ref {
 public:
  static TouchListener* create();
  std::function<bool(Touch*)> onTouchBegan;
  std::function<void(Touch*)> onTouchMoved;
  std::function<void(Touch*)> onTouchEnded;
  std::function<void(Touch*)> onTouchCancelled;
  void setSwallowTouches(bool s) { swallow_ = s; }
  bool isSwallowTouches() const { return swallow_; }
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }

 private:
  bool swallow_ = false;
  bool enabled_ = true;
};

class KeyboardListener : public Ref {
 public:
  static KeyboardListener* create();
  std::function<void(int keyCode)> onKeyPressed;
  std::function<void(int keyCode)> onKeyReleased;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
 public:
  // The listener lives as long as the node is in the graph.
  void addTouchListener(TouchListener* listener, Node* node);
  void addKeyboardListener(KeyboardListener* listener, Node* node);
  void removeListenersFor(Node* node);
  void removeTouchListener(TouchListener* listener);
  void removeKeyboardListener(KeyboardListener* listener);

  // Delivers one event now; only nodes inside `root` (the running scene)
  // hear it.
  void dispatchTouch(Node* root, TouchPhase phase, const Touch& touch);
  // The system took every touch away (the app left the foreground): each touch still held is
  // cancelled for everyone holding it, once, where it was last seen.
  void cancelAllTouches();
  void dispatchKey(Node* root, int keyCode, bool pressed);

  size_t touchListenerCount() const { return touch_.size(); }

 private:
  struct TouchEntry {
    RefPtr<TouchListener> listener;
    Node* node;
  };
  struct KeyEntry {
    RefPtr<KeyboardListener> listener;
    Node* node;
  };
  struct Claim {
    int touchId;
    RefPtr<TouchListener> listener;
    Touch last;  // where the touch was when it began or last moved
  };
  // Listeners whose node is in root, top-most first.
  std::vector<RefPtr<TouchListener>> touchOrder(Node* root) const;

  std::vector<TouchEntry> touch_;
  std::vector<KeyEntry> keys_;
  std::vector<Claim> claims_;
};

}  // namespace engine
