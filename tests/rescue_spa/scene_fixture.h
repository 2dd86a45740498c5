#pragma once
// Boots the game and opens one scene of this folder at once, as the scene before
// it would; the test then plays it through the driver's touches.
#include <cmath>
#include <string>

#include "engine/core/action.h"
#include "game_driver.h"

namespace rstest {

inline constexpr const char* kClick = "sounds/click - button.mp3";
inline constexpr const char* kSparkle = "sounds/sparkle.mp3";
inline constexpr const char* kCutting = "sounds/scissor cutting sound.mp3";

template <class SceneClass>
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(d.boot()); }
  void open() {
    d.clearRecords();
    engine::runner().replaceScene(SceneClass::createScene());
    d.frames(1);
    ASSERT_EQ(d.runningSceneName(), SceneClass::kClassName);
  }
  SceneClass* scene() { return d.scene<SceneClass>(); }
  int sounds(const std::string& path) const { return apptest::count(d.sounds(), path); }
  // Trace events of one kind ("sound-loop", "sound-stop-all", ...).
  int events(const std::string& kind) const {
    int n = 0;
    for (const auto& e : d.trace()) n += e.kind == kind;
    return n;
  }
  // Where a node shows on screen (its anchor in design points).
  static engine::Vec2 onScreen(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
  }
  // Down on `from`, moves through the points, up at the last; a frame after each.
  void dragThrough(engine::Vec2 from, std::initializer_list<engine::Vec2> through) {
    d.down(from);
    engine::Vec2 last = from;
    for (engine::Vec2 p : through) d.move(last = p);
    d.up(last);
  }

  engine::Driver d = apptest::bootGame();
};

// Touches reach the game through the screen's pixels, so a point may come back a hair off.
inline bool near(engine::Vec2 a, engine::Vec2 b, float eps = 0.05f) {
  return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps;
}

}  // namespace rstest
