#include "hair_styling/hair_style2_scene.h"

#include "hair_styling/arrow_roads.h"

namespace velmora {
namespace {

using S = HairStyle2Scene;
using Gate = BraidStage::Gate;
using End = BraidStage::End;

constexpr const char* kMiniBuiltAs = "hairstyle/2/mid/89.png";
constexpr const char* kMiniFamily = "hairstyle/2/mid/%d.png";
constexpr int kMiniOffset = 49;  // tick t shows picture 49 + t, from 50 to 87
constexpr int kMiniTicks = 39;
constexpr const char* kCurveFamily = "hairstyle/2/curve/%d.png";
constexpr int kCurveBase = 3;  // stroke n of the pass shows picture 3 + n, from 4 to 49
constexpr const char* kLongBuiltAs = "hairstyle/2/long/128.png";
// The long braids are drawn with hairstyle 1's braid pictures; their own family's
// creation picture never shows, since each is shown only with its first frame.
constexpr const char* kLongFamily = "hairstyle/1/braids/%d.png";
constexpr int kLongBase = 40;  // stroke n of a side shows picture 40 + n, from 41 to 128

const CurveArrowRoad kCurveRoad{
    .start = {{{240, 693.10f}, {265, 622.11f}, {210, 713.38f}}},
    .moves = {{{{{269, 682.11f}, {274, 634.79f}, {224, 721.83f}}},
               {{{330, 651.69f}, {330, 614.51f}, {324, 720.99f}}},
               {{{355, 611.97f}, {326, 589.15f}, {353, 704.08f}}},
               {{{365, 590.00f}, {323, 583.24f}, {391, 600.99f}}}}},
};
constexpr GuideArrowPlace kTriggerStart{{361, 654.23f}, 5, 0};

// A mini-braid stage; the first needs no earlier stage, each later one the one before.
BraidStage miniStage(int braid, End end, engine::Vec2 triggerAt = {}) {
  return {.braid = braid,
          .family = kMiniFamily,
          .pictureOffset = kMiniOffset,
          .tickCount = kMiniTicks,
          .gate = braid == S::kMini1 ? Gate::None : Gate::PreviousStage,
          .end = end,
          .triggerAt = triggerAt,
          .arrow = end == End::ShowArrow ? int(S::kCurveP) : -1};
}

const HairStyleTable kTable{
    .newHair = {"hairstyle/2/1.png", {232, 447.04f}},
    // The curve braid, the mini braids from 6 on the left down to 1, the long braids.
    .braids =
        {{.picture = "hairstyle/2/curve/6.png", .position = {276, 657.61f}, .z = 6},
         {.picture = kMiniBuiltAs, .position = {127, 662.54f}, .rotation = -40},
         // Mini braid 5 leans like mini braid 6, not as the mirror of mini braid 2.
         {.picture = kMiniBuiltAs, .position = {164, 703.80f}, .rotation = -40},
         {.picture = kMiniBuiltAs, .position = {224, 726.62f}},
         {.picture = kMiniBuiltAs, .position = {265, 730.99f}, .flipped = true},
         {.picture = kMiniBuiltAs, .position = {322, 704.79f}, .rotation = 20, .flipped = true},
         {.picture = kMiniBuiltAs, .position = {357, 662.54f}, .rotation = 40, .flipped = true},
         {.picture = kLongBuiltAs, .position = {113, 254.37f}},
         {.picture = kLongBuiltAs, .position = {358, 254.37f}}},
    .arrows = guideArrows(&kCurveRoad, shoulderRoad(), kTriggerStart),
    .firstArrow = S::kTrigger,
    .triggerArrow = S::kTrigger,
    .arrowSets = {{.arrows = {S::kCurveP, S::kCurveQ, S::kCurveR},
                   // P's 16th stroke hands over to long arrow A without turning the comb, which
                   // keeps Q's rotation + 20 (25).
                   .right = {S::kCurve, kCurveFamily, kCurveBase,
                             curvePass(kCurveRoad, handOverTo(S::kLongA, false))},
                   .left = std::nullopt},
                  {.arrows = {S::kLongA, S::kLongB, S::kLongC},
                   .right = {S::kRightLong, kLongFamily, kLongBase, rightLongSide(shoulderRoad())},
                   // The left side's last stroke opens the decorations: no stage follows it.
                   .left = BraidSide{S::kLeftLong, kLongFamily, kLongBase,
                                     leftLongSide(shoulderRoad(), openDecoration())}}},
    // From mini braid 1 on the right of the screen to mini braid 6 on the left; each stage
    // shows the trigger arrow beside the next braid, the last one curve arrow P.
    .stages = {miniStage(S::kMini1, End::ShowTrigger, {332, 701.55f}),
               miniStage(S::kMini2, End::ShowTrigger, {277, 711.69f}),
               miniStage(S::kMini3, End::ShowTrigger, {210, 714.23f}),
               miniStage(S::kMini4, End::ShowTrigger, {162, 687.18f}),
               miniStage(S::kMini5, End::ShowTrigger, {123, 645.77f}),
               miniStage(S::kMini6, End::ShowArrow)},
    .branchSlots = {{{360, 332.11f}}, {{113, 332.96f}}},
    .flowerSlots = {{{362, 121.69f}}, {{115, 125.92f}}},
    .hairPinSlots = {{{319, 604.23f}, 1, true}},
    .clippingRoom = 100,
    .loopBeforeClick = true,
    // A released comb glides 14 points below the place it was built at.
    .combHome = {272, 78.25f},
    .itemTapsSparkle = true,
};

}  // namespace

const HairStyleTable& HairStyle2Scene::table() const { return kTable; }

void HairStyle2Scene::build() {
  buildSalonAndGirl();
  addBraids(kCurve, kCurve);
  createClippingList();
  addTools();
  addArrows({kCurveP, kCurveQ, kCurveR});
  addTrays();
  addBraids(kMini6, kRightLong);
  addArrows({kLongA, kLongB, kLongC});
  addArrows({kTrigger});
  turnCombToFirstArrow();
  addDecorationSlots();
  addNextButtonAndSparkle();
}

}  // namespace velmora
