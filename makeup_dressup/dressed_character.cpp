/*
 * Assembles the girl as a tree of sprites for both the dress-up scene and the showcase. Clothes,
 * face and hand hang on the body, make-up and hair on the face, and stick and diamond on the hand,
 * so that they swing with it. The stage decides where the body stands and whether the outfit
 * starts from fixed items or from the choices kept in DressUpScene. addFigure() must run first,
 * because the other steps attach to its body and face; wear() and placeShowcaseDress() in turn
 * need the sprites from addOutfit().
 */
#include "makeup_dressup/dressed_character.h"

#include "app/shared_effects.h"
#include "engine/core/action.h"
#include "makeup_dressup/dress_up_scene.h"
#include "makeup_dressup/girl_looks.h"
#include "makeup_dressup/make_up_scene.h"
#include "salon/character.h"
#include "salon/item_tray.h"
#include "salon/scenery.h"

namespace velmora {
namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using salon::addSprite;
using Stage = DressedCharacter::Stage;
using Slot = DressedCharacter::Slot;

// The position is in the parent's coordinates and z ranks the sprite among its siblings only.
struct Placing {
  Vec2 position;
  int z;
};
constexpr Placing kDressUpBody{{279, 298.17f}, 0};
constexpr Placing kShowcaseBody{{356, 267.04f}, 3};

// On the body.
constexpr Placing kFace{{96, 735.21f}, 2};
// Applies to everything on the face as well, so positions there are in the unscaled picture:
// moving a layer by 10 shifts it by 4 on the body.
constexpr float kFaceScale = 0.4f;
constexpr Placing kHand{{29, 483.38f}, 1};
constexpr Vec2 kHandAnchor{1, 0};  // hangs from its bottom-right corner
constexpr float kSwingDegrees = 5;
constexpr float kSwingSeconds = 2;

// On the face.
constexpr int kLipsZ = 1;
constexpr Vec2 kEyesPos{195, 208.73f};
constexpr int kEyesZ = -1;  // behind the face picture
constexpr int kHairZ = 3;
// Zero still draws over the face picture, unlike the eyes' -1, and under the lips and lashes at 1.
constexpr int kShadeZ = 0;
constexpr int kLashZ = 1;
constexpr int kTattooZ = 1;
constexpr int kDecorationZ = 4;  // over the hair and the closed eyes
constexpr Placing kClosedEyes{{197, 207.27f}, 3};

struct OutfitSlot {
  Slot slot;
  const char* pattern;
  Vec2 position;  // on the body, or on the hand for stick and diamond
  int z;          // the hand's slots lie behind the hand picture
};
// Dress, shoes and necklace share z 1 with the hand, so the order of creation in addOutfit()
// settles which covers which. On the hand, the diamond at -1 lies over the stick at -2.
constexpr OutfitSlot kOutfit[] = {
    {Slot::Dress, "dressup/dresses/%d.png", DressedCharacter::kDressHome, 1},
    {Slot::Shoes, "dressup/shoes/%d.png", {92, 41.41f}, 1},
    {Slot::Necklace, "dressup/neckless/%d.png", {99, 608.45f}, 1},
    {Slot::Stick, "dressup/stick/%d.png", {-15, 168.17f}, -2},
    {Slot::Diamond, "dressup/stick/diamond/%d.png", {-8, 179.15f}, -1},
};
// The five slots that slotSprite() knows each have a row; another value would get the dress row.
const OutfitSlot& outfitSlot(Slot slot) {
  for (const OutfitSlot& row : kOutfit)
    if (row.slot == slot) return row;
  return kOutfit[0];
}

// The dress-up scene starts with dress 2 whatever the choice says.
constexpr int kDressUpFirstDress = 2;
constexpr int kFirstItem = 1;

// Dresses with places of their own; the two scenes tie them to other numbers.
struct DressPlace {
  int dress;
  Vec2 position;
};
constexpr DressPlace kDressUpPlaces[] = {{5, {98, 328.73f}}, {4, {103, 310.99f}}};
constexpr DressPlace kShowcasePlaces[] = {{4, {98, 328.73f}}, {3, {103, 310.99f}}};

// A dress without a row goes to kDressHome. With kDressUpPlaces, dress 4 gives (103, 310.99) and
// dress 2 gives the home place.
template <size_t N>
Vec2 dressPlace(const DressPlace (&places)[N], int dress) {
  for (const DressPlace& p : places)
    if (p.dress == dress) return p.position;
  return DressedCharacter::kDressHome;
}

// A slot that starts hidden still gets its sprite and a picture, so wear() only has to swap the
// texture and show it.
Sprite* addSlot(Node* parent, Slot slot, int n, bool shown) {
  const OutfitSlot& row = outfitSlot(slot);
  Sprite* sprite = addSprite(parent, salon::familyPicture(row.pattern, n), row.position, row.z);
  sprite->setVisible(shown);
  return sprite;
}

}  // namespace

