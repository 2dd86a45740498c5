#pragma once
// Placement drag and cover test: how a dragged piece reaches a target.
//
// Cover test: a piece "covers" a target when the piece's bounding box contains
// the target's position. Only positions count: targets are often hidden hit
// boxes, and a hidden node answers exactly as a visible one. Scenes make the
// test only while a touch moves; a touch's end never tests, so a piece merely
// let go over its target is not placed.
//
// Placement drag: pick up (touch on the piece, click sound), follow the finger
// on every move, test the targets right after following, stay put once placed;
// released unplaced, the scene sends the piece home its own way (at once, or
// with glideHome()).
//
//   salon::PlacementDrag cucumber{cucumberSprite, cucumberHome};
//   began: cucumber.pickUp(touch, cucumberSprite->isVisible());
//   moved: if (cucumber.follow(touch)) {
//            int eye = cucumber.coveredTarget({leftFree ? leftEye : nullptr,
//                                              rightFree ? rightEye : nullptr});
//            if (eye >= 0) { cucumber.place(eyePlace[eye]); ... }
//          }
//   ended: if (cucumber.letGo()) salon::glideHome(cucumberSprite, cucumberHome, 0.3f);
#include <initializer_list>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace velmora::salon {

// Where a design point (scene space) lies in the space of `node`'s parent.
engine::Vec2 inParentSpace(const engine::Node* node, engine::Vec2 designPoint);

// Piece over target: the piece's box contains the target's position, both taken
// in the piece's parent's space. When the two have different parents (a paint
// layer nested in the character) the target's position is carried over through
// world space; siblings are compared directly.
bool coversTarget(const engine::Node* piece, const engine::Node* target);

// Tip under target: the target's box (in its parent's space) contains the world
// position of `tip`, a point carried by a tool (a hidden tip box, a spray cap).
bool tipUnderTarget(const engine::Node* tip, const engine::Node* target);

// One dragged piece: its node, its home and its held and placed flags (both
// false at first). The node stays owned by the scene graph.
class PlacementDrag {
 public:
  PlacementDrag() = default;
  PlacementDrag(engine::Node* piece, engine::Vec2 home) : piece_(piece), home_(home) {}

  engine::Node* piece() const { return piece_; }
  engine::Vec2 home() const { return home_; }
  bool held() const { return held_; }
  bool placed() const { return placed_; }
  // Held and not yet placed: the finger moves it.
  bool dragging() const { return held_ && !placed_; }

  // Touch began: when `eligible` (the scene's rule), not placed, and the piece's
  // box contains the touch (taken into the piece's parent's space, so a piece
  // nested elsewhere is hit where it shows): click sound, held. True when picked.
  bool pickUp(engine::Vec2 touch, bool eligible);

  // Touch moved: while dragging, the piece's position becomes the touch. With a
  // `dragLayer` (a plain node such as the scene layer, not a container that puts
  // its children elsewhere), a piece that is not yet its child is first
  // re-parented onto it at `dragZ` (kept alive; later moves only set the
  // position). True when the piece followed.
  bool follow(engine::Vec2 touch, engine::Node* dragLayer = nullptr, int dragZ = 0);

  // The first of `targets`, in the given order, that the piece covers where it
  // now is; -1 for none. A null entry (a target already taken) is skipped. At
  // most one target takes the piece on a move: the scene places it on the one
  // returned and tests no further target.
  int coveredTarget(std::initializer_list<const engine::Node*> targets) const;

  // Placed for good: placed flag set, any move still running on the piece (a glide
  // home) stopped, and the piece at `where` (in its parent's space). The success
  // effect is the scene's.
  void place(engine::Vec2 where);
  // Placed where it is (for a piece that the scene hides or hands to a path).
  void place() { placed_ = true; }

  // Touch ended: a piece that was being dragged is no longer held; true then,
  // and the scene sends it home. A placed or idle piece answers false.
  bool letGo();
  // The home position at once.
  void jumpHome();

 private:
  engine::Node* piece_ = nullptr;
  engine::Vec2 home_;
  bool held_ = false;
  bool placed_ = false;
};

}  // namespace velmora::salon
