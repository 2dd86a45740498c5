// What hairstyles 2 and 3 share and where they differ, played in each: the comb turning
// along the curve arrows and where a released comb glides.
#include <string>
#include <vector>

#include "hair_fixture.h"
#include "hair_styling/hair_style2_scene.h"
#include "hair_styling/hair_style3_scene.h"

using namespace engine;
using velmora::HairStyle2Scene;
using velmora::HairStyle3Scene;

namespace {

template <class SceneClass>
struct Differences;

template <>
struct Differences<HairStyle2Scene> {
  static constexpr Vec2 combHome{272, 78.25f};  // 14 below where the comb was built
  static constexpr float combAfterCurve = 25;   // Q's 5 + 20: the hand-over does not turn it
  static constexpr int miniBraidStages = 6;     // before the curve arrows show
};

template <>
struct Differences<HairStyle3Scene> {
  static constexpr Vec2 combHome{272, 92.25f};
  static constexpr float combAfterCurve = 30;  // long arrow A's 10 + 20
  static constexpr int miniBraidStages = 0;
};

template <class SceneClass>
class CurveBraidScenes : public hairtest::HairTest<SceneClass> {
 protected:
  using Base = hairtest::HairTest<SceneClass>;
  using D = Differences<SceneClass>;
  void SetUp() override {
    Base::SetUp();
    this->open();
  }
  // The comb held over curve arrow P, with the mini braids (if any) done.
  void reachCurveArrows() {
    this->bringOutComb();
    for (int k = 1; k <= D::miniBraidStages; ++k) {
      this->strokeVisible(1);
      this->d.frames(k == 1 ? 38 : 37);
    }
    ASSERT_EQ(this->visibleArrow(), SceneClass::kCurveP);
  }
};

using Scenes = ::testing::Types<HairStyle2Scene, HairStyle3Scene>;
TYPED_TEST_SUITE(CurveBraidScenes, Scenes);

// The comb takes the rotation the shown arrow has at that moment + 20, read before the
// re-placement that the same stroke makes. Rows: the spots the arrows stand at; columns:
// a stroke on P, Q, R.
TYPED_TEST(CurveBraidScenes, TheCombFollowsTheCurveArrowsBeforeTheyTurn) {
  this->reachCurveArrows();
  const float turns[5][3] = {
      {-60, -130, -110}, {-50, -135, -90}, {-30, -105, -55}, {0, -105, -30}, {25, -45, -20},
  };
  const int movesAfter[4] = {9, 21, 30, 39};  // R's 3rd, 7th, 10th and 13th strokes
  auto* s = this->scene();
  for (int n = 1; n <= 45; ++n) {
    this->strokeVisible(1);
    int row = 0;
    for (int m : movesAfter) row += n > m;
    ASSERT_FLOAT_EQ(s->comb->getRotation(), turns[row][(n - 1) % 3]) << "stroke " << n;
  }
  EXPECT_FLOAT_EQ(this->arrow(TypeParam::kCurveP).arrow->getRotation(), -40);
  EXPECT_FLOAT_EQ(this->arrow(TypeParam::kCurveR).arrow->getRotation(), -65);
  this->strokeVisible(1);  // P's 16th
  EXPECT_EQ(this->visibleArrow(), TypeParam::kLongA);
  EXPECT_FLOAT_EQ(s->comb->getRotation(), TestFixture::D::combAfterCurve);
  // The curve arrows are done for good; long arrow A's first stroke turns the comb to B.
  this->strokeVisible(1);
  EXPECT_FLOAT_EQ(s->comb->getRotation(), 5);
  EXPECT_EQ(this->arrow(TypeParam::kCurveP).strokeCount, 16);
}

TYPED_TEST(CurveBraidScenes, AReleasedCombGlidesToItsHomeKeepingItsTurn) {
  this->bringOutComb();
  auto* s = this->scene();
  float turned = s->comb->getRotation();
  this->d.move({400, 600});
  this->d.up({400, 600});
  this->d.run(0.3);
  EXPECT_EQ(s->comb->getPosition(), TestFixture::D::combHome);
  EXPECT_FLOAT_EQ(s->comb->getRotation(), turned);
  EXPECT_FALSE(s->combHeld);
}

}  // namespace
