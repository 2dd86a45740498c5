/*
 * Runs a hairstyle from haircut to decorations, with table() supplying what differs between
 * scenes. The scissors fade the old hair out and the new hair in, the comb then draws strokes
 * along visible guide arrows, and the trays last fill the decoration slots. A stroke goes from
 * combMoved to braidStroke, which draws a picture and runs the table's events, or to
 * triggerStroke, which starts update to grow a braid frame by frame. Arrow visibility steers the
 * order, since hidden arrows are not tested. Progress lives in leftSide, strokeCount, braidTick
 * and stageDone.
 */
#include "hair_styling/hair_style_scene.h"

#include "app/sounds.h"
#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "makeup_dressup/make_up_scene.h"
#include "salon/scenery.h"
#include "salon/tool_feedback.h"

namespace velmora {
namespace {

using engine::Sprite;
using engine::Vec2;

// Icons and frames at the right edge.
constexpr Vec2 kToolFramePos{570, 439.44f};
constexpr Vec2 kHairPinFramePos{570, 579.72f};
constexpr Vec2 kBunchFramePos{570, 404.79f};
constexpr Vec2 kFlowerFramePos{570, 233.24f};
constexpr Vec2 kToolIconPos{570, 439.44f};
constexpr Vec2 kHairPinIconPos{580, 579.72f};
constexpr Vec2 kBunchIconPos{573, 414.08f};
constexpr Vec2 kFlowerIconPos{567, 238.31f};
constexpr int kIconZ = 1;

// The girl, the same in the three scenes.
const salon::CharacterLayout& hairstyleGirl() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const salon::CharacterLayout girl{
      .body = {"hairstyle/ch/body.png", {230, 177.46f}},
      .face = {"hairstyle/ch/face.png", {246, 592.39f}},
      .faceParts = {
          {.picture = "hairstyle/ch/lips.png", .position = {131, 47.32f}, .z = 1},
          {.picture = "hairstyle/ch/eyeball.png", .position = {131, 139.44f}, .z = -1},
          {.picture = "hairstyle/ch/lense.png", .position = {131, 139.44f}, .z = -1},
          {.picture = "spa/ch/eyelash.png",
           .position = {130, 142.82f},
           .z = 1,
           .scaleX = 0.65f,
           .scaleY = 0.65f},
          {.picture = "spa/ch/closeEyes.png",
           .position = {133, 134.37f},
           .z = 2,
           .scaleX = 0.65f,
           .scaleY = 0.6f,
           .blinks = true},
      }};
  return girl;
}

constexpr const char* kOldHair = "spa/ch/hairs.png";
constexpr Vec2 kOldHairPos{223, 441.97f};
constexpr int kOldHairZ = 3;
constexpr float kOldHairScale = 0.7f;
constexpr int kNewHairZ = 5;

// Tools.
constexpr Vec2 kScissorsHome{267, 38.87f};
constexpr float kScissorsResting = -90;
constexpr int kToolZ = 10;
constexpr const char* kCombPicture = "hairstyle/comb.png";
constexpr Vec2 kCombBuiltAt{272, 92.25f};
constexpr engine::Size kCombHitSize{60, 100};
constexpr Vec2 kCombHitPos{159, 143.94f};
constexpr float kCombHitRotation = 45;
// Takes effect with the comb's flip at the side switch; left-side strokes are tested from this
// point.
constexpr Vec2 kCombHitPosLeft{79, 138.87f};
constexpr float kCombHitRotationLeft = -50;
constexpr float kCombTurn = 20;  // the comb leans this much off the arrow it follows
constexpr float kReleaseSeconds = 0.3f;
constexpr float kToolIconPopSeconds = 0.3f;

// The cut.
constexpr const char* kClippingPicture = "7.png";
constexpr float kClippingFallSeconds = 2;
constexpr int kOldHairFloor = 4;      // lowered while above this
constexpr int kNewHairCeiling = 250;  // raised while at most this
constexpr int kCutDoneOpacity = 5;

constexpr const char* kStrokeSound = "hairbrush.mp3";

// Decorations.
constexpr const char* kHairPinFamily = "hairstyle/decoration/hair pins/%d.png";
constexpr const char* kBunchFamily = "hairstyle/decoration/bunch/%d.png";
constexpr const char* kBranchFamily = "hairstyle/decoration/flower branch/%d.png";
constexpr const char* kFlowerFamily = "hairstyle/decoration/flowers/%d.png";
constexpr int kHairPinSlotZ = 7;
constexpr int kBranchSlotZ = 5;
constexpr int kFlowerSlotZ = 5;
constexpr const char* kTrayBoardPicture = "hairstyle/decoration/grid.png";
constexpr Vec2 kTrayBoardPos{320, 38.03f};
constexpr int kTrayBoardZ = 10;
constexpr int kNextButtonZ = 20;

// The three trays differ only in these arguments. The first item scales with the screen: a visible
// size of 640 by 960 would put it at x 64 and y 129.6.
salon::ItemTraySpec hairstyleTray(const char* family, int count, float extraWidth, Vec2 at,
                                  float gap, engine::Size visible) {
  return {.family = family,
          .itemCount = count,
          .innerExtra = {extraWidth, 0},
          .panelWidth = 550,
          .panelHeightOverBoard = 100,
          .position = at,
          .firstItem = {0.1f * visible.width, 0.01f * visible.height + 120},
          .gap = gap};
}

}  // namespace

