#pragma once
// Timed actions on nodes. Every action ends exactly on its target; "to"
// actions read their start value when they begin, not when they are made.
#include <functional>
#include <vector>

#include "math.h"
#include "ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  // Called when the action begins on a node.
  virtual void startWithTarget(Node* target) {
    target_ = target;
    elapsed_ = 0;
    started_ = true;
  }
  // Advances by dt seconds of running time.
  virtual void step(double dt);
  // Sets progress t: 0 at the start, 1 at the end. Eased progress may run
  // past either end (elastic curves overshoot); interpolations follow it.
  virtual void update(float /*t*/) {}
  virtual bool isDone() const { return started_ && elapsed_ >= duration_ - kTimeEpsilon; }
  virtual void stop() {}
  // Marks the action (and any inner actions) as stopped, e.g. by stopAllActions.
  virtual void cancel() { cancelled_ = true; }
  bool isCancelled() const { return cancelled_; }
  float getDuration() const { return duration_; }
  // Seconds run past the end on the last step.
  double overshoot() const { return elapsed_ > duration_ ? elapsed_ - duration_ : 0.0; }
  // Boundaries within this many seconds count as reached (frame sums drift).
  static constexpr double kTimeEpsilon = 1e-6;
  Node* getTarget() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

 protected:
  explicit Action(float duration) : duration_(duration < 0 ? 0 : duration) {}
  // Progress for the current elapsed time.
  float progress() const;

  Node* target_ = nullptr;
  float duration_ = 0;
  double elapsed_ = 0;
  bool started_ = false;
  bool cancelled_ = false;
  int tag_ = -1;
};

// --- builders (each returns a new autoreleased action) ---
Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 delta);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
// Turns the shorter way round to the normalised target angle.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float deltaDegrees);
Action* skewTo(float seconds, float skewX, float skewY);
// Fades run from the opacity the node has when they begin.
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* fadeTo(float seconds, uint8_t opacity);
Action* tintTo(float seconds, Color3B color);
Action* delay(float seconds);
Action* callFunc(std::function<void()> closure);
Action* show();
Action* hide();
Action* sequence(std::vector<Action*> actions);
Action* spawn(std::vector<Action*> actions);
Action* repeatForever(Action* action);
Action* repeat(Action* action, unsigned times);

enum class Easing { ExponentialInOut, ExponentialOut, QuadraticInOut, CircularInOut, ElasticInOut };
Action* ease(Easing easing, Action* inner, float period = 0.3f);
inline Action* easeExponentialInOut(Action* a) { return ease(Easing::ExponentialInOut, a); }
inline Action* easeExponentialOut(Action* a) { return ease(Easing::ExponentialOut, a); }
inline Action* easeQuadraticInOut(Action* a) { return ease(Easing::QuadraticInOut, a); }
inline Action* easeCircularInOut(Action* a) { return ease(Easing::CircularInOut, a); }
inline Action* easeElasticInOut(Action* a, float period) {
  return ease(Easing::ElasticInOut, a, period);
}

// The curves themselves: exactly 0 at t = 0 and 1 at t = 1.
float applyEasing(Easing easing, float t, float period = 0.3f);

}  // namespace engine
