#include "engine/core/action.h"

#include "fixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class ActionTest : public EngineTest {
 protected:
  Node* node() {
    if (!layer_) layer_ = runLayer();
    auto* n = Sprite::createWithRect({0, 0, 10, 10});
    layer_->addChild(n);
    return n;
  }
  Layer* layer_ = nullptr;
};

TEST_F(ActionTest, EasingsAreExactAtTheirEnds) {
  for (Easing e : {Easing::ExponentialInOut, Easing::ExponentialOut, Easing::QuadraticInOut,
                   Easing::CircularInOut, Easing::ElasticInOut}) {
    SCOPED_TRACE(int(e));
    EXPECT_EQ(applyEasing(e, 0.0f, 0.3f), 0.0f);
    EXPECT_EQ(applyEasing(e, 1.0f, 0.3f), 1.0f);
    if (e != Easing::ElasticInOut && e != Easing::ExponentialOut) {
      EXPECT_NEAR(applyEasing(e, 0.5f), 0.5f, 1e-5);
      EXPECT_GT(applyEasing(e, 0.75f), applyEasing(e, 0.25f));
    }
  }
  // Elastic overshoots on its way.
  bool overshoot = false;
  for (float t = 0.5f; t < 1; t += 0.01f)
    overshoot |= applyEasing(Easing::ElasticInOut, t, 0.3f) > 1;
  EXPECT_TRUE(overshoot);
}

TEST_F(ActionTest, ActionsEndExactlyOnTheirTargetsWithAnyEasing) {
  auto* n = node();
  n->setPosition(3, 4);
  n->runAction(easeElasticInOut(moveTo(0.5f, {134.2f, 266.46f}), 0.3f));
  n->runAction(easeExponentialInOut(scaleTo(0.3f, 0.9f, 1.0f)));
  n->runAction(easeQuadraticInOut(rotateTo(0.4f, 33)));
  frames(40);
  EXPECT_EQ(n->getPosition(), Vec2(134.2f, 266.46f));
  EXPECT_EQ(n->getScaleX(), 0.9f);
  EXPECT_EQ(n->getScaleY(), 1.0f);
  EXPECT_EQ(n->getRotation(), 33.0f);
}

