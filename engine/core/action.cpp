/*
 * Changes a node's properties over time through a tree of actions. step() takes seconds and
 * update() takes progress, where 1 is the end; startWithTarget() must come before either, because
 * that is when an action notes its target and starting values. Leaf actions interpolate from those
 * values, while the containers translate time into progress for their children and remember which
 * of them have finished. An action holds one target and one set of starting values, so the same
 * object cannot drive two nodes at once. A callback may cancel the tree it runs in, so container
 * loops test cancelled_ after updating a child.
 */
#include "action.h"

#include <algorithm>
#include <cmath>

#include "node.h"

namespace engine {

void Action::step(double dt) {
  elapsed_ += dt;
  update(progress());
}

// Gives exactly 1 once within kTimeEpsilon of the end, so that rounding in the summed steps cannot
// leave a value just short of its target. A duration of zero is complete at once, which also
// avoids the division.
float Action::progress() const {
  if (duration_ <= 0) return 1.0f;
  if (elapsed_ >= duration_ - kTimeEpsilon) return 1.0f;
  return static_cast<float>(elapsed_ / duration_);
}

namespace {

// The new action belongs to the release pool until something else holds it; containers do so
// through RefPtr.
template <class T>
Action* make(T* a) {
  a->autorelease();
  return a;
}

// Exact on the target at t = 1; eased progress may run past either end (an
// elastic curve overshoots), and the value goes with it.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

// Opacity and colour channels overshoot only as far as their range allows.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
  // Clamped before the cast, which would wrap: 0 to 255 at t = 1.2 gives 306, kept at 255 where
  // the cast alone would make it 50.
  return static_cast<uint8_t>(std::clamp(std::lround(lerp(float(a), float(b), t)), 0L, 255L));
}

class MoveTo final : public Action {
 public:
  MoveTo(float d, Vec2 to, bool relative) : Action(d), to_(to), relative_(relative) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    // A relative move is resolved here, not when it is built, so each round of a repeated moveBy
    // goes on from where the last one ended. Later frames write absolute positions: of two moves
    // running side by side, the one updated last wins.
    from_ = t->getPosition();
    end_ = relative_ ? from_ + to_ : to_;
  }
  void update(float t) override {
    target_->setPosition(lerp(from_.x, end_.x, t), lerp(from_.y, end_.y, t));
  }

 private:
  Vec2 to_, from_, end_;
  bool relative_;
};

class ScaleTo final : public Action {
 public:
  ScaleTo(float d, float sx, float sy) : Action(d), endX_(sx), endY_(sy) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    fromX_ = t->getScaleX();
    fromY_ = t->getScaleY();
  }
  void update(float t) override {
    target_->setScale(lerp(fromX_, endX_, t), lerp(fromY_, endY_, t));
  }

 private:
  float endX_, endY_, fromX_ = 1, fromY_ = 1;
};

class RotateTo final : public Action {
 public:
  RotateTo(float d, float to) : Action(d), to_(to) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    from_ = std::fmod(t->getRotation(), 360.0f);
    float to = std::fmod(to_, 360.0f);
    float diff = to - from_;
    // Takes the short way round: from 350 to 10 the difference is -340, which becomes +20. The
    // node then finishes at 370, not at 10.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    diff_ = diff;
  }
  void update(float t) override {
    target_->setRotation(t == 1.0f ? from_ + diff_ : from_ + diff_ * t);
  }

 private:
  float to_, from_ = 0, diff_ = 0;
};

class RotateBy final : public Action {
 public:
  // The angle is not wrapped, so 720 makes two full turns.
  RotateBy(float d, float delta) : Action(d), delta_(delta) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    from_ = t->getRotation();
  }
  void update(float t) override { target_->setRotation(from_ + delta_ * t); }

 private:
  float delta_, from_ = 0;
};

class SkewTo final : public Action {
 public:
  SkewTo(float d, float sx, float sy) : Action(d), endX_(sx), endY_(sy) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    fromX_ = t->getSkewX();
    fromY_ = t->getSkewY();
  }
  void update(float t) override {
    target_->setSkewX(lerp(fromX_, endX_, t));
    target_->setSkewY(lerp(fromY_, endY_, t));
  }

 private:
  float endX_, endY_, fromX_ = 0, fromY_ = 0;
};

class FadeTo final : public Action {
 public:
  FadeTo(float d, uint8_t to) : Action(d), to_(to) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    from_ = t->getOpacity();
  }
  void update(float t) override { target_->setOpacity(lerpByte(from_, to_, t)); }

 private:
  uint8_t to_, from_ = 255;
};

class TintTo final : public Action {
 public:
  TintTo(float d, Color3B to) : Action(d), to_(to) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    from_ = t->getColor();
  }
  void update(float t) override {
    target_->setColor(
        {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
  }

 private:
  Color3B to_, from_;
};

// Has no effect on the node; its duration is what holds back the next action in a sequence.
class Delay final : public Action {
 public:
  explicit Delay(float d) : Action(d) {}
};

class Instant final : public Action {
 public:
  explicit Instant(std::function<void(Node*)> fn) : Action(0), fn_(std::move(fn)) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    done_ = false;
  }
  void update(float t) override {
    // The flag matters when eased progress dips below zero: a sequence then updates a zero-length
    // first action to 1 without marking it finished, and does so again later. Starting the action
    // anew arms it for another call.
    if (t >= 1.0f && !done_) {
      done_ = true;
      // Copy: the closure may stop this very action.
      auto fn = fn_;
      fn(target_);
    }
  }

 private:
  std::function<void(Node*)> fn_;
  bool done_ = false;
};

