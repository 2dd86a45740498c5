// The bounded windows that keep the latest events of a run for reading back.
#include "engine/core/recent_events.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::RecentEvents;

// Pushes 0 to count - 1 and returns what the window kept, checking on the way that kept and
// dropped entries together account for each push: capacity 3 with 5 pushes keeps 3 and drops 2.
std::vector<int> pushed(size_t capacity, int count) {
  RecentEvents<int> window(capacity);
  for (int i = 0; i < count; ++i) window.push(i);
  EXPECT_EQ(window.recorded(), size_t(count));
  EXPECT_EQ(window.dropped() + window.size(), size_t(count));
  return window.toVector();
}

TEST(RecentEvents, KeepTheLatestInOrderAndCountTheOlderOnesThatWent) {
  struct Case {
    size_t capacity;
    int pushes;
    std::vector<int> kept;
  } cases[] = {
      {4, 2, {0, 1}},                    // room to spare
      {4, 4, {0, 1, 2, 3}},              // just full
      {3, 5, {2, 3, 4}},                 // the two oldest went
      {1, 3, {2}},          {0, 3, {}},  // keeps none, counts all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.capacity << " kept, " << c.pushes << " pushed");
    EXPECT_EQ(pushed(c.capacity, c.pushes), c.kept);
  }

  RecentEvents<int> window(3);
  for (int i = 0; i < 1000; ++i) window.push(i);
  EXPECT_EQ(window.size(), 3u);
  // 1000 pushes into 3 places leave 997, 998 and 999, so the dropped count equals the oldest value
  // kept. Index 0 is the oldest entry.
  EXPECT_EQ(window.dropped(), 997u);
  EXPECT_EQ(window.front(), 997);
  EXPECT_EQ(window[1], 998);
  EXPECT_EQ(window.back(), 999);
}

TEST(RecentEvents, ClearingForgetsTheDroppedCountAndANewCapacityTrimsTheOldest) {
  RecentEvents<int> window(2);
  for (int i = 0; i < 5; ++i) window.push(i);
  window.clear();
  EXPECT_TRUE(window.empty());
  EXPECT_EQ(window.dropped(), 0u);
  window.push(7);
  EXPECT_EQ(window.toVector(), std::vector<int>{7});

  RecentEvents<int> wide(10);
  for (int i = 0; i < 6; ++i) wide.push(i);
  // Shrinking drops from the old end: 0 to 3 go and join the dropped count, 4 and 5 stay, and the
  // new capacity governs the next push.
  wide.setCapacity(2);
  EXPECT_EQ(wide.toVector(), (std::vector<int>{4, 5}));
  EXPECT_EQ(wide.dropped(), 4u);
  wide.push(6);
  EXPECT_EQ(wide.toVector(), (std::vector<int>{5, 6}));
  wide.setCapacity(0);
  EXPECT_TRUE(wide.empty());
  // Counts pushes and not entries held: six before the first shrink and one after it make 7, even
  // at capacity 0.
  EXPECT_EQ(wide.recorded(), 7u);
}

}  // namespace
