#pragma once
// Boots the game and opens one scene at once, as the scene before it would; the
// test then plays it through the driver's touches.
#include <cmath>
#include <string>

#include "game_driver.h"

namespace apptest {

template <class SceneClass>
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(d.boot()); }
  // Opens a new scene of the class at once and runs its first frame.
  void open() {
    d.clearRecords();
    engine::runner().replaceScene(SceneClass::createScene());
    d.frames(1);
    ASSERT_EQ(d.runningSceneName(), SceneClass::kClassName);
  }
  SceneClass* scene() { return d.scene<SceneClass>(); }
  int sounds(const std::string& path) const { return count(d.sounds(), path); }
  // The first visible node showing the picture, or null.
  engine::Node* shown(const std::string& picture) const {
    for (engine::Node* n : d.findAll(picture))
      if (n->isVisibleInTree()) return n;
    return nullptr;
  }

  engine::Driver d = bootGame();
};

inline bool nearPoint(engine::Vec2 a, engine::Vec2 b, float eps) {
  return std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps;
}
// Touches reach the game at the screen's nearest whole pixel, so a point may
// come back up to half a pixel off (half a point on the 640 x 960 screen).
inline bool samePoint(engine::Vec2 a, engine::Vec2 b) { return nearPoint(a, b, 0.501f); }

inline constexpr const char* kClick = "sounds/click - button.mp3";
inline constexpr const char* kSparkle = "sounds/sparkle.mp3";
inline constexpr const char* kCutting = "sounds/scissor cutting sound.mp3";

}  // namespace apptest
