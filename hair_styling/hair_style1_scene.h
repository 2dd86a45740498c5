#pragma once
// Hairstyle 1: two long side braids combed stroke by stroke along the long
// arrows, then two lower braids that grow by themselves after a stroke on the
// trigger arrow, then the decorations. Leads to the make-up scene.
#include "hair_styling/hair_style_scene.h"

namespace velmora {

class HairStyle1Scene : public SceneFrame<HairStyle1Scene, HairStyleScene> {
 public:
  static constexpr const char* kClassName = "HairStyle1Scene";

  // Indices into `arrows` and `braids`.
  enum Arrow { kLongA, kLongB, kLongC, kTrigger };
  enum Braid { kLeftLong, kRightLong, kLeftLower, kRightLower };

  // The two automatic stages' flags.
  bool rightLowerDone() const { return stageDone[0]; }
  bool leftLowerDone() const { return stageDone[1]; }

 protected:
  const HairStyleTable& table() const override;
  void build() override;
};

}  // namespace velmora
