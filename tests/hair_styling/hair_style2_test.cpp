// HairStyle2Scene played headless as a player would.
#include <string>
#include <vector>

#include "hair_fixture.h"
#include "hair_styling/hair_style2_scene.h"

using namespace engine;
using hairtest::kSparkle;
using hairtest::kStroke;
using hairtest::picture;
using velmora::GuideArrow;
using S = velmora::HairStyle2Scene;

namespace {

// The six mini-braid stages, right to left, and where each leaves the trigger arrow.
struct MiniStage {
  int braid;
  Vec2 triggerAfter;  // (0, 0): the last stage shows curve arrow P instead
};
const MiniStage kMiniStages[6] = {
    {S::kMini1, {332, 701.55f}}, {S::kMini2, {277, 711.69f}}, {S::kMini3, {210, 714.23f}},
    {S::kMini4, {162, 687.18f}}, {S::kMini5, {123, 645.77f}}, {S::kMini6, {}},
};

class HairStyle2 : public hairtest::HairTest<S> {
 protected:
  void SetUp() override {
    HairTest::SetUp();
    open();
  }
  // One trigger stroke and the whole stage it starts.
  void miniStage(int k) {
    strokeVisible(1);
    d.frames(k == 1 ? 38 : 37);
  }
  void playMiniStages() {
    for (int k = 1; k <= 6; ++k) miniStage(k);
  }
};

TEST_F(HairStyle2, BuiltWithItsOwnBraidsArrowsAndSlots) {
  auto* s = scene();
  EXPECT_FLOAT_EQ(s->comb->getRotation(), 20);  // the trigger arrow's 0 + 20
  EXPECT_EQ(s->comb->getPosition(), Vec2(272, 92.25f));
  EXPECT_EQ(s->newHair->picturePath(), "hairstyle/2/1.png");
  EXPECT_EQ(s->newHair->getOpacity(), 0);
  // Mini braid 5 leans like mini braid 6; 4 to 6 are not flipped, 1 to 3 are.
  const float rotations[6] = {40, 20, 0, 0, -40, -40};
  for (int k = 1; k <= 6; ++k) {
    Sprite* mini = braid(kMiniStages[k - 1].braid);
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(mini->getRotation(), rotations[k - 1]);
    EXPECT_EQ(mini->isFlippedX(), k <= 3);
    EXPECT_EQ(mini->picturePath(), "hairstyle/2/mid/89.png");
  }
  for (Sprite* b : s->braids) EXPECT_FALSE(b->isVisible());
  for (auto& a : s->arrows) EXPECT_FALSE(a.arrow->isVisible());
  EXPECT_EQ(s->hairPinSlots.size(), 1u);
  EXPECT_TRUE(s->hairPinSlots[0]->isFlippedX());
  EXPECT_EQ(s->branchSlots.size(), 2u);
  EXPECT_EQ(s->flowerSlots.size(), 2u);
  // The curve arrows and the hair-pin slot lie above the curve braid, the slots at z5
  // above the trigger arrow (added before them).
  EXPECT_EQ(arrow(S::kCurveP).arrow->getLocalZOrder(), 7);
  EXPECT_EQ(braid(S::kCurve)->getLocalZOrder(), 6);
  EXPECT_GT(s->branchSlots[0]->orderOfArrival(), arrow(S::kTrigger).arrow->orderOfArrival());
  EXPECT_FALSE(d.context().scheduler.isUpdateScheduled(s));
}

TEST_F(HairStyle2, PickedFromTheCardsAndPlayedThroughToTheMakeUpScene) {
  chooseFromTheCards(2);
  auto* s = scene();
  // The cut: the loop starts before the click.
  pickUpScissors();
  EXPECT_EQ(d.sounds(),
            (std::vector<std::string>{hairtest::kClick, hairtest::kCutting, hairtest::kClick}));
  rub(250);
  EXPECT_TRUE(s->cutDone);
  EXPECT_EQ(s->clippings->count(), 250u);  // well past the list's room of 100
  d.up({240, 520});
  d.run(2.5);
  EXPECT_EQ(s->combIcon->getScale(), 1);

  // The comb icon brings out the trigger arrow.
  d.tap(hairtest::kToolIcon);
  EXPECT_EQ(visibleArrow(), S::kTrigger);
  EXPECT_EQ(arrow(S::kTrigger).arrow->getPosition(), Vec2(361, 654.23f));
  holdComb();

  // Six mini braids, right to left.
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    int sparkles = sounds(kSparkle);
    miniStage(k);
    EXPECT_TRUE(s->miniBraidDone(k));
    EXPECT_EQ(braid(kMiniStages[k - 1].braid)->picturePath(), "hairstyle/2/mid/87.png");
    EXPECT_EQ(sounds(kSparkle), sparkles + 1);  // at the stage's end, not on the stroke
    EXPECT_FLOAT_EQ(s->comb->getRotation(), k < 6 ? 20 : -110);
    if (k < 6) {
      EXPECT_EQ(visibleArrow(), S::kTrigger);
      EXPECT_EQ(arrow(S::kTrigger).arrow->getPosition(), kMiniStages[k - 1].triggerAfter);
    }
  }
  EXPECT_EQ(visibleArrow(), S::kCurveP);
  EXPECT_FALSE(s->leftSide);
  EXPECT_FALSE(d.context().scheduler.isUpdateScheduled(s));

