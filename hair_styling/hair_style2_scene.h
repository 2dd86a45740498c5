#pragma once
// Stand-in for the hairstyle 2 scene until it is built: its frame, its backdrop and the
// back key, so that the road through the game runs end to end.
#include "app/scene_frame.h"

namespace velmora {

class HairStyle2Scene : public SceneFrame<HairStyle2Scene> {
 public:
  static constexpr const char* kClassName = "HairStyle2Scene";

 protected:
  void build() override;
};

}  // namespace velmora
