// HairStyle3Scene played headless as a player would.
#include <string>
#include <vector>

#include "hair_fixture.h"
#include "hair_styling/hair_style3_scene.h"

using namespace engine;
using hairtest::kSparkle;
using hairtest::kStroke;
using hairtest::picture;
using S = velmora::HairStyle3Scene;

namespace {

// The four automatic stages after the long braids: their braid, their length in frames
// (with the fall-through, every stage after the first lasts one frame less than its tick
// count), their last picture, and where they leave the trigger arrow.
struct Stage {
  int braid;
  int frames;
  const char* lastPicture;
  Vec2 triggerAfter;  // (0, 0): the decoration step follows
  float triggerRotation;
  float combAfterStroke;  // the trigger arrow's rotation + 20 when it was stroked
};
const Stage kStages[4] = {
    {S::kRightLower, 88, "hairstyle/3/long/127.png", {141, 268.87f}, 0, 20},
    {S::kLeftLower, 87, "hairstyle/3/long/127.png", {255, 659.30f}, -80, 20},
    {S::kMid1, 39, "hairstyle/3/mid/71.png", {241, 597.61f}, -80, -60},
    {S::kMid2, 39, "hairstyle/3/mid/71.png", {}, 0, -60},
};

class HairStyle3 : public hairtest::HairTest<S> {
 protected:
  void SetUp() override {
    HairTest::SetUp();
    open();
  }
  bool stageDone(int k) { return scene()->stageDone[size_t(k - 1)]; }
};

TEST_F(HairStyle3, BuiltWithItsOwnBraidsArrowsAndSlots) {
  auto* s = scene();
  EXPECT_FLOAT_EQ(s->comb->getRotation(), -110);  // curve arrow P's -130 + 20
  EXPECT_EQ(s->newHair->picturePath(), "hairstyle/3/1.png");
  for (int lower : {S::kLeftLower, S::kRightLower}) EXPECT_FLOAT_EQ(braid(lower)->getScale(), 0.8f);
  for (Sprite* b : s->braids) EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(s->hairPinSlots.size(), 2u);
  for (Sprite* pin : s->hairPinSlots) EXPECT_TRUE(pin->isFlippedX());
  EXPECT_EQ(s->branchSlots.size(), 4u);
  EXPECT_FLOAT_EQ(s->branchSlots[2]->getScale(), 0.8f);
  EXPECT_FLOAT_EQ(s->branchSlots[3]->getScale(), 0.8f);
  EXPECT_EQ(s->flowerSlots.size(), 4u);
  // The trigger arrow is added after the slots and draws above them.
  EXPECT_GT(arrow(S::kTrigger).arrow->orderOfArrival(), s->branchSlots[0]->orderOfArrival());
}

TEST_F(HairStyle3, PickedFromTheCardsAndPlayedThroughToTheMakeUpScene) {
  chooseFromTheCards(3);
  auto* s = scene();
  pickUpScissors();
  EXPECT_EQ(d.sounds(),
            (std::vector<std::string>{hairtest::kClick, hairtest::kCutting, hairtest::kClick}));
  rub(250);
  EXPECT_EQ(s->clippings->count(), 250u);  // the list's room is 20
  d.up({240, 520});
  d.run(2.5);

  // The comb icon brings out curve arrow P.
  d.tap(hairtest::kToolIcon);
  EXPECT_EQ(visibleArrow(), S::kCurveP);
  holdComb();

  // Curve braid: pictures 4 to 49 (built with 6); P's 16th hands over to long arrow A and
  // turns the comb to A's 10 + 20.
  for (int n = 1; n <= 46; ++n) {
    strokeVisible(1);
    ASSERT_EQ(braid(S::kCurve)->picturePath(), picture("hairstyle/3/curve/", 3 + n)) << n;
  }
  EXPECT_EQ(visibleArrow(), S::kLongA);
  EXPECT_FLOAT_EQ(s->comb->getRotation(), 30);

  // Long braids in their own family, with their own spots.
  const Vec2 rightAfterC7{338, 484.37f};
  for (int n = 1; n <= 88; ++n) {
    strokeVisible(1);
    ASSERT_EQ(braid(S::kRightLong)->picturePath(), picture("hairstyle/3/long/", 40 + n)) << n;
    if (n == 21) {
      EXPECT_EQ(arrow(S::kLongA).arrow->getPosition(), rightAfterC7);
    }
  }
  EXPECT_TRUE(s->leftSide);
  EXPECT_EQ(visibleArrow(), S::kLongA);
  EXPECT_EQ(arrow(S::kLongA).arrow->getPosition(), Vec2(100, 547.82f));
  for (int n = 1; n <= 88; ++n) {
    strokeVisible(1);
    ASSERT_EQ(braid(S::kLeftLong)->picturePath(), picture("hairstyle/3/long/", 40 + n)) << n;
    if (n == 60) {
      EXPECT_EQ(arrow(S::kLongC).arrow->getPosition(), Vec2(89, 308.66f));
    }
  }
  EXPECT_EQ(visibleArrow(), S::kTrigger);
  EXPECT_EQ(arrow(S::kTrigger).arrow->getPosition(), Vec2(322, 262.11f));
  EXPECT_FLOAT_EQ(s->comb->getRotation(), -20);
  EXPECT_EQ(sounds(kSparkle), 1 + 46 + 176);

  // Four trigger strokes, each starting a stage that runs its frames out.
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const Stage& stage = kStages[k - 1];
    strokeVisible(1);
    EXPECT_FLOAT_EQ(s->comb->getRotation(), stage.combAfterStroke);
    EXPECT_EQ(visibleArrow(), -1);
    d.frames(stage.frames - 2);
    EXPECT_FALSE(stageDone(k));
    d.frames(1);
    EXPECT_TRUE(stageDone(k));
    EXPECT_EQ(braid(stage.braid)->picturePath(), stage.lastPicture);
    EXPECT_FALSE(d.context().scheduler.isUpdateScheduled(s));
    if (k < 4) {
      EXPECT_EQ(visibleArrow(), S::kTrigger);
      EXPECT_EQ(arrow(S::kTrigger).arrow->getPosition(), stage.triggerAfter);
      EXPECT_FLOAT_EQ(arrow(S::kTrigger).arrow->getRotation(), stage.triggerRotation);
    }
  }
  EXPECT_EQ(sounds(kStroke), 46 + 176 + 4);
  EXPECT_EQ(sounds(kSparkle), 1 + 46 + 176 + 4);
  EXPECT_EQ(visibleArrow(), -1);
  EXPECT_FALSE(s->comb->isVisible());
  EXPECT_FALSE(s->toolFrame->isVisible());
  d.up({300, 300});
  d.run(0.4);
  EXPECT_EQ(s->comb->getPosition(), Vec2(272, 92.25f));

