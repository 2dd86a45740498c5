#pragma once
// Hairstyle 3: a curve braid across the crown and two long side braids combed
// stroke by stroke, then two lower braids and two mid braids that grow by
// themselves after strokes on the trigger arrow, then the decorations. Leads to
// the make-up scene.
#include "hair_styling/hair_style_scene.h"

namespace velmora {

class HairStyle3Scene : public SceneFrame<HairStyle3Scene, HairStyleScene> {
 public:
  static constexpr const char* kClassName = "HairStyle3Scene";

  // Indices into `arrows` (the order the comb tests them) and `braids` (the order of
  // creation).
  enum Arrow { kCurveP, kCurveQ, kCurveR, kLongA, kLongB, kLongC, kTrigger };
  enum Braid { kCurve, kMid1, kMid2, kLeftLong, kRightLong, kLeftLower, kRightLower };

  // The four automatic stages' flags, in the order they run.
  bool rightLowerDone() const { return stageDone[0]; }
  bool leftLowerDone() const { return stageDone[1]; }
  bool midBraid1Done() const { return stageDone[2]; }
  bool midBraid2Done() const { return stageDone[3]; }

 protected:
  const HairStyleTable& table() const override;
  void build() override;
};

}  // namespace velmora
