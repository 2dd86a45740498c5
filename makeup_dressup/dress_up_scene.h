#pragma once
// Stand-in for the dress-up scene until it is built: its frame, its backdrop
// and the back key.
#include "app/scene_frame.h"

namespace velmora {

class DressUpScene : public SceneFrame<DressUpScene> {
 public:
  static constexpr const char* kClassName = "DressUpScene";

 protected:
  void build() override;
};

}  // namespace velmora
