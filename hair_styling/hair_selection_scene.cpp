#include "hair_styling/hair_selection_scene.h"

#include "app/shared_effects.h"

namespace velmora {

int HairSelectionScene::HairSelected = 1;

void HairSelectionScene::build() { addScreenBackdrop(this, "selection/bg.png", visibleSize); }

}  // namespace velmora
