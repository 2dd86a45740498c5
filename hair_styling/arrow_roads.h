#pragma once
// The roads the guide arrows take down the braids, as the hairstyle tables
// give them. Every long braid is combed in 88 strokes (A 30, B 29, C 29): the
// long arrows move after C's 7th, 12th and 20th strokes of a side, and A's 30th
// ends the side. Every curve braid is combed in 46 strokes (P 16, Q 15, R 15):
// the curve arrows move and turn after R's 3rd, 7th, 10th and 13th strokes, and
// P's 16th ends the pass. A road names the spots; the counts are the same in
// every hairstyle.
#include <array>
#include <vector>

#include "hair_styling/hair_style_scene.h"

namespace velmora {

// Three spots, the arrows keeping their rotations.
ArrowSpots spots(engine::Vec2 first, engine::Vec2 second, engine::Vec2 third);

// The long arrows A, B, C (rotations 10, -15 and 20, never changed), on both sides.
struct LongArrowRoad {
  std::array<engine::Vec2, 3> start;     // set-up, on the right
  std::array<ArrowSpots, 3> rightMoves;  // after C's 7th, 12th and 20th strokes
  ArrowSpots leftStart;                  // the side switch, after A's 30th on the right
  std::array<ArrowSpots, 3> leftMoves;   // the same counts on the left
};

// The curve arrows P, Q, R (built at rotations -130, -80 and -150) over the crown.
struct CurveArrowRoad {
  std::array<engine::Vec2, 3> start;
  std::array<std::array<engine::Vec2, 3>, 4> moves;  // after R's 3rd, 7th, 10th, 13th
};

// The road of the long braids over the shoulders, which hairstyles 1 and 2 share.
const LongArrowRoad& shoulderRoad();

// A, B and C at the road's start, z5.
std::array<GuideArrowPlace, 3> longArrows(const LongArrowRoad& road);
// P, Q and R at the road's start, z7.
std::array<GuideArrowPlace, 3> curveArrows(const CurveArrowRoad& road);

// Every guide arrow of a scene, in the order the comb tests them: the curve arrows (when the
// scene has them), the long arrows, the trigger arrow.
std::vector<GuideArrowPlace> guideArrows(const CurveArrowRoad* curve, const LongArrowRoad& road,
                                         GuideArrowPlace trigger);

// How a pass ends, at its first arrow's last stroke: the arrow just shown gives way to
// arrow `to` (the comb turning to it, unless told not to), or to the decoration step.
StrokeEvent handOverTo(int to, bool turnComb = true);
StrokeEvent openDecoration();

// The right side's moves, ending in the side switch.
std::vector<StrokeEvent> rightLongSide(const LongArrowRoad& road);
// The left side's moves, ending with `end` at A's 30th stroke.
std::vector<StrokeEvent> leftLongSide(const LongArrowRoad& road, StrokeEvent end);
// The curve pass's moves, each turning the arrows to the same rotations in every
// hairstyle, ending with `end` at P's 16th stroke.
std::vector<StrokeEvent> curvePass(const CurveArrowRoad& road, StrokeEvent end);

}  // namespace velmora
