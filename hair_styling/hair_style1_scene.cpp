/*
 * Describes hairstyle 1 as one table and sets up its scene from it. Arrows and braids are looked
 * up by the enum values, so the order of the table's rows has to match the enums. Strokes draw the
 * right long braid, then the left, whose last stroke hands over to the trigger arrow for the two
 * lower braids.
 */
#include "hair_styling/hair_style1_scene.h"

#include "hair_styling/arrow_roads.h"

namespace velmora {
namespace {

using S = HairStyle1Scene;

constexpr const char* kBraidFamily = "hairstyle/1/braids/%d.png";
constexpr const char* kBraidBuiltAs = "hairstyle/1/braids/128.png";
constexpr int kBraidBase = 40;  // stroke n of a side shows picture 40 + n

// With no curve road the arrow list starts at long A, which makes the trigger index 3. A stage's
// triggerAt serves the next braid: {151, 328.87} is taken up when the right lower braid is done
// and starts the left one.
const HairStyleTable kTable{
    .newHair = {"hairstyle/1/1.png", {239, 523.94f}},
    .braids = {{kBraidBuiltAs, {113, 254.37f}},
               {kBraidBuiltAs, {358, 254.37f}},
               {kBraidBuiltAs, {148, 138.73f}},
               {kBraidBuiltAs, {323, 144.65f}}},
    .arrows = guideArrows(nullptr, shoulderRoad(), {{328, 333.94f}, 5, 0}),
    .firstArrow = S::kLongA,
    .triggerArrow = S::kTrigger,
    .arrowSets = {{
        .arrows = {S::kLongA, S::kLongB, S::kLongC},
        .right = {S::kRightLong, kBraidFamily, kBraidBase, rightLongSide(shoulderRoad())},
        .left = BraidSide{S::kLeftLong, kBraidFamily, kBraidBase,
                          leftLongSide(shoulderRoad(), handOverTo(S::kTrigger))},
    }},
    .stages = {{.braid = S::kRightLower,
                .family = kBraidFamily,
                .pictureOffset = kBraidBase,
                .tickCount = 88,
                .gate = BraidStage::Gate::LeftSide,
                .end = BraidStage::End::ShowTrigger,
                .triggerAt = {151, 328.87f}},
               {.braid = S::kLeftLower,
                .family = kBraidFamily,
                .pictureOffset = kBraidBase,
                .tickCount = 88,
                .gate = BraidStage::Gate::PreviousStage,
                .end = BraidStage::End::OpenDecoration}},
    .branchSlots = {{{149, 221.41f}}, {{113, 332.96f}}, {{359, 332.96f}}, {{320, 237.47f}}},
    .flowerSlots = {{{362, 121.69f}}, {{326, 57.47f}}, {{152, 54.08f}}, {{113, 108.17f}}},
    .hairPinSlots = {{{341, 622.82f}}, {{145, 620.28f}, 1, true}},
    .clippingRoom = 1000,
};

}  // namespace

const HairStyleTable& HairStyle1Scene::table() const { return kTable; }

// buildSalonAndGirl comes first because it sizes the lists that later steps fill.
// turnCombToFirstArrow needs both the comb and arrow A.
void HairStyle1Scene::build() {
  buildSalonAndGirl();
  addBraids(kLeftLong, kRightLower);
  addTools();
  addArrows({kLongA, kLongB, kLongC});
  addDecorationSlots();
  addTrays();
  addArrows({kTrigger});
  turnCombToFirstArrow();
  addNextButtonAndSparkle();
  createClippingList();
}

}  // namespace velmora
