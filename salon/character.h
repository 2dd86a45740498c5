#pragma once
// The girl's character stack: a body on the scene, the face as the body's
// child, and the face's own pictures (eyeball, lense, lips, eyelash, closed
// eyes, ...) placed in the face picture's space. Each scene gives its own
// pictures, places, z-orders and scales; the hairstyle, spa, make-up and
// dress-up girls are all built by addCharacter().
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace velmora::salon {

// One node of the stack. A negative z puts a face part behind the face picture
// itself (eyeball and lense at -1; among equal z, later parts draw above).
struct CharacterPart {
  const char* picture;
  engine::Vec2 position;  // in the parent picture's space
  int z = 0;
  float scaleX = 1, scaleY = 1;  // applied after the part has been added
  bool visible = true;
  bool blinks = false;  // runs the eye blink from the moment it is added (closed eyes)
};

struct CharacterLayout {
  CharacterPart body;                    // a child of the scene layer
  CharacterPart face;                    // a child of the body
  std::vector<CharacterPart> faceParts;  // children of the face, in order of creation
};

struct CharacterStack {
  engine::Sprite* body = nullptr;
  engine::Sprite* face = nullptr;
  std::vector<engine::Sprite*> faceParts;  // in the layout's order
};

// Builds the stack on `layer`: body, face, then every face part in order.
CharacterStack addCharacter(engine::Node* layer, const CharacterLayout& layout);

}  // namespace velmora::salon
