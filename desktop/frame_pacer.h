#pragma once
// Paces the frame loop to real time in whole frames of the frame interval, so
// every frame advances the game by exactly one interval. After a stall (or a
// stop and restart) it does not race to catch up: at most a few frames a wake,
// the rest of the backlog is dropped.
namespace desktop {

class FramePacer {
 public:
  explicit FramePacer(double interval, int maxFramesPerWake = 3)
      : interval_(interval > 0 ? interval : 1.0 / 60),
        max_(maxFramesPerWake > 0 ? maxFramesPerWake : 1) {}

  // Starts counting afresh from `now` (seconds): the first frame is due at once.
  void reset(double now) {
    next_ = now;
    started_ = true;
  }
  void setInterval(double interval) {
    if (interval > 0) interval_ = interval;
  }
  double interval() const { return interval_; }

  // How many frames to run now. Afterwards the next one is due at nextDue().
  int due(double now) {
    if (!started_) reset(now);
    if (now < next_) return 0;
    long owed = long((now - next_) / interval_) + 1;
    if (owed > max_) {
      next_ = now + interval_;
      return max_;
    }
    next_ += double(owed) * interval_;
    return int(owed);
  }
  double nextDue() const { return next_; }

 private:
  double interval_;
  int max_;
  double next_ = 0;
  bool started_ = false;
};

}  // namespace desktop