// --- set-up ---

void HairStyleScene::buildSalonAndGirl() {
  // Has to run before the other set-up steps, because its last lines size the lists they index
  // into. The comb icon sits in the scissors icon's place at scale 0 until the cut is finished,
  // and the tray icons wait at scale 0 for the decoration step.
  backdrop = salon::addSalonBackdrop(this, visibleSize);
  toolFrame = salon::addIconFrame(this, kToolFramePos, 0, true);
  hairPinFrame = salon::addIconFrame(this, kHairPinFramePos, 0, false);
  bunchFrame = salon::addIconFrame(this, kBunchFramePos, 0, false);
  flowerFrame = salon::addIconFrame(this, kFlowerFramePos, 0, false);

  combIcon = salon::addSprite(this, "hairstyle/decoration/grid/comb.png", kToolIconPos, kIconZ);
  combIcon->setScale(0);
  combIcon->setTag(salon::kReadyTag);
  hairPinTrayIcon =
      salon::addSprite(this, "hairstyle/decoration/grid/1.png", kHairPinIconPos, kIconZ);
  bunchTrayIcon = salon::addSprite(this, "hairstyle/decoration/grid/3.png", kBunchIconPos, kIconZ);
  flowerTrayIcon =
      salon::addSprite(this, "hairstyle/decoration/grid/flower.png", kFlowerIconPos, kIconZ);
  for (Sprite* icon : {hairPinTrayIcon, bunchTrayIcon, flowerTrayIcon}) icon->setScale(0);
  scissorIcon =
      salon::addSprite(this, "hairstyle/decoration/grid/scissor.png", kToolIconPos, kIconZ);
  scissorIcon->setTag(salon::kReadyTag);

  character = salon::addCharacter(this, hairstyleGirl());
  oldHair = salon::addSprite(this, kOldHair, kOldHairPos, kOldHairZ);
  oldHair->setScale(kOldHairScale);
  newHair = salon::addSprite(this, table().newHair.picture, table().newHair.position, kNewHairZ);
  newHair->setOpacity(0);
  toolTable = salon::addToolTable(this);
  braids.assign(table().braids.size(), nullptr);
  // Constructed by count, so each GuideArrow is made in place without a copy. Its null sprite
  // pointer marks an arrow that addArrows has not built yet.
  arrows = std::vector<GuideArrow>(table().arrows.size());
  stageDone.assign(table().stages.size(), false);
}

// Makes the braids from `first` to `last`, both included, and stores each at its table index. A
// scene may therefore call this in several parts and in any order, as long as the ranges together
// cover the braids it uses.
void HairStyleScene::addBraids(int first, int last) {
  const auto& specs = table().braids;
  for (int i = first; i <= last; ++i) {
    const BraidSprite& b = specs[size_t(i)];
    Sprite* braid = salon::addSprite(this, b.picture, b.position, b.z);
    if (b.flipped) braid->setFlippedX(true);
    if (b.rotation != 0) braid->setRotation(b.rotation);
    if (b.scale != 1) braid->setScale(b.scale);
    braids[size_t(i)] = braid;
  }
  // A braid stays hidden until its first stroke or first drawn tick gives it a picture to show.
  for (int i = first; i <= last; ++i) braids[size_t(i)]->setVisible(false);
}

void HairStyleScene::createClippingList() { clippings.create(table().clippingRoom); }

