#pragma once
// Stand-in for the spa scene until it is built: its frame, its backdrop and the
// back key, so that the road through the game runs end to end.
#include "app/scene_frame.h"

namespace velmora {

class SpaScene : public SceneFrame<SpaScene> {
 public:
  static constexpr const char* kClassName = "SpaScene";

 protected:
  void build() override;
};

}  // namespace velmora
