/*
 * Describes hairstyle 3 as one table and sets up its scene from it. The curve pass hands over to
 * long arrow A, the right long side switches to the left, and the left side's last stroke hands
 * over to the trigger arrow. From there four stages run in a chain, each started by a trigger
 * stroke and gated by the one before it, except the first, which asks for the left side. The last
 * stage opens the decorations.
 */
#include "hair_styling/hair_style3_scene.h"

#include "hair_styling/arrow_roads.h"

namespace velmora {
namespace {

using S = HairStyle3Scene;
using Gate = BraidStage::Gate;
using End = BraidStage::End;

constexpr const char* kCurveFamily = "hairstyle/3/curve/%d.png";
constexpr int kCurveBase = 3;  // stroke n of the pass shows picture 3 + n, from 4 to 49
constexpr const char* kLongBuiltAs = "hairstyle/3/long/128.png";
constexpr const char* kLongFamily = "hairstyle/3/long/%d.png";
// The 88 strokes of a side end on picture 128, but a lower stage of 88 ticks ends on 127, since
// its tick 0 draws nothing.
constexpr int kLongBase = 40;  // stroke n of a side, or tick t of a lower stage: 40 + n
constexpr int kLowerTicks = 88;
constexpr const char* kMidBuiltAs = "hairstyle/3/mid/73.png";
constexpr const char* kMidFamily = "hairstyle/3/mid/%d.png";
constexpr int kMidOffset = 32;  // tick t shows picture 32 + t, from 33 to 71
constexpr int kMidTicks = 40;
constexpr float kLowerScale = 0.8f;
constexpr float kTriggerTurnedTo = -80;  // for the two mid braids

// Each row lists P, Q and R in that order. The fourth row, taken after R's 13th stroke, stays in
// use until P's 16th ends the pass.
const CurveArrowRoad kCurveRoad{
    .start = {{{197, 757.04f}, {227, 691.13f}, {172, 776.76f}}},
    .moves = {{{{{255, 771.41f}, {268, 709.72f}, {199, 813.66f}}},
               {{{326, 732.54f}, {320, 692.82f}, {316, 805.21f}}},
               {{{361, 685.21f}, {340, 646.34f}, {368, 792.54f}}},
               {{{381, 648.03f}, {330, 628.59f}, {397, 669.15f}}}}},
};

// Every left spot is the matching right spot moved by (-239, -5): A starts at {339, 552.82} on the
// right and at {100, 547.82} on the left. A change to one side needs the same change on the other
// to keep them matched.
const LongArrowRoad kLongRoad{
    .start = {{{339, 552.82f}, {405, 513.94f}, {324, 540.14f}}},
    .rightMoves = {spots({338, 484.37f}, {397, 445.49f}, {326, 467.46f}),
                   spots({340, 404.08f}, {400, 359.30f}, {316, 374.51f}),
                   spots({344, 335.63f}, {386, 315.35f}, {328, 313.66f})},
    .leftStart = spots({100, 547.82f}, {166, 508.94f}, {85, 535.14f}),
    .leftMoves = {spots({99, 479.37f}, {158, 440.49f}, {87, 462.46f}),
                  spots({101, 399.08f}, {161, 354.30f}, {77, 369.51f}),
                  spots({105, 330.63f}, {147, 310.35f}, {89, 308.66f})},
};

// This place serves the right lower braid, the first to grow; the later places come from the
// stages' triggerAt.
constexpr GuideArrowPlace kTriggerStart{{322, 262.11f}, 5, 0};

// Rows of braids and arrows are found by enum value, so inserting one shifts the indices after it.
// A stage's triggerAt and triggerRotation prepare the arrow for the next stage's braid, not its
// own: the left lower stage already turns the trigger to -80 for the first mid braid. A stage
// without triggerRotation leaves the arrow as it stands, so the trigger keeps 0 for both lower
// braids.
const HairStyleTable kTable{
    .newHair = {"hairstyle/3/1.png", {233, 409.01f}},
    .braids = {{.picture = "hairstyle/3/curve/6.png", .position = {273, 735.21f}, .z = 6},
               {.picture = kMidBuiltAs, .position = {261, 661.69f}},
               {.picture = kMidBuiltAs, .position = {256, 599.16f}},
               {.picture = kLongBuiltAs, .position = {107, 415.77f}},
               {.picture = kLongBuiltAs, .position = {346, 420.85f}},
               {.picture = kLongBuiltAs, .position = {137, 202.96f}, .scale = kLowerScale},
               {.picture = kLongBuiltAs, .position = {316, 191.13f}, .scale = kLowerScale}},
    .arrows = guideArrows(&kCurveRoad, kLongRoad, kTriggerStart),
    .firstArrow = S::kCurveP,
    .triggerArrow = S::kTrigger,
    .arrowSets = {{.arrows = {S::kCurveP, S::kCurveQ, S::kCurveR},
                   .right = {S::kCurve, kCurveFamily, kCurveBase,
                             curvePass(kCurveRoad, handOverTo(S::kLongA))},
                   .left = std::nullopt},
                  {.arrows = {S::kLongA, S::kLongB, S::kLongC},
                   .right = {S::kRightLong, kLongFamily, kLongBase, rightLongSide(kLongRoad)},
                   .left = BraidSide{S::kLeftLong, kLongFamily, kLongBase,
                                     leftLongSide(kLongRoad, handOverTo(S::kTrigger))}}},
    .stages = {{.braid = S::kRightLower,
                .family = kLongFamily,
                .pictureOffset = kLongBase,
                .tickCount = kLowerTicks,
                .gate = Gate::LeftSide,
                .end = End::ShowTrigger,
                .triggerAt = {141, 268.87f}},
               {.braid = S::kLeftLower,
                .family = kLongFamily,
                .pictureOffset = kLongBase,
                .tickCount = kLowerTicks,
                .gate = Gate::PreviousStage,
                .end = End::ShowTrigger,
                .triggerAt = {255, 659.30f},
                .triggerRotation = kTriggerTurnedTo},
               {.braid = S::kMid1,
                .family = kMidFamily,
                .pictureOffset = kMidOffset,
                .tickCount = kMidTicks,
                .gate = Gate::PreviousStage,
                .end = End::ShowTrigger,
                .triggerAt = {241, 597.61f},
                .triggerRotation = kTriggerTurnedTo},
               {.braid = S::kMid2,
                .family = kMidFamily,
                .pictureOffset = kMidOffset,
                .tickCount = kMidTicks,
                .gate = Gate::PreviousStage,
                .end = End::OpenDecoration}},
    .branchSlots = {{{105, 495.21f}},
                    {{344, 500.28f}},
                    {{317, 251.83f}, kLowerScale},
                    {{139, 260.28f}, kLowerScale}},
    .flowerSlots = {{{353, 286.48f}}, {{318, 88.73f}}, {{138, 92.11f}}, {{107, 285.63f}}},
    .hairPinSlots = {{{296, 649.86f}, 1, true}, {{288, 588.17f}, 1, true}},
    .clippingRoom = 20,
    .loopBeforeClick = true,
};

}  // namespace

const HairStyleTable& HairStyle3Scene::table() const { return kTable; }

void HairStyle3Scene::build() {
  buildSalonAndGirl();
  // Both ends are included, so this one call makes all seven braids.
  addBraids(kCurve, kRightLower);
  createClippingList();
  addTools();
  addArrows({kCurveP, kCurveQ, kCurveR});
  addArrows({kLongA, kLongB, kLongC});
  addDecorationSlots();
  addTrays();
  addArrows({kTrigger});
  // Needs the comb and arrow P to exist. P is built at -130, so the comb starts at -110.
  turnCombToFirstArrow();
  addNextButtonAndSparkle();
}

}  // namespace velmora
