#pragma once
// The spa: the sad girl from the rescue, treated step by step through the tool
// icons at the right edge. Face wash, dark circles, mask and pimples each end
// with a rinse under the shower; then the eyebrows, the insects, the leaves and
// the shampoo with a last rinse, after which the next button leads through the
// loading scene to the hairstyle choice. Every node exists from the build on,
// hidden, transparent or at scale 0 until its step needs it.
#include <array>

#include "app/scene_frame.h"
#include "engine/core/emitter.h"
#include "engine/core/sprite.h"
#include "salon/placement.h"
#include "salon/scene_list.h"

namespace velmora {

class SpaScene : public SceneFrame<SpaScene> {
 public:
  static constexpr const char* kClassName = "SpaScene";
  using List = salon::SceneList<engine::Sprite>;

  // The draggable tools, in the order the move and end handlers walk them.
  enum Tool {
    FaceWashBottle,
    FaceSponge,
    LeftCucumber,
    RightCucumber,
    FacialBrush,
    MaskBrush,
    LotionBottle,
    PimpleSponge,
    Tweezer,
    Spray,
    LeafPicker,
    ShampooBottle,
    HairSponge,
    kToolCount
  };
  // The tool icons, in the order they are built.
  enum Icon {
    FaceWashIcon,
    FaceSpongeIcon,
    ShowerIcon,
    CucumberIcon,
    FacialPasteIcon,
    MaskIcon,
    LotionIcon,
    PimpleSpongeIcon,
    TweezerIcon,
    SprayIcon,
    PickerIcon,
    ShampooIcon,
    HairSpongeIcon,
    kIconCount
  };
  static constexpr int kInsectCount = 4;
  // A cucumber taken off or rinsed away falls for this long.
  static constexpr float kCucumberFallSeconds = 2;

  engine::Emitter* sparkle = nullptr;
  engine::Emitter* showerParticles = nullptr;
  engine::Emitter* sprayParticles = nullptr;
  engine::Sprite* nextButton = nullptr;

  // Marks and foam. A removed or raised piece moves to its twin list.
  List hairLeaves, pickedLeaves;
  List dirtSpots, pimples, leftBrowHairs, rightBrowHairs, hairDust;
  List soapFoam, raisedSoapFoam, pimpleBubbles, raisedBubbles;
  List pluckedLeftBrowHairs, pluckedRightBrowHairs;
  List hairFoam, raisedHairFoam;

  engine::Sprite* backdrop = nullptr;
  engine::Sprite* body = nullptr;
  engine::Sprite* face = nullptr;
  engine::Sprite* happyLips = nullptr;
  engine::Sprite* sadLips = nullptr;
  engine::Sprite* eyeball = nullptr;
  engine::Sprite* lense = nullptr;
  engine::Sprite* eyelash = nullptr;
  engine::Sprite* closedEyes = nullptr;
  engine::Sprite* spaHair = nullptr;
  engine::Sprite* darkCircleMark = nullptr;
  engine::Sprite* faceDust = nullptr;
  std::array<engine::Sprite*, kInsectCount> insects{};

  engine::Sprite* toolTable = nullptr;
  engine::Sprite* topFrame = nullptr;
  engine::Sprite* middleFrame = nullptr;
  engine::Sprite* bottomFrame = nullptr;
  engine::Sprite* trayCover = nullptr;
  engine::Sprite* coverButton = nullptr;

  std::array<engine::Sprite*, kIconCount> icons{};
  // Each tool's sprite and home with its held flag and its done flag (for a
  // cucumber: placed on an eye).
  std::array<salon::PlacementDrag, kToolCount> tools{};

  engine::Sprite* faceWashCap = nullptr;
  engine::Sprite* shower = nullptr;
  engine::Sprite* faceWashDrop = nullptr;
  engine::Sprite* facialPaste = nullptr;
  engine::Sprite* leftEyeTarget = nullptr;
  engine::Sprite* rightEyeTarget = nullptr;
  engine::Sprite* facialLayer = nullptr;
  engine::Sprite* whiteningPaste = nullptr;
  engine::Sprite* maskLayer = nullptr;
  engine::Sprite* lotionCap = nullptr;
  engine::Sprite* lotionDrop = nullptr;
  engine::Sprite* tweezerTip = nullptr;
  engine::Sprite* sprayCap = nullptr;
  engine::Sprite* pickerPiece1 = nullptr;
  engine::Sprite* pickerPiece2 = nullptr;
  engine::Sprite* pickerTip = nullptr;
  engine::Sprite* shampooDrop = nullptr;

  // Accepted shower taps; 1 to 5 selects the rinse.
  int showerCount = 0;
  bool faceSpongeReachedDrop = false;
  bool pimpleSpongeReachedDrop = false;
  bool hairSpongeReachedDrop = false;
  bool leftEyeTaken = false;
  bool rightEyeTaken = false;
  bool facialPasteUnlocked = false;

  engine::Sprite* tool(Tool t) const { return static_cast<engine::Sprite*>(tools[t].piece()); }

 protected:
  void build() override;
  void touchBegan(engine::Vec2 location) override;
  void touchMoved(engine::Vec2 location) override;
  void touchEnded(engine::Vec2 location) override;

 private:
  // A face bottle poured over its liquid drop, which unlocks the sponge icon.
  struct PourSpec {
    Tool bottle;
    engine::Sprite* cap;
    engine::Sprite* drop;
    Icon spongeIcon;
  };
  // A sponge that must touch its fallen drop before its foam can rise.
  struct FoamSpec {
    Tool sponge;
    engine::Sprite* drop;
    bool& reachedDrop;
    List& foam;
    List& raised;
  };

  // Set-up (spa_scene.cpp, spa_props.cpp).
  void buildCharacter();
  void buildProps();
  void buildInsects();
  void buildFoam(List& foam, List& raised, const char* picture, const engine::Vec2* points,
                 int count, size_t room);
  void buildSoapFoam();
  void buildPimpleBubbles();
  void buildHairFoam();
  void buildScenery();
  void buildTools();
  engine::Sprite* addIcon(Icon icon);
  engine::Sprite* addTool(Tool tool);
  void buildEmitters();

  // Step flow (spa_scene.cpp).
  bool tapIcon(Icon icon, engine::Vec2 location, bool condition,
               std::initializer_list<engine::Node*> shows);
  void openTrayCover();
  void tapShower();
  void rinse();
  void lock(Icon icon);
  void unlock(Icon icon);
  void lockShower();
  void happyFace();
  void sadFace();
  void faceWashRinsed();
  void darkCirclesRinsed();
  void maskRinsed();
  void pimplesRinsed();
  void eyebrowsFinished();
  void insectsFinished();
  void leavesFinished();
  void hairRinsed();

  // Treatments (spa_treatments.cpp).
  void pour(const PourSpec& spec, engine::Vec2 location);
  void pourShampoo(engine::Vec2 location);
  void bottleFinished(Tool bottle, Icon spongeIcon);
  void raiseFoam(const FoamSpec& spec, engine::Vec2 location);
  void readyForRinse(Tool finished, engine::Node* jar);
  void placeCucumber(Tool cucumber, engine::Vec2 location);
  void takeCucumberOff(Tool cucumber, engine::Vec2 location);
  void paint(Tool brush, engine::Sprite* layer, engine::Node* jar, engine::Vec2 location);
  void pluck(engine::Vec2 location);
  void spray(engine::Vec2 location);
  void checkAllInsects();
  void pickLeaves(engine::Vec2 location);
  void checkAllLeaves();
};

}  // namespace velmora
