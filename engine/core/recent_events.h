#pragma once
// The latest events of a run, at most a fixed number of them. A game played
// for hours makes events without end; a reader that looks back (a test, the
// driver's records) sees the latest ones, and how many older ones went.
// Whoever needs every event takes them as they come instead.
#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

template <class T>
class RecentEvents {
 public:
  using const_iterator = typename std::deque<T>::const_iterator;

  explicit RecentEvents(size_t capacity) : capacity_(capacity) {}

  // The oldest goes when full; with no room at all the event is only counted.
  void push(T event) {
    if (capacity_ == 0) {
      ++dropped_;
      return;
    }
    if (events_.size() == capacity_) {
      events_.pop_front();
      ++dropped_;
    }
    events_.push_back(std::move(event));
  }
  // Forgets the kept events and the count of those that went.
  void clear() {
    events_.clear();
    dropped_ = 0;
  }
  // Keeps at most `capacity` from now on; the oldest go if there are more.
  void setCapacity(size_t capacity) {
    capacity_ = capacity;
    while (events_.size() > capacity_) {
      events_.pop_front();
      ++dropped_;
    }
    if (events_.empty()) events_.shrink_to_fit();
  }

  size_t capacity() const { return capacity_; }
  // Events pushed since the last clear that are no longer kept.
  size_t dropped() const { return dropped_; }
  // Every event pushed since the last clear, kept or not.
  size_t recorded() const { return events_.size() + dropped_; }

  size_t size() const { return events_.size(); }
  bool empty() const { return events_.empty(); }
  const T& operator[](size_t i) const { return events_[i]; }
  const T& front() const { return events_.front(); }
  const T& back() const { return events_.back(); }
  const_iterator begin() const { return events_.begin(); }
  const_iterator end() const { return events_.end(); }
  std::vector<T> toVector() const { return {events_.begin(), events_.end()}; }

 private:
  size_t capacity_;
  size_t dropped_ = 0;
  std::deque<T> events_;
};

}  // namespace engine
