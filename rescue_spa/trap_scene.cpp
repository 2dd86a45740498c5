#include "rescue_spa/trap_scene.h"

#include <utility>
#include <vector>

#include "app/shared_effects.h"
#include "app/sounds.h"
#include "engine/core/action.h"
#include "rescue_spa/spa_scene.h"
#include "salon/scenery.h"
#include "salon/tool_feedback.h"

namespace velmora {
namespace {

using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kNetBackPos{226, 505.61f};
constexpr int kNetBackZ = 6;
constexpr float kNetBackStartScale = 0.7f;
constexpr Vec2 kStoneRopePos{485, 494.37f};
constexpr int kStoneRopeZ = 6;
constexpr float kLevelStep = 50;  // each lifted stone: stone rope up, net back down
constexpr Vec2 kDropTargetPos{493, 441.13f};
constexpr engine::Size kDropTargetSize{100, 100};
constexpr int kDropTargetZ = 1;
constexpr Vec2 kHandHintOffset{20, 100};
constexpr int kHandHintZ = 10;
constexpr int kDraggedStoneZ = 3;
constexpr int kRehungStoneZ = -1;  // every stone let go hangs at -1, whatever it had at first
constexpr float kLiftSeconds = 1;

constexpr Vec2 kScissorsHome{408, 53.24f};
constexpr int kScissorsZ = 10;
constexpr float kScissorsRestRotation = -90;
constexpr float kScissorsGlideSeconds = 0.1f;
constexpr Vec2 kNetCutStart{474, 273.80f};
constexpr int kNextButtonZ = 20;
constexpr const char* kNetCutCallout = "callouts/3 net cut.mp3";

constexpr float kNetPieceJump = 50;
constexpr float kNetPieceSlide = 500;
constexpr float kNetPieceSlideSeconds = 1;

// Nodes whose only settings are a picture, a parent, a z-order and a place.
struct Placed {
  const char* picture;
  Vec2 position;
  int z;
};
constexpr Placed kBackground{"trap/bg.png", {320, 480}, 0};
constexpr Placed kGirl{"trap/ch/ch.png", {196, 370.14f}, 0};
constexpr Placed kClosedEyes{"trap/ch/close eyes.png", {92, 656.85f}, 3};
constexpr Placed kHand1{"trap/hand1.png", {164, 456.34f}, 0};
constexpr Placed kHand2{"trap/hand2.png", {23, 456.34f}, 0};
constexpr Placed kHandRope1{"trap/handrope.png", {102, 507.89f}, 0};
constexpr Placed kHandRope2{"trap/handrope2.png", {96, 510.42f}, 0};
constexpr Placed kHangingRope{"trap/rope.png", {230, 919.44f}, 0};
constexpr Placed kNetPiece1{"trap/net/1.png", {184, 583.10f}, 0};
constexpr Placed kNetPiece2{"trap/net/2.png", {184, 189.30f}, 0};

// Per stone: its home on the rope and set-up z-order, the net back's scale when it
// is lifted (0: unchanged), where it lands relative to the drop target and its z-order
// there. Stone 4 lands on exactly stone 3's spot, one level below it.
struct StoneRow {
  const char* picture;
  Vec2 home;
  int ropeZ;
  float netScaleAtLift;
  Vec2 landingOffset;
  int placedZ;
};
constexpr StoneRow kStones[TrapScene::kStoneCount] = {
    {"trap/stones/1.png", {7, 314.37f}, -1, 0, {0, 0}, 5},
    {"trap/stones/2.png", {0, 265.35f}, -2, 0, {-50, 0}, 4},
    {"trap/stones/3.png", {2, 199.44f}, -3, 0.8f, {-50, 50}, 3},
    {"trap/stones/4.png", {11, 139.44f}, -4, 0.9f, {-50, 50}, 2},
    {"trap/stones/5.png", {6, 63.38f}, -5, 1.0f, {-50, -50}, 1},
};

// The scissors' way round the net once they reach it: 24 s, clockwise all along.
struct CutStep {
  enum Kind { Move, Rotate } kind;
  float seconds;
  Vec2 to;         // Move
  float rotation;  // Rotate
};
constexpr CutStep kNetCutPath[] = {
    {CutStep::Move, 4, {42, 263.66f}, 0},     {CutStep::Rotate, 0.5f, {}, 20},
    {CutStep::Move, 0.5f, {30, 244.23f}, 0},  {CutStep::Move, 3, {194, 592.39f}, 0},
    {CutStep::Rotate, 0.5f, {}, 160},         {CutStep::Move, 0.5f, {247, 616.06f}, 0},
    {CutStep::Move, 3, {415, 283.10f}, 0},    {CutStep::Rotate, 0.5f, {}, 200},
    {CutStep::Move, 0.5f, {421, 244.23f}, 0}, {CutStep::Move, 3, {335, 36.34f}, 0},
    {CutStep::Rotate, 0.5f, {}, -90},         {CutStep::Move, 0.5f, {332, 3.38f}, 0},
    {CutStep::Move, 3, {85, -1.69f}, 0},      {CutStep::Rotate, 0.5f, {}, -20},
    {CutStep::Move, 0.5f, {118, -3.38f}, 0},  {CutStep::Move, 3, {48, 213.80f}, 0},
};

Sprite* add(engine::Node* parent, const Placed& p) {
  return salon::addSprite(parent, p.picture, p.position, p.z);
}

// Where the stone rope and the net back hang with `lifted` stones off the rope.
Vec2 stoneRopeAt(int lifted) { return {kStoneRopePos.x, kStoneRopePos.y + kLevelStep * lifted}; }
Vec2 netBackAt(int lifted) { return {kNetBackPos.x, kNetBackPos.y - kLevelStep * lifted}; }

}  // namespace

TrapScene::~TrapScene() { cuttingSound_.stopLeftovers(); }

void TrapScene::build() {
  background = add(this, kBackground);
  buildNet();
  buildStones();
  dropTarget = salon::addHitBox(this, kDropTargetSize, kDropTargetPos, kDropTargetZ);
  handHint =
      salon::addSprite(this, "hand.png", dropTarget->getPosition() + kHandHintOffset, kHandHintZ);
  handHint->setVisible(false);
  scissors = salon::addSprite(this, salon::kScissorsClosedPicture, kScissorsHome, kScissorsZ);
  scissors->setRotation(kScissorsRestRotation);
  scissors->setVisible(false);
  nextButton = salon::addNextButton(this, kNextButtonZ, false);
  sparkle = salon::addSparkleEmitter(this, visibleSize);
}

void TrapScene::buildNet() {
  netBack = salon::addSprite(this, "trap/net/back.png", kNetBackPos, kNetBackZ);
  girl = add(netBack, kGirl);
  runEyeBlink(add(girl, kClosedEyes));
  hand1 = add(girl, kHand1);
  hand1->setAnchorPoint({1, 0});
  hand2 = add(girl, kHand2);
  hand2->setAnchorPoint({0, 0});
  handRope1 = add(girl, kHandRope1);
  handRope2 = add(girl, kHandRope2);
  hangingRope = add(this, kHangingRope);
  netPiece1 = add(netBack, kNetPiece1);
  netPiece2 = add(netBack, kNetPiece2);
  netBack->setScale(kNetBackStartScale);
}

void TrapScene::buildStones() {
  stoneRope = salon::addSprite(this, "trap/stones/rope2.png", kStoneRopePos, kStoneRopeZ);
  for (int k = 0; k < kStoneCount; ++k) {
    const StoneRow& row = kStones[k];
    stones[k] = salon::addSprite(stoneRope, row.picture, row.home, row.ropeZ);
    stoneDrags[k] = salon::PlacementDrag{stones[k], row.home};
  }
}

void TrapScene::touchBegan(Vec2 location) {
  salon::tapNextButton(nextButton, location, [] { return SpaScene::createScene(); });
  for (int k = 0; k < kStoneCount; ++k) {
    // Strictly in order: only the lowest stone not yet on the pile can be taken.
    bool eligible = k == 0 || stoneDrags[k - 1].placed();
    stoneDrags[k].pickUp(location, eligible);
  }
  if (salon::touchesTool(scissors, location)) {
    playClick();
    scissorsPicked = true;
  }
}

void TrapScene::touchMoved(Vec2 location) {
  for (int k = 0; k < kStoneCount; ++k)
    if (stoneDrags[k].dragging()) moveStone(k, location);
  moveScissors(location);
}

void TrapScene::touchEnded(Vec2) {
  releaseScissors();
  for (int k = 0; k < kStoneCount; ++k)
    if (stoneDrags[k].letGo()) releaseStone(k);
}

void TrapScene::moveStone(int k, Vec2 location) {
  using namespace engine;
  salon::PlacementDrag& drag = stoneDrags[k];
  // The stone leaves the rope for the scene on its first move only; later moves just
  // place it, so the node is never detached while it is being dragged.
  drag.follow(location, this, kDraggedStoneZ);
  handHint->setVisible(true);
  if (!stoneLifted[k]) {
    stoneLifted[k] = true;
    stoneRope->runAction(moveTo(kLiftSeconds, stoneRopeAt(k + 1)));
    netBack->runAction(moveTo(kLiftSeconds, netBackAt(k + 1)));
    if (kStones[k].netScaleAtLift > 0)
      netBack->runAction(scaleTo(kLiftSeconds, kStones[k].netScaleAtLift));
  }
  if (drag.coveredTarget({dropTarget}) != 0) return;
  handHint->setVisible(false);
  drag.place(dropTarget->getPosition() + kStones[k].landingOffset);
  stones[k]->setLocalZOrder(kStones[k].placedZ);
  bool last = k == kStoneCount - 1;
  if (last) scissors->setVisible(true);
  salon::sparkleBurst(sparkle);
  if (last) playEffect(kNetCutCallout);
}

void TrapScene::releaseStone(int k) {
  stoneLifted[k] = false;
  handHint->setVisible(false);
  // Back on the rope; a stone that never left it (tapped without a move) keeps its
  // parent and only goes back to its home and the re-hung z-order.
  stones[k]->reparent(stoneRope, kRehungStoneZ);
  stones[k]->setPosition(kStones[k].home);
  stoneRope->stopAllActions();
  netBack->stopAllActions();
  stoneRope->setPosition(stoneRopeAt(k));
  netBack->setPosition(netBackAt(k));
}

void TrapScene::moveScissors(Vec2 location) {
  if (!scissorsPicked || cuttingStarted) return;
  scissors->setPosition(location);
  if (!salon::coversTarget(scissors, netBack)) return;
  // Caught again right after a short let-go, the scissors may still be gliding home;
  // that glide would drag them off the start of the path.
  scissors->stopAllActions();
  if (!snipStarted) {
    cuttingSound_.start();
    snipStarted = true;
    salon::runSnipAnimation(scissors);
  }
  startNetCut();
}

void TrapScene::startNetCut() {
  using namespace engine;
  cuttingStarted = true;
  scissors->setPosition(kNetCutStart);
  scissors->setRotation(kScissorsRestRotation);
  std::vector<Action*> steps;
  for (const CutStep& step : kNetCutPath)
    steps.push_back(step.kind == CutStep::Move ? moveTo(step.seconds, step.to)
                                               : rotateTo(step.seconds, step.rotation));
  steps.push_back(callFunc([this] { netCutFinished(); }));
  scissors->runAction(sequence(steps));
}

void TrapScene::releaseScissors() {
  if (!scissorsPicked || cuttingStarted) return;
  snipStarted = false;
  scissorsPicked = false;
  salon::putScissorsDown(scissors, kScissorsHome, kScissorsGlideSeconds, kScissorsRestRotation);
}

void TrapScene::netCutFinished() {
  using namespace engine;
  cuttingSound_.stopAllEffects();
  salon::sparkleBurst(sparkle);
  salon::putScissorsDown(scissors, kScissorsHome, kScissorsGlideSeconds, kScissorsRestRotation);
  handRope1->setVisible(false);
  handRope2->setVisible(false);
  const std::pair<Sprite*, float> pieces[] = {{netPiece1, kNetPieceJump},
                                              {netPiece2, -kNetPieceJump}};
  for (auto [piece, jump] : pieces) {
    Vec2 opened = piece->getPosition() + Vec2{0, jump};
    piece->setPosition(opened);
    piece->runAction(moveTo(kNetPieceSlideSeconds, opened - Vec2{kNetPieceSlide, 0}));
  }
  nextButton->setVisible(true);
}

}  // namespace velmora
