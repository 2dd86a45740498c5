#include "rescue_spa/trap_scene.h"

#include "engine/core/sprite.h"

namespace velmora {

void TrapScene::build() {
  auto* backdrop = engine::Sprite::create("trap/bg.png");
  backdrop->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  addChild(backdrop, 0);
}

}  // namespace velmora
