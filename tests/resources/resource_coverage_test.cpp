// Every picture, sound and particle description a scene asks for must exist,
// either in Resources/ or among the generated placeholders.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app_entry.h"
#include "app/loading_scene.h"
#include "app/main_scene.h"
#include "engine/driver/driver.h"
#include "hair_styling/hair_selection_scene.h"
#include "makeup_dressup/dress_up_scene.h"
#include "makeup_dressup/last_scene.h"
#include "makeup_dressup/make_up_scene.h"
#include "rescue_spa/trap_scene.h"

namespace {

struct SceneCase {
  const char* name;
  std::function<engine::Scene*()> factory;
};

const SceneCase kScenes[] = {
    {"MainScene", [] { return velmora::MainScene::createScene(); }},
    {"LoadingScene", [] { return velmora::LoadingScene::createScene(); }},
    {"TrapScene", [] { return velmora::TrapScene::createScene(); }},
    {"HairSelectionScene", [] { return velmora::HairSelectionScene::createScene(); }},
    {"MakeUpScene", [] { return velmora::MakeUpScene::createScene(); }},
    {"DressUpScene", [] { return velmora::DressUpScene::createScene(); }},
    {"LastScene", [] { return velmora::LastScene::createScene(); }},
};

TEST(ResourceCoverage, EverySceneFindsEverythingItAsksFor) {
  engine::Driver d([] { velmora_app_init(nullptr); });
  ASSERT_TRUE(d.boot());
  for (const auto& s : kScenes) {
    SCOPED_TRACE(s.name);
    d.context().runner.replaceScene(s.factory());
    d.run(4);  // long enough for timed effects that load more
    for (const auto& missing : d.context().resources.misses())
      ADD_FAILURE() << "missing: " << missing;
    d.context().resources.clearMisses();
  }
}

TEST(ResourceCoverage, LoadingPicturesExistForEveryRandomDraw) {
  // The loading scene picks its backdrop and bar at random: try many draws.
  engine::Driver d([] { velmora_app_init(nullptr); });
  ASSERT_TRUE(d.boot());
  for (int visit = 0; visit < 40; ++visit) {
    d.context().runner.replaceScene(velmora::LoadingScene::createScene());
    d.frames(1);
  }
  for (const auto& missing : d.context().resources.misses())
    ADD_FAILURE() << "missing: " << missing;
}

}  // namespace
