#include "hair_styling/hair_style1_scene.h"

#include "app/shared_effects.h"

namespace velmora {

void HairStyle1Scene::build() { addScreenBackdrop(this, "spa/bg.png", visibleSize); }

}  // namespace velmora
