#pragma once
// What the three hairstyle scenes share: the set-up blocks, the hair cut, the
// comb strokes along the guide arrows, the automatic braid stages, the
// decoration step and the touch handlers. A hairstyle scene is
//   class HairStyleNScene : public SceneFrame<HairStyleNScene, HairStyleScene>
// with a HairStyleTable of its own (returned by table()) and a build() that
// calls the set-up steps below in the scene's own order of creation (that
// order decides which of two nodes at the same z draws on top).
//
// How the table drives play: `arrows` lists every guide arrow in the order the
// comb tests them on a move. Each ArrowSet cycles three of them; a stroke on
// the set's arrow at position p, its k-th, is stroke n = 3(k - 1) + p + 1 of the
// pass and shows picture `base + n` of its side's family; the side's events
// then fire at the counts they name. The trigger arrow belongs to no set: its
// stroke starts the per-frame callback, which plays the next BraidStage.
#include <array>
#include <optional>
#include <vector>

#include "app/scene_frame.h"
#include "engine/core/emitter.h"
#include "engine/core/sprite.h"
#include "hair_styling/guide_arrow.h"
#include "salon/character.h"
#include "salon/item_tray.h"
#include "salon/scene_list.h"
#include "salon/snip.h"

namespace velmora {

struct PicturePlace {
  const char* picture;
  engine::Vec2 position;
};

// A braid sprite, built hidden at z5 unless said otherwise.
struct BraidSprite {
  const char* picture;
  engine::Vec2 position;
  int z = 5;
  float rotation = 0;
  float scale = 1;
  bool flipped = false;
};

// Where an arrow of a set goes at a re-placement; rotation only where the arrow turns.
struct ArrowSpot {
  ArrowSpot() = default;
  ArrowSpot(engine::Vec2 at) : position(at) {}  // NOLINT: a bare place keeps its rotation
  ArrowSpot(engine::Vec2 at, float turnTo) : position(at), rotation(turnTo) {}
  engine::Vec2 position;
  std::optional<float> rotation;
};
using ArrowSpots = std::array<ArrowSpot, 3>;

// What happens at a given stroke count of one arrow of a set, after its picture.
struct StrokeEvent {
  enum class Kind {
    Replace,         // the set's three arrows move to `spots`
    SideSwitch,      // to the left side: `spots`, counts to 0, comb flipped
    HandOver,        // the arrow just shown gives way to arrow `handOverTo`
    OpenDecoration,  // the arrow just shown is hidden and the decoration step opens
  };
  Kind kind;
  int arrow;  // position in the set (0, 1, 2) whose stroke count is meant
  int count;
  ArrowSpots spots{};
  int handOverTo = -1;   // HandOver: index into the scene's arrows
  bool turnComb = true;  // HandOver: the comb turns to the new arrow
};

// One braid grown on one side: the n-th stroke of a pass shows picture base + n.
struct BraidSide {
  int braid;  // index into the scene's braid sprites
  const char* family;
  int base;
  std::vector<StrokeEvent> events;
};

// Three arrows shown in turn; `left` is the side after the side switch, if the set has one.
struct ArrowSet {
  std::array<int, 3> arrows;  // indices into the scene's arrows, in cycle order
  BraidSide right;
  std::optional<BraidSide> left;
};

// An automatic braid stage: one picture a frame (number = braidTick + pictureOffset)
// until braidTick reaches tickCount, then a sparkle burst and its end.
struct BraidStage {
  enum class Gate { None, LeftSide, PreviousStage };
  enum class End { ShowTrigger, ShowArrow, OpenDecoration };
  int braid;
  const char* family;
  int pictureOffset;
  int tickCount;
  Gate gate;
  End end;
  engine::Vec2 triggerAt{};                // ShowTrigger: where the trigger arrow is shown
  std::optional<float> triggerRotation{};  // ShowTrigger: its new rotation, if it turns
  int arrow = -1;                          // ShowArrow: the arrow shown in the trigger's place
};

struct DecorationSlot {
  engine::Vec2 position;
  float scale = 1;
  bool flipped = false;
};

struct HairStyleTable {
  PicturePlace newHair;
  std::vector<BraidSprite> braids;      // in order of creation
  std::vector<GuideArrowPlace> arrows;  // in the order the comb tests them
  int firstArrow;                       // shown by the comb icon; sets the comb's start
  int triggerArrow;
  std::vector<ArrowSet> arrowSets;
  std::vector<BraidStage> stages;  // in order
  std::vector<DecorationSlot> branchSlots, flowerSlots, hairPinSlots;
  size_t clippingRoom;
  // Where the scenes part from hairstyle 1; the defaults are its ways.
  bool loopBeforeClick = false;        // the scissors' pick-up starts the loop first
  engine::Vec2 combHome{272, 92.25f};  // where a released comb glides
  bool itemTapsSparkle = false;        // every item tap also bursts the sparkle emitter
};

class HairStyleScene : public SceneFrameBase {
 public:
  // --- nodes (the set-up) ---
  engine::Sprite* backdrop = nullptr;
  engine::Sprite* toolFrame = nullptr;
  engine::Sprite* hairPinFrame = nullptr;
  engine::Sprite* bunchFrame = nullptr;
  engine::Sprite* flowerFrame = nullptr;
  engine::Sprite* combIcon = nullptr;
  engine::Sprite* hairPinTrayIcon = nullptr;
  engine::Sprite* bunchTrayIcon = nullptr;
  engine::Sprite* flowerTrayIcon = nullptr;
  engine::Sprite* scissorIcon = nullptr;
  salon::CharacterStack character;
  engine::Sprite* oldHair = nullptr;
  engine::Sprite* newHair = nullptr;
  engine::Sprite* toolTable = nullptr;
  std::vector<engine::Sprite*> braids;  // the table's braid sprites, same order
  engine::Sprite* scissors = nullptr;
  engine::Sprite* comb = nullptr;
  engine::Sprite* combHitPoint = nullptr;
  std::vector<GuideArrow> arrows;  // the table's arrows, same order
  std::vector<engine::Sprite*> branchSlots, flowerSlots, hairPinSlots;
  engine::Sprite* trayBoard = nullptr;
  salon::ItemTray hairPinTray, bunchTray, flowerTray;
  engine::Sprite* nextButton = nullptr;
  engine::Emitter* sparkle = nullptr;
  salon::SceneList<engine::Sprite> clippings;

