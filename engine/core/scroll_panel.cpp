#include "scroll_panel.h"

#include <algorithm>
#include <cmath>

#include "action.h"
#include "engine.h"
#include "event.h"

namespace engine {
namespace {
constexpr float kInertiaDecay = 4.0f;       // velocity falls off by e^-4 per second
constexpr float kMinInertia = 5.0f;         // points per second below which it stops
constexpr float kBounceBackSeconds = 0.3f;  // return from over-scroll
constexpr float kMaxOverscroll = 120.0f;    // how far a bounce-enabled drag may pull past an end
constexpr double kSpeedWindow = 0.1;        // the release speed is the finger's over this long
}  // namespace

ScrollPanel* ScrollPanel::create() { return makeNode<ScrollPanel>(); }

bool ScrollPanel::init() {
  setAnchorPoint({0, 0});
  inner_ = Node::create();
  inner_->setAnchorPoint({0, 0});
  addChild(inner_);
  listener_ = TouchListener::create();
  listener_->retain();
  listener_->setSwallowTouches(swallow_);
  listener_->onTouchBegan = [this](Touch* t) {
    // A hidden or touch-disabled panel claims nothing.
    if (!touchEnabled_ || !isVisibleInTree() || dragging_) return false;
    AffineTransform m = nodeToWorldTransform();
    if (!m.invertible()) return false;
    Vec2 local = m.inverse().apply(t->getLocation());
    Size s = getContentSize();
    if (!Rect(0, 0, s.width, s.height).containsPoint(local)) return false;
    dragging_ = true;
    dragTouch_ = t->getId();
    lastTouch_ = t->getLocation();
    inertia_ = 0;
    autoScrolling_ = false;
    recentTravel_.clear();
    noteTravel(0);
    return true;
  };
  listener_->onTouchMoved = [this](Touch* t) {
    if (!dragging_ || t->getId() != dragTouch_) return;
    Vec2 d = t->getLocation() - lastTouch_;
    lastTouch_ = t->getLocation();
    float along = direction_ == Direction::Vertical ? d.y : d.x;
    float next = offset() + along;
    float lo = minOffset(), hi = maxOffset();
    if (bounce_) {
      next = std::clamp(next, lo - kMaxOverscroll, hi + kMaxOverscroll);
    } else {
      next = std::clamp(next, lo, hi);
    }
    setOffset(next);
    noteTravel(recentTravel_.back().travel + along);
  };
  auto release = [this](Touch* t) {
    if (!dragging_ || t->getId() != dragTouch_) return;
    dragging_ = false;
    dragTouch_ = -1;
    inertia_ = releaseSpeed();
  };
  listener_->onTouchEnded = release;
  listener_->onTouchCancelled = release;
  setContentSize({200, 200});
  return true;
}

ScrollPanel::~ScrollPanel() {
  if (listener_) listener_->release();
}

double ScrollPanel::now() const { return hasContext() ? runner().runningTime() : 0.0; }

void ScrollPanel::noteTravel(float travel) {
  double t = now();
  recentTravel_.push_back({t, travel});
  // Keep one sample from before the window: where the finger was as it opened.
  while (recentTravel_.size() > 1 &&
         recentTravel_[1].time <= t - kSpeedWindow + Action::kTimeEpsilon)
    recentTravel_.pop_front();
}

float ScrollPanel::releaseSpeed() const {
  if (recentTravel_.empty()) return 0;
  double t = now();
  // Where the finger was one window ago (or at its start, if later); a finger
  // that has rested for the whole window has not moved since.
  const TravelSample* from = &recentTravel_.front();
  for (const auto& s : recentTravel_)
    if (s.time <= t - kSpeedWindow + Action::kTimeEpsilon) from = &s;
  double span = std::min(kSpeedWindow, t - recentTravel_.front().time);
  if (span <= 0) return 0;
  return float((recentTravel_.back().travel - from->travel) / span);
}

void ScrollPanel::onEnter() {
  Node::onEnter();
  context().events.addTouchListener(listener_, this);
  scheduleUpdate();
}

void ScrollPanel::onExit() {
  context().events.removeTouchListener(listener_);
  dragging_ = false;
  Node::onExit();
}

void ScrollPanel::setDirection(Direction d) {
  direction_ = d;
  setInnerContainerSize(requestedInner_);
}

void ScrollPanel::setSwallowTouches(bool s) {
  swallow_ = s;
  if (listener_) listener_->setSwallowTouches(s);
}

void ScrollPanel::setContentSize(Size s) {
  Node::setContentSize(s);
  if (inner_) setInnerContainerSize(requestedInner_);
}

void ScrollPanel::setInnerContainerSize(Size s) {
  requestedInner_ = s;
  Size panel = getContentSize();
  s.width = std::max(s.width, panel.width);
  s.height = std::max(s.height, panel.height);
  inner_->setContentSize(s);
  // A new vertical panel shows the top of its inner area; a horizontal one its left end.
  if (direction_ == Direction::Vertical)
    inner_->setPosition(0, panel.height - s.height);
  else
    inner_->setPosition(0, 0);
}

Size ScrollPanel::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollPanel::addToInner(Node* child, int z) { inner_->addChild(child, z); }

void ScrollPanel::insertChild(Node* child, int z) {
  // The inner area itself is the panel's only direct child.
  if (!inner_ || child == inner_)
    Node::insertChild(child, z);
  else
    inner_->addChild(child, z);
}

float ScrollPanel::offset() const {
  return direction_ == Direction::Vertical ? inner_->getPositionY() : inner_->getPositionX();
}

void ScrollPanel::setOffset(float o) {
  if (direction_ == Direction::Vertical)
    inner_->setPositionY(o);
  else
    inner_->setPositionX(o);
}

// Offsets range from showing the far end (min) to the near end (max = 0).
float ScrollPanel::minOffset() const {
  Size panel = getContentSize(), inner = inner_->getContentSize();
  return direction_ == Direction::Vertical ? panel.height - inner.height
                                           : panel.width - inner.width;
}
float ScrollPanel::maxOffset() const { return 0; }

void ScrollPanel::startAutoScroll(float target, float seconds, bool attenuated) {
  dragging_ = false;
  inertia_ = 0;
  if (seconds <= 0) {
    autoScrolling_ = false;
    setOffset(target);
    return;
  }
  autoScrolling_ = true;
  autoFrom_ = offset();
  autoTo_ = target;
  autoTime_ = seconds;
  autoElapsed_ = 0;
  autoAttenuated_ = attenuated;
}

void ScrollPanel::scrollToTop(float s, bool att) {
  // Top of a vertical inner area: its top edge at the panel's top.
  startAutoScroll(direction_ == Direction::Vertical ? minOffset() : offset(), s, att);
}
void ScrollPanel::scrollToBottom(float s, bool att) {
  startAutoScroll(direction_ == Direction::Vertical ? maxOffset() : offset(), s, att);
}
void ScrollPanel::scrollToLeft(float s, bool att) {
  startAutoScroll(direction_ == Direction::Horizontal ? maxOffset() : offset(), s, att);
}
void ScrollPanel::scrollToRight(float s, bool att) {
  startAutoScroll(direction_ == Direction::Horizontal ? minOffset() : offset(), s, att);
}

void ScrollPanel::update(float dt) {
  if (autoScrolling_) {
    autoElapsed_ += dt;
    float t = std::min(1.0f, autoElapsed_ / autoTime_);
    float k = autoAttenuated_ ? applyEasing(Easing::ExponentialOut, t) : t;
    setOffset(t >= 1 ? autoTo_ : autoFrom_ + (autoTo_ - autoFrom_) * k);
    if (t >= 1) autoScrolling_ = false;
    return;
  }
  if (dragging_) return;
  float lo = minOffset(), hi = maxOffset();
  if (inertia_ != 0) {
    float next = offset() + inertia_ * dt;
    inertia_ *= std::exp(-kInertiaDecay * dt);
    if (std::fabs(inertia_) < kMinInertia) inertia_ = 0;
    if (!bounce_ || next < lo - kMaxOverscroll || next > hi + kMaxOverscroll) {
      float clamped =
          std::clamp(next, bounce_ ? lo - kMaxOverscroll : lo, bounce_ ? hi + kMaxOverscroll : hi);
      if (clamped != next) inertia_ = 0;
      next = clamped;
    }
    setOffset(next);
  }
  float o = offset();
  if (inertia_ == 0 && (o < lo || o > hi))
    startAutoScroll(std::clamp(o, lo, hi), kBounceBackSeconds, true);
}

ScrollPanel::BarGeometry ScrollPanel::scrollBarGeometry() const {
  Size panel = getContentSize(), inner = inner_->getContentSize();
  float p = direction_ == Direction::Vertical ? panel.height : panel.width;
  float in = direction_ == Direction::Vertical ? inner.height : inner.width;
  if (in <= 0 || p <= 0) return {0, 1};
  float length = std::min(1.0f, p / in);
  float range = in - p;
  float o = offset();
  // Vertical: offset min shows the top; the bar starts at the top of the track.
  float shown =
      range > 0 ? (direction_ == Direction::Vertical ? (o - minOffset()) / range : -o / range) : 0;
  shown = std::clamp(shown, 0.0f, 1.0f);
  float start =
      direction_ == Direction::Vertical ? (1 - length) * (1 - shown) : (1 - length) * shown;
  return {start, length};
}

}  // namespace engine
