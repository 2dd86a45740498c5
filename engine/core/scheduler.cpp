/*
 * Keeps three lists of work tied to nodes and runs them in a fixed order each frame. Removal only
 * marks timers and per-frame entries or cancels actions; sweep erases them later, so the loops in
 * update can use indexes while callbacks change the lists. Timer and update entries hold bare node
 * pointers, which forget marks when a node dies, while an action entry retains its target until
 * swept.
 */
#include "scheduler.h"

#include <algorithm>

#include "action.h"
#include "node.h"

namespace engine {

void Scheduler::update(double dt) {
  updating_ = true;
  // Interval callbacks. Entries added during the loop wait for the next frame.
  size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) {
    if (timers_[i].removed || timers_[i].paused) continue;
    timers_[i].elapsed += dt;
    if (timers_[i].interval <= 0) {
      // The callback may reschedule its own key and so overwrite the stored function; the copy
      // stays intact.
      auto cb = timers_[i].callback;
      cb(float(dt));
      continue;
    }
    // Catch up on every tick due this frame, unless a tick unschedules it.
    while (!timers_[i].removed && !timers_[i].paused &&
           timers_[i].elapsed >= timers_[i].interval - Action::kTimeEpsilon) {
      // With an interval of 0.5 and 1.2 elapsed, two ticks run, each passed 0.5, and 0.2 carries
      // over.
      timers_[i].elapsed -= timers_[i].interval;
      auto cb = timers_[i].callback;  // the vector may grow inside the call
      cb(float(timers_[i].interval));
    }
  }

  // Counted after the interval callbacks, so a per-frame entry they add for a running node is
  // already called this frame.
  n = updates_.size();
  for (size_t i = 0; i < n; ++i) {
    if (updates_[i].removed || updates_[i].paused) continue;
    updates_[i].target->update(float(dt));
  }

  // Actions in start order; actions started during this step begin next frame.
  n = actions_.size();
  for (size_t i = 0; i < n; ++i) {
    // The raw pointer stays valid if the list grows during the step, as the entry's reference is
    // kept until sweep.
    Action* a = actions_[i].action.get();
    if (a->isCancelled() || actions_[i].paused) continue;
    a->step(dt);
    // A step may cancel its own action; stop is called here only for one that reached its end.
    if (!a->isCancelled() && a->isDone()) {
      a->stop();
      a->cancel();
    }
  }
  // Cleared before the sweep, so removals made by a destructor during it can sweep at once.
  updating_ = false;
  sweep();
}

void Scheduler::sweep() {
  std::erase_if(timers_, [](const TimerEntry& t) { return t.removed; });
  std::erase_if(updates_, [](const UpdateEntry& u) { return u.removed; });
  // Release targets only after the list is consistent: a release may free a
  // node, whose destructor comes back here.
  std::vector<Node*> released;
  // Holds the actions until sweep returns, so none is destroyed while the list is being erased.
  std::vector<RefPtr<Action>> finished;
  std::erase_if(actions_, [&](ActionEntry& e) {
    if (!e.action->isCancelled()) return false;
    released.push_back(e.target);
    finished.push_back(e.action);
    return true;
  });
  for (Node* t : released) t->release();
}

void Scheduler::scheduleUpdate(Node* target) {
  for (auto& u : updates_)
    if (u.target == target && !u.removed) return;
  // A node outside a running scene starts paused, and resumeTarget lets the entry run.
  updates_.push_back({target, !target->isRunning(), false});
}

void Scheduler::unscheduleUpdate(Node* target) {
  for (auto& u : updates_)
    if (u.target == target) u.removed = true;
}

bool Scheduler::isUpdateScheduled(Node* target) const {
  return std::any_of(updates_.begin(), updates_.end(),
                     [&](const UpdateEntry& u) { return u.target == target && !u.removed; });
}

void Scheduler::schedule(Node* target, std::function<void(float)> callback, float interval,
                         const std::string& key) {
  for (auto& t : timers_) {
    if (t.target == target && t.key == key && !t.removed) {
      // Rescheduling keeps the entry, with the new interval.
      t.interval = interval;
      t.callback = std::move(callback);
      return;
    }
  }
  timers_.push_back(
      {target, key, std::move(callback), double(interval), 0.0, !target->isRunning(), false});
}

void Scheduler::unschedule(Node* target, const std::string& key) {
  for (auto& t : timers_)
    if (t.target == target && t.key == key) t.removed = true;
}

void Scheduler::unscheduleAll(Node* target) {
  for (auto& t : timers_)
    if (t.target == target) t.removed = true;
}

bool Scheduler::isScheduled(Node* target, const std::string& key) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const TimerEntry& t) {
    return t.target == target && t.key == key && !t.removed;
  });
}

void Scheduler::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  // Balanced by the release in sweep, once the action is cancelled or done.
  target->retain();
  action->startWithTarget(target);
  actions_.push_back({action, target, paused});
}

void Scheduler::removeAllActions(Node* target) {
  for (auto& e : actions_)
    if (e.target == target) e.action->cancel();
  // This may drop the last reference to the target, so a caller that goes on using it must hold
  // its own.
  if (!updating_) sweep();
}

void Scheduler::removeAction(Action* action) {
  for (auto& e : actions_)
    if (e.action.get() == action) e.action->cancel();
  if (!updating_) sweep();
}

size_t Scheduler::runningActionCount(Node* target) const {
  return std::count_if(actions_.begin(), actions_.end(), [&](const ActionEntry& e) {
    return e.target == target && !e.action->isCancelled();
  });
}

// Marks only entries that exist now. A paused timer keeps its elapsed time and continues from
// there.
void Scheduler::pauseTarget(Node* target) {
  for (auto& u : updates_)
    if (u.target == target) u.paused = true;
  for (auto& t : timers_)
    if (t.target == target) t.paused = true;
  for (auto& e : actions_)
    if (e.target == target) e.paused = true;
}

void Scheduler::resumeTarget(Node* target) {
  for (auto& u : updates_)
    if (u.target == target) u.paused = false;
  for (auto& t : timers_)
    if (t.target == target) t.paused = false;
  for (auto& e : actions_)
    if (e.target == target) e.paused = false;
}

// Actions need no marking, since their entries retain the node and it cannot be destroyed before
// they are swept.
void Scheduler::forget(Node* target) {
  // Called from the node's destructor: mark only; entries go at the next sweep.
  for (auto& u : updates_)
    if (u.target == target) u.removed = true;
  for (auto& t : timers_)
    if (t.target == target) t.removed = true;
}

}  // namespace engine
