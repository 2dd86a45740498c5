#pragma once
// The girl as the dress-up scene and the showcase show her: a standing body
// with a small face wearing every make-up and decoration choice, the chosen
// hair, a swinging hand holding a stick, and the outfit slots. Both scenes
// build her from the same pictures and places; they differ in where she
// stands, in the order of the hand and the outfit, in the closed eyes and in
// how the outfit is chosen. Each scene calls the steps in its own order.
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace velmora {

class DressedCharacter {
 public:
  enum class Stage { DressUp, Showcase };
  enum class Slot { Dress, Necklace, Stick, Shoes, Diamond };

  explicit DressedCharacter(Stage stage) : stage_(stage) {}

  // Body, face (at its small scale), lips, eyeball, lense and hair.
  void addFigure(engine::Node* scene);
  // Dress-up: dress 2 at dress home, shoes 1, the necklace hidden, then the
  // hand with hidden stick and diamond. Showcase: the hand first, then the
  // chosen dress, shoes, necklace and stick, all shown; no diamond.
  void addOutfit();
  // Eye shades, eyelashes, earring, tattoo, flower bunch, feather, gemstone
  // and animal, as the make-up choices say, all fully opaque.
  void addFaceLayers();
  // Dress-up only: the blinking closed eyes, under the decorations.
  void addClosedEyes();

  // Dress-up item tap: the slot wears picture n and shows; a dress also takes
  // the place that number has in the dress-up scene.
  void wear(Slot slot, int n);
  // Showcase: the chosen dress takes the place that number has there.
  void placeShowcaseDress();

  // Where the worn dress stands unless its number has a place of its own.
  static constexpr engine::Vec2 kDressHome{110, 310.99f};

  engine::Sprite* body = nullptr;
  engine::Sprite* face = nullptr;
  engine::Sprite* lips = nullptr;
  engine::Sprite* eyeball = nullptr;
  engine::Sprite* lense = nullptr;
  engine::Sprite* hair = nullptr;  // null for a hairstyle number without hair
  engine::Sprite* hand = nullptr;
  engine::Sprite* dress = nullptr;
  engine::Sprite* shoes = nullptr;
  engine::Sprite* necklace = nullptr;
  engine::Sprite* stick = nullptr;
  engine::Sprite* diamond = nullptr;  // dress-up only
  engine::Sprite* eyeShadeLeft = nullptr;
  engine::Sprite* eyeShadeRight = nullptr;
  engine::Sprite* eyeLashLeft = nullptr;
  engine::Sprite* eyeLashRight = nullptr;
  engine::Sprite* earring = nullptr;
  engine::Sprite* tattoo = nullptr;
  engine::Sprite* flowerBunch = nullptr;
  engine::Sprite* feather = nullptr;
  engine::Sprite* gemstone = nullptr;
  engine::Sprite* animal = nullptr;
  engine::Sprite* closedEyes = nullptr;  // dress-up only

 private:
  void addHand();
  engine::Sprite* slotSprite(Slot slot) const;
  Stage stage_;
};

}  // namespace velmora