void DressedCharacter::addFigure(Node* scene) {
  const Placing& at = stage_ == Stage::DressUp ? kDressUpBody : kShowcaseBody;
  // Needs a name of its own: the layout keeps just the c_str() pointer, which must stay valid
  // until addCharacter() has returned.
  const std::string lipsPicture =
      salon::familyPicture(looks::kLips.pattern, MakeUpScene::LipsSelected);
  const salon::CharacterLayout layout{{"dressup/character/body.png", at.position, at.z},
                                      {.picture = "spa/ch/face.png",
                                       .position = kFace.position,
                                       .z = kFace.z,
                                       .scaleX = kFaceScale,
                                       .scaleY = kFaceScale},
                                      {{lipsPicture.c_str(), looks::kLips.position, kLipsZ},
                                       {"spa/ch/eyeball.png", kEyesPos, kEyesZ},
                                       {"spa/ch/lense.png", kEyesPos, kEyesZ}}};
  salon::CharacterStack girl = salon::addCharacter(scene, layout);
  body = girl.body;
  face = girl.face;
  // The indices follow the order of the parts listed in the layout above; reordering that list
  // means changing these three lines too.
  lips = girl.faceParts[0];
  eyeball = girl.faceParts[1];
  lense = girl.faceParts[2];
  hair = looks::addChosenHair(face, kHairZ);
}

void DressedCharacter::addHand() {
  hand = addSprite(body, "dressup/character/hand.png", kHand.position, kHand.z);
  hand->setAnchorPoint(kHandAnchor);
  using namespace engine;
  // The angles are absolute. The first move goes from 0 to -5 degrees; from then on each 6 second
  // round is 2 seconds to -5, 2 seconds to 5 and 2 seconds at rest there.
  hand->runAction(
      repeatForever(sequence({rotateTo(kSwingSeconds, -kSwingDegrees),
                              rotateTo(kSwingSeconds, kSwingDegrees), delay(kSwingSeconds)})));
}

// In both stages addHand() must precede the stick and diamond, which are its children. Its place
// among the z 1 clothes differs: in the dress-up scene the hand comes last and draws over them, in
// the showcase it comes first and they draw over it.
void DressedCharacter::addOutfit() {
  if (stage_ == Stage::DressUp) {
    dress = addSlot(body, Slot::Dress, kDressUpFirstDress, true);
    shoes = addSlot(body, Slot::Shoes, kFirstItem, true);
    necklace = addSlot(body, Slot::Necklace, kFirstItem, false);
    addHand();
    stick = addSlot(hand, Slot::Stick, kFirstItem, false);
    diamond = addSlot(hand, Slot::Diamond, kFirstItem, false);
    return;
  }
  // The diamond chosen in the dress-up scene is not shown here.
  addHand();
  dress = addSlot(body, Slot::Dress, DressUpScene::DressSelected, true);
  shoes = addSlot(body, Slot::Shoes, DressUpScene::shoesSelected, true);
  necklace = addSlot(body, Slot::Necklace, DressUpScene::necklessSelected, true);
  stick = addSlot(hand, Slot::Stick, DressUpScene::bracleteSelected, true);
}

void DressedCharacter::addFaceLayers() {
  using looks::addFaceLayer;
  eyeShadeLeft = addFaceLayer(face, looks::kEyeShadeLeft, MakeUpScene::EyeShadeSelected, kShadeZ);
  eyeShadeRight = addFaceLayer(face, looks::kEyeShadeRight, MakeUpScene::EyeShadeSelected, kShadeZ);
  eyeLashLeft = addFaceLayer(face, looks::kEyeLashLeft, MakeUpScene::EyeLashesSelected, kLashZ);
  eyeLashRight = addFaceLayer(face, looks::kEyeLashRight, MakeUpScene::EyeLashesSelected, kLashZ);
  // The decorations share z 4, so where they overlap a later call draws over an earlier one.
  earring = addFaceLayer(face, looks::kEarring, MakeUpScene::EaringSelected, kDecorationZ);
  tattoo = addFaceLayer(face, looks::kTattooWorn, MakeUpScene::TatooSelected, kTattooZ);
  flowerBunch = addFaceLayer(face, looks::kFlowerBunch, MakeUpScene::FlowerSelected, kDecorationZ);
  feather = addFaceLayer(face, looks::kFeather, MakeUpScene::FeatherSelected, kDecorationZ);
  gemstone = addFaceLayer(face, looks::kGemstone, MakeUpScene::GemStoneSelected, kDecorationZ);
  animal = addFaceLayer(face, looks::kAnimal, MakeUpScene::AnimalSelected, kDecorationZ);
}

// Has the same z as the hair and is added after it, so the lids draw on top where the two meet.
void DressedCharacter::addClosedEyes() {
  closedEyes = addSprite(face, "spa/ch/closeEyes.png", kClosedEyes.position, kClosedEyes.z);
  runEyeBlink(closedEyes);
}

Sprite* DressedCharacter::slotSprite(Slot slot) const {
  switch (slot) {
    case Slot::Dress:
      return dress;
    case Slot::Necklace:
      return necklace;
    case Slot::Stick:
      return stick;
    case Slot::Shoes:
      return shoes;
    case Slot::Diamond:
      return diamond;
  }
  return nullptr;
}

// Every dress change sets the position again, even for dresses without a place of their own;
// otherwise dress 2 put on after dress 4 would stay at dress 4's place. Other slots keep the
// position from addSlot().
void DressedCharacter::wear(Slot slot, int n) {
  Sprite* sprite = slotSprite(slot);
  if (!sprite) return;
  sprite->setTexture(salon::familyPicture(outfitSlot(slot).pattern, n));
  sprite->setVisible(true);
  if (slot == Slot::Dress) dress->setPosition(dressPlace(kDressUpPlaces, n));
}

// Call after addOutfit(), which puts every dress at kDressHome first. With DressSelected at 4 the
// dress moves to (98, 328.73).
void DressedCharacter::placeShowcaseDress() {
  dress->setPosition(dressPlace(kShowcasePlaces, DressUpScene::DressSelected));
}

}  // namespace velmora
