/*
 * Gathers the game's scenes and the players' choices into two fixed tables and hands both out as
 * one shared catalog. The scene table pairs each class name with the function that makes that
 * scene, so a caller holding only text can open it. The variable table pairs a name with the
 * address of a static member and its lowest and highest value, so what is read or written through
 * it is the very variable the scenes use.
 */
#include "app/game_catalog.h"

#include <array>

#include "app/loading_scene.h"
#include "app/main_scene.h"
#include "hair_styling/hair_selection_scene.h"
#include "hair_styling/hair_style1_scene.h"
#include "hair_styling/hair_style2_scene.h"
#include "hair_styling/hair_style3_scene.h"
#include "makeup_dressup/dress_up_scene.h"
#include "makeup_dressup/last_scene.h"
#include "makeup_dressup/make_up_scene.h"
#include "rescue_spa/spa_scene.h"
#include "rescue_spa/trap_scene.h"

namespace velmora {
namespace {

// T must have a kClassName and a static createScene(); the second comes from SceneFrame.
// sceneClass<MainScene>() gives {"MainScene", &MainScene::createScene}: no scene is made here,
// only the function's address is taken, and that is what lets the table be constexpr.
template <class T>
constexpr engine::SceneClass sceneClass() {
  return {T::kClassName, &T::createScene};
}

// In the order a player meets them.
constexpr std::array kScenes = {
    sceneClass<MainScene>(),       sceneClass<LoadingScene>(),       sceneClass<TrapScene>(),
    sceneClass<SpaScene>(),        sceneClass<HairSelectionScene>(), sceneClass<HairStyle1Scene>(),
    sceneClass<HairStyle2Scene>(), sceneClass<HairStyle3Scene>(),    sceneClass<MakeUpScene>(),
    sceneClass<DressUpScene>(),    sceneClass<LastScene>(),
};

// The ranges are what the scenes reading a choice have pictures for. The
// loading scene leads somewhere for 1 to 3 only.
const std::array<engine::ChoiceVariable, 16> kVariables = {{
    {"LoadingScene::sceneNum", &LoadingScene::sceneNum, 1, 3},
    {"HairSelectionScene::HairSelected", &HairSelectionScene::HairSelected, 1, 3},
    {"MakeUpScene::EyeShadeSelected", &MakeUpScene::EyeShadeSelected, 1, 12},
    {"MakeUpScene::EyeLashesSelected", &MakeUpScene::EyeLashesSelected, 1, 12},
    {"MakeUpScene::LipsSelected", &MakeUpScene::LipsSelected, 1, 10},
    {"MakeUpScene::TatooSelected", &MakeUpScene::TatooSelected, 1, 10},
    {"MakeUpScene::EaringSelected", &MakeUpScene::EaringSelected, 1, 12},
    {"MakeUpScene::FlowerSelected", &MakeUpScene::FlowerSelected, 1, 10},
    {"MakeUpScene::FeatherSelected", &MakeUpScene::FeatherSelected, 1, 13},
    {"MakeUpScene::GemStoneSelected", &MakeUpScene::GemStoneSelected, 1, 12},
    {"MakeUpScene::AnimalSelected", &MakeUpScene::AnimalSelected, 1, 11},
    {"DressUpScene::DressSelected", &DressUpScene::DressSelected, 1, 5},
    {"DressUpScene::necklessSelected", &DressUpScene::necklessSelected, 1, 5},
    {"DressUpScene::bracleteSelected", &DressUpScene::bracleteSelected, 1, 10},
    {"DressUpScene::shoesSelected", &DressUpScene::shoesSelected, 1, 5},
    {"DressUpScene::diamondsSelected", &DressUpScene::diamondsSelected, 1, 10},
}};

}  // namespace

// The catalog is built on the first call and the same object is returned from then on, so a caller
// may keep the reference.
const engine::GameCatalog& gameCatalog() {
  static const engine::GameCatalog catalog{kScenes, kVariables};
  return catalog;
}

}  // namespace velmora
