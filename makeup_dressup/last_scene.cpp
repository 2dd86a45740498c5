/*
 * Builds the showcase and runs its wing puzzle, in which row k of one table supplies a dim target,
 * a small icon and a drag that share the index k. A touch picks icons up, each move drags the held
 * ones and tests them against their own targets, and a release sends home those whose drag reports
 * a let-go. A placement hides the icon and brightens its target; the move that completes the set
 * also hides the grid and adds the closing sparkle.
 */
#include "makeup_dressup/last_scene.h"

#include <algorithm>

#include "app/main_scene.h"
#include "app/shared_effects.h"
#include "app/sounds.h"
#include "salon/scenery.h"
#include "salon/tool_feedback.h"

namespace velmora {
namespace {

using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kHomeButtonPos{100, 760.56f};
constexpr int kHomeButtonZ = 9;

constexpr Vec2 kWingGridPos{572, 360.85f};
constexpr int kWingGridZ = 10;
constexpr float kWingGridScaleX = 1.2f;
constexpr float kWingGridScaleY = 1.5f;
constexpr engine::Color3B kWingGridTint{153, 0, 76};

constexpr int kWingTargetZ = 2;  // behind the girl's body
constexpr uint8_t kWaitingTargetOpacity = 130;
constexpr uint8_t kPlacedTargetOpacity = 255;
constexpr int kWingIconZ = 12;
constexpr float kWingIconScale = 0.4f;

constexpr const char* kWingShine = "flowerShine.plist";
constexpr Vec2 kWingShinePos{100, 100};
constexpr int kWingShineZ = 20;

// A target and its icon share the picture and the flips.
struct WingPiece {
  const char* picture;
  Vec2 target;
  Vec2 home;  // the icon's place on the grid
  bool flipX, flipY;
};
constexpr const char* kFeatherLook = "dressup/wings/feather look.png";
// Four rows share the feather picture and differ in their flips, yet each icon fits one target:
// row 6, counting from 0, starts at (584, 65.92) and counts only at (461, 603.38). The table needs
// kWingCount rows, since a missing one would leave a null picture.
constexpr WingPiece kWings[LastScene::kWingCount] = {
    {"dressup/wings/1.png", {428, 621.13f}, {584, 627.89f}, false, false},
    {"dressup/wings/2.png", {450, 568.73f}, {579, 560.28f}, false, false},
    {"dressup/wings/3.png", {240, 396.34f}, {585, 447.89f}, false, false},
    {"dressup/wings/4.png", {244, 598.31f}, {592, 335.49f}, false, false},
    {"dressup/wings/5.png", {232, 428.45f}, {587, 225.63f}, false, false},
    {kFeatherLook, {437, 415.77f}, {585, 137.75f}, false, false},
    {kFeatherLook, {461, 603.38f}, {584, 65.92f}, false, true},
    {kFeatherLook, {209, 590.70f}, {556, 108.17f}, true, true},
    {kFeatherLook, {226, 419.15f}, {608, 44.79f}, true, false},
};

Sprite* addWingPicture(engine::Node* scene, const WingPiece& piece, Vec2 at, int z) {
  auto* sprite = salon::addSprite(scene, piece.picture, at, z);
  sprite->setFlippedY(piece.flipY);
  sprite->setFlippedX(piece.flipX);
  return sprite;
}

}  // namespace

void LastScene::build() {
  backdrop = addTitleBackdrop(this, visibleSize);

  character.addFigure(this);
  character.addOutfit();
  character.addFaceLayers();

  homeButton = salon::addSprite(this, "home.png", kHomeButtonPos, kHomeButtonZ);

  // Moves the dress that addOutfit made, so it has to come after that call.
  character.placeShowcaseDress();

  wingGrid = salon::addSprite(this, "dressup/grid/grid.png", kWingGridPos, kWingGridZ);
  wingGrid->setFlippedX(true);
  wingGrid->setScale(kWingGridScaleX, kWingGridScaleY);
  wingGrid->setColor(kWingGridTint);

  for (int k = 0; k < kWingCount; ++k)
    wingTargets[k] = addWingPicture(this, kWings[k], kWings[k].target, kWingTargetZ);
  // At 130 of 255 a waiting target shows at about half strength until placeWing makes it opaque.
  for (Sprite* target : wingTargets) target->setOpacity(kWaitingTargetOpacity);

  for (int k = 0; k < kWingCount; ++k) {
    wingIcons[k] = addWingPicture(this, kWings[k], kWings[k].home, kWingIconZ);
    wings[k] = salon::PlacementDrag(wingIcons[k], kWings[k].home);
  }
  for (Sprite* icon : wingIcons) icon->setScale(kWingIconScale);

  wingShine = engine::Emitter::create(kWingShine);
  wingShine->setPosition(kWingShinePos);
  addChild(wingShine, kWingShineZ);
  // One emitter serves all the wings and stays stopped until placeWing resets it.
  wingShine->stopSystem();
}

void LastScene::touchBegan(Vec2 location) {
  salon::tapLeaveButton(homeButton, location, [] { return MainScene::createScene(); });
  // Every icon under the finger is picked up, not only the topmost.
  for (auto& wing : wings) wing.pickUp(location, true);
}

void LastScene::touchMoved(Vec2 location) {
  // The target test runs only after follow has returned true for that icon, and since the loop
  // goes on after a hit, one move can place several wings.
  for (int k = 0; k < kWingCount; ++k)
    if (wings[k].follow(location) && salon::coversTarget(wingIcons[k], wingTargets[k]))
      placeWing(k);
  bool everyWing =
      std::all_of(wings.begin(), wings.end(), [](const auto& wing) { return wing.placed(); });
  // Later moves still find every wing placed, so allPlaced is what keeps the sparkle from being
  // added again.
  if (everyWing && !allPlaced) {
    allPlaced = true;
    wingGrid->setVisible(false);
    addGrandSparkle(this, visibleSize);
  }
}

void LastScene::placeWing(int k) {
  wings[k].place();  // the held flag stays set; nothing moves a placed icon again
  wingIcons[k]->setVisible(false);
  wingTargets[k]->setOpacity(kPlacedTargetOpacity);
  wingShine->resetSystem();
  wingShine->setPosition(wingTargets[k]->getPosition());
  playEffect(kSparkSound);
}

void LastScene::touchEnded(Vec2) {
  for (auto& wing : wings)
    if (wing.letGo()) wing.jumpHome();
}

}  // namespace velmora
