#pragma once
// Per-frame and interval callbacks, and the action step, in one frame order:
// interval callbacks (with catch-up), per-frame callbacks, then actions.
#include <functional>
#include <string>
#include <vector>

#include "action.h"
#include "ref.h"

namespace engine {

class Node;
class Action;

class Scheduler {
 public:
  // Runs one frame of dt seconds.
  void update(double dt);

  void scheduleUpdate(Node* target);
  void unscheduleUpdate(Node* target);
  bool isUpdateScheduled(Node* target) const;

  // Interval callbacks run by elapsed running time; missed ticks are made up
  // within the frame, unless the callback unschedules itself.
  void schedule(Node* target, std::function<void(float)> callback, float interval,
                const std::string& key);
  void unschedule(Node* target, const std::string& key);
  void unscheduleAll(Node* target);
  bool isScheduled(Node* target, const std::string& key) const;

  // Actions, run in start order.
  void addAction(Action* action, Node* target, bool paused);
  void removeAllActions(Node* target);
  void removeAction(Action* action);
  size_t runningActionCount(Node* target) const;

  // Targets not in a running scene are paused until they enter.
  void pauseTarget(Node* target);
  void resumeTarget(Node* target);

  // Everything a target has (used when a node is freed).
  void forget(Node* target);

  size_t actionCount() const { return actions_.size(); }

 private:
  struct UpdateEntry {
    Node* target;
    bool paused;
    bool removed;
  };
  struct TimerEntry {
    Node* target;
    std::string key;
    std::function<void(float)> callback;
    double interval;
    double elapsed;
    bool paused;
    bool removed;
  };
  struct ActionEntry {
    RefPtr<Action> action;
    Node* target;  // retained while the action runs
    bool paused;
  };
  void sweep();

  std::vector<UpdateEntry> updates_;
  std::vector<TimerEntry> timers_;
  std::vector<ActionEntry> actions_;
  bool updating_ = false;  // entries are only erased outside the frame's loops
};

}  // namespace engine
