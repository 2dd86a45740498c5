#include "hair_styling/hair_style3_scene.h"

#include "app/shared_effects.h"

namespace velmora {

void HairStyle3Scene::build() { addScreenBackdrop(this, "spa/bg.png", visibleSize); }

}  // namespace velmora