// Runs its actions one after another; the time split between them is exact
// and a step that ends one action carries its leftover into the next.
class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<Action*> actions) : Action(total(actions)) {
    for (Action* a : actions)
      if (a) actions_.push_back(a);
  }
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    next_ = 0;
    current_ = -1;
  }
  // Keeps time in seconds as a double instead of going through the float progress.
  void step(double dt) override {
    elapsed_ += dt;
    advanceTo(elapsed_);
  }
  void update(float t) override { advanceTo(t >= 1.0f ? duration_ : double(t) * duration_); }
  // Passed down to the children so that a container nested further in also leaves its loop.
  void cancel() override {
    Action::cancel();
    for (auto& a : actions_) a->cancel();
  }

 private:
  static float total(const std::vector<Action*>& actions) {
    double sum = 0;
    for (Action* a : actions)
      if (a) sum += a->getDuration();
    return static_cast<float>(sum);
  }
  // For a 0.5 s delay followed by a 1 s move, time 0.7 finishes the delay, starts the move and
  // updates it to 0.2, all in one call. Finished children are skipped and never rewound, even when
  // eased time runs backwards.
  void advanceTo(double time) {
    double start = 0;
    for (size_t i = 0; i < actions_.size(); ++i) {
      Action* a = actions_[i].get();
      double end = start + a->getDuration();
      if (i < next_) {
        start = end;
        continue;
      }
      // The first child starts at 0, so for it only a negative time gets here, and a zero-length
      // one is run even then.
      if (time < start - kTimeEpsilon && !(a->getDuration() == 0 && i == 0)) return;
      if (int(i) != current_) {
        // Started only when its turn comes, so that it reads the values the previous action left
        // behind.
        a->startWithTarget(target_);
        current_ = int(i);
      }
      if (time >= end - kTimeEpsilon) {
        a->update(1.0f);
        // The child's callback may have cancelled the sequence; going on would start actions that
        // were meant to be stopped.
        if (cancelled_) return;
        a->stop();
        next_ = i + 1;
        start = end;
        continue;
      }
      a->update(a->getDuration() > 0 ? float((time - start) / a->getDuration()) : 1.0f);
      return;
    }
  }

  std::vector<RefPtr<Action>> actions_;
  size_t next_ = 0;   // first action not finished
  int current_ = -1;  // action started most recently
};

// Runs its actions side by side.
class Spawn final : public Action {
 public:
  explicit Spawn(std::vector<Action*> actions) : Action(longest(actions)) {
    for (Action* a : actions)
      if (a) actions_.push_back(a);
  }
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    // All children start before any is updated, so they all read the same initial state.
    for (auto& a : actions_) a->startWithTarget(t);
    finished_.assign(actions_.size(), false);
  }
  void step(double dt) override {
    elapsed_ += dt;
    run(elapsed_);
  }
  void update(float t) override { run(t >= 1.0f ? duration_ : double(t) * duration_); }
  void cancel() override {
    Action::cancel();
    for (auto& a : actions_) a->cancel();
  }

 private:
  static float longest(const std::vector<Action*>& actions) {
    float m = 0;
    for (Action* a : actions)
      if (a) m = std::max(m, a->getDuration());
    return m;
  }
  void run(double time) {
    for (size_t i = 0; i < actions_.size(); ++i) {
      // A child that has ended is left alone, so it does not keep overwriting the node while
      // longer ones run.
      if (finished_[i]) continue;
      Action* a = actions_[i].get();
      double d = a->getDuration();
      bool ends = time >= d - kTimeEpsilon;
      a->update(ends || d <= 0 ? 1.0f : float(time / d));
      if (cancelled_) return;
      if (ends) {
        a->stop();
        finished_[i] = true;
      }
    }
  }
  std::vector<RefPtr<Action>> actions_;
  std::vector<bool> finished_;
};