  // The curve braid: pictures 4 to 49, one a stroke; P's 16th hands over to long arrow A
  // and leaves the comb at Q's rotation + 20.
  for (int n = 1; n <= 46; ++n) {
    strokeVisible(1);
    ASSERT_EQ(braid(S::kCurve)->picturePath(), picture("hairstyle/2/curve/", 3 + n)) << n;
  }
  EXPECT_EQ(visibleArrow(), S::kLongA);
  EXPECT_FLOAT_EQ(s->comb->getRotation(), 25);
  EXPECT_EQ(arrow(S::kCurveQ).arrow->getRotation(), 5);

  // The long braids in hairstyle 1's pictures, right then left.
  for (int n = 1; n <= 88; ++n) {
    strokeVisible(1);
    ASSERT_EQ(braid(S::kRightLong)->picturePath(), picture("hairstyle/1/braids/", 40 + n)) << n;
  }
  EXPECT_TRUE(s->leftSide);
  EXPECT_EQ(arrow(S::kLongA).arrow->getPosition(), Vec2(99, 349.15f));
  EXPECT_FLOAT_EQ(s->comb->getRotation(), -10);
  EXPECT_TRUE(s->comb->isFlippedX());
  for (int n = 1; n <= 87; ++n) {
    strokeVisible(1);
    ASSERT_EQ(braid(S::kLeftLong)->picturePath(), picture("hairstyle/1/braids/", 40 + n)) << n;
  }
  EXPECT_TRUE(s->comb->isVisible());
  // The last stroke opens the decorations at once: no stage follows.
  strokeVisible(1);
  EXPECT_EQ(braid(S::kLeftLong)->picturePath(), "hairstyle/1/braids/128.png");
  EXPECT_EQ(visibleArrow(), -1);
  EXPECT_FALSE(s->comb->isVisible());
  EXPECT_FALSE(s->combIcon->isVisible());
  EXPECT_FALSE(s->toolFrame->isVisible());
  EXPECT_TRUE(s->hairPinFrame->isVisible());
  EXPECT_FALSE(d.context().scheduler.isUpdateScheduled(s));
  EXPECT_EQ(sounds(kStroke), 6 + 46 + 176);
  EXPECT_EQ(sounds(kSparkle), 1 + 6 + 46 + 176);
  // Still held under the finger, hidden; the end sends it home.
  d.up({300, 300});
  d.run(0.4);
  EXPECT_EQ(s->comb->getPosition(), Vec2(272, 78.25f));

  // Decorations: every item tap bursts the sparkle, also the same item again.
  int sparkles = sounds(kSparkle);
  pick(hairtest::kHairPinIcon, s->hairPinTray, 1);
  pick(hairtest::kHairPinIcon, s->hairPinTray, 1);
  pick(hairtest::kBunchIcon, s->bunchTray, 3);
  pick(hairtest::kFlowerIcon, s->flowerTray, 2);
  EXPECT_EQ(sounds(kSparkle), sparkles + 4);
  expectDressed(s->hairPinSlots, "hairstyle/decoration/hair pins/1.png");
  expectDressed(s->branchSlots, "hairstyle/decoration/flower branch/3.png");
  expectDressed(s->flowerSlots, "hairstyle/decoration/flowers/2.png");

  d.tap(hairtest::kNext);
  EXPECT_EQ(d.runningSceneName(), "MakeUpScene");
}

TEST_F(HairStyle2, MiniBraidStagesCountTheirFrames) {
  auto* s = scene();
  bringOutComb();
  // Stage 1: its first frame (the stroke's own) shows nothing, frames 2 to 39 pictures 50
  // to 87; the 39th ends it.
  strokeVisible(1);
  EXPECT_EQ(s->braidTick, 1);
  EXPECT_FALSE(braid(S::kMini1)->isVisible());
  d.frames(1);
  EXPECT_TRUE(braid(S::kMini1)->isVisible());
  EXPECT_EQ(braid(S::kMini1)->picturePath(), "hairstyle/2/mid/50.png");
  d.frames(36);
  EXPECT_FALSE(s->miniBraidDone(1));
  EXPECT_EQ(braid(S::kMini1)->picturePath(), "hairstyle/2/mid/86.png");
  d.frames(1);
  EXPECT_TRUE(s->miniBraidDone(1));
  EXPECT_EQ(s->braidTick, 1);  // stage 2's idle step, in the same call
  EXPECT_FALSE(braid(S::kMini2)->isVisible());
  // Idle until the next stroke, however long.
  d.run(2);
  EXPECT_FALSE(d.context().scheduler.isUpdateScheduled(s));
  EXPECT_FALSE(braid(S::kMini2)->isVisible());
  // Stage 2 (like 3 to 6): picture 50 on its first frame, 87 on its 38th, which ends it.
  strokeVisible(1);
  EXPECT_TRUE(braid(S::kMini2)->isVisible());
  EXPECT_EQ(braid(S::kMini2)->picturePath(), "hairstyle/2/mid/50.png");
  d.frames(36);
  EXPECT_FALSE(s->miniBraidDone(2));
  d.frames(1);
  EXPECT_TRUE(s->miniBraidDone(2));
  EXPECT_EQ(braid(S::kMini2)->picturePath(), "hairstyle/2/mid/87.png");
  // The trigger's later strokes need only its dots: the boxes were reached once.
  GuideArrow& trigger = arrow(S::kTrigger);
  for (Sprite* dot : trigger.dots.items())
    d.move(fingerFor(trigger.arrow->convertToWorldSpace(dot->getPosition())));
  EXPECT_EQ(visibleArrow(), -1);
  d.frames(37);
  EXPECT_TRUE(s->miniBraidDone(3));
  // The next button leaves in the middle of a stage.
  strokeVisible(1);
  d.frames(10);
  d.tap(hairtest::kNext);
  EXPECT_EQ(d.runningSceneName(), "MakeUpScene");
}

}  // namespace
