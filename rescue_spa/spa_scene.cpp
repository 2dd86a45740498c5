#include "rescue_spa/spa_scene.h"

#include "app/shared_effects.h"

namespace velmora {

void SpaScene::build() { addScreenBackdrop(this, "spa/bg.png", visibleSize); }

}  // namespace velmora