class Repeat final : public Action {
 public:
  // times == 0 repeats forever.
  Repeat(Action* inner, unsigned times)
      : Action(times ? inner->getDuration() * times : 0), inner_(inner), times_(times) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    done_ = 0;
    inner_->startWithTarget(t);
  }
  void step(double dt) override {
    elapsed_ += dt;
    inner_->step(dt);
    // Carry what one round overshoots into the next round.
    while (!cancelled_ && inner_->isDone()) {
      double leftover = inner_->overshoot();
      inner_->stop();
      ++done_;
      if (times_ && done_ >= times_) return;
      inner_->startWithTarget(target_);
      // A zero-length inner action gets one round per step; without this exit an endless repeat of
      // it would never leave the loop.
      if (inner_->getDuration() <= 0 || leftover <= 0) break;
      inner_->step(leftover);
    }
  }
  void update(float t) override {
    // Used only when nested in a timed parent: map onto rounds.
    if (!times_) return;
    double time = double(t) * duration_;
    double d = inner_->getDuration();
    // Three rounds of 0.5 s at t = 0.8 give time 1.2: two rounds are completed and the third is
    // updated to 0.4.
    while (done_ < times_ && time >= (done_ + 1) * d - kTimeEpsilon) {
      inner_->update(1.0f);
      if (cancelled_) return;
      inner_->stop();
      if (++done_ < times_) inner_->startWithTarget(target_);
    }
    if (done_ < times_ && d > 0) inner_->update(float((time - done_ * d) / d));
  }
  // Counts rounds, because an endless repeat has a stored duration of 0 that says nothing about
  // its end.
  bool isDone() const override { return times_ && done_ >= times_; }
  void cancel() override {
    Action::cancel();
    inner_->cancel();
  }

 private:
  RefPtr<Action> inner_;
  unsigned times_;
  unsigned done_ = 0;
};

class Ease final : public Action {
 public:
  Ease(Easing e, Action* inner, float period)
      : Action(inner->getDuration()), easing_(e), period_(period), inner_(inner) {}
  void startWithTarget(Node* t) override {
    Action::startWithTarget(t);
    inner_->startWithTarget(t);
  }
  // The inner action is driven by progress alone, never by step(). Elastic easing can hand it
  // values below 0 or above 1.
  void update(float t) override { inner_->update(applyEasing(easing_, t, period_)); }
  void stop() override { inner_->stop(); }
  void cancel() override {
    Action::cancel();
    inner_->cancel();
  }

 private:
  Easing easing_;
  float period_;
  RefPtr<Action> inner_;
};

}  // namespace

float applyEasing(Easing easing, float t, float period) {
  // Both ends are pinned because some curves miss them: ExponentialOut would stop at about 0.999,
  // and lerp lands on its target only at exactly 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::ExponentialInOut:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 10.0f * (t * 2 - 1))
                      : 0.5f * (2 - std::pow(2.0f, -10.0f * (t * 2 - 1)));
    case Easing::ExponentialOut:
      return 1 - std::pow(2.0f, -10.0f * t);
    case Easing::QuadraticInOut:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::CircularInOut: {
      float u = t * 2;
      if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
      // Shifts the second half to -1..0 to mirror the first: t = 0.25 gives about 0.067 and t =
      // 0.75 about 0.933.
      u -= 2;
      return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case Easing::ElasticInOut: {
      float p = period > 0 ? period : 0.45f;
      // A quarter-period shift makes the sine -1 at the midpoint, so both halves meet at 0.5.
      float s = p / 4;
      float u = t * 2 - 1;
      if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * kPi / p);
      return std::pow(2.0f, -10 * u) * std::sin((u - s) * 2 * kPi / p) * 0.5f + 1;
    }
  }
  return t;
}

Action* moveTo(float s, Vec2 p) { return make(new MoveTo(s, p, false)); }
Action* moveBy(float s, Vec2 d) { return make(new MoveTo(s, d, true)); }
Action* scaleTo(float s, float scale) { return make(new ScaleTo(s, scale, scale)); }
Action* scaleTo(float s, float sx, float sy) { return make(new ScaleTo(s, sx, sy)); }
Action* rotateTo(float s, float deg) { return make(new RotateTo(s, deg)); }
Action* rotateBy(float s, float deg) { return make(new RotateBy(s, deg)); }
Action* skewTo(float s, float sx, float sy) { return make(new SkewTo(s, sx, sy)); }
// Starts from the node's current opacity, so a node already at 255 shows no change.
Action* fadeIn(float s) { return make(new FadeTo(s, 255)); }
Action* fadeOut(float s) { return make(new FadeTo(s, 0)); }
Action* fadeTo(float s, uint8_t o) { return make(new FadeTo(s, o)); }
Action* tintTo(float s, Color3B c) { return make(new TintTo(s, c)); }
Action* delay(float s) { return make(new Delay(s)); }
Action* callFunc(std::function<void()> closure) {
  return make(new Instant([fn = std::move(closure)](Node*) {
    // Calling an empty std::function throws, so an empty closure is simply passed over.
    if (fn) fn();
  }));
}
Action* show() {
  return make(new Instant([](Node* n) { n->setVisible(true); }));
}
Action* hide() {
  return make(new Instant([](Node* n) { n->setVisible(false); }));
}
Action* sequence(std::vector<Action*> actions) { return make(new Sequence(std::move(actions))); }
Action* spawn(std::vector<Action*> actions) { return make(new Spawn(std::move(actions))); }
// Run this on its own, not inside sequence, spawn or ease: they drive children through update(),
// which an endless repeat ignores, and count its length as 0.
Action* repeatForever(Action* a) { return make(new Repeat(a, 0)); }
// Zero is raised to one round, since Repeat takes 0 to mean forever.
Action* repeat(Action* a, unsigned times) { return make(new Repeat(a, times ? times : 1)); }
Action* ease(Easing e, Action* inner, float period) { return make(new Ease(e, inner, period)); }

}  // namespace engine
