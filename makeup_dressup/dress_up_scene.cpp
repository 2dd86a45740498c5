#include "makeup_dressup/dress_up_scene.h"

#include "app/shared_effects.h"

namespace velmora {

void DressUpScene::build() { addScreenBackdrop(this, "spa/bg.png", visibleSize); }

}  // namespace velmora
