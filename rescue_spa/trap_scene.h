#pragma once
// Stand-in for the rescue scene until it is built: its frame, its backdrop and
// the back key, so that the road from the loading scene runs end to end.
#include "app/scene_frame.h"

namespace velmora {

class TrapScene : public SceneFrame<TrapScene> {
 public:
  static constexpr const char* kClassName = "TrapScene";

 protected:
  void build() override;
};

}  // namespace velmora
