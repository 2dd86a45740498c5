/*
 * Builds the spa screen and leads the player through eight treatments in a fixed order, from face
 * wash to shampoo. No variable names the current step: icon scale, visibility and the kReady and
 * kUsed tags decide what a touch can do. A tapped icon shows its tool, and touchMoved offers the
 * drag to the step helpers. A step then ends either with a shower tap, where showerCount picks the
 * rinse and its follow-up method, or with one of the Finished methods when no water is needed.
 * Both pop old icons out and, until the last step, new ones in.
 */
#include "rescue_spa/spa_scene.h"

#include "app/loading_scene.h"
#include "app/sounds.h"
#include "engine/core/action.h"
#include "engine/core/log.h"
#include "salon/character.h"
#include "salon/scenery.h"
#include "salon/tool_feedback.h"

namespace velmora {
namespace {

using engine::Color3B;
using engine::Sprite;
using engine::Vec2;

constexpr int kReady = salon::kReadyTag;
// Also marks what is not available yet: the shower icon starts with this tag.
constexpr int kUsed = salon::kUsedTag;

// Frames and icons share these three centres, so moving one here moves both. Steps with a single
// icon use the middle frame.
constexpr Vec2 kTopFrame{575, 573.80f};
constexpr Vec2 kMiddleFrame{575, 414.08f};
constexpr Vec2 kBottomFrame{575, 250.99f};
constexpr int kFrameZ = 10;
constexpr Vec2 kTrayCoverPos{572, 408.17f};
// One above the frames and icons at 10, so the closed cover hides them.
constexpr int kTrayCoverZ = 11;
constexpr Vec2 kCoverButtonPos{69, 68.45f};
constexpr int kCoverButtonZ = 10;
constexpr float kCoverSlide = 500;
constexpr float kCoverSlideSeconds = 2;

constexpr int kIconZ = 10;
constexpr float kPopInSeconds = 0.5f;
constexpr Color3B kLockedTint{128, 128, 128};
constexpr Color3B kUnlockedTint{255, 255, 255};

constexpr int kNextButtonZ = 9;
constexpr int kHairLoadingSceneNum = 2;

// The character stack with the spa's pictures; the girl starts sad.
enum FacePart { HappyLips, SadLips, Eyeball, Lense, Eyelash, ClosedEyes, EyeBrows, SpaHair };
// The rows must keep the order of FacePart, since buildCharacter picks the parts by that index.
// The brows are not kept in a field, but their entry holds place 6 so that the hair stays at 7.
const salon::CharacterLayout kCharacter{
    {"spa/ch/body.png", {230, 177.46f}, 0},
    {"spa/ch/face.png", {231, 430.14f}, 0},
    {
        {"spa/ch/happy lips.png", {192, 71.83f}, 1, 1, 1, false},
        {"spa/ch/sad lips.png", {192, 71.83f}, 1},
        {"spa/ch/eyeball.png", {195, 208.73f}, -1},
        {"spa/ch/lense.png", {195, 208.73f}, -1},
        {"spa/ch/eyelash.png", {195, 213.80f}, 1},
        {"spa/ch/closeEyes.png", {201, 212.34f}, 1, 0.9f, 0.9f, true, true},
        {"spa/ch/eye-brows.png", {193, 252.68f}, 1},
        {"spa/ch/hairs.png", {176, 103.94f}, 1},
    }};

// Every tool icon sits on the centre of its frame at scale 0 until it pops in.
struct IconRow {
  const char* picture;
  Vec2 frame;
  // Only the grey tint at the start. Whether a tap counts depends on the tag and on the condition
  // given to tapIcon.
  bool locked;
  int tag;
};
// Indexed by Icon, so rows and enum must keep the same order. The grey rows are those that wait
// for something earlier in their step: a sponge for its bottle, the paste for the cucumbers, the
// shower for its turn.
constexpr IconRow kIcons[SpaScene::kIconCount] = {
    {"spa/face spa 1/dust/grid.png", kTopFrame, false, kReady},
    {"spa/face spa 1/dust/spounge grid.png", kMiddleFrame, true, kReady},
    {"spa/face spa 1/dust/shower.png", kBottomFrame, true, kUsed},
    {"spa/face spa 1/dark circles/grid.png", kTopFrame, false, kReady},
    {"spa/face spa 1/dark circles/grig2.png", kMiddleFrame, true, kReady},
    {"spa/face spa 1/dirt/grid.png", kMiddleFrame, false, kReady},
    {"spa/face spa 1/pimple/grid.png", kTopFrame, false, kReady},
    {"spa/face spa 1/dust/spounge grid.png", kMiddleFrame, true, kReady},
    {"spa/face spa 1/eyebrows/grid.png", kMiddleFrame, false, kReady},
    {"spa/hair spa/insects/grid.png", kMiddleFrame, false, kReady},
    {"spa/hair spa/leaves/grid.png", kMiddleFrame, false, kReady},
    {"spa/hair spa/shampoo/grid2.png", kTopFrame, false, kReady},
    {"spa/hair spa/shampoo/grid.png", kMiddleFrame, true, kReady},
};

// The draggable tools: picture, tool home, z-order and resting pose. All start hidden
// and ready.
struct ToolRow {
  const char* picture;
  // Where the tool is built, and the home given to its PlacementDrag.
  Vec2 home;
  int z;
  float rotation;
  float scale;
};
constexpr Vec2 kBottleHome{301, 87.04f};
constexpr Vec2 kSpongeHome{324, 50.70f};
constexpr Vec2 kBrushHome{377, 184.23f};
constexpr const char* kSpongePicture = "spa/face spa 1/dust/spounge.png";
// Indexed by Tool, in the order of that enum. Both cucumbers have a row of their own but share one
// icon.
constexpr ToolRow kTools[SpaScene::kToolCount] = {
    {"spa/face spa 1/dust/Face Wash.png", kBottleHome, 10, 0, 1},
    {kSpongePicture, kSpongeHome, 10, 0, 1},
    {"spa/face spa 1/dark circles/cocumber.png", {235, 62.54f}, 11, 0, 1},
    {"spa/face spa 1/dark circles/cocumber.png", {386, 62.54f}, 11, 0, 1},
    {"spa/face spa 1/dark circles/brush.png", kBrushHome, 11, 0, 1},
    {"spa/face spa 1/dirt/brush.png", kBrushHome, 11, 0, 1},
    {"spa/face spa 1/pimple/Pimple lotion.png", kBottleHome, 10, 0, 1},
    {kSpongePicture, kSpongeHome, 10, 0, 1},
    {"spa/face spa 1/eyebrows/tweezer1.png", kSpongeHome, 10, -50, 0.8f},
    {"spa/hair spa/insects/spray.png", {296, 127.61f}, 10, 0, 0.65f},
    {"spa/hair spa/leaves/wood picker/picker.png", {313, 97.18f}, 10, 90, 0.65f},
    {"spa/hair spa/shampoo/shampoo.png", kBottleHome, 10, 35, 1},
    {"spa/hair spa/shampoo/sponge.png", kSpongeHome, 10, 0, 1},
};

// A bottle's cap hinges at its bottom-right corner over the bottle's mouth.
constexpr Vec2 kCapPos{52, 147.04f};
constexpr int kCapZ = 10;
constexpr Vec2 kFaceDropPos{312, 507.04f};
constexpr Vec2 kShampooDropPos{339, 686.20f};
constexpr int kDropZ = 9;
constexpr Vec2 kJarPos{320, 70.14f};
constexpr int kJarZ = 11;
constexpr engine::Size kEyeTargetSize{50, 50};
constexpr Vec2 kLeftEyeTargetPos{161, 467.32f};
constexpr Vec2 kRightEyeTargetPos{306, 467.32f};
constexpr int kEyeTargetZ = 11;
constexpr int kPaintLayerZ = 9;
constexpr Vec2 kShowerPos{509, 688.73f};
constexpr int kShowerZ = 10;
constexpr engine::Size kTweezerTipSize{40, 40};
constexpr Vec2 kTweezerTipPos{26, 208.73f};
constexpr Vec2 kSprayCapPos{40, 333.80f};
constexpr engine::Size kPickerTipSize{60, 60};
constexpr Vec2 kPickerTipPos{-4, 22.82f};

constexpr const char* kShowerParticles = "showerParticle.plist";
constexpr Vec2 kShowerParticlesPos{25, 261.13f};
constexpr const char* kSprayParticles = "sprayWhite.plist";
constexpr Vec2 kSprayParticlesPos{9, 21.97f};
constexpr float kSprayParticlesRotation = 180;
constexpr float kSprayParticlesScale = 1.5f;

// The rinses: what the shower washes away.
constexpr float kFoamShrinkWait = 1;
constexpr float kFoamShrinkSeconds = 2;
// Equals the foam's wait and shrink, 1 + 2 = 3 seconds, so the follow-up method comes when the
// foam has just gone. Change the three values together.
constexpr float kRinseWait = 3;
constexpr float kMarkFadeSeconds = 1;
constexpr float kLayerFadeSeconds = 4;
constexpr const char* kShowerSound = "shower.mp3";

// The cap is a child of the bottle, so it follows the drag, and kCapPos is measured within the
// bottle. Anchor {1, 0} makes any later rotation swing about that corner.
Sprite* addCap(Sprite* bottle, const char* picture) {
  auto* cap = salon::addSprite(bottle, picture, kCapPos, kCapZ);
  cap->setAnchorPoint({1, 0});
  cap->setFlippedX(true);
  return cap;
}

Sprite* addHidden(engine::Node* parent, const char* picture, Vec2 at, int z) {
  auto* sprite = salon::addSprite(parent, picture, at, z);
  sprite->setVisible(false);
  return sprite;
}

// Transparent rather than hidden, because the rinses take the paint off again with fadeOut, which
// works on opacity.
Sprite* addPaintLayer(engine::Node* layer, const char* picture, Vec2 at) {
  auto* paint = salon::addSprite(layer, picture, at, kPaintLayerZ);
  paint->setOpacity(0);
  return paint;
}

// Each blob of a raised list: a second's wait, then it shrinks away.
void shrinkAway(const SpaScene::List& raised) {
  using namespace engine;
  // With an empty list nothing runs, so callers must not wait for a blob to report the end.
  // Shrunken blobs stay in the scene at scale 0.
  for (Sprite* blob : raised.items())
    blob->runAction(sequence({delay(kFoamShrinkWait), scaleTo(kFoamShrinkSeconds, 0)}));
}

}  // namespace

// --- set-up ---

void SpaScene::build() {
  backdrop = salon::addSalonBackdrop(this, visibleSize);
  buildCharacter();
  buildProps();
  toolTable = salon::addToolTable(this);
  buildScenery();
  buildSoapFoam();
  buildTools();
  nextButton = salon::addNextButton(this, kNextButtonZ, false);
  // Must come after buildTools, which makes the shower and the spray cap that the emitters are
  // attached to.
  buildEmitters();
}

void SpaScene::buildCharacter() {
  salon::CharacterStack girl = salon::addCharacter(this, kCharacter);
  body = girl.body;
  face = girl.face;
  happyLips = girl.faceParts[HappyLips];
  sadLips = girl.faceParts[SadLips];
  eyeball = girl.faceParts[Eyeball];
  lense = girl.faceParts[Lense];
  eyelash = girl.faceParts[Eyelash];
  closedEyes = girl.faceParts[ClosedEyes];
  spaHair = girl.faceParts[SpaHair];
}

void SpaScene::buildScenery() {
  topFrame = salon::addIconFrame(this, kTopFrame, kFrameZ, true);
  middleFrame = salon::addIconFrame(this, kMiddleFrame, kFrameZ, true);
  bottomFrame = salon::addIconFrame(this, kBottomFrame, kFrameZ, true);
  trayCover = salon::addSprite(this, "spa/grid closer.png", kTrayCoverPos, kTrayCoverZ);
  // A child of the cover, so it slides away with it, and its touches have to be converted to the
  // cover's space.
  coverButton = salon::addSprite(trayCover, "spa/button.png", kCoverButtonPos, kCoverButtonZ);
  coverButton->setTag(kReady);
}

Sprite* SpaScene::addIcon(Icon icon) {
  const IconRow& row = kIcons[icon];
  auto* sprite = salon::addSprite(this, row.picture, row.frame, kIconZ);
  // Built in advance but too small to see. The step methods bring an icon up with runPopIn when
  // its turn comes.
  sprite->setScale(0);
  if (row.locked) sprite->runAction(engine::tintTo(0, kLockedTint));
  sprite->setTag(row.tag);
  return icons[icon] = sprite;
}

// Creates the sprite and its drag record together, so tool(t) and tools[t] are usable only after
// this has run for t. The sprite is returned so that caps and tips can be attached to it.
Sprite* SpaScene::addTool(Tool tool) {
  const ToolRow& row = kTools[tool];
  auto* sprite = salon::addSprite(this, row.picture, row.home, row.z);
  if (row.rotation != 0) sprite->setRotation(row.rotation);
  if (row.scale != 1) sprite->setScale(row.scale);
  sprite->setVisible(false);
  sprite->setTag(kReady);
  tools[tool] = salon::PlacementDrag{sprite, row.home};
  return sprite;
}

void SpaScene::buildTools() {
  // Face wash.
  addIcon(FaceWashIcon);
  addIcon(FaceSpongeIcon);
  addIcon(ShowerIcon);
  faceWashCap = addCap(addTool(FaceWashBottle), "spa/face spa 1/dust/cap.png");
  addTool(FaceSponge);
  shower = addHidden(this, "spa/shower.png", kShowerPos, kShowerZ);
  // This is the shower itself. Whether it can be tapped on depends on the tag of its icon, not on
  // this one.
  shower->setTag(kUsed);
  faceWashDrop = addHidden(this, "spa/face spa 1/dust/drop.png", kFaceDropPos, kDropZ);
  // Dark circles.
  addIcon(CucumberIcon);
  addIcon(FacialPasteIcon);
  addTool(LeftCucumber);
  addTool(RightCucumber);
  facialPaste = addHidden(this, "spa/face spa 1/dark circles/facial paste.png", kJarPos, kJarZ);
  addTool(FacialBrush);
  // The eye targets belong to the scene and stay put while the cucumbers are dragged towards the
  // face.
  leftEyeTarget = salon::addHitBox(this, kEyeTargetSize, kLeftEyeTargetPos, kEyeTargetZ);
  rightEyeTarget = salon::addHitBox(this, kEyeTargetSize, kRightEyeTargetPos, kEyeTargetZ);
  facialLayer = addPaintLayer(this, "spa/face spa 1/dark circles/facial.png", {232, 425.07f});
  // Mask.
  addIcon(MaskIcon);
  whiteningPaste = addHidden(this, "spa/face spa 1/dirt/whitening paste.png", kJarPos, kJarZ);
  addTool(MaskBrush);
  maskLayer = addPaintLayer(this, "spa/face spa 1/dirt/mask.png", {236, 476.62f});
  buildPimpleBubbles();
  // Pimples.
  addIcon(LotionIcon);
  addIcon(PimpleSpongeIcon);
  lotionCap = addCap(addTool(LotionBottle), "spa/face spa 1/pimple/cap.png");
  addTool(PimpleSponge);
  lotionDrop = addHidden(this, "spa/face spa 1/pimple/drop.png", kFaceDropPos, kDropZ);
  // Eyebrows.
  addIcon(TweezerIcon);
  // As a child of the tweezer the tip follows the drag and takes on its pose: at scale 0.8 the
  // 40-unit box covers 32 units of the scene. The picker's tip below goes from 60 to 39 at 0.65.
  tweezerTip = salon::addHitBox(addTool(Tweezer), kTweezerTipSize, kTweezerTipPos, 11);
  buildHairFoam();
  // Insects.
  addIcon(SprayIcon);
  sprayCap = salon::addSprite(addTool(Spray), "spa/hair spa/insects/cap.png", kSprayCapPos, 10);
  sprayCap->setFlippedX(true);
  // Leaves.
  addIcon(PickerIcon);
  Sprite* picker = addTool(LeafPicker);
  pickerPiece1 = salon::addSprite(picker, "spa/hair spa/leaves/wood picker/1.png", {4, 9.30f}, 10);
  pickerPiece2 =
      salon::addSprite(picker, "spa/hair spa/leaves/wood picker/2.png", {-6, 31.27f}, 10);
  pickerTip = salon::addHitBox(picker, kPickerTipSize, kPickerTipPos, 10);
  // Shampoo.
  addTool(ShampooBottle);
  addTool(HairSponge);
  addIcon(ShampooIcon);
  addIcon(HairSpongeIcon);
  shampooDrop = addHidden(this, "spa/hair spa/shampoo/drop.png", kShampooDropPos, kDropZ);
}

void SpaScene::buildEmitters() {
  sparkle = salon::addSparkleEmitter(this, visibleSize);
  // The shower's water runs from the start and shows whenever the shower does.
  showerParticles = engine::Emitter::create(kShowerParticles);
  showerParticles->setPosition(kShowerParticlesPos);
  shower->addChild(showerParticles, -1);
  sprayParticles = engine::Emitter::create(kSprayParticles);
  sprayParticles->setPosition(kSprayParticlesPos);
  sprayCap->addChild(sprayParticles, -1);
  sprayParticles->setRotation(kSprayParticlesRotation);
  sprayParticles->setScale(kSprayParticlesScale);
  // Unlike the shower's water, the spray starts switched off, so the can may be shown and carried
  // without spraying.
  sprayParticles->stopSystem();
}

// --- touches ---

void SpaScene::touchBegan(Vec2 location) {
  using salon::inParentSpace;
  // The loading scene is built inside the lambda, so nothing is created for a touch that does not
  // call it.
  salon::tapLeaveButton(nextButton, location, [] { return loadingSceneTo(kHairLoadingSceneNum); });
  // This loop only logs the index of a left brow hair under the finger and changes nothing.
  const auto& brow = leftBrowHairs.items();
  for (size_t i = 0; i < brow.size(); ++i)
    if (brow[i]->getBoundingBox().containsPoint(inParentSpace(brow[i], location)))
      engine::debugLog("%d", int(i));
  // The button lives inside the cover, so the touch is converted first. Icons are children of the
  // scene and are tested with the location as it is.
  if (coverButton->getTag() == kReady &&
      coverButton->getBoundingBox().containsPoint(inParentSpace(coverButton, location)))
    openTrayCover();

  // Passes on whether the tool is visible, so that one whose icon has not been tapped can be told
  // apart from one lying on the table.
  auto pickUp = [&](Tool t) { tools[t].pickUp(location, tool(t)->isVisible()); };
  // A sponge icon answers only once the bottle of its step carries kUsed; until then its tap is
  // ignored although its own tag is kReady.
  auto bottlePoured = [&](Tool bottle) { return tool(bottle)->getTag() == kUsed; };
  // Each icon is tested before its tool, so a tool shown by this touch already counts as visible
  // in the pickUp that follows. Icons stand at x 575 and tool homes between 235 and 386, well
  // apart.
  tapIcon(FaceWashIcon, location, true, {tool(FaceWashBottle)});
  pickUp(FaceWashBottle);
  tapIcon(FaceSpongeIcon, location, bottlePoured(FaceWashBottle), {tool(FaceSponge)});
  pickUp(FaceSponge);
  if (icons[ShowerIcon]->getTag() == kReady &&
      icons[ShowerIcon]->getBoundingBox().containsPoint(location))
    tapShower();
  // This icon also has to reach full size, so a tap during its half-second pop-in does nothing.
  tapIcon(CucumberIcon, location, icons[CucumberIcon]->getScale() >= 1,
          {tool(LeftCucumber), tool(RightCucumber)});
  pickUp(LeftCucumber);
  pickUp(RightCucumber);
  takeCucumberOff(LeftCucumber, location);
  takeCucumberOff(RightCucumber, location);
  // The jar is shown along with the brush but is no tool: it has no drag record and stays where it
  // is.
  tapIcon(FacialPasteIcon, location, facialPasteUnlocked, {facialPaste, tool(FacialBrush)});
  pickUp(FacialBrush);
  tapIcon(MaskIcon, location, true, {whiteningPaste, tool(MaskBrush)});
  pickUp(MaskBrush);
  tapIcon(LotionIcon, location, true, {tool(LotionBottle)});
  pickUp(LotionBottle);
  tapIcon(PimpleSpongeIcon, location, bottlePoured(LotionBottle), {tool(PimpleSponge)});
  pickUp(PimpleSponge);
  tapIcon(TweezerIcon, location, true, {tool(Tweezer)});
  pickUp(Tweezer);
  tapIcon(SprayIcon, location, true, {tool(Spray)});
  pickUp(Spray);
  tapIcon(PickerIcon, location, true, {tool(LeafPicker)});
  pickUp(LeafPicker);
  tapIcon(ShampooIcon, location, true, {tool(ShampooBottle)});
  pickUp(ShampooBottle);
  tapIcon(HairSpongeIcon, location, bottlePoured(ShampooBottle), {tool(HairSponge)});
  pickUp(HairSponge);
}

void SpaScene::touchMoved(Vec2 location) {
  // No step is tested here. The helpers run on every move, so each has to turn away moves that are
  // not meant for its tool. Bottle and sponge of a step are linked by the drop, which goes to both
  // pour and raiseFoam.
  pour({FaceWashBottle, faceWashCap, faceWashDrop, FaceSpongeIcon}, location);
  raiseFoam({FaceSponge, faceWashDrop, faceSpongeReachedDrop, soapFoam, raisedSoapFoam}, location);
  placeCucumber(LeftCucumber, location);
  placeCucumber(RightCucumber, location);
  // Both cucumbers must be in place at the same moment. The flag keeps the unlock from running
  // again on each later move, and it is also the condition for tapping the paste icon in
  // touchBegan.
  if (tools[LeftCucumber].placed() && tools[RightCucumber].placed() && !facialPasteUnlocked) {
    facialPasteUnlocked = true;
    unlock(FacialPasteIcon);
  }
  paint(FacialBrush, facialLayer, facialPaste, location);
  paint(MaskBrush, maskLayer, whiteningPaste, location);
  pour({LotionBottle, lotionCap, lotionDrop, PimpleSpongeIcon}, location);
  raiseFoam({PimpleSponge, lotionDrop, pimpleSpongeReachedDrop, pimpleBubbles, raisedBubbles},
            location);
  pluck(location);
  spray(location);
  // Follows spray within the same move, so the count is taken after this move's effect. The leaves
  // are handled in the same order.
  checkAllInsects();
  pickLeaves(location);
  checkAllLeaves();
  pourShampoo(location);
  raiseFoam({HairSponge, shampooDrop, hairSpongeReachedDrop, hairFoam, raisedHairFoam}, location);
}

void SpaScene::touchEnded(Vec2) {
  constexpr float kGlideSeconds = 0.3f;
  for (int t = 0; t < kToolCount; ++t) {
    if (!tools[t].letGo()) continue;
    // Both brushes rest at rotation 0 in kTools, so this restores their pose. The tweezer, picker
    // and shampoo rest at other angles and must not be reset this way.
    if (t == FacialBrush || t == MaskBrush) tool(Tool(t))->setRotation(0);
    salon::glideHome(tool(Tool(t)), tools[t].home(), kGlideSeconds);
  }
}

// --- step flow ---

bool SpaScene::tapIcon(Icon icon, Vec2 location, bool condition,
                       std::initializer_list<engine::Node*> shows) {
  // If any test fails, nothing has changed yet. After a hit the girl looks sad until a later
  // method calls happyFace, and the step's tools appear.
  if (!condition || icons[icon]->getTag() != kReady ||
      !icons[icon]->getBoundingBox().containsPoint(location))
    return false;
  sadFace();
  salon::tapToolIcon(icons[icon], location, nullptr);
  for (engine::Node* node : shows) node->setVisible(true);
  return true;
}

void SpaScene::openTrayCover() {
  using namespace engine;
  playClick();
  // Set before the slide starts, so a second tap during its two seconds cannot move the cover
  // another 500 units.
  coverButton->setTag(kUsed);
  // The goal is relative to the present position: from x 572 the cover goes to 1072.
  Vec2 at = trayCover->getPosition();
  trayCover->runAction(
      sequence({easeCircularInOut(moveTo(kCoverSlideSeconds, {at.x + kCoverSlide, at.y}))}));
  Sprite* faceWashIcon = icons[FaceWashIcon];
  // The pop-ins begin together with the slide, so the icons grow behind the cover while it is
  // still moving off.
  salon::runPopIn(faceWashIcon, kPopInSeconds, true, [faceWashIcon] {
    engine::debugLog("%f", double(faceWashIcon->getScale()));  // logTrayScale
  });
  salon::runPopIn(icons[FaceSpongeIcon], kPopInSeconds, true);
  salon::runPopIn(icons[ShowerIcon], kPopInSeconds, true);
}

void SpaScene::tapShower() {
  playEffect(kShowerSound);
  playClick();
  ++showerCount;
  // Must happen at once and not when the rinse ends. A second tap during the wait would raise
  // showerCount again, say from 1 to 2, and start the dark circle rinse in the middle of the face
  // wash.
  icons[ShowerIcon]->setTag(kUsed);
  shower->setVisible(true);
  salon::runTapSquash(icons[ShowerIcon]);
  rinse();
}

// The count was raised before this call, so the first tap is case 1: face wash, then dark circles,
// mask, pimples and hair. Only the number decides, so a new rinse in between means renumbering
// those after it.
void SpaScene::rinse() {
  using namespace engine;
  // Runs on the scene and not on a blob, so the step moves on after three seconds even if no foam
  // was raised.
  auto thenCall = [this](void (SpaScene::*callback)()) {
    runAction(sequence({delay(kRinseWait), callFunc([this, callback] { (this->*callback)(); })}));
  };
  switch (showerCount) {
    case 1:
      shrinkAway(raisedSoapFoam);
      faceDust->setVisible(false);
      thenCall(&SpaScene::faceWashRinsed);
      break;
    case 2:
      darkCircleMark->runAction(fadeOut(kMarkFadeSeconds));
      // Here the painted layer carries the follow-up, at the end of its own four-second fade. The
      // mark beneath is gone after one second, so it does not show again as the paste thins out.
      facialLayer->runAction(
          sequence({fadeOut(kLayerFadeSeconds), callFunc([this] { darkCirclesRinsed(); })}));
      for (Tool cucumber : {LeftCucumber, RightCucumber}) {
        // A cucumber that is no longer kReady gets no second fall, and the tag is changed before
        // the fall begins.
        if (tool(cucumber)->getTag() != kReady) continue;
        tool(cucumber)->setTag(kUsed);
        salon::runFallAway(tool(cucumber), kCucumberFallSeconds);
      }
      break;
    case 3:
      for (Sprite* spot : dirtSpots.items()) spot->setVisible(false);
      maskLayer->runAction(
          sequence({fadeOut(kLayerFadeSeconds), callFunc([this] { maskRinsed(); })}));
      break;
    case 4:
      for (Sprite* pimple : pimples.items()) pimple->setVisible(false);
      shrinkAway(raisedBubbles);
      thenCall(&SpaScene::pimplesRinsed);
      break;
    case 5:
      // The way out opens as soon as the last rinse starts, three seconds before hairRinsed.
      nextButton->setVisible(true);
      for (Sprite* speck : hairDust.items()) speck->setVisible(false);
      shrinkAway(raisedHairFoam);
      thenCall(&SpaScene::hairRinsed);
      break;
    default:
      break;
  }
}

// Changes the colour and nothing else. An icon that must also stop reacting needs its tag set, as
// lockShower does.
void SpaScene::lock(Icon icon) { icons[icon]->runAction(engine::tintTo(0, kLockedTint)); }
void SpaScene::unlock(Icon icon) { icons[icon]->runAction(engine::tintTo(0, kUnlockedTint)); }

// Between rinses the shower icon is grey and does not react.
void SpaScene::lockShower() {
  lock(ShowerIcon);
  icons[ShowerIcon]->setTag(kUsed);
}

void SpaScene::happyFace() {
  happyLips->setVisible(true);
  sadLips->setVisible(false);
}

void SpaScene::sadFace() {
  happyLips->setVisible(false);
  sadLips->setVisible(true);
}

// Old and new icons share the top and middle frames, so one pair shrinks while the next grows in
// the same places. The paste icon comes up grey, as addIcon tinted it.
void SpaScene::faceWashRinsed() {
  happyFace();
  shower->setVisible(false);
  salon::runPopOut(icons[FaceWashIcon], true);
  salon::runPopOut(icons[FaceSpongeIcon], true);
  salon::runPopIn(icons[CucumberIcon], kPopInSeconds, true);
  salon::runPopIn(icons[FacialPasteIcon], kPopInSeconds, true);
  lockShower();
}

void SpaScene::darkCirclesRinsed() {
  happyFace();
  shower->setVisible(false);
  salon::runPopOut(icons[FacialPasteIcon], true);
  // The mask step needs only the middle frame. The top one is hidden in the pop-out's callback,
  // not at once, so the cucumber icon does not lose its frame straight away.
  salon::runPopOut(icons[CucumberIcon], true, [this] { topFrame->setVisible(false); });
  salon::runPopIn(icons[MaskIcon], kPopInSeconds, true);
  lockShower();
}

void SpaScene::maskRinsed() {
  happyFace();
  shower->setVisible(false);
  // Undoes the hiding from darkCirclesRinsed, because the lotion icon belongs in the top frame.
  topFrame->setVisible(true);
  salon::runPopOut(icons[MaskIcon], false);
  lockShower();
  salon::runPopIn(icons[LotionIcon], kPopInSeconds, true);
  salon::runPopIn(icons[PimpleSpongeIcon], kPopInSeconds, true);
}

void SpaScene::pimplesRinsed() {
  happyFace();
  shower->setVisible(false);
  // The eyebrow, insect and leaf steps use the middle frame alone, so the other two stay hidden
  // until leavesFinished.
  salon::runPopOut(icons[LotionIcon], true, [this] {
    topFrame->setVisible(false);
    bottomFrame->setVisible(false);
  });
  salon::runPopOut(icons[PimpleSpongeIcon], true);
  salon::runPopOut(icons[ShowerIcon], true);
  salon::runPopIn(icons[TweezerIcon], kPopInSeconds, true);
  lockShower();
}

void SpaScene::eyebrowsFinished() {
  // The face stays as it is: the tweezer icon's tap left it sad.
  salon::sparkleBurst(sparkle);
  // No rinse follows this step, so the tool is put away here. The same goes for the spray and the
  // picker.
  tool(Tweezer)->setVisible(false);
  salon::runPopOut(icons[TweezerIcon], false);
  salon::runPopIn(icons[SprayIcon], kPopInSeconds, false);
}

void SpaScene::insectsFinished() {
  happyFace();
  salon::sparkleBurst(sparkle);
  tool(Spray)->setVisible(false);
  salon::runPopOut(icons[SprayIcon], false);
  salon::runPopIn(icons[PickerIcon], kPopInSeconds, false);
}

// The face stays sad from the tap on the picker icon; the next happyFace comes with hairRinsed.
void SpaScene::leavesFinished() {
  tool(LeafPicker)->setVisible(false);
  salon::runPopOut(icons[PickerIcon], true);
  salon::runPopIn(icons[ShampooIcon], kPopInSeconds, true);
  salon::runPopIn(icons[HairSpongeIcon], kPopInSeconds, true);
  // The icon returns grey and kUsed, as lockShower left it in pimplesRinsed, so growing back does
  // not yet make it tappable.
  salon::runPopIn(icons[ShowerIcon], kPopInSeconds, true);
  topFrame->setVisible(true);
  middleFrame->setVisible(true);
  bottomFrame->setVisible(true);
}

// The end of the chain: everything pops out and no icon follows, which leaves the next button as
// the way on.
void SpaScene::hairRinsed() {
  happyFace();
  shower->setVisible(false);
  salon::runPopOut(icons[ShampooIcon], true, [this] {
    topFrame->setVisible(false);
    middleFrame->setVisible(false);
    bottomFrame->setVisible(false);
  });
  salon::runPopOut(icons[HairSpongeIcon], true);
  salon::runPopOut(icons[ShowerIcon], true);
}

}  // namespace velmora
