/*
 * Builds a guide arrow and decides when the comb has drawn a full stroke down it. The boxes and
 * dots are children of the arrow sprite, so they follow its moves and turns, and strokeTest works
 * in the arrow's own space. A caller has to run resetDots after a completed stroke, or the next
 * test would report another stroke at once.
 */
#include "hair_styling/guide_arrow.h"

#include "engine/core/log.h"
#include "salon/scenery.h"

namespace velmora {
namespace {

constexpr const char* kArrowPicture = "arrow.png";
constexpr const char* kDotPicture = "dot.png";
constexpr float kDotScale = 0.8f;
constexpr size_t kDotListRoom = 6;
constexpr std::array<engine::Vec2, 4> kDotPositions{
    engine::Vec2{17, 116.62f}, {18, 84.51f}, {19, 51.55f}, {20, 22.82f}};
constexpr engine::Size kBoxSize{40, 40};
constexpr engine::Vec2 kStartBoxPos{19, 120.28f};
constexpr engine::Vec2 kEndBoxPos{24, 23.10f};
constexpr int kFullStroke = 4;

}  // namespace

void buildGuideArrow(GuideArrow& arrow, engine::Node* layer, const GuideArrowPlace& place) {
  arrow.arrow = salon::addSprite(layer, kArrowPicture, place.position, place.z);
  arrow.arrow->setRotation(place.rotation);
  arrow.arrow->setVisible(false);
  arrow.dots.create(kDotListRoom);
  for (engine::Vec2 at : kDotPositions) {
    auto* dot = engine::Sprite::create(kDotPicture);
    arrow.arrow->addChild(dot, 0);
    dot->setScale(kDotScale);
    dot->setVisible(false);
    arrow.dots->add(dot);
    dot->setPosition(at);
  }
  arrow.startBox = salon::addHitBox(arrow.arrow, kBoxSize, kStartBoxPos);
  arrow.endBox = salon::addHitBox(arrow.arrow, kBoxSize, kEndBoxPos);
}

bool strokeTest(GuideArrow& arrow, engine::Vec2 hitPointWorld) {
  engine::Vec2 q = arrow.arrow->convertToNodeSpace(hitPointWorld);
  // Start is marked before end is tested, so a point inside both boxes sets both flags in one
  // call.
  if (arrow.startBox->getBoundingBox().containsPoint(q)) arrow.startReached = true;
  if (arrow.endBox->getBoundingBox().containsPoint(q) && arrow.startReached)
    arrow.endReached = true;
  for (engine::Sprite* dot : arrow.dots.items()) {
    // Only a hidden dot counts, so a point resting on one dot adds 1 in all, not 1 a move.
    if (dot->getBoundingBox().containsPoint(q) && arrow.startReached && !dot->isVisible()) {
      dot->setVisible(true);
      ++arrow.litDots;
      engine::debugLog("creating dots: %d", arrow.litDots);
    }
  }
  return arrow.startReached && arrow.endReached && arrow.litDots == kFullStroke;
}

void resetDots(GuideArrow& arrow) {
  for (engine::Sprite* dot : arrow.dots.items()) dot->setVisible(false);
  arrow.litDots = 0;
}

}  // namespace velmora
