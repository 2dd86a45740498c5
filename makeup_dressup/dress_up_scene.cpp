#include "makeup_dressup/dress_up_scene.h"

#include "app/shared_effects.h"

namespace velmora {

int DressUpScene::DressSelected = 4;
int DressUpScene::necklessSelected = 1;
int DressUpScene::bracleteSelected = 1;
int DressUpScene::shoesSelected = 1;
int DressUpScene::diamondsSelected = 1;

void DressUpScene::build() { addScreenBackdrop(this, "spa/bg.png", visibleSize); }

}  // namespace velmora
