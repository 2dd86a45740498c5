#pragma once
// Hairstyle 2: six mini braids across the top of the head, each grown by itself
// after a stroke on the trigger arrow, then a curve braid across the crown and
// two long side braids combed stroke by stroke, then the decorations (one hair
// pin, two branches, two flowers, a sparkle with every item). Leads to the
// make-up scene.
#include "hair_styling/hair_style_scene.h"

namespace velmora {

class HairStyle2Scene : public SceneFrame<HairStyle2Scene, HairStyleScene> {
 public:
  static constexpr const char* kClassName = "HairStyle2Scene";

  // Indices into `arrows` (the order the comb tests them) and `braids` (the order of
  // creation: mini braids from 6 on the left down to 1 on the right).
  enum Arrow { kCurveP, kCurveQ, kCurveR, kLongA, kLongB, kLongC, kTrigger };
  enum Braid {
    kCurve,
    kMini6,
    kMini5,
    kMini4,
    kMini3,
    kMini2,
    kMini1,
    kLeftLong,
    kRightLong,
  };

  // Stage flag of mini braid `n` (1 to 6); the stages run from 1 to 6.
  bool miniBraidDone(int n) const { return stageDone[size_t(n - 1)]; }

 protected:
  const HairStyleTable& table() const override;
  void build() override;
};

}  // namespace velmora
