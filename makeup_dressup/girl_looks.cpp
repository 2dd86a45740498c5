/*
 * Finds the table row matching a hairstyle number, and adds that hair or a numbered make-up
 * picture to the face at the row's position.
 */
#include "makeup_dressup/girl_looks.h"

#include "hair_styling/hair_selection_scene.h"
#include "salon/item_tray.h"
#include "salon/scenery.h"

namespace velmora::looks {

const Hair* hairFor(int hairstyle) {
  for (const Hair& hair : kHairs)
    if (hair.hairstyle == hairstyle) return &hair;
  return nullptr;
}

engine::Sprite* addChosenHair(engine::Node* face, int z) {
  const Hair* hair = hairFor(HairSelectionScene::HairSelected);
  return hair ? salon::addSprite(face, hair->picture, hair->position, z) : nullptr;
}

engine::Sprite* addFaceLayer(engine::Node* face, const FaceLayer& layer, int n, int z) {
  // The number fills the pattern's %d, so 3 with kLips gives a path ending in lips/3.png.
  return salon::addSprite(face, salon::familyPicture(layer.pattern, n), layer.position, z);
}

}  // namespace velmora::looks
