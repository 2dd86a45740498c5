#pragma once
// Stand-in for the dress-up scene until it is built: its frame, its backdrop and the
// back key, so that the road through the game runs end to end.
#include "app/scene_frame.h"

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

 protected:
  void build() override;
};

}  // namespace velmora
