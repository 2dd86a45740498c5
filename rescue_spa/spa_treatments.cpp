// What each spa tool does while it is dragged, and the callbacks that finish it.
#include <vector>

#include "app/sounds.h"
#include "engine/core/action.h"
#include "rescue_spa/spa_scene.h"
#include "salon/painting.h"
#include "salon/tool_feedback.h"

namespace velmora {
namespace {

using engine::Sprite;
using engine::Vec2;

// A foam blob, brow hair, insect, leaf or cucumber reacts while it is kReady and turns kUsed on
// its first hit, so further touches do nothing.
constexpr int kReady = salon::kReadyTag;
constexpr int kUsed = salon::kUsedTag;
constexpr float kFlyHomeSeconds = 1;

// Face bottles: the cap tips, the drop falls onto the face, the bottle flies home.
constexpr Vec2 kFacePourPlace{349, 462.25f};
constexpr Vec2 kFaceDropLands{298, 389.58f};
constexpr float kCapTipAngle = -30;
constexpr float kCapTipSeconds = 0.5f;
constexpr float kCapBackSeconds = 0.2f;
// Counted from the start of the pour, like the cap's motion. The drop appears at 0.5 s and lands
// at 1.5 s; the bottle leaves at 2 s and is home at 3 s. A wait below 1.5 s would send it off with
// the drop still in the air.
constexpr float kBottleWait = 2;
constexpr float kDropFallSeconds = 1;

// The shampoo bottle has no cap: it tilts itself.
constexpr Vec2 kShampooPourPlace{425, 642.25f};
constexpr Vec2 kShampooDropLands{238, 599.16f};
constexpr float kShampooRestAngle = 35;
constexpr float kShampooTiltSeconds = 0.5f;
constexpr float kShampooHoldSeconds = 1;
constexpr float kShampooBackSeconds = 0.2f;
// Runs alongside the tilt, not after it. The tilt ends at 0.5 + 1 + 0.2 = 1.7 s, so the bottle is
// back at its rest angle for 1.3 s before it flies, and is home at 4 s.
constexpr float kShampooWait = 3;

constexpr const char* kBubblesSound = "sounds/bubbles.mp3";
constexpr float kBlobGrowScale = 1.2f;
constexpr float kBlobGrowSeconds = 0.3f;
constexpr float kElasticPeriod = 0.3f;

constexpr Vec2 kLeftEyePlace{150, 445.63f};
constexpr Vec2 kRightEyePlace{319, 443.10f};
constexpr float kLeftCucumberPlacedScale = 1.1f;

constexpr uint8_t kPaintStep = 10;
constexpr float kBrushDragRotation = 70;
constexpr float kBrushHomeSeconds = 0.3f;

constexpr float kTweezerOffsetX = -40;
constexpr const char* kPluckSound = "sounds/pimple removing.mp3";
constexpr float kBrowHairFallSeconds = 1;
constexpr float kLeafFallSeconds = 2;

constexpr const char* kSpraySound = "spray.mp3";
constexpr Vec2 kSprayCapRest{40, 333.80f};
constexpr Vec2 kSprayCapPressed{40, 323.80f};
constexpr float kCapPressSeconds = 0.3f;
constexpr float kCapReleaseSeconds = 0.1f;
constexpr float kInsectFallSeconds = 2;

// Shared by the bottles, sponges, tweezer, spray and picker; the brushes call salon::flightHome
// themselves with a shorter time.
engine::Action* flyHome(Vec2 home, std::function<void()> arrived) {
  return salon::flightHome(home, kFlyHomeSeconds, std::move(arrived));
}

// Every ready piece of `from` that `covered` accepts, in list order, moves to `to`
// and is handed to `take`. The walk goes over a copy of the list, so taking a piece
// out never skips the one after it; the list is complete again before the caller
// asks whether it is empty.
template <class Covered, class Take>
void takeCovered(SpaScene::List& from, SpaScene::List& to, Covered covered, Take take) {
  const std::vector<Sprite*> walk = from.items();
  for (Sprite* piece : walk) {
    // A piece with any tag but kReady stays in `from`. Callers take an empty list as the end of
    // the step, so such a piece would keep the step from finishing.
    if (piece->getTag() != kReady || !covered(piece)) continue;
    to->add(piece);
    from->remove(piece);
    take(piece);
  }
}

}  // namespace

// --- pouring ---

void SpaScene::pour(const PourSpec& spec, Vec2 location) {
  using namespace engine;
  salon::PlacementDrag& bottle = tools[spec.bottle];
  if (!bottle.follow(location) || !salon::coversTarget(bottle.piece(), spec.drop)) return;
  bottle.place(kFacePourPlace);
  // The callbacks run after this call has returned, when `spec` may be gone, so they capture
  // copies of its fields and not the reference.
  Sprite* drop = spec.drop;
  spec.cap->runAction(sequence({rotateTo(kCapTipSeconds, kCapTipAngle), callFunc([drop] {
                                  drop->setVisible(true);
                                  drop->runAction(moveTo(kDropFallSeconds, kFaceDropLands));
                                }),
                                rotateTo(kCapBackSeconds, 0)}));
  Tool which = spec.bottle;
  Icon spongeIcon = spec.spongeIcon;
  bottle.piece()->runAction(sequence(
      {delay(kBottleWait),
       flyHome(bottle.home(), [this, which, spongeIcon] { bottleFinished(which, spongeIcon); })}));
}

void SpaScene::pourShampoo(Vec2 location) {
  using namespace engine;
  salon::PlacementDrag& bottle = tools[ShampooBottle];
  if (!bottle.follow(location) || !salon::coversTarget(bottle.piece(), shampooDrop)) return;
  bottle.place(kShampooPourPlace);
  Sprite* drop = shampooDrop;
  bottle.piece()->runAction(
      sequence({rotateTo(kShampooTiltSeconds, 0), callFunc([drop] {
                  drop->setVisible(true);
                  drop->runAction(moveTo(kDropFallSeconds, kShampooDropLands));
                }),
                delay(kShampooHoldSeconds), rotateTo(kShampooBackSeconds, kShampooRestAngle)}));
  bottle.piece()->runAction(sequence({delay(kShampooWait), flyHome(bottle.home(), [this] {
                                        happyFace();
                                        bottleFinished(ShampooBottle, HairSpongeIcon);
                                      })}));
}

void SpaScene::bottleFinished(Tool bottle, Icon spongeIcon) {
  tool(bottle)->setVisible(false);
  unlock(spongeIcon);
  tool(bottle)->setTag(kUsed);  // lets the sponge icon react
  salon::sparkleBurst(sparkle);
  happyFace();
}

// --- foam ---

void SpaScene::raiseFoam(const FoamSpec& spec, Vec2 location) {
  using namespace engine;
  salon::PlacementDrag& sponge = tools[spec.sponge];
  if (!sponge.follow(location)) return;
  Node* spongeNode = sponge.piece();
  // The flag is a reference into the scene, so one touch of the drop also counts for later moves.
  // The move that reaches the drop can already raise the foam under the sponge.
  if (!spec.reachedDrop && salon::coversTarget(spongeNode, spec.drop)) {
    spec.reachedDrop = true;
    spec.drop->setVisible(false);
  }
  if (!spec.reachedDrop) return;
  takeCovered(
      spec.foam, spec.raised,
      [spongeNode](Sprite* blob) { return salon::coversTarget(spongeNode, blob); },
      [](Sprite* blob) {
        playEffect(kBubblesSound);
        blob->setVisible(true);
        blob->setScale(0);
        blob->setTag(kUsed);
        blob->runAction(
            sequence({easeElasticInOut(scaleTo(kBlobGrowSeconds, kBlobGrowScale), kElasticPeriod),
                      easeElasticInOut(scaleTo(kBlobGrowSeconds, 1), kElasticPeriod)}));
      });
  if (spec.foam->count() == 0) {
    sponge.place();
    Tool which = spec.sponge;
    spongeNode->runAction(flyHome(sponge.home(), [this, which] { readyForRinse(which, nullptr); }));
  }
}

// The last tool of a rinsed treatment: the shower icon may be tapped again.
void SpaScene::readyForRinse(Tool finished, engine::Node* jar) {
  tool(finished)->setVisible(false);
  // The sponges pass null here; the brushes hand on the jar that paint() was given.
  if (jar) jar->setVisible(false);
  unlock(ShowerIcon);
  tool(finished)->setTag(kUsed);
  // The one shower icon serves several rinses, so it needs its ready tag back as well as the
  // unlock.
  icons[ShowerIcon]->setTag(kReady);
  salon::sparkleBurst(sparkle);
  happyFace();
}

// --- dark circles ---

void SpaScene::placeCucumber(Tool cucumber, Vec2 location) {
  salon::PlacementDrag& drag = tools[cucumber];
  if (!drag.follow(location)) return;
  // One eye per move: a cucumber just put on the left eye is not tested again
  // against the right one, so each eye gets its own cucumber.
  int eye = drag.coveredTarget(
      {leftEyeTaken ? nullptr : leftEyeTarget, rightEyeTaken ? nullptr : rightEyeTarget});
  // The index follows the list above: 0 is the left eye, 1 the right, negative none. A taken eye
  // is passed as null instead of being left out, which keeps the numbers fixed: with the left eye
  // taken, the right one is still 1.
  if (eye < 0) return;
  salon::sparkleBurst(sparkle);
  drag.place(eye == 0 ? kLeftEyePlace : kRightEyePlace);
  (eye == 0 ? leftEyeTaken : rightEyeTaken) = true;
  // The size goes with the cucumber, not with the eye: the left one is scaled to 1.1 even when it
  // lands on the right eye.
  if (cucumber == LeftCucumber) tool(cucumber)->setScale(kLeftCucumberPlacedScale);
}

void SpaScene::takeCucumberOff(Tool cucumber, Vec2 location) {
  Sprite* piece = tool(cucumber);
  // A cucumber can be tapped off only once the facial paste is unlocked. The used tag set below
  // makes a second tap during the 2 s fall do nothing.
  if (!piece->isVisible() || !facialPasteUnlocked || piece->getTag() != kReady ||
      !piece->getBoundingBox().containsPoint(location))
    return;
  playClick();
  piece->setTag(kUsed);
  salon::runFallAway(piece, kCucumberFallSeconds);
}

// --- painting ---

void SpaScene::paint(Tool brush, Sprite* layer, engine::Node* jar, Vec2 location) {
  using namespace engine;
  salon::PlacementDrag& drag = tools[brush];
  if (!drag.follow(location)) return;
  Node* brushNode = drag.piece();
  brushNode->setRotation(kBrushDragRotation);
  salon::paintLayer(brushNode, layer, kPaintStep);
  // Until the layer is done, a move only adds paint. The rinse is opened when the brush arrives
  // home, not at the last stroke.
  if (!salon::paintDone(layer)) return;
  drag.place();
  brushNode->setRotation(0);
  brushNode->runAction(salon::flightHome(drag.home(), kBrushHomeSeconds,
                                         [this, brush, jar] { readyForRinse(brush, jar); }));
}

// --- eyebrows ---

void SpaScene::pluck(Vec2 location) {
  salon::PlacementDrag& tweezer = tools[Tweezer];
  // Without this check, a move made while the tweezer is not held would still pluck any hair under
  // its resting tip.
  if (!tweezer.dragging()) return;
  // The tweezer works 40 points left of the finger, at its tip.
  tweezer.follow(location + Vec2{kTweezerOffsetX, 0});
  auto underTip = [this](Sprite* hair) { return salon::tipUnderTarget(tweezerTip, hair); };
  auto pluckOne = [](Sprite* hair) {
    playEffect(kPluckSound);
    hair->setTag(kUsed);
    salon::runFallAway(hair, kBrowHairFallSeconds);
  };
  takeCovered(leftBrowHairs, pluckedLeftBrowHairs, underTip, pluckOne);
  takeCovered(rightBrowHairs, pluckedRightBrowHairs, underTip, pluckOne);
  if (leftBrowHairs->count() == 0 && rightBrowHairs->count() == 0 && tweezer.piece()->isVisible()) {
    tweezer.place();
    tweezer.piece()->runAction(flyHome(tweezer.home(), [this] { eyebrowsFinished(); }));
  }
}

// --- insects ---

void SpaScene::spray(Vec2 location) {
  using namespace engine;
  if (!tools[Spray].follow(location)) return;
  for (Sprite* insect : insects) {
    if (insect->getTag() != kReady || !salon::tipUnderTarget(sprayCap, insect)) continue;
    playEffect(kSpraySound);
    sprayParticles->resetSystem();
    // A hit during the previous 0.4 s press starts the cap again from rest. Stopping the old
    // action also drops its pending callback, which would cut the new mist short: after hits at 0
    // s and 0.3 s the mist is stopped at 0.7 s, not at 0.4 s.
    sprayCap->stopAllActions();
    sprayCap->setPosition(kSprayCapRest);
    Emitter* mist = sprayParticles;
    sprayCap->runAction(sequence({moveTo(kCapPressSeconds, kSprayCapPressed),
                                  moveTo(kCapReleaseSeconds, kSprayCapRest),
                                  callFunc([mist] { mist->stopSystem(); })}));  // sprayStop
    insect->setTag(kUsed);
    // Its path and its flap go on: a sprayed insect flies on, fading away.
    salon::runFallAway(insect, kInsectFallSeconds);
  }
}

void SpaScene::checkAllInsects() {
  // The flag is set below when the spray is sent home, so repeated calls start one flight only. An
  // insect counts from its hit, not from the end of its 2 s fall, so the spray may leave while the
  // last one is still fading.
  if (tools[Spray].placed()) return;
  for (Sprite* insect : insects)
    if (insect->getTag() != kUsed) return;
  tool(Spray)->runAction(flyHome(tools[Spray].home(), [this] { insectsFinished(); }));
  tools[Spray].place();
}

// --- leaves ---

void SpaScene::pickLeaves(Vec2 location) {
  if (!tools[LeafPicker].follow(location)) return;
  takeCovered(
      hairLeaves, pickedLeaves,
      [this](Sprite* leaf) { return salon::tipUnderTarget(pickerTip, leaf); },
      [](Sprite* leaf) {
        playEffect(kPluckSound);
        leaf->setTag(kUsed);
        salon::runFallAway(leaf, kLeafFallSeconds);
      });
}

void SpaScene::checkAllLeaves() {
  // The list empties when the last leaf is picked, not when it has finished falling. The placed
  // flag keeps later calls from repeating the sparkle and the flight.
  if (hairLeaves->count() != 0 || tools[LeafPicker].placed()) return;
  happyFace();
  salon::sparkleBurst(sparkle);
  tools[LeafPicker].place();
  tool(LeafPicker)->runAction(flyHome(tools[LeafPicker].home(), [this] { leavesFinished(); }));
}

}  // namespace velmora
