#include "hair_styling/hair_selection_scene.h"

#include "engine/core/sprite.h"

namespace velmora {

int HairSelectionScene::HairSelected = 1;

void HairSelectionScene::build() {
  auto* backdrop = engine::Sprite::create("selection/bg.png");
  backdrop->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  addChild(backdrop, 0);
}

}  // namespace velmora
