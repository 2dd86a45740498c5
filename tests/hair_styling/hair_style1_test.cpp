// HairStyle1Scene played headless as a player would.
#include <array>
#include <cmath>
#include <functional>

#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "hair_fixture.h"
#include "hair_styling/hair_style1_scene.h"

using namespace engine;
using velmora::GuideArrow;
using velmora::HairStyle1Scene;
using S = velmora::HairStyle1Scene;

namespace {

class HairStyle1 : public hairtest::HairTest<HairStyle1Scene> {
 protected:
  void SetUp() override {
    HairTest::SetUp();
    open();
  }
  // Everything up to the decoration step; the comb is let go.
  void playToDecoration() {
    bringOutComb();
    strokeVisible(88 + 88 + 1);
    d.frames(88);
    strokeVisible(1);
    d.frames(87);
    d.up({300, 300});
    d.run(0.5);
  }
  // Plays to the decoration step and opens the hair pins' tray; says where
  // its last pin lies across the screen, as the tray scrolls.
  std::function<float()> openHairPinTray() {
    playToDecoration();
    d.tap(hairtest::kHairPinIcon);
    Sprite* last = scene()->hairPinTray.items->get(11);
    return [last] { return last->getParent()->convertToWorldSpace(last->getPosition()).x; };
  }
};

TEST_F(HairStyle1, TheSceneStartsWithTheSalonTheGirlAndTheScissorIconOnly) {
  auto* s = scene();
  EXPECT_EQ(d.hostCalls(), std::vector<std::string>{});  // the banner call came at build time
  for (Node* shown : std::vector<Node*>{s->backdrop, s->toolFrame, s->scissorIcon, s->oldHair,
                                        s->newHair, s->toolTable, s->nextButton, s->character.body})
    EXPECT_TRUE(shown->isVisible());
  for (Node* hidden : std::vector<Node*>{s->hairPinFrame, s->bunchFrame, s->flowerFrame,
                                         s->scissors, s->comb, s->trayBoard, s->hairPinTray.panel,
                                         s->bunchTray.panel, s->flowerTray.panel})
    EXPECT_FALSE(hidden->isVisible());
  for (Sprite* b : s->braids) EXPECT_FALSE(b->isVisible());
  for (auto& a : s->arrows) EXPECT_FALSE(a.arrow->isVisible());
  for (auto* slots : {&s->branchSlots, &s->flowerSlots, &s->hairPinSlots})
    for (Sprite* slot : *slots) EXPECT_FALSE(slot->isVisible());
  for (Node* icon : {s->combIcon, s->hairPinTrayIcon, s->bunchTrayIcon, s->flowerTrayIcon})
    EXPECT_EQ(icon->getScale(), 0);
  EXPECT_EQ(s->newHair->getOpacity(), 0);
  EXPECT_EQ(s->oldHair->getOpacity(), 255);
  EXPECT_FLOAT_EQ(s->comb->getRotation(), 30);
  EXPECT_FALSE(d.context().scheduler.isUpdateScheduled(s));
  d.run(3);
  EXPECT_TRUE(s->sparkle->particles().empty());
  EXPECT_EQ(s->hairPinSlots[0]->picturePath(), "hairstyle/decoration/hair pins/1.png");
  EXPECT_TRUE(s->hairPinSlots[1]->isFlippedX());
}

TEST_F(HairStyle1, PlayedThroughFromTheCutToTheMakeUpScene) {
  auto* s = scene();
  // The cut: 250 rubs over the hair, each dropping a clipping.
  pickUpScissors();
  EXPECT_EQ(d.sounds(),
            (std::vector<std::string>{hairtest::kClick, hairtest::kClick, hairtest::kCutting}));
  rub(249);
  EXPECT_FALSE(s->cutDone);
  EXPECT_EQ(s->oldHair->getOpacity(), 6);
  rub(1);
  EXPECT_TRUE(s->cutDone);
  EXPECT_EQ(s->oldHair->getOpacity(), 5);
  EXPECT_EQ(s->newHair->getOpacity(), 250);
  EXPECT_EQ(s->clippings->count(), 250u);
  EXPECT_FLOAT_EQ(s->scissors->getRotation(), -90);
  d.up({240, 520});
  EXPECT_TRUE(s->scissorsHeld);  // a done tool's release does nothing
  d.run(1.1);
  EXPECT_FALSE(s->scissors->isVisible());
  EXPECT_EQ(hairtest::kSparkle, d.sounds().back());
  d.run(1.4);
  EXPECT_EQ(s->scissorIcon->getScale(), 0);
  EXPECT_EQ(s->combIcon->getScale(), 1);

  // The comb and long arrow A.
  d.tap(hairtest::kToolIcon);
  EXPECT_TRUE(s->comb->isVisible());
  EXPECT_EQ(visibleArrow(), S::kLongA);
  holdComb();
  ASSERT_TRUE(s->combHeld);

  // One side: pictures 41 to 128 one a stroke, the comb turning to each next arrow (by
  // the arrow it left: A, B, C), the arrows moving down at C's 7th stroke (stroke 21).
  auto combSide = [&](int braidIndex, const std::array<float, 3>& turns, Vec2 aAfter21) {
    for (int n = 1; n <= 88; ++n) {
      SCOPED_TRACE(n);
      int before = visibleArrow();
      strokeVisible(1);
      EXPECT_EQ(braid(braidIndex)->picturePath(),
                "hairstyle/1/braids/" + std::to_string(40 + n) + ".png");
      if (n < 88) {
        EXPECT_FLOAT_EQ(s->comb->getRotation(), turns[size_t(before)]);
      }
      if (n == 21) {
        EXPECT_EQ(arrow(S::kLongA).arrow->getPosition(), aAfter21);
      }
    }
  };
  combSide(S::kRightLong, {5, 40, 30}, {348, 285.77f});
  EXPECT_TRUE(braid(S::kRightLong)->isVisible());
  EXPECT_FALSE(braid(S::kLeftLong)->isVisible());
  // The side switch.
  EXPECT_TRUE(s->leftSide);
  EXPECT_EQ(visibleArrow(), S::kLongA);
  EXPECT_EQ(arrow(S::kLongA).arrow->getPosition(), Vec2(99, 349.15f));
  EXPECT_FLOAT_EQ(s->comb->getRotation(), -10);
  EXPECT_TRUE(s->comb->isFlippedX());
  EXPECT_EQ(s->combHitPoint->getPosition(), Vec2(79, 138.87f));
  for (int i : {S::kLongA, S::kLongB, S::kLongC}) EXPECT_EQ(arrow(i).strokeCount, 0);

  // Left side, the same pictures; then the trigger arrow.
  combSide(S::kLeftLong, {-35, 0, -10}, {103, 285.77f});
  EXPECT_EQ(visibleArrow(), S::kTrigger);
  EXPECT_FLOAT_EQ(s->comb->getRotation(), -20);
  EXPECT_EQ(apptest::count(d.sounds(), hairtest::kStroke), 176);
  EXPECT_EQ(apptest::count(d.sounds(), hairtest::kSparkle), 177);

  // Two trigger strokes, each starting an automatic stage.
  strokeVisible(1);
  EXPECT_FLOAT_EQ(s->comb->getRotation(), 20);
  EXPECT_EQ(visibleArrow(), -1);
  d.frames(87);
  EXPECT_EQ(visibleArrow(), S::kTrigger);
  EXPECT_EQ(arrow(S::kTrigger).arrow->getPosition(), Vec2(151, 328.87f));
  EXPECT_EQ(braid(S::kRightLower)->picturePath(), "hairstyle/1/braids/127.png");
  strokeVisible(1);
  d.frames(86);
  EXPECT_TRUE(s->leftLowerDone());
  EXPECT_EQ(braid(S::kLeftLower)->picturePath(), "hairstyle/1/braids/127.png");
  EXPECT_EQ(apptest::count(d.sounds(), hairtest::kSparkle), 179);
  EXPECT_FALSE(s->comb->isVisible());
  EXPECT_FALSE(s->toolFrame->isVisible());
  d.up({300, 300});

  // Decorations from each tray.
  d.run(0.3);
  int sparklesBefore = apptest::count(d.sounds(), hairtest::kSparkle);
  pick(hairtest::kHairPinIcon, s->hairPinTray, 1);
  pick(hairtest::kBunchIcon, s->bunchTray, 3);
  pick(hairtest::kFlowerIcon, s->flowerTray, 2);
  expectDressed(s->hairPinSlots, "hairstyle/decoration/hair pins/1.png");
  expectDressed(s->branchSlots, "hairstyle/decoration/flower branch/3.png");
  expectDressed(s->flowerSlots, "hairstyle/decoration/flowers/2.png");
  EXPECT_EQ(apptest::count(d.sounds(), hairtest::kSparkle), sparklesBefore);

  d.tap(hairtest::kNext);
  EXPECT_EQ(d.runningSceneName(), "MakeUpScene");
}

TEST_F(HairStyle1, StrokesCountOnlyFromTheStartBoxAndOnlyWithAllFourDots) {
  bringOutComb();
  GuideArrow& a = arrow(S::kLongA);
  auto at = [&](Vec2 local) { d.move(fingerFor(a.arrow->convertToWorldSpace(local))); };
  // Dots and end box before the start box: nothing. (Dot 1 lies inside the start box.)
  for (size_t i = 1; i < 4; ++i) at(a.dots->get(i)->getPosition());
  at(a.endBox->getPosition());
  EXPECT_EQ(a.litDots, 0);
  EXPECT_FALSE(a.endReached);
  // From the start box, three dots and the end box: no stroke yet.
  at(a.startBox->getPosition());
  EXPECT_TRUE(a.startReached);
  at(a.dots->get(1)->getPosition());
  at(a.dots->get(2)->getPosition());
  at(a.dots->get(1)->getPosition());            // a lit dot counts once
  at(a.endBox->getPosition() + Vec2(18, -13));  // a corner clear of dot 4
  EXPECT_EQ(a.litDots, 3);
  EXPECT_TRUE(a.endReached);
  EXPECT_EQ(a.strokeCount, 0);
  EXPECT_EQ(apptest::count(d.logLines(), "debug creating dots: 3"), 1);
  EXPECT_EQ(apptest::count(d.logLines(), "debug creating dots: 4"), 0);
  // Let go half way: the lit dots stay; the fourth completes the stroke later.
  d.up({300, 300});
  d.run(0.4);
  holdComb();
  at(a.dots->get(3)->getPosition());
  EXPECT_EQ(a.strokeCount, 1);
  EXPECT_EQ(visibleArrow(), S::kLongB);
  // Later strokes on A need only its dots.
  strokeVisible(2);
  for (Sprite* dot : a.dots.items()) at(dot->getPosition());
  EXPECT_EQ(a.strokeCount, 2);
}

TEST_F(HairStyle1, AFirstStrokeThatMissesTheEndBoxCountsNothing) {
  bringOutComb();
  GuideArrow& a = arrow(S::kLongA);
  auto at = [&](Vec2 local) { d.move(fingerFor(a.arrow->convertToWorldSpace(local))); };
  at(a.startBox->getPosition());  // dot 1 lies inside the start box
  at(a.dots->get(1)->getPosition());
  at(a.dots->get(2)->getPosition());
  at({3, 22.82f});  // dot 4 reaches past the end box's left edge
  EXPECT_EQ(a.litDots, 4);
  EXPECT_FALSE(a.endReached);
  EXPECT_EQ(a.strokeCount, 0);
  EXPECT_EQ(sounds(hairtest::kStroke), 0);
  EXPECT_EQ(visibleArrow(), S::kLongA);
  at(a.endBox->getPosition());
  EXPECT_EQ(a.strokeCount, 1);
  EXPECT_EQ(braid(S::kRightLong)->picturePath(), "hairstyle/1/braids/41.png");
}

TEST_F(HairStyle1, ReleasedToolsGoHomeAndACancelledTouchKeepsThemHeld) {
  auto* s = scene();
  pickUpScissors();
  rub(10);
  d.up({236, 520});
  EXPECT_FALSE(s->scissorsHeld);
  EXPECT_EQ(s->scissors->picturePath(), "hairstyle/scissors/2.png");
  EXPECT_FLOAT_EQ(s->scissors->getRotation(), -90);
  EXPECT_EQ(loopsPlaying(), 0);
  d.run(0.3);
  EXPECT_EQ(s->scissors->getPosition(), hairtest::kScissorsHome);
  EXPECT_EQ(s->oldHair->getOpacity(), 245);  // what was cut stays cut

  // Cancelled: still held; another finger's moves drag and cut, its end lets go.
  d.down(hairtest::kScissorsHome);
  d.cancel(hairtest::kScissorsHome);
  EXPECT_TRUE(s->scissorsHeld);
  EXPECT_EQ(loopsPlaying(), 1);
  d.down({100, 900}, 1);
  d.move({238, 520}, 1);
  EXPECT_EQ(s->scissors->getPosition(), Vec2(238, 520));
  EXPECT_EQ(s->oldHair->getOpacity(), 244);
  d.up({238, 520}, 1);
  EXPECT_FALSE(s->scissorsHeld);

  // The comb glides home keeping its rotation and flip.
  s->comb->setVisible(true);
  holdComb();
  d.move({400, 600});
  d.up({400, 600});
  d.run(0.3);
  EXPECT_EQ(s->comb->getPosition(), Vec2(272, 92.25f));
  EXPECT_FLOAT_EQ(s->comb->getRotation(), 30);
}

TEST_F(HairStyle1, StagesCountFramesAndTheCallbackRunsOnlyWhileOnePlays) {
  bringOutComb();
  strokeVisible(88 + 88);
  auto* s = scene();
  auto& scheduler = d.context().scheduler;
  d.run(1);
  EXPECT_FALSE(scheduler.isUpdateScheduled(s));
  strokeVisible(1);  // the trigger stroke's own frame is the stage's first
  EXPECT_FALSE(braid(S::kRightLower)->isVisible());
  EXPECT_EQ(s->braidTick, 1);
  d.frames(1);
  EXPECT_TRUE(braid(S::kRightLower)->isVisible());
  EXPECT_EQ(braid(S::kRightLower)->picturePath(), "hairstyle/1/braids/41.png");
  d.frames(86);
  EXPECT_TRUE(s->rightLowerDone());
  EXPECT_FALSE(scheduler.isUpdateScheduled(s));
  EXPECT_EQ(s->braidTick, 1);  // the second stage's idle first step, in the same call
  d.run(2);
  EXPECT_FALSE(braid(S::kLeftLower)->isVisible());
  strokeVisible(1);
  EXPECT_EQ(braid(S::kLeftLower)->picturePath(), "hairstyle/1/braids/41.png");
  d.frames(85);
  EXPECT_FALSE(s->leftLowerDone());
  // The next button leaves in the middle of a stage.
  d.tap(hairtest::kNext);
  EXPECT_EQ(d.runningSceneName(), "MakeUpScene");
}

TEST_F(HairStyle1, TrayIconsWaitForTheDecorationsAndTheLastItemChosenStays) {
  auto* s = scene();
  d.tap(hairtest::kHairPinIcon);  // before the decoration step: nothing
  EXPECT_FALSE(s->trayBoard->isVisible());
  playToDecoration();
  d.tap(hairtest::kHairPinIcon);
  EXPECT_TRUE(s->trayBoard->isVisible());
  EXPECT_TRUE(s->hairPinTray.panel->isVisible());
  for (int n : {5, 9}) {
    Sprite* item = s->hairPinTray.items->get(size_t(n - 1));
    // Items 5 and 9 lie beyond the window; scroll each into reach first.
    Vec2 at = item->getParent()->convertToWorldSpace(item->getPosition());
    while (at.x > 560) {
      d.drag({500, 30}, {380, 30}, 12);
      d.run(1);
      at = item->getParent()->convertToWorldSpace(item->getPosition());
    }
    d.tap(at);
  }
  for (Sprite* slot : s->hairPinSlots) {
    EXPECT_TRUE(slot->isVisible());
    EXPECT_EQ(slot->picturePath(), "hairstyle/decoration/hair pins/9.png");
  }
  d.tap(hairtest::kFlowerIcon);
  EXPECT_FALSE(s->hairPinTray.panel->isVisible());
  EXPECT_TRUE(s->flowerTray.panel->isVisible());
  EXPECT_TRUE(s->trayBoard->isVisible());
}

// A touch whose end never came (a lost release) is cancelled when the same finger touches
// again, so the tray it was scrolling lets the new touch scroll it, and a tool held through it
// stays held as after any cancel.
TEST_F(HairStyle1, ATouchThatNeverEndedIsCancelledByTheFingersNextTouch) {
  auto lastX = openHairPinTray();
  float before = lastX();
  d.down({400, 30});
  d.move({390, 30});  // no end follows
  d.drag({400, 30}, {200, 30}, 10);
  d.run(1);
  EXPECT_LT(lastX(), before - 150);

  open();
  auto* s = scene();
  pickUpScissors();
  rub(3);
  d.down({100, 900});  // the same finger again: the held scissors stay held
  d.move({238, 520});
  EXPECT_TRUE(s->scissorsHeld);
  EXPECT_EQ(s->scissors->getPosition(), Vec2(238, 520));
  d.up({238, 520});
  EXPECT_FALSE(s->scissorsHeld);
  EXPECT_EQ(loopsPlaying(), 0);
}

// The app going to the background with fingers down: the system cancels their touches at
// once, so another finger scrolls the tray the first was dragging without waiting for the first
// to touch again, and a tool held through it stays held as after any cancel.
TEST_F(HairStyle1, GoingToTheBackgroundCancelsTheTouchesDown) {
  auto lastX = openHairPinTray();
  float before = lastX();
  d.down({400, 30});
  d.move({398, 30});
  d.background();
  d.foreground();
  d.drag({400, 30}, {200, 30}, 10, 1);
  d.run(1);
  EXPECT_LT(lastX(), before - 150);

  open();
  auto* s = scene();
  pickUpScissors();
  rub(3);
  d.background();
  d.foreground();
  EXPECT_TRUE(s->scissorsHeld);
  EXPECT_EQ(loopsPlaying(), 1);
  d.down({100, 900}, 1);
  d.move({238, 520}, 1);
  EXPECT_EQ(s->scissors->getPosition(), Vec2(238, 520));
  d.up({238, 520}, 1);
  EXPECT_FALSE(s->scissorsHeld);
  EXPECT_EQ(loopsPlaying(), 0);
}

}  // namespace
