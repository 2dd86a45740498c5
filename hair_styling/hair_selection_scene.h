#pragma once
// Stand-in for the hairstyle choice until it is built: its frame, its
// backdrop and the back key.
#include "app/scene_frame.h"

namespace velmora {

class HairSelectionScene : public SceneFrame<HairSelectionScene> {
 public:
  static constexpr const char* kClassName = "HairSelectionScene";
  // The chosen hairstyle, 1 to 3; never reset.
  static int HairSelected;

 protected:
  void build() override;
};

}  // namespace velmora
