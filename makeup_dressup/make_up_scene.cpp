#include "makeup_dressup/make_up_scene.h"

#include "app/shared_effects.h"

namespace velmora {

int MakeUpScene::EyeShadeSelected = 1;
int MakeUpScene::EyeLashesSelected = 1;
int MakeUpScene::LipsSelected = 1;
int MakeUpScene::TatooSelected = 1;
int MakeUpScene::EaringSelected = 1;
int MakeUpScene::FlowerSelected = 1;
int MakeUpScene::FeatherSelected = 1;
int MakeUpScene::GemStoneSelected = 1;
int MakeUpScene::AnimalSelected = 1;

void MakeUpScene::build() { addScreenBackdrop(this, "spa/bg.png", visibleSize); }

}  // namespace velmora
