/*
 * Builds a character as a small node tree from its layout: the body hangs on the layer, the face
 * on the body and the face parts on the face, so moving the body carries them all.
 */
#include "salon/character.h"

#include "app/shared_effects.h"
#include "salon/scenery.h"

namespace velmora::salon {
namespace {

engine::Sprite* addPart(engine::Node* parent, const CharacterPart& part) {
  auto* sprite = addSprite(parent, part.picture, part.position, part.z);
  if (part.scaleX != 1 || part.scaleY != 1) sprite->setScale(part.scaleX, part.scaleY);
  if (!part.visible) sprite->setVisible(false);
  if (part.blinks) runEyeBlink(sprite);
  return sprite;
}

}  // namespace

CharacterStack addCharacter(engine::Node* layer, const CharacterLayout& layout) {
  CharacterStack stack;
  stack.body = addPart(layer, layout.body);
  stack.face = addPart(stack.body, layout.face);
  stack.faceParts.reserve(layout.faceParts.size());
  // Layout order is kept, so stack.faceParts[k] is the sprite of layout.faceParts[k].
  for (const CharacterPart& part : layout.faceParts)
    stack.faceParts.push_back(addPart(stack.face, part));
  return stack;
}

}  // namespace velmora::salon
