#pragma once
// The final showcase: the dressed girl on the title backdrop, nine dimmed wing
// targets around her and nine small wing icons on a grid. Each icon dragged
// onto its own target lights it up; the ninth brings the grand sparkle. The
// home button returns to the title.
#include <array>

#include "app/scene_frame.h"
#include "engine/core/emitter.h"
#include "engine/core/sprite.h"
#include "makeup_dressup/dressed_character.h"
#include "salon/placement.h"

namespace velmora {

class LastScene : public SceneFrame<LastScene> {
 public:
  static constexpr const char* kClassName = "LastScene";
  static constexpr int kWingCount = 9;

  engine::Sprite* backdrop = nullptr;
  DressedCharacter character{DressedCharacter::Stage::Showcase};
  engine::Sprite* homeButton = nullptr;
  engine::Sprite* wingGrid = nullptr;
  std::array<engine::Sprite*, kWingCount> wingTargets{};
  std::array<engine::Sprite*, kWingCount> wingIcons{};
  engine::Emitter* wingShine = nullptr;
  // Icon k, its place on the grid, and its held and placed flags.
  std::array<salon::PlacementDrag, kWingCount> wings;
  bool allPlaced = false;

 protected:
  void build() override;
  void touchBegan(engine::Vec2 location) override;
  void touchMoved(engine::Vec2 location) override;
  void touchEnded(engine::Vec2 location) override;

 private:
  void placeWing(int k);
};

}  // namespace velmora