  // Decorations: both pins, all four branches and flowers; no sparkle.
  int sparkles = sounds(kSparkle);
  pick(hairtest::kHairPinIcon, s->hairPinTray, 2);
  pick(hairtest::kBunchIcon, s->bunchTray, 1);
  pick(hairtest::kFlowerIcon, s->flowerTray, 4);
  EXPECT_EQ(sounds(kSparkle), sparkles);
  expectDressed(s->hairPinSlots, "hairstyle/decoration/hair pins/2.png");
  expectDressed(s->branchSlots, "hairstyle/decoration/flower branch/1.png");
  expectDressed(s->flowerSlots, "hairstyle/decoration/flowers/4.png");

  d.tap(hairtest::kNext);
  EXPECT_EQ(d.runningSceneName(), "MakeUpScene");
}

TEST_F(HairStyle3, StagesShowTheirPicturesFrameByFrame) {
  auto* s = scene();
  bringOutComb();
  strokeVisible(46 + 176);
  // Stage 1: nothing on its first frame, 41 on its second.
  strokeVisible(1);
  EXPECT_FALSE(braid(S::kRightLower)->isVisible());
  d.frames(1);
  EXPECT_EQ(braid(S::kRightLower)->picturePath(), "hairstyle/3/long/41.png");
  d.frames(86);
  ASSERT_TRUE(s->rightLowerDone());
  // Stage 2: 41 at once.
  strokeVisible(1);
  EXPECT_EQ(braid(S::kLeftLower)->picturePath(), "hairstyle/3/long/41.png");
  d.frames(86);
  ASSERT_TRUE(s->leftLowerDone());
  // Stage 3: mid braid 1 from 33 at once to 71 on its 39th frame; 72 never shows.
  strokeVisible(1);
  EXPECT_TRUE(braid(S::kMid1)->isVisible());
  EXPECT_EQ(braid(S::kMid1)->picturePath(), "hairstyle/3/mid/33.png");
  d.frames(37);
  EXPECT_EQ(braid(S::kMid1)->picturePath(), "hairstyle/3/mid/70.png");
  EXPECT_FALSE(s->midBraid1Done());
  d.frames(1);
  EXPECT_TRUE(s->midBraid1Done());
  EXPECT_EQ(braid(S::kMid1)->picturePath(), "hairstyle/3/mid/71.png");
  d.run(1);
  EXPECT_EQ(braid(S::kMid1)->picturePath(), "hairstyle/3/mid/71.png");
  EXPECT_FALSE(braid(S::kMid2)->isVisible());
  // Decoration icons wait for the last stage.
  d.tap(hairtest::kHairPinIcon);
  EXPECT_FALSE(s->trayBoard->isVisible());
}

}  // namespace
