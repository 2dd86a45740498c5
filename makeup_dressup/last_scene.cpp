#include "makeup_dressup/last_scene.h"

#include "app/shared_effects.h"

namespace velmora {

void LastScene::build() { addScreenBackdrop(this, "main/bg.png", visibleSize); }

}  // namespace velmora
