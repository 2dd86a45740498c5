/*
 * Creates the pictures, hit boxes and sparkle emitter that a salon screen is laid out with. Each
 * builder adds its node to the given parent and returns a pointer for the scene to use later,
 * while the visible pictures all go through addSprite(). Among nodes of equal z the order of calls
 * decides what draws on top.
 */
#include "salon/scenery.h"

namespace velmora::salon {
namespace {
constexpr engine::Vec2 kLeavesPos{504, 778.31f};
constexpr engine::Vec2 kGridTreePos{504, 474.93f};
constexpr const char* kSparklePlist = "spark3.plist";
}  // namespace

engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 position,
                          int z) {
  auto* sprite = engine::Sprite::create(picture);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

engine::Sprite* addSalonBackdrop(engine::Node* layer, engine::Size visibleSize) {
  // Created first because all three share z 0: the leaves and the grid tree then draw above it.
  auto* backdrop =
      addSprite(layer, "spa/bg.png", {visibleSize.width / 2, visibleSize.height / 2}, 0);
  addSprite(layer, "spa/leaves.png", kLeavesPos, 0);
  addSprite(layer, "spa/grid tree.png", kGridTreePos, 0);
  return backdrop;
}

engine::Sprite* addToolTable(engine::Node* layer, engine::Vec2 position, int z) {
  return addSprite(layer, "spa/table.png", position, z);
}

engine::Sprite* addIconFrame(engine::Node* layer, engine::Vec2 position, int z, bool visible) {
  auto* frame = addSprite(layer, "spa/grid.png", position, z);
  // Visibility is more than looks here: tapTrayIcons() skips an icon whose frame is hidden.
  frame->setVisible(visible);
  return frame;
}

engine::Sprite* addHitBox(engine::Node* parent, engine::Size size, engine::Vec2 position, int z) {
  // A size of 100 by 60 placed at (200, 300) covers x 150 to 250 and y 270 to 330.
  auto* box = engine::Sprite::createWithRect({0, 0, size.width, size.height});
  box->setPosition(position);
  parent->addChild(box, z);
  box->setVisible(false);
  return box;
}

engine::Emitter* addSparkleEmitter(engine::Node* layer, engine::Size visibleSize, int z) {
  auto* emitter = engine::Emitter::create(kSparklePlist);
  emitter->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  layer->addChild(emitter, z);
  emitter->stopSystem();
  return emitter;
}

engine::Sprite* addNextButton(engine::Node* layer, int z, bool visible, engine::Vec2 position) {
  auto* next = addSprite(layer, "next.png", position, z);
  next->setVisible(visible);
  return next;
}

}  // namespace velmora::salon
