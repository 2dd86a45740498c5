/*
 * Turns fixed tables of counts, depths and rotations, plus a road's coordinates, into arrow
 * placements and lists of stroke events. The place builders give the starting arrows; the side and
 * pass builders list one Replace event per move, in table order, and then a closing event chosen
 * by the caller or, on the right side, a switch to the left. Nothing here plays the events or
 * keeps progress between calls.
 */
#include "hair_styling/arrow_roads.h"

namespace velmora {
namespace {

using K = StrokeEvent::Kind;

constexpr std::array<float, 3> kLongRotations{10, -15, 20};
constexpr int kLongZ = 5;
// Entry i belongs to move i of a side, so the order here must match the order of the road's moves.
constexpr int kLongMoveAt[3] = {7, 12, 20};  // C's strokes
constexpr int kLongSideEnd = 30;             // A's

constexpr std::array<float, 3> kCurveRotations{-130, -80, -150};
constexpr int kCurveZ = 7;
constexpr int kCurveMoveAt[4] = {3, 7, 10, 13};  // R's strokes
// Where the curve arrows turn at each move: P, Q, R.
constexpr std::array<std::array<float, 3>, 4> kCurveTurns{{
    {-110, -70, -155},
    {-75, -50, -125},
    {-50, -20, -125},
    {-40, 5, -65},
}};
constexpr int kCurvePassEnd = 16;  // P's

constexpr int kFirst = 0, kThird = 2;  // positions in a set

std::array<GuideArrowPlace, 3> places(const std::array<engine::Vec2, 3>& at, int z,
                                      const std::array<float, 3>& rotations) {
  return {{{at[0], z, rotations[0]}, {at[1], z, rotations[1]}, {at[2], z, rotations[2]}}};
}

// `end` is a copy whose arrow and count are overwritten here, so callers only choose its kind and
// payload. A side yields Replace at 7, 12 and 20 on the third arrow, then `end` at 30 on the
// first.
std::vector<StrokeEvent> longSide(const std::array<ArrowSpots, 3>& moves, StrokeEvent end) {
  std::vector<StrokeEvent> events;
  for (size_t i = 0; i < moves.size(); ++i)
    events.push_back({K::Replace, kThird, kLongMoveAt[i], moves[i]});
  end.arrow = kFirst;
  end.count = kLongSideEnd;
  events.push_back(end);
  return events;
}

}  // namespace

ArrowSpots spots(engine::Vec2 first, engine::Vec2 second, engine::Vec2 third) {
  return {first, second, third};
}

// Built once and shared by reference. The left side is the right one moved 245 to the left at
// equal heights, e.g. x 344 becomes 99, so a change to one side needs the same change in the
// other.
const LongArrowRoad& shoulderRoad() {
  static const LongArrowRoad road{
      .start = {{{344, 349.15f}, {414, 345.77f}, {332, 379.58f}}},
      .rightMoves = {spots({348, 285.77f}, {414, 289.15f}, {330, 300.14f}),
                     spots({351, 205.49f}, {409, 216.48f}, {329, 216.48f}),
                     spots({351, 143.80f}, {397, 157.32f}, {339, 159.86f})},
      .leftStart = spots({99, 349.15f}, {169, 345.77f}, {87, 379.58f}),
      .leftMoves = {spots({103, 285.77f}, {169, 289.15f}, {85, 300.14f}),
                    spots({106, 205.49f}, {164, 216.48f}, {84, 216.48f}),
                    spots({106, 143.80f}, {152, 157.32f}, {94, 159.86f})},
  };
  return road;
}

std::array<GuideArrowPlace, 3> longArrows(const LongArrowRoad& road) {
  return places(road.start, kLongZ, kLongRotations);
}

std::array<GuideArrowPlace, 3> curveArrows(const CurveArrowRoad& road) {
  return places(road.start, kCurveZ, kCurveRotations);
}

StrokeEvent handOverTo(int to, bool turnComb) { return {K::HandOver, kFirst, 0, {}, to, turnComb}; }

StrokeEvent openDecoration() { return {K::OpenDecoration, kFirst, 0, {}}; }

// Order matters to code that indexes the result: the trigger is last, at 6 with a curve and at 3
// when `curve` is null.
std::vector<GuideArrowPlace> guideArrows(const CurveArrowRoad* curve, const LongArrowRoad& road,
                                         GuideArrowPlace trigger) {
  std::vector<GuideArrowPlace> all;
  if (curve)
    for (const GuideArrowPlace& p : curveArrows(*curve)) all.push_back(p);
  for (const GuideArrowPlace& p : longArrows(road)) all.push_back(p);
  all.push_back(trigger);
  return all;
}

std::vector<StrokeEvent> rightLongSide(const LongArrowRoad& road) {
  return longSide(road.rightMoves, {K::SideSwitch, kFirst, 0, road.leftStart});
}

std::vector<StrokeEvent> leftLongSide(const LongArrowRoad& road, StrokeEvent end) {
  return longSide(road.leftMoves, end);
}

std::vector<StrokeEvent> curvePass(const CurveArrowRoad& road, StrokeEvent end) {
  std::vector<StrokeEvent> events;
  // The count and turn tables hold four entries, so a road may not have more moves than that.
  for (size_t i = 0; i < road.moves.size(); ++i) {
    ArrowSpots turned;
    // Positions come from the road but angles from the shared table: move 0, at count 3, turns the
    // arrows to -110, -70 and -155.
    for (size_t m = 0; m < 3; ++m) turned[m] = {road.moves[i][m], kCurveTurns[i][m]};
    events.push_back({K::Replace, kThird, kCurveMoveAt[i], turned});
  }
  end.arrow = kFirst;
  end.count = kCurvePassEnd;
  events.push_back(end);
  return events;
}

}  // namespace velmora