void HairStyleScene::addTools() {
  scissors = salon::addSprite(this, salon::kScissorsClosedPicture, kScissorsHome, kToolZ);
  scissors->setRotation(kScissorsResting);
  scissors->setVisible(false);
  comb = salon::addSprite(this, kCombPicture, kCombBuiltAt, kToolZ);
  comb->setVisible(false);
  // As a child of the comb, the hit point follows its moves and turns; combMoved converts its
  // position to world space for the stroke test.
  combHitPoint = salon::addHitBox(comb, kCombHitSize, kCombHitPos);
  combHitPoint->setRotation(kCombHitRotation);
}

void HairStyleScene::addArrows(std::initializer_list<int> which) {
  for (int i : which) buildGuideArrow(arrows[size_t(i)], this, table().arrows[size_t(i)]);
}

// Every slot is created with picture 1 of its family and hidden. chooseDecoration later swaps the
// picture and shows the slot, while the place, flip and scale set here remain.
void HairStyleScene::addDecorationSlots() {
  auto add = [this](const std::vector<DecorationSlot>& specs, const char* family, int z,
                    std::vector<Sprite*>& slots) {
    for (const DecorationSlot& s : specs) {
      Sprite* slot = salon::addSprite(this, salon::familyPicture(family, 1), s.position, z);
      if (s.flipped) slot->setFlippedX(true);
      if (s.scale != 1) slot->setScale(s.scale);
      slots.push_back(slot);
    }
  };
  add(table().branchSlots, kBranchFamily, kBranchSlotZ, branchSlots);
  add(table().flowerSlots, kFlowerFamily, kFlowerSlotZ, flowerSlots);
  add(table().hairPinSlots, kHairPinFamily, kHairPinSlotZ, hairPinSlots);
  for (auto* slots : {&branchSlots, &flowerSlots, &hairPinSlots})
    for (Sprite* slot : *slots) slot->setVisible(false);
}

void HairStyleScene::addTrays() {
  trayBoard = salon::addSprite(this, kTrayBoardPicture, kTrayBoardPos, kTrayBoardZ);
  trayBoard->setVisible(false);
  salon::buildItemTray(hairPinTray, trayBoard,
                       hairstyleTray(kHairPinFamily, 12, 1300, {42.06f, -99.15f}, 50, visibleSize));
  salon::buildItemTray(bunchTray, trayBoard,
                       hairstyleTray(kBunchFamily, 11, 840, {40.06f, -85.28f}, 50, visibleSize));
  salon::buildItemTray(flowerTray, trayBoard,
                       hairstyleTray(kFlowerFamily, 5, 170, {40.06f, -100.28f}, 100, visibleSize));
}

// Reads the first arrow's sprite, so that arrow and the comb must already be built.
void HairStyleScene::turnCombToFirstArrow() {
  comb->setRotation(arrows[size_t(table().firstArrow)].arrow->getRotation() + kCombTurn);
}

void HairStyleScene::addNextButtonAndSparkle() {
  nextButton = salon::addNextButton(this, kNextButtonZ, true);
  sparkle = salon::addSparkleEmitter(this, visibleSize);
}

std::array<salon::TrayIcon, 3> HairStyleScene::trayIcons() {
  return {{{hairPinTrayIcon, hairPinFrame, &hairPinTray},
           {bunchTrayIcon, bunchFrame, &bunchTray},
           {flowerTrayIcon, flowerFrame, &flowerTray}}};
}

// --- touches ---

void HairStyleScene::touchBegan(Vec2 location) {
  salon::tapNextButton(nextButton, location, [] { return MakeUpScene::createScene(); });
  salon::tapToolIcon(scissorIcon, location, scissors);
  if (salon::touchesTool(scissors, location)) pickUpScissors();
  // The first arrow appears only with the comb. Until then all arrows are hidden and combMoved
  // finds nothing to test.
  if (salon::tapToolIcon(combIcon, location, comb))
    arrows[size_t(table().firstArrow)].arrow->setVisible(true);
  if (salon::touchesTool(comb, location)) {
    playClick();
    combHeld = true;
  }
  // These tests are not exclusive: one touch runs through all of them, from the next button to the
  // trays.
  salon::tapTrayIcons(trayIcons(), trayBoard, location);
  salon::hitItems(hairPinTray, location,
                  [this](int n) { chooseDecoration(kHairPinFamily, hairPinSlots, n); });
  // Items of the bunch tray dress the branch slots: item n is shown as picture n of the branch
  // family. The two families therefore have to agree on numbers 1 to 11.
  salon::hitItems(bunchTray, location,
                  [this](int n) { chooseDecoration(kBranchFamily, branchSlots, n); });
  salon::hitItems(flowerTray, location,
                  [this](int n) { chooseDecoration(kFlowerFamily, flowerSlots, n); });
}

