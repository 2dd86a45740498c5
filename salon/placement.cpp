/*
 * Tests nodes against each other across parents and runs the drag of one piece. A bounding box
 * lies in its node's parent's space, so points are converted there before each test. In
 * PlacementDrag, pickUp() opens the drag and letGo() or place() ends it; no method clears the
 * placed flag, so a placed piece can't be picked up again.
 */
#include "salon/placement.h"

#include "app/sounds.h"

namespace velmora::salon {

using engine::Node;
using engine::Vec2;

Vec2 inParentSpace(const Node* node, Vec2 designPoint) {
  const Node* parent = node->getParent();
  return parent ? parent->convertToNodeSpace(designPoint) : designPoint;
}

namespace {
Vec2 worldPosition(const Node* node) {
  const Node* parent = node->getParent();
  return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
}  // namespace

bool coversTarget(const Node* piece, const Node* target) {
  if (!piece || !target) return false;
  Vec2 point = target->getPosition();
  if (target->getParent() != piece->getParent())
    point = inParentSpace(piece, worldPosition(target));
  return piece->getBoundingBox().containsPoint(point);
}

bool tipUnderTarget(const Node* tip, const Node* target) {
  if (!tip || !target) return false;
  return target->getBoundingBox().containsPoint(inParentSpace(target, worldPosition(tip)));
}

bool PlacementDrag::pickUp(Vec2 touch, bool eligible) {
  if (!piece_ || !eligible || placed_) return false;
  if (!piece_->getBoundingBox().containsPoint(inParentSpace(piece_, touch))) return false;
  playClick();
  held_ = true;
  return true;
}

bool PlacementDrag::follow(Vec2 touch, Node* dragLayer, int dragZ) {
  if (!piece_ || !dragging()) return false;
  // Re-parent before converting: inParentSpace() reads the current parent, so the old one would
  // give a position in the wrong space.
  if (dragLayer && piece_->getParent() != dragLayer) piece_->reparent(dragLayer, dragZ);
  piece_->setPosition(inParentSpace(piece_, touch));
  return true;
}

int PlacementDrag::coveredTarget(std::initializer_list<const Node*> targets) const {
  int index = 0;
  for (const Node* target : targets) {
    if (target && coversTarget(piece_, target)) return index;
    // Null entries count too, so {nullptr, rightEye} answers 1 and the index still fits the
    // caller's own table.
    ++index;
  }
  return -1;
}

void PlacementDrag::place(Vec2 where) {
  // This alone makes dragging() false, so later follow() and letGo() calls answer false and the
  // scene starts no glide home.
  placed_ = true;
  if (!piece_) return;
  // Caught again while gliding home from a short let-go, the piece would be pulled
  // off its place by the glide still under way.
  piece_->stopAllActions();
  piece_->setPosition(where);
}

bool PlacementDrag::letGo() {
  if (!dragging()) return false;
  held_ = false;
  return true;
}

void PlacementDrag::jumpHome() {
  if (piece_) piece_->setPosition(home_);
}

}  // namespace velmora::salon
