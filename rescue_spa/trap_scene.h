#pragma once
// The rescue: the girl hangs in a net tied to a rope, with five stones on a
// second rope as the counterweight. Each stone dragged off in order onto the
// ground raises the stone rope and lowers the net; after the fifth, the
// scissors cut the net open along a fixed path and the next button leads to
// the spa.
#include <array>

#include "app/scene_frame.h"
#include "engine/core/emitter.h"
#include "engine/core/sprite.h"
#include "salon/placement.h"
#include "salon/snip.h"

namespace velmora {

class TrapScene : public SceneFrame<TrapScene> {
 public:
  static constexpr const char* kClassName = "TrapScene";
  static constexpr int kStoneCount = 5;

  engine::Sprite* background = nullptr;
  engine::Sprite* netBack = nullptr;
  engine::Sprite* girl = nullptr;
  engine::Sprite* hand1 = nullptr;
  engine::Sprite* hand2 = nullptr;
  engine::Sprite* handRope1 = nullptr;
  engine::Sprite* handRope2 = nullptr;
  engine::Sprite* hangingRope = nullptr;
  engine::Sprite* netPiece1 = nullptr;
  engine::Sprite* netPiece2 = nullptr;
  engine::Sprite* stoneRope = nullptr;
  std::array<engine::Sprite*, kStoneCount> stones{};
  engine::Sprite* dropTarget = nullptr;
  engine::Sprite* handHint = nullptr;
  engine::Sprite* scissors = nullptr;
  engine::Sprite* nextButton = nullptr;
  engine::Emitter* sparkle = nullptr;

  // Held (picked) and placed flags of each stone, with its home on the rope.
  std::array<salon::PlacementDrag, kStoneCount> stoneDrags{};
  // The first move of the current drag has lifted the ropes one level.
  std::array<bool, kStoneCount> stoneLifted{};
  bool scissorsPicked = false;
  bool cuttingStarted = false;
  bool snipStarted = false;

  ~TrapScene() override;

 protected:
  void build() override;
  void touchBegan(engine::Vec2 location) override;
  void touchMoved(engine::Vec2 location) override;
  void touchEnded(engine::Vec2 location) override;

 private:
  void buildNet();
  void buildStones();
  void moveStone(int k, engine::Vec2 location);
  void releaseStone(int k);
  void moveScissors(engine::Vec2 location);
  void releaseScissors();
  void startNetCut();
  void netCutFinished();

  salon::CuttingSound cuttingSound_;
};

}  // namespace velmora
