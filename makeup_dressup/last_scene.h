#pragma once
// Stand-in for the final showcase until it is built: its frame, its backdrop and the
// back key, so that the road through the game runs end to end.
#include "app/scene_frame.h"

namespace velmora {

class LastScene : public SceneFrame<LastScene> {
 public:
  static constexpr const char* kClassName = "LastScene";

 protected:
  void build() override;
};

}  // namespace velmora
