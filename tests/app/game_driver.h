#pragma once
// Boots the real game headless through its start-up hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/app_entry.h"
#include "app/game_catalog.h"
#include "engine/driver/driver.h"

namespace apptest {

inline engine::Driver bootGame(engine::DriverOptions options = {}) {
  return engine::Driver([] { velmora_app_init(nullptr); }, options);
}

inline std::unique_ptr<engine::Driver> newGame(engine::DriverOptions options = {}) {
  return std::make_unique<engine::Driver>([] { velmora_app_init(nullptr); }, options);
}

// Replaces the running scene at once with a new one of that class, as the
// script's goto does. False for a name the game does not have.
inline bool openScene(engine::Driver& driver, std::string_view sceneClass) {
  const engine::SceneClass* scene = velmora::gameCatalog().findScene(sceneClass);
  if (!scene) return false;
  driver.context().runner.replaceSceneNow(scene->createScene());
  return true;
}

// Where a node shows on screen (its anchor in design points).
inline engine::Vec2 onScreen(const engine::Node* node) {
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

// Down on `from`, a move to each point, up at the last; a frame after each.
inline void dragThrough(engine::Driver& driver, engine::Vec2 from,
                        std::initializer_list<engine::Vec2> through) {
  driver.down(from);
  engine::Vec2 last = from;
  for (engine::Vec2 p : through) driver.move(last = p);
  driver.up(last);
}

inline int count(const std::vector<std::string>& v, const std::string& s) {
  return int(std::count(v.begin(), v.end(), s));
}

// The title's buttons, in design points.
inline constexpr engine::Vec2 kPlay{134.20f, 266.46f};
inline constexpr engine::Vec2 kRateUs{79.79f, 40.54f};
inline constexpr engine::Vec2 kMoreGames{520.48f, 40.54f};

}  // namespace apptest
