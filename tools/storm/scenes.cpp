/*
 * Lists the game catalog's scene classes by name and opens one of them, replacing the running
 * scene at once.
 */
#include "app/game_catalog.h"
#include "engine/core/scene_runner.h"
#include "engine/driver/driver.h"
#include "tools/storm/storm.h"

namespace storm {

std::vector<std::string> sceneClasses() {
  std::vector<std::string> names;
  for (const engine::SceneClass& s : velmora::gameCatalog().scenes) names.emplace_back(s.name);
  return names;
}

// An unknown name returns false before the driver is touched.
bool openScene(engine::Driver& driver, const std::string& sceneClass) {
  const engine::SceneClass* scene = velmora::gameCatalog().findScene(sceneClass);
  if (!scene) return false;
  driver.context().runner.replaceSceneNow(scene->createScene());
  return true;
}

}  // namespace storm