TEST_F(ActionTest, ToActionsReadTheirStartWhenTheyBegin) {
  auto* n = node();
  n->setOpacity(100);
  n->runAction(sequence({delay(0.5f), fadeOut(0.5f)}));
  frames(10);
  n->setOpacity(200);  // changed after the action was made, before the fade begins
  frames(35);          // 0.75 s: half-way through the fade from 200
  EXPECT_NEAR(n->getOpacity(), 100, 4);
  frames(20);
  EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(ActionTest, RotateToTurnsTheShorterWayFromANormalisedAngle) {
  struct Case {
    float from, to, halfway;
  } cases[] = {{350, 10, 360}, {10, 350, 0}, {720 + 90, 0, 45}, {0, -90, -45}};
  for (auto c : cases) {
    SCOPED_TRACE(c.from);
    auto* n = node();
    n->setRotation(c.from);
    n->runAction(rotateTo(1.0f, c.to));
    frames(30);
    EXPECT_NEAR(n->getRotation(), c.halfway, 0.5f);
  }
}

TEST_F(ActionTest, SequenceSplitsTimeExactlyAndCarriesTheLeftover) {
  auto* n = node();
  std::vector<unsigned long> calls;
  n->setPosition(0, 0);
  // 0.025 s steps end mid-frame; the leftover must flow into the next step.
  n->runAction(sequence({moveTo(0.025f, {10, 0}), moveTo(0.025f, {20, 0}),
                         callFunc([&] { calls.push_back(ctx->runner.frameCount()); }),
                         moveTo(1.0f / 60, {30, 0})}));
  frames(2);  // 0.0333 s: first step done, second at a third
  EXPECT_NEAR(n->getPositionX(), 10 + 10 * (0.0333f - 0.025f) / 0.025f, 0.05f);
  frames(1);  // 0.05 s: second done; the closure runs on this frame
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(n->getPositionX(), 20);
  frames(1);
  EXPECT_EQ(n->getPositionX(), 30);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroSecondStepsCompleteOnTheirFirstStep) {
  auto* n = node();
  int calls = 0;
  n->runAction(sequence({fadeOut(0), callFunc([&] { ++calls; }), delay(3), fadeIn(0)}));
  frames(1);
  EXPECT_EQ(n->getOpacity(), 0);
  EXPECT_EQ(calls, 1);
  frames(178);  // 2.983 s
  EXPECT_EQ(n->getOpacity(), 0);
  frames(1);
  EXPECT_EQ(n->getOpacity(), 255);
}

TEST_F(ActionTest, RepeatForeverKeepsExactPeriodsOverManyRounds) {
  auto* n = node();
  int ticks = 0;
  // The eye blink: hidden for 3 s, shown for 0.3 s, forever.
  n->runAction(repeatForever(
      sequence({fadeOut(0), delay(3), fadeIn(0), delay(0.3f), callFunc([&] { ++ticks; })})));
  frames(60 * 33);  // 33 s = 10 rounds
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(n->getOpacity(), 0);
}

TEST_F(ActionTest, SideBySideActionsRunInStartOrderAndTheLaterWins) {
  auto* n = node();
  n->runAction(moveTo(1, {100, 0}));
  n->runAction(moveTo(1, {0, 100}));
  frames(60);
  EXPECT_EQ(n->getPosition(), Vec2(0, 100));
  auto* m = node();
  m->runAction(spawn({scaleTo(0.5f, 2), rotateBy(1, 90)}));
  frames(30);
  EXPECT_EQ(m->getScale(), 2);
  EXPECT_NEAR(m->getRotation(), 45, 0.01);
}

TEST_F(ActionTest, ClosureMayStopItsOwnSequenceAndStartNewActions) {
  auto* n = node();
  int after = 0;
  n->runAction(sequence({delay(0.1f), callFunc([&] {
                           n->stopAllActions();
                           n->runAction(moveTo(0.5f, {50, 50}));
                         }),
                         callFunc([&] { ++after; })}));
  frames(60);
  EXPECT_EQ(after, 0);  // the rest of the stopped sequence never ran
  EXPECT_EQ(n->getPosition(), Vec2(50, 50));
}

TEST_F(ActionTest, ActionsRunOnHiddenNodes) {
  auto* n = node();
  n->setVisible(false);
  n->runAction(moveTo(0.1f, {7, 7}));
  frames(10);
  EXPECT_EQ(n->getPosition(), Vec2(7, 7));
}

TEST_F(ActionTest, ActionsStartedWhileASceneIsBuiltCountFromWhenItRuns) {
  runLayer();
  auto* scene = Scene::create();
  scene->retain();
  auto* n = Sprite::createWithRect({0, 0, 1, 1});
  scene->addChild(n);
  n->runAction(moveTo(1, {60, 0}));
  frames(10);  // built, not yet running: nothing moves
  EXPECT_EQ(n->getPositionX(), 0);
  ctx->runner.replaceScene(scene);
  scene->release();
  frames(1);  // the switch happens at the end of this frame
  EXPECT_EQ(n->getPositionX(), 0);
  frames(30);
  EXPECT_NEAR(n->getPositionX(), 30, 0.01);
}

TEST_F(ActionTest, SkewTintAndTheTitleWobble) {
  auto* n = node();
  n->runAction(repeatForever(sequence({skewTo(0.5f, 5, 0), skewTo(0.5f, -5, 0)})));
  n->runAction(tintTo(0, {128, 128, 128}));
  frames(30);
  EXPECT_EQ(n->getSkewX(), 5);
  EXPECT_EQ(n->getColor(), (Color3B{128, 128, 128}));
  frames(30);
  EXPECT_EQ(n->getSkewX(), -5);
  frames(15);
  EXPECT_NEAR(n->getSkewX(), 0, 0.01);
}

}  // namespace
