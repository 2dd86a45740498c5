#pragma once
// Stand-in for the hairstyle 1 scene until it is built: its frame, its backdrop and the
// back key, so that the road through the game runs end to end.
#include "app/scene_frame.h"

namespace velmora {

class HairStyle1Scene : public SceneFrame<HairStyle1Scene> {
 public:
  static constexpr const char* kClassName = "HairStyle1Scene";

 protected:
  void build() override;
};

}  // namespace velmora
