#pragma once
// The hairstyle choice: three cards fly in spinning, one after another, and
// land with a spark; once the third has landed a tap on a card records the
// choice and opens that hairstyle's scene.
#include <array>

#include "app/scene_frame.h"
#include "engine/core/sprite.h"

namespace velmora {

class HairSelectionScene : public SceneFrame<HairSelectionScene> {
 public:
  static constexpr const char* kClassName = "HairSelectionScene";
  // The chosen hairstyle, 1 to 3; never reset.
  static int HairSelected;

  // Landing callbacks of cards 1, 2 and 3.
  void stop() { landCard(0); }
  void stop2() { landCard(1); }
  void stop3() { landCard(2); }
  // A new spark emitter at card 1, 2 or 3.
  void sparkParticle1() { sparkAt(0); }
  void sparkParticle2() { sparkAt(1); }
  void sparkParticle3() { sparkAt(2); }

  engine::Sprite* background = nullptr;
  engine::Sprite* card1 = nullptr;
  engine::Sprite* card2 = nullptr;
  engine::Sprite* card3 = nullptr;
  engine::Sprite* title = nullptr;
  bool cardsReady = false;  // taps on cards count once the third has landed

 protected:
  void build() override;
  void touchBegan(engine::Vec2 location) override;

 private:
  std::array<engine::Sprite*, 3> cards() const { return {card1, card2, card3}; }
  void landCard(int index);
  void sparkAt(int index);
  void chooseCard(int index);
};

}  // namespace velmora