void HairStyleScene::touchMoved(Vec2 location) {
  if (combHeld) combMoved(location);
  if (scissorsHeld && !cutDone) cut(location);
  // The cut-done test runs on every move, held or not.
  if (oldHair->getOpacity() <= kCutDoneOpacity && !cutDone) {
    // Set before the scissors go home, so later moves neither cut nor start the return again.
    // scissorsHeld stays true after this, which is why tests on it also ask for !cutDone.
    cutDone = true;
    salon::returnHomeDone(scissors, salon::kScissorsClosedPicture, kScissorsHome, kScissorsResting,
                          [this] { cutFinished(); });
  }
}

void HairStyleScene::touchEnded(Vec2) {
  // Covers letting go in the middle of a cut. The hair keeps the opacity it has reached, and
  // clearing snipStarted makes the next cut start the snip animation again.
  if (scissorsHeld && !cutDone) {
    cuttingSound.stopAllEffects();
    snipStarted = false;
    scissorsHeld = false;
    salon::putScissorsDown(scissors, kScissorsHome, kReleaseSeconds, kScissorsResting);
  }
  if (combHeld) {
    combHeld = false;
    salon::glideHome(comb, table().combHome, kReleaseSeconds);
  }
}

// Leaving the scene must not leave the cutting loop playing into the next one. Only
// our own loops are stopped: the next scene's callout has already started.
void HairStyleScene::onExit() {
  cuttingSound.stopLeftovers();
  SceneFrameBase::onExit();
}

// --- the cut ---

void HairStyleScene::pickUpScissors() {
  if (table().loopBeforeClick) {
    cuttingSound.start();
    playClick();
  } else {
    playClick();
    cuttingSound.start();
  }
  scissorsHeld = true;
}

// One call is one step of the cut, so progress depends on the number of moves that touch the hair,
// not on distance or time.
void HairStyleScene::cut(Vec2 location) {
  scissors->setPosition(location);
  scissors->setRotation(0);
  if (!snipStarted) {
    snipStarted = true;
    salon::runSnipAnimation(scissors);
  }
  // The new hair's box marks the cutting area, even while that hair is still fully transparent.
  // Outside it the scissors follow the finger but drop no clipping and change no opacity.
  if (!scissors->getBoundingBox().intersectsRect(newHair->getBoundingBox())) return;
  // One level below the scissors, so with kToolZ at 10 the clipping is at 9 and falls behind them.
  Sprite* clipping =
      salon::addSprite(this, kClippingPicture, location, scissors->getLocalZOrder() - 1);
  clippings->add(clipping);
  salon::runFallAway(clipping, kClippingFallSeconds);
  // If the old hair starts at 255, 250 touching moves bring it to 5, where touchMoved ends the
  // cut; the new hair, raised from 0, is then at 250.
  if (oldHair->getOpacity() > kOldHairFloor) oldHair->setOpacity(oldHair->getOpacity() - 1);
  if (newHair->getOpacity() <= kNewHairCeiling) newHair->setOpacity(newHair->getOpacity() + 1);
}

void HairStyleScene::cutFinished() {
  // Once cutDone is set touchEnded no longer stops the cutting loop, so it is stopped here.
  cuttingSound.stopAllEffects();
  salon::sparkleBurst(sparkle);
  scissors->setVisible(false);
  salon::runPopOut(scissorIcon, true);
  salon::runPopIn(combIcon, kToolIconPopSeconds, true);
}

// --- comb strokes ---

void HairStyleScene::combMoved(Vec2 location) {
  comb->setPosition(location);
  for (size_t i = 0; i < arrows.size(); ++i) {
    GuideArrow& a = arrows[i];
    if (!a.arrow || !a.arrow->isVisible()) continue;
    // Worked out anew for each arrow, because a stroke earlier in this loop may have turned the
    // comb. A stroke on A shows B, which is then tested in the same move; C shows A, whose lower
    // index makes it wait for the next move.
    Vec2 hitPoint = comb->convertToWorldSpace(combHitPoint->getPosition());
    if (!strokeTest(a, hitPoint)) continue;
    if (int(i) == table().triggerArrow)
      triggerStroke();
    else
      braidStroke(int(i));
  }
}

