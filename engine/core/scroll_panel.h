#pragma once
// A scrolling panel: a clipped window onto a larger inner area. It is placed
// by its bottom-left corner; children go into the inner area.
#include <deque>

#include "node.h"

namespace engine {

class TouchListener;

class ScrollPanel : public Node {
 public:
  enum class Direction { Vertical, Horizontal };
  static ScrollPanel* create();
  bool init() override;

  void setDirection(Direction d);
  Direction getDirection() const { return direction_; }
  // The panel's own size (its window).
  void setContentSize(Size s) override;
  // The inner area is never smaller than the panel.
  void setInnerContainerSize(Size s);
  Size getInnerContainerSize() const;
  Node* getInnerContainer() const { return inner_; }
  // Children go into the inner area (addChild does the same).
  void addToInner(Node* child, int z = 0);
  void setBounceEnabled(bool b) { bounce_ = b; }
  bool isBounceEnabled() const { return bounce_; }
  void setScrollBarEnabled(bool b) { scrollBar_ = b; }
  bool isScrollBarEnabled() const { return scrollBar_; }
  void setSwallowTouches(bool s);
  void setTouchEnabled(bool e) { touchEnabled_ = e; }
  bool isTouchEnabled() const { return touchEnabled_; }

  // Eased scroll over `seconds` (0 jumps); works while hidden.
  void scrollToTop(float seconds, bool attenuated = true);
  void scrollToBottom(float seconds, bool attenuated = true);
  void scrollToLeft(float seconds, bool attenuated = true);
  void scrollToRight(float seconds, bool attenuated = true);
  void jumpToTop() { scrollToTop(0); }
  void jumpToBottom() { scrollToBottom(0); }
  bool isScrolling() const { return autoScrolling_ || dragging_ || inertia_ != 0; }

  // Scroll bar as drawn, as fractions of the track: where the thumb starts
  // (from the bottom, or the left) and how long it is.
  struct BarGeometry {
    float start, length;
  };
  BarGeometry scrollBarGeometry() const;

  void update(float dt) override;
  void onEnter() override;
  void onExit() override;
  std::string describeKind() const override { return "scroll-panel"; }

 protected:
  ~ScrollPanel() override;
  void insertChild(Node* child, int z) override;

 private:
  float minOffset() const;  // along the scroll axis
  float maxOffset() const;
  float offset() const;
  void setOffset(float o);
  void startAutoScroll(float target, float seconds, bool attenuated);
  // Finger travel along the axis while dragging, stamped with running time.
  double now() const;
  void noteTravel(float travel);
  float releaseSpeed() const;

  Node* inner_ = nullptr;
  Size requestedInner_;  // as asked; the actual area also covers the panel
  Direction direction_ = Direction::Vertical;
  bool bounce_ = false, scrollBar_ = true, swallow_ = true, touchEnabled_ = true;
  TouchListener* listener_ = nullptr;
  bool dragging_ = false;
  int dragTouch_ = -1;
  Vec2 lastTouch_;
  struct TravelSample {
    double time;
    float travel;  // finger travel since the touch began
  };
  std::deque<TravelSample> recentTravel_;
  float inertia_ = 0;  // points per second along the axis
  bool autoScrolling_ = false;
  float autoFrom_ = 0, autoTo_ = 0, autoTime_ = 0, autoElapsed_ = 0;
  bool autoAttenuated_ = true;
};

}  // namespace engine
