#pragma once
// Stand-in for the make-up scene until it is built: its frame, its backdrop and the
// back key, so that the road through the game runs end to end.
#include "app/scene_frame.h"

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

 protected:
  void build() override;
};

}  // namespace velmora