// The lean changes sign with the side: for long arrow A at 10 the comb stands at 30 on the right
// and at -10 on the left.
void HairStyleScene::turnCombTo(const GuideArrow& arrow) {
  float turn = leftSide ? -kCombTurn : kCombTurn;
  comb->setRotation(arrow.arrow->getRotation() + turn);
}

// Finds the set that holds the arrow and passes the turn to the next one, with the third leading
// back to the first. The count is raised and the next arrow shown before applySide runs, since the
// events compare that count and may replace the arrow just shown.
void HairStyleScene::braidStroke(int arrowIndex) {
  for (const ArrowSet& set : table().arrowSets) {
    for (int position = 0; position < 3; ++position) {
      if (set.arrows[size_t(position)] != arrowIndex) continue;
      GuideArrow& arrow = arrows[size_t(arrowIndex)];
      GuideArrow& next = arrows[size_t(set.arrows[size_t((position + 1) % 3)])];
      playEffect(kStrokeSound);
      salon::sparkleBurst(sparkle);
      ++arrow.strokeCount;
      arrow.arrow->setVisible(false);
      next.arrow->setVisible(true);
      turnCombTo(next);
      resetDots(arrow);
      if (!leftSide) applySide(set, set.right, position);
      if (leftSide && set.left) applySide(set, *set.left, position);
      return;
    }
  }
}

// Picture and events of one side for a stroke on the arrow at `position` of the set. After
// a side switch in the same stroke the counts are 0 and nothing happens here.
void HairStyleScene::applySide(const ArrowSet& set, const BraidSide& side, int position) {
  int k = arrows[size_t(set.arrows[size_t(position)])].strokeCount;
  if (k < 1) return;
  // Strokes go round the three arrows, so C's 7th (k 7, position 2) is stroke 3 * 6 + 2 + 1 = 21
  // and shows picture 61 with base 40. A's 30th is stroke 88 and shows 128.
  int strokeOfPass = 3 * (k - 1) + position + 1;
  Sprite* braid = braids[size_t(side.braid)];
  if (k == 1) braid->setVisible(true);
  braid->setTexture(salon::familyPicture(side.family, side.base + strokeOfPass));
  // An event names its arrow by position in the set, 0 to 2, not by index into `arrows`.
  for (const StrokeEvent& event : side.events)
    if (event.arrow == position && event.count == k) runStrokeEvent(set, event, position);
}

void HairStyleScene::moveSet(const ArrowSet& set, const ArrowSpots& spots) {
  for (size_t m = 0; m < 3; ++m) {
    Sprite* arrow = arrows[size_t(set.arrows[m])].arrow;
    arrow->setPosition(spots[m].position);
    // A spot without a rotation leaves the arrow's own as it is, which is how the long arrows keep
    // theirs.
    if (spots[m].rotation) arrow->setRotation(*spots[m].rotation);
  }
}

void HairStyleScene::runStrokeEvent(const ArrowSet& set, const StrokeEvent& event, int position) {
  // braidStroke has already shown this arrow. The events that end a pass hide it again, or it
  // would stay on screen beside the arrow or trays that follow.
  GuideArrow& justShown = arrows[size_t(set.arrows[size_t((position + 1) % 3)])];
  switch (event.kind) {
    case StrokeEvent::Kind::Replace:
      moveSet(set, event.spots);
      break;
    case StrokeEvent::Kind::SideSwitch: {
      moveSet(set, event.spots);
      // Cleared counts make the left side begin again at stroke 1. They also make applySide return
      // early when braidStroke goes on to the left side within this same stroke.
      for (int i : set.arrows) arrows[size_t(i)].strokeCount = 0;
      // Set before turnCombTo, which reads it to choose the left-hand lean.
      leftSide = true;
      GuideArrow& first = arrows[size_t(set.arrows[0])];
      justShown.arrow->setVisible(false);
      first.arrow->setVisible(true);
      turnCombTo(first);
      comb->setFlippedX(true);
      combHitPoint->setRotation(kCombHitRotationLeft);
      combHitPoint->setPosition(kCombHitPosLeft);
      break;
    }
    case StrokeEvent::Kind::HandOver: {
      GuideArrow& to = arrows[size_t(event.handOverTo)];
      justShown.arrow->setVisible(false);
      to.arrow->setVisible(true);
      if (event.turnComb) turnCombTo(to);
      break;
    }
    case StrokeEvent::Kind::OpenDecoration:
      justShown.arrow->setVisible(false);
      openDecorationStep();
      break;
  }
}

