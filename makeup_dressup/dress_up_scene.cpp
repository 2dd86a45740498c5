#include "makeup_dressup/dress_up_scene.h"

#include "engine/core/sprite.h"

namespace velmora {

void DressUpScene::build() {
  auto* backdrop = engine::Sprite::create("spa/bg.png");
  backdrop->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  addChild(backdrop, 0);
}

}  // namespace velmora
