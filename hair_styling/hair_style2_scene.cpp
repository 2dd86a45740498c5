#include "hair_styling/hair_style2_scene.h"

#include "app/shared_effects.h"

namespace velmora {

void HairStyle2Scene::build() { addScreenBackdrop(this, "spa/bg.png", visibleSize); }

}  // namespace velmora