  // --- progress ---
  bool scissorsHeld = false;
  bool cutDone = false;
  bool snipStarted = false;
  bool combHeld = false;
  bool leftSide = false;
  int braidTick = 0;
  std::vector<bool> stageDone;  // one flag a braid stage, set once
  salon::CuttingSound cuttingSound;

  // The per-frame callback: runs the automatic braid stages while one plays.
  void update(float dt) override;
  void onExit() override;
  void cutFinished();

 protected:
  explicit HairStyleScene(const char* className) : SceneFrameBase(className) {}
  virtual const HairStyleTable& table() const = 0;

  // --- set-up steps, called by each scene's build() in its own order ---
  // Backdrop, the four icon frames, comb icon, tray icons, scissor icon, character, old
  // hair, new hair and tool table: the same in every hairstyle scene.
  void buildSalonAndGirl();
  // Braid sprites [first, last] of the table, in order, then all of them hidden. Must
  // follow buildSalonAndGirl(), like every step below.
  void addBraids(int first, int last);
  void createClippingList();
  // Scissors, comb and the comb's hit point.
  void addTools();
  void addArrows(std::initializer_list<int> which);
  // Branch, flower and hair-pin slots, in that order, then all of them hidden.
  void addDecorationSlots();
  void addTrays();
  // The comb starts turned to the first arrow: its rotation + 20.
  void turnCombToFirstArrow();
  void addNextButtonAndSparkle();

  void touchBegan(engine::Vec2 location) override;
  void touchMoved(engine::Vec2 location) override;
  void touchEnded(engine::Vec2 location) override;

  void openDecorationStep();

 private:
  void pickUpScissors();
  void cut(engine::Vec2 location);
  void combMoved(engine::Vec2 location);
  void braidStroke(int arrowIndex);
  void triggerStroke();
  void applySide(const ArrowSet& set, const BraidSide& side, int position);
  void runStrokeEvent(const ArrowSet& set, const StrokeEvent& event, int position);
  void moveSet(const ArrowSet& set, const ArrowSpots& spots);
  void turnCombTo(const GuideArrow& arrow);
  void braidFrameStep(const BraidStage& stage);
  void endStage(const BraidStage& stage);
  void chooseDecoration(const char* family, const std::vector<engine::Sprite*>& slots, int number);
  std::array<salon::TrayIcon, 3> trayIcons();
};

}  // namespace velmora
