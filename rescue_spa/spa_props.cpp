// The spa's marks, insects and foam: where each piece sits when the scene is built.
#include "engine/core/action.h"
#include "rescue_spa/spa_scene.h"
#include "salon/item_tray.h"
#include "salon/scenery.h"
#include "salon/tool_feedback.h"

namespace velmora {
namespace {

using engine::Sprite;
using engine::Vec2;

// The touch code compares tags with this one, and a piece gets kUsed once it has been dealt with,
// as the cover button does in openTrayCover.
constexpr int kReady = salon::kReadyTag;

// Only the leaves need a turn as well as a place. The other marks are plain Vec2 points and go
// through addMarks.
struct Mark {
  Vec2 position;
  float rotation;
};
// Order matters: entry n takes picture n + 1, so the first leaf uses 1.png and the tenth 10.png.
// Swapping two rows swaps their pictures, and an eleventh row would need an 11.png.
constexpr Mark kHairLeaves[] = {
    {{412, 126.48f}, 40}, {{410, 299.72f}, 0},   {{73, 432.39f}, 0}, {{407, 559.15f}, -10},
    {{236, 615.77f}, 0},  {{302, 706.20f}, -40}, {{73, 166.20f}, 0}, {{57, 287.04f}, 0},
    {{429, 418.03f}, 0},  {{130, 625.92f}, 40},
};
constexpr Vec2 kDirtSpots[] = {{306, 373.52f}, {172, 378.59f}, {236, 280.38f}, {234, 499.15f}};
constexpr Vec2 kPimples[] = {{116, 539.72f}, {236, 459.44f}, {311, 390.14f}, {320, 325.07f},
                             {156, 331.83f}, {204, 373.24f}, {235, 259.15f}};
// Points 0 and 4 lie less than one unit apart, at (195, 486.90) and (195, 487.61), yet they are
// two sprites and two list entries.
constexpr Vec2 kLeftBrowHairs[] = {{195, 486.90f}, {178, 497.04f}, {165, 497.04f},
                                   {149, 502.11f}, {195, 487.61f}, {134, 505.35f}};
constexpr Vec2 kRightBrowHairs[] = {{271, 490.14f}, {284, 494.44f}, {308, 501.20f}, {282, 489.30f}};
constexpr Vec2 kHairDust[] = {{74, 155.21f},  {70, 350.42f},  {173, 709.58f}, {338, 620.85f},
                              {400, 371.55f}, {413, 194.93f}, {70, 560},      {239, 577.75f}};

// The soap foam and the pimple bubbles share these: blob i of either sits at point i.
constexpr Vec2 kFaceFoamPoints[] = {
    {292, 341.13f}, {315, 359.72f}, {318, 315.77f}, {359, 402.82f}, {283, 493.24f}, {249, 485.63f},
    {313, 501.69f}, {344, 497.46f}, {376, 488.17f}, {338, 334.37f}, {352, 363.94f}, {296, 391.83f},
    {329, 392.68f}, {262, 395.21f}, {233, 453.52f}, {205, 398.59f}, {250, 359.72f}, {232, 383.38f},
    {274, 336.06f}, {229, 417.18f}, {300, 299.72f}, {274, 368.17f}, {287, 312.39f}, {221, 491.55f},
    {198, 501.69f}, {168, 510.14f}, {139, 511.83f}, {109, 545.63f}, {111, 517.75f}, {141, 530.42f},
    {218, 375.77f}, {170, 398.59f}, {137, 395.21f}, {106, 392.68f}, {115, 358.87f}, {130, 330.14f},
    {148, 314.08f}, {173, 296.34f}, {146, 361.41f}, {182, 364.79f}, {200, 344.51f}, {170, 335.21f},
    {196, 269.30f}, {221, 258.31f}, {246, 261.69f}, {274, 275.21f}, {236, 257.46f}, {101, 398.59f},
    {281, 281.13f}, {234, 346.20f},
};
constexpr Vec2 kHairFoamPoints[] = {
    {422, 80.56f},  {362, 77.18f},  {436, 139.72f}, {381, 123.66f}, {445, 188.73f}, {381, 165.07f},
    {410, 193.80f}, {439, 247.89f}, {383, 220},     {438, 304.51f}, {388, 271.55f}, {347, 272.39f},
    {337, 207.32f}, {304, 236.06f}, {381, 307.89f}, {400, 323.94f}, {443, 352.68f}, {407, 352.68f},
    {431, 390.70f}, {406, 408.45f}, {440, 448.17f}, {427, 468.45f}, {437, 508.17f}, {428, 561.41f},
    {388, 526.76f}, {398, 608.73f}, {369, 569.01f}, {379, 655.21f}, {325, 554.65f}, {334, 613.80f},
    {352, 696.62f}, {275, 552.96f}, {284, 610.42f}, {314, 658.59f}, {321, 728.73f}, {286, 743.10f},
    {276, 689.86f}, {226, 558.87f}, {231, 603.66f}, {248, 654.37f}, {235, 739.72f}, {216, 691.55f},
    {182, 730.42f}, {143, 708.45f}, {176, 664.51f}, {200, 626.48f}, {111, 672.96f}, {138, 620.56f},
    {174, 573.24f}, {86, 629.86f},  {109, 579.15f}, {56, 576.62f},  {46, 525.92f},  {30, 581.69f},
    {42, 482.82f},  {18, 520},      {42, 423.66f},  {26, 460},      {64, 367.04f},  {45, 373.80f},
    {133, 221.69f}, {155, 243.66f}, {41, 322.25f},  {82, 320.56f},  {115, 274.93f}, {39, 274.08f},
    {73, 256.34f},  {35, 212.39f},  {95, 209.01f},  {40, 166.76f},  {97, 165.92f},  {31, 115.21f},
    {89, 116.06f},  {81, 76.34f},   {477, 90.99f},  {492, 148.45f}, {485, 205.07f}, {484, 264.23f},
    {483, 329.30f}, {484, 386.76f}, {479, 443.38f}, {482, 500},     {467, 554.93f}, {451, 609.86f},
    {429, 654.65f}, {405, 705.35f}, {364, 744.23f}, {312, 756.06f}, {255, 761.13f}, {49, 636.90f},
    {77, 682.54f},  {117, 712.96f}, {192, 753.52f}, {151, 737.46f}, {36, 85.07f},   {29, 403.66f},
    {74, 517.75f},  {24, 365.63f},  {15, 252.39f},  {33, 312.39f},  {62, 447.61f},  {321, 531.27f},
    {248, 532.96f}, {189, 540.56f},
};

// Each insect flies to its far point and back forever, turning at either end.
struct InsectPath {
  Vec2 start;
  // Set once at build, then restored by the last turn of each round.
  float startRotation;
  Vec2 far;
  // Time for one way, used in both directions. A round takes twice this plus two turns: 5 + 1 + 5
  // + 1 = 12 seconds for the first insect and 32 for the last.
  float moveSeconds;
  float farRotation;
};
// A surplus row does not compile, but a missing one does: its moveSeconds would be 0 and that
// insect would jump instead of fly.
constexpr InsectPath kInsectPaths[SpaScene::kInsectCount] = {
    {{98, 664.23f}, 0, {313, 753.80f}, 5, 180},
    {{221, 562.82f}, -20, {394, 637.18f}, 10, 180},
    {{412, 564.51f}, 90, {408, 213.80f}, 10, -100},
    {{400, 601.69f}, -125, {169, 718.31f}, 15, 50},
};
constexpr float kInsectTurnSeconds = 1;
// Three pictures of 0.1 seconds each make a wing beat of 0.3 seconds.
constexpr float kFlapFrameSeconds = 0.1f;
constexpr const char* kInsectFrames[] = {"spa/hair spa/insects/1.png", "spa/hair spa/insects/2.png",
                                         "spa/hair spa/insects/3.png"};

// From back to front: dark circle and face dust at 3, hair dust at 4, leaves, dirt, pimples and
// brow hairs at 5, insects and foam at 6. Foam therefore covers the marks it is raised over, and
// the tools at 10 and 11 stay in front of it.
constexpr int kLeafZ = 5, kMarkZ = 5, kFaceMarkZ = 3, kInsectZ = 6, kDustZ = 4, kFoamZ = 6;

// Adds each mark at `z`, lists it, then places it; returns nothing the scene keeps.
template <class Placement, size_t N>
void addMarks(engine::Node* layer, SpaScene::List& list, const char* picture,
              const Placement (&places)[N], int z, int tag, bool flipped) {
  // N comes from the array, so a new point in a table is enough to add a mark. The caller creates
  // the list beforehand.
  for (const Placement& at : places) {
    auto* mark = Sprite::create(picture);
    layer->addChild(mark, z);
    // Lets both brows share one hair picture, mirrored for the left.
    if (flipped) mark->setFlippedX(true);
    // Tag 0 means that none is set. Dirt, pimples and hair dust go without, as rinse hides them by
    // walking their lists and looks at no tag.
    if (tag) mark->setTag(tag);
    list->add(mark);
    mark->setPosition(at);
  }
}

}  // namespace

// The number given to create is room, not a count: dirtSpots has room for 5 and holds 4,
// leftBrowHairs has room for 7 and holds 6. Code that needs the marks goes over items(), as rinse
// does.
void SpaScene::buildProps() {
  // Starts empty beside the full hairLeaves. The two plucked lists below pair with their brows in
  // the same way.
  pickedLeaves.create(10);
  hairLeaves.create(10);
  for (size_t n = 0; n < std::size(kHairLeaves); ++n) {
    auto* leaf = Sprite::create(salon::familyPicture("spa/hair spa/leaves/%d.png", int(n) + 1));
    addChild(leaf, kLeafZ);
    leaf->setTag(kReady);
    hairLeaves->add(leaf);
    leaf->setPosition(kHairLeaves[n].position);
    leaf->setRotation(kHairLeaves[n].rotation);
  }
  // A single sprite, faded by the second rinse, whereas faceDust below is hidden by the first.
  darkCircleMark = salon::addSprite(this, "spa/face spa 1/dark circles/dark circle.png",
                                    {232, 440.28f}, kFaceMarkZ);
  dirtSpots.create(5);
  addMarks(this, dirtSpots, "spa/face spa 1/dirt/dirt.png", kDirtSpots, kMarkZ, 0, false);
  faceDust = salon::addSprite(this, "spa/face spa 1/dust/dirt.png", {222, 445.35f}, kFaceMarkZ);
  pimples.create(7);
  addMarks(this, pimples, "spa/face spa 1/pimple/pimple.png", kPimples, kMarkZ, 0, false);
  leftBrowHairs.create(7);
  pluckedLeftBrowHairs.create(7);
  addMarks(this, leftBrowHairs, "spa/face spa 1/eyebrows/hair.png", kLeftBrowHairs, kMarkZ, kReady,
           true);
  rightBrowHairs.create(4);
  pluckedRightBrowHairs.create(4);
  addMarks(this, rightBrowHairs, "spa/face spa 1/eyebrows/hair.png", kRightBrowHairs, kMarkZ,
           kReady, false);
  buildInsects();
  hairDust.create(8);
  addMarks(this, hairDust, "spa/hair spa/shampoo/dust.png", kHairDust, kDustZ, 0, false);
}

// Gives each insect its own endless flight, then hangs one endless wing beat on insect 0. Flight
// and flap are separate actions, so a change of picture does not disturb the movement.
void SpaScene::buildInsects() {
  using namespace engine;
  // One flap on insect 1 changes all four pictures, so they flap in step.
  auto frame = [this](const char* picture) {
    // Only the pointer to the file name is captured, which works because kInsectFrames points at
    // string literals. The insects are looked up when the action runs, so it can be made here
    // before the loop below has filled the array.
    return callFunc([this, picture] {
      for (Sprite* insect : insects) insect->setTexture(picture);
    });
  };
  Action* insectFrame1 = frame(kInsectFrames[0]);
  Action* insectFrame2 = frame(kInsectFrames[1]);
  Action* insectFrame3 = frame(kInsectFrames[2]);
  for (int i = 0; i < kInsectCount; ++i) {
    const InsectPath& path = kInsectPaths[i];
    insects[i] = salon::addSprite(this, kInsectFrames[0], path.start, kInsectZ);
    insects[i]->setRotation(path.startRotation);
    // The sequence ends as it began, at start with startRotation, so the repeat shows no jump.
    insects[i]->runAction(repeatForever(sequence({
        moveTo(path.moveSeconds, path.far),
        rotateTo(kInsectTurnSeconds, path.farRotation),
        moveTo(path.moveSeconds, path.start),
        rotateTo(kInsectTurnSeconds, path.startRotation),
    })));
  }
  // Stopping all actions of insect 0 would also freeze the wings of the other three, though they
  // would fly on.
  insects[0]->runAction(
      repeatForever(sequence({insectFrame1, delay(kFlapFrameSeconds), insectFrame2,
                              delay(kFlapFrameSeconds), insectFrame3, delay(kFlapFrameSeconds)})));
  for (Sprite* insect : insects) insect->setTag(kReady);
}

// Puts one hidden blob on each of the first count points, so points must hold at least that many.
// The raised list stays empty here. It is the one shrinkAway walks in a rinse, so a blob that
// never got into it does not shrink.
void SpaScene::buildFoam(List& foam, List& raised, const char* picture, const Vec2* points,
                         int count, size_t room) {
  foam.create(room);
  raised.create(room);
  for (int i = 0; i < count; ++i) {
    auto* blob = Sprite::create(picture);
    addChild(blob, kFoamZ);
    blob->setVisible(false);
    blob->setTag(kReady);
    foam->add(blob);
    blob->setPosition(points[i]);
  }
}

void SpaScene::buildSoapFoam() {
  buildFoam(soapFoam, raisedSoapFoam, "spa/face spa 1/dust/soap.png", kFaceFoamPoints,
            int(std::size(kFaceFoamPoints)), 50);
}
// Same points as the soap foam but separate lists, so the first rinse shrinks the soap and leaves
// these for the fourth.
void SpaScene::buildPimpleBubbles() {
  buildFoam(pimpleBubbles, raisedBubbles, "spa/face spa 1/pimple/bubble.png", kFaceFoamPoints,
            int(std::size(kFaceFoamPoints)), 50);
}
void SpaScene::buildHairFoam() {
  // Made for 100, holding 104: the list grows.
  buildFoam(hairFoam, raisedHairFoam, "spa/hair spa/shampoo/hair.png", kHairFoamPoints,
            int(std::size(kHairFoamPoints)), 100);
}

}  // namespace velmora
