#pragma once
// The make-up screen: the girl's face large, wearing the chosen hair, a column
// of nine category tiles at the right edge and a tray board whose nine item
// trays hold eye shades, eyelashes, lipsticks, earrings, tattoos, animals,
// flower bunches, feathers and gemstones. Eye shade, eyelashes, lipstick and
// tattoo are painted on with a brush that follows the finger; the five
// decorations go on with a tap. The next button leaves at any time.
#include <array>

#include "app/scene_frame.h"
#include "engine/core/emitter.h"
#include "engine/core/scroll_panel.h"
#include "engine/core/sprite.h"
#include "salon/item_tray.h"
#include "salon/scene_list.h"

namespace velmora {

class MakeUpScene : public SceneFrame<MakeUpScene> {
 public:
  static constexpr const char* kClassName = "MakeUpScene";
  // Choices of the player, never reset.
  static int EyeShadeSelected;
  static int EyeLashesSelected;
  static int LipsSelected;
  static int TatooSelected;
  static int EaringSelected;
  static int FlowerSelected;
  static int FeatherSelected;
  static int GemStoneSelected;
  static int AnimalSelected;

  // The trays in the order they are built; tile k from the top opens tray k.
  enum Tray {
    EyeShade,
    EyeLashes,
    Lipstick,
    Earring,
    Tattoo,
    Animal,
    FlowerBunch,
    Feather,
    Gemstone,
    kTrayCount
  };

  // Stroke set-up on an item hit: the category's layers take picture n at
  // opacity 0, and a new brush starts at the touch.
  void setMaskingParamsForEyeShade(engine::Vec2 location, int n);
  void setMaskingParamsForEyeLashes(engine::Vec2 location, int n);
  void setMaskingParamsForLips(engine::Vec2 location, int n);
  void setMaskingParamsForTatoo(engine::Vec2 location, int n);

  engine::Sprite* backdrop = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::Emitter* sparkleEmitter = nullptr;
  engine::Sprite* trayBoard = nullptr;
  engine::ScrollPanel* categoryColumn = nullptr;
  salon::SceneList<engine::Sprite> tileFrames;  // lowest first
  salon::SceneList<engine::Sprite> tileIcons;   // lowest first
  std::array<salon::ItemTray, kTrayCount> trays;

  engine::Sprite* body = nullptr;
  engine::Sprite* face = nullptr;
  engine::Sprite* baseLips = nullptr;
  engine::Sprite* eyeball = nullptr;
  engine::Sprite* lense = nullptr;
  engine::Sprite* eyelashes = nullptr;
  engine::Sprite* closedEyes = nullptr;
  engine::Sprite* hair = nullptr;

  // Paint layers, transparent until painted.
  engine::Sprite* eyeShadeLeft = nullptr;
  engine::Sprite* eyeShadeRight = nullptr;
  engine::Sprite* eyeLashLeft = nullptr;
  engine::Sprite* eyeLashRight = nullptr;
  engine::Sprite* lipstickLayer = nullptr;
  engine::Sprite* tattooLayer = nullptr;
  // Decoration layers, hidden until chosen.
  engine::Sprite* earringLayer = nullptr;
  engine::Sprite* flowerBunchLayer = nullptr;
  engine::Sprite* featherLayer = nullptr;
  engine::Sprite* gemstoneLayer = nullptr;
  engine::Sprite* animalLayer = nullptr;

  // Set only while a stroke of that category runs.
  engine::Sprite* eyeShadeBrush = nullptr;
  engine::Sprite* eyeLashBrush = nullptr;
  engine::Sprite* lipstickBrush = nullptr;
  engine::Sprite* tattooBrush = nullptr;

 protected:
  void build() override;
  void touchBegan(engine::Vec2 location) override;
  void touchMoved(engine::Vec2 location) override;
  void touchEnded(engine::Vec2 location) override;

 public:
  struct PaintCategory;  // one row of the paint table

 private:
  void buildColumn();
  void buildGirl();
  void buildTrays();
  void buildLayers();
  void openTray(int tray);
  void hitItems(engine::Vec2 location);
  void putOnDecoration(int tray, int n);
  void startStroke(const PaintCategory& category, engine::Vec2 location, int n);
  void endStroke(const PaintCategory& category);
};

}  // namespace velmora
