#pragma once
// The dress-up screen: the dressed girl on the salon backdrop, five tray icons
// in frames along the right edge and a tray board at the left whose five
// vertical trays hold dresses, necklaces, sticks, shoes and diamonds. A tap on
// an item dresses her at once; the next button leads to the showcase.
#include <array>

#include "app/scene_frame.h"
#include "engine/core/emitter.h"
#include "engine/core/sprite.h"
#include "makeup_dressup/dressed_character.h"
#include "salon/item_tray.h"

namespace velmora {

class DressUpScene : public SceneFrame<DressUpScene> {
 public:
  static constexpr const char* kClassName = "DressUpScene";
  // Choices of the player, never reset.
  static int DressSelected;
  static int necklessSelected;
  static int bracleteSelected;
  static int shoesSelected;
  static int diamondsSelected;

  // The trays (and their icons) in the order they are built and tested.
  enum Tray { Dresses, Necklaces, Sticks, Shoes, Diamonds, kTrayCount };

  engine::Sprite* backdrop = nullptr;
  DressedCharacter character{DressedCharacter::Stage::DressUp};
  std::array<engine::Sprite*, 4> iconFrames{};  // the upper four; the lowest is not kept
  std::array<engine::Sprite*, kTrayCount> trayIcons{};
  engine::Sprite* trayBoard = nullptr;
  std::array<salon::ItemTray, kTrayCount> trays;
  engine::Sprite* nextButton = nullptr;
  engine::Emitter* sparkleEmitter = nullptr;

 protected:
  void build() override;
  void touchBegan(engine::Vec2 location) override;

 private:
  void openTray(int tray);
  void wear(int tray, int n);
};

}  // namespace velmora
