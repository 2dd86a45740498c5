#include "rescue_spa/trap_scene.h"

#include "app/shared_effects.h"

namespace velmora {

void TrapScene::build() { addScreenBackdrop(this, "trap/bg.png", visibleSize); }

}  // namespace velmora