void HairStyleScene::triggerStroke() {
  GuideArrow& trigger = arrows[size_t(table().triggerArrow)];
  // While the trigger is hidden combMoved skips it, so a growing braid cannot be started a second
  // time; endStage shows it again when another stage needs it.
  trigger.arrow->setVisible(false);
  scheduleUpdate();
  playEffect(kStrokeSound);
  comb->setRotation(trigger.arrow->getRotation() + kCombTurn);
  resetDots(trigger);
}

// --- automatic braid stages ---

// Stages count frames, not seconds: the time step is not used.
void HairStyleScene::update(float) {
  const auto& stages = table().stages;
  for (size_t s = 0; s < stages.size(); ++s) {
    const BraidStage& stage = stages[s];
    if (stageDone[s]) continue;
    if (stage.gate == BraidStage::Gate::LeftSide && !leftSide) continue;
    // The test for s == 0 keeps s - 1 from wrapping round, and means a first stage with this gate
    // would never run.
    if (stage.gate == BraidStage::Gate::PreviousStage && (s == 0 || !stageDone[s - 1])) continue;
    if (braidTick <= stage.tickCount) braidFrameStep(stage);
    // On finishing, the loop goes on: a next stage gated on this one takes its pictureless tick 0
    // in the same frame. With updates unscheduled, its first picture then waits for the next
    // trigger stroke.
    if (braidTick == stage.tickCount) {
      salon::sparkleBurst(sparkle);
      unscheduleUpdate();
      // All stages share this counter, so it has to be back at 0 before the next one uses it.
      braidTick = 0;
      stageDone[s] = true;
      endStage(stage);
    }
  }
}

// Tick 0 only counts, so a stage of 88 ticks with offset 40 draws pictures 41 to 127, the last one
// at tick 87. The step that raises the counter to 88 lets update end the stage.
void HairStyleScene::braidFrameStep(const BraidStage& stage) {
  if (braidTick >= 1) {
    Sprite* braid = braids[size_t(stage.braid)];
    braid->setTexture(salon::familyPicture(stage.family, braidTick + stage.pictureOffset));
    braid->setVisible(true);
  }
  ++braidTick;
}

// Prepares what the player does next. The trigger's new place and rotation are meant for the
// following braid, and its dots are already dark, since triggerStroke reset them.
void HairStyleScene::endStage(const BraidStage& stage) {
  GuideArrow& trigger = arrows[size_t(table().triggerArrow)];
  switch (stage.end) {
    case BraidStage::End::ShowTrigger:
      trigger.arrow->setVisible(true);
      trigger.arrow->setPosition(stage.triggerAt);
      if (stage.triggerRotation) trigger.arrow->setRotation(*stage.triggerRotation);
      break;
    case BraidStage::End::ShowArrow: {
      GuideArrow& shown = arrows[size_t(stage.arrow)];
      trigger.arrow->setVisible(false);
      shown.arrow->setVisible(true);
      turnCombTo(shown);
      break;
    }
    case BraidStage::End::OpenDecoration:
      openDecorationStep();
      break;
  }
}

// --- decoration ---

void HairStyleScene::openDecorationStep() {
  comb->setVisible(false);
  combIcon->setVisible(false);
  toolFrame->setVisible(false);
  for (Sprite* frame : {hairPinFrame, bunchFrame, flowerFrame}) frame->setVisible(true);
  for (Sprite* icon : {hairPinTrayIcon, bunchTrayIcon, flowerTrayIcon})
    salon::runPopIn(icon, kToolIconPopSeconds, false);
}

// All slots of a kind get the same picture, so a second choice replaces the first everywhere
// instead of adding to it.
void HairStyleScene::chooseDecoration(const char* family, const std::vector<Sprite*>& slots,
                                      int number) {
  std::string picture = salon::familyPicture(family, number);
  for (Sprite* slot : slots) {
    slot->setVisible(true);
    slot->setTexture(picture);
  }
  if (table().itemTapsSparkle) salon::sparkleBurst(sparkle);
}

}  // namespace velmora
