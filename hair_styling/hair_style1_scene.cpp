#include "hair_styling/hair_style1_scene.h"

namespace velmora {
namespace {

using K = StrokeEvent::Kind;
using S = HairStyle1Scene;

constexpr const char* kBraidFamily = "hairstyle/1/braids/%d.png";
constexpr const char* kBraidBuiltAs = "hairstyle/1/braids/128.png";
constexpr int kBraidBase = 40;  // stroke n of a side shows picture 40 + n

// The long arrows A, B, C keep their rotations wherever they go.
ArrowSpots spots(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) { return {a, b, c}; }

// Re-placements come with the third arrow's 7th, 12th and 20th strokes of a side; the
// side ends with the first arrow's 30th.
std::vector<StrokeEvent> sideEvents(const ArrowSpots& at7, const ArrowSpots& at12,
                                    const ArrowSpots& at20, StrokeEvent end) {
  return {{K::Replace, 2, 7, at7}, {K::Replace, 2, 12, at12}, {K::Replace, 2, 20, at20}, end};
}

const HairStyleTable kTable{
    .newHair = {"hairstyle/1/1.png", {239, 523.94f}},
    .braids = {{kBraidBuiltAs, {113, 254.37f}},
               {kBraidBuiltAs, {358, 254.37f}},
               {kBraidBuiltAs, {148, 138.73f}},
               {kBraidBuiltAs, {323, 144.65f}}},
    .arrows = {{{344, 349.15f}, 5, 10},
               {{414, 345.77f}, 5, -15},
               {{332, 379.58f}, 5, 20},
               {{328, 333.94f}, 5, 0}},
    .firstArrow = S::kLongA,
    .triggerArrow = S::kTrigger,
    .arrowSets = {{
        .arrows = {S::kLongA, S::kLongB, S::kLongC},
        .right = {S::kRightLong, kBraidFamily, kBraidBase,
                  sideEvents(
                      spots({348, 285.77f}, {414, 289.15f}, {330, 300.14f}),
                      spots({351, 205.49f}, {409, 216.48f}, {329, 216.48f}),
                      spots({351, 143.80f}, {397, 157.32f}, {339, 159.86f}),
                      {K::SideSwitch, 0, 30, spots({99, 349.15f}, {169, 345.77f}, {87, 379.58f})})},
        .left =
            BraidSide{
                S::kLeftLong, kBraidFamily, kBraidBase,
                sideEvents(
                    spots({103, 285.77f}, {169, 289.15f}, {85, 300.14f}),
                    spots({106, 205.49f}, {164, 216.48f}, {84, 216.48f}),
                    spots({106, 143.80f}, {152, 157.32f}, {94, 159.86f}),
                    {.kind = K::HandOver, .arrow = 0, .count = 30, .handOverTo = S::kTrigger})},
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
    .loopBeforeClick = false,
    .combHome = {272, 92.25f},
    .itemTapsSparkle = false,
};

}  // namespace

const HairStyleTable& HairStyle1Scene::table() const { return kTable; }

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
