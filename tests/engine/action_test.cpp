/*
 * Drives actions on sprites one frame at a time and checks the value each has reached by a given
 * frame. A frame stands for 1/60 s, so the frame counts are times: 30 frames are half a second.
 * Sprites come from node(), which hangs them on a running layer, since actions stand still while
 * their scene is not running. Most checks are exact at the end of an action and loose only on the
 * way there.
 */
#include "engine/core/action.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "fixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class ActionTest : public EngineTest {
 protected:
  // The layer is started on the first call and shared by later calls, so several nodes in one test
  // advance together under the same frames().
  Node* node() {
    if (!layer_) layer_ = runLayer();
    auto* n = Sprite::createWithRect({0, 0, 10, 10});
    layer_->addChild(n);
    return n;
  }
  Layer* layer_ = nullptr;
};

// The ends are compared exactly, not nearly: an eased action can land precisely on its target only
// if the curve gives precisely 1 at time 1.
TEST_F(ActionTest, EasingsAreExactAtTheirEnds) {
  for (Easing e : {Easing::ExponentialInOut, Easing::ExponentialOut, Easing::QuadraticInOut,
                   Easing::CircularInOut, Easing::ElasticInOut}) {
    SCOPED_TRACE(int(e));
    EXPECT_EQ(applyEasing(e, 0.0f, 0.3f), 0.0f);
    EXPECT_EQ(applyEasing(e, 1.0f, 0.3f), 1.0f);
    // ExponentialOut is not symmetric, being far past half by the middle of its time, and an
    // elastic curve swings, so neither belongs in the midpoint and rising checks.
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
  // The three actions touch different properties, so they can share a node. 40 frames are 0.667 s,
  // longer than the slowest of them at 0.5 s.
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

// Elastic easing runs past both ends of its curve; every interpolating action
// follows it there (opacity and colour stay within 0..255, never wrapping)
// and still ends exactly on its target. Over the last 14 of its 30 frames
// the curve (period 0.3) swings between 0.94 and 1.186.
TEST_F(ActionTest, ElasticEasingCarriesActionsPastTheirTargets) {
  // Each row builds its action through a function, so the action is made fresh after setUp has put
  // the node in its starting state. The extremes are start + (target - start) * curve: "blob
  // settles" goes from 1.2 to 1, so the curve's 1.186 gives the lowest value, 1.2 - 0.2 * 1.186 =
  // 0.963, and its 0.94 the highest, 1.012.
  struct Case {
    const char* name;
    std::function<void(Node*)> setUp;
    std::function<Action*()> action;
    std::function<float(const Node*)> read;
    float target, highest, lowest;  // lowest and highest over those frames
  } cases[] = {
      {"pop-in", [](Node* n) { n->setScale(0); }, [] { return scaleTo(0.5f, 1); },
       [](const Node* n) { return n->getScale(); }, 1, 1.186f, 0.94f},
      {"blob settles", [](Node* n) { n->setScale(1.2f); }, [] { return scaleTo(0.5f, 1); },
       [](const Node* n) { return n->getScale(); }, 1, 1.012f, 0.963f},
      {"move", [](Node*) {},
       [] {
         return moveTo(0.5f, {100, 0});
       },
       [](const Node* n) { return n->getPositionX(); }, 100, 118.6f, 94},
      {"move by", [](Node* n) { n->setPositionY(50); },
       [] {
         return moveBy(0.5f, {0, -50});
       },
       [](const Node* n) { return n->getPositionY(); }, 0, 3, -9.3f},
      {"rotate to", [](Node*) {}, [] { return rotateTo(0.5f, 90); },
       [](const Node* n) { return n->getRotation(); }, 90, 106.8f, 84.6f},
      {"rotate by", [](Node*) {}, [] { return rotateBy(0.5f, 90); },
       [](const Node* n) { return n->getRotation(); }, 90, 106.8f, 84.6f},
      {"skew", [](Node*) {}, [] { return skewTo(0.5f, 10, 0); },
       [](const Node* n) { return n->getSkewX(); }, 10, 11.86f, 9.4f},
      {"fade to", [](Node* n) { n->setOpacity(0); }, [] { return fadeTo(0.5f, 200); },
       [](const Node* n) { return float(n->getOpacity()); }, 200, 237, 188},
      {"fade in", [](Node* n) { n->setOpacity(0); }, [] { return fadeIn(0.5f); },
       [](const Node* n) { return float(n->getOpacity()); }, 255, 255, 240},
      {"fade out", [](Node*) {}, [] { return fadeOut(0.5f); },
       [](const Node* n) { return float(n->getOpacity()); }, 0, 15, 0},
      {"tint",
       [](Node* n) {
         n->setColor({0, 0, 0});
       },
       [] {
         return tintTo(0.5f, {200, 0, 0});
       },
       [](const Node* n) { return float(n->getColor().r); }, 200, 237, 188},
      {"tint to white",
       [](Node* n) {
         n->setColor({0, 0, 0});
       },
       [] {
         return tintTo(0.5f, {255, 255, 255});
       },
       [](const Node* n) { return float(n->getColor().g); }, 255, 255, 240},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* n = node();
    c.setUp(n);
    n->runAction(easeElasticInOut(c.action(), 0.3f));
    float high = -1e9f, low = 1e9f;
    for (int frame = 1; frame <= 30; ++frame) {
      frames(1);
      // Skips the steep first part; frames 17 to 30 are the 14 over which the extremes hold.
      if (frame < 17) continue;
      high = std::max(high, c.read(n));
      low = std::min(low, c.read(n));
    }
    // One hundredth of the swing plus 0.01, so one formula serves scales near 1 and positions near
    // 100: "move" gets 0.256, "pop-in" about 0.012.
    float tolerance = 0.01f * (std::fabs(c.highest - c.lowest) + 1);
    EXPECT_NEAR(high, c.highest, tolerance);
    EXPECT_NEAR(low, c.lowest, tolerance);
    EXPECT_EQ(c.read(n), c.target);
  }
}

// If the fade took its start when it was made, it would run from 100 and stand near 50 at the
// check, not near 100.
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

// The start is brought into one turn first: 810 counts as 90, so half-way to 0 is 45. The way
// there may pass a full turn, as 350 to 10 goes up by 20 and reads 360 in the middle, not 0.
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
  // The first step leaves 0.0083 s, a third of the second step, so x is about 13.3; dropping the
  // leftover would leave it at 10.
  EXPECT_NEAR(n->getPositionX(), 10 + 10 * (0.0333f - 0.025f) / 0.025f, 0.05f);
  frames(1);  // 0.05 s: second done; the closure runs on this frame
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(n->getPositionX(), 20);
  // The last step lasts exactly one frame, so it ends here only if the closure before it took no
  // time. The finished sequence is then gone from the node.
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
  // The zero-length steps used no time, so the delay began at 0 s: after 179 frames it is still
  // waiting, and frame 180 ends it and runs the fade in.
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
  // A round is 3.3 s, or 198 frames. Losing even one frame per round would push the tenth tick
  // past the end. Opacity is 0 because round eleven's instant fade out runs on the same frame.
  frames(60 * 33);  // 33 s = 10 rounds
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(n->getOpacity(), 0);
}

// Both moves write the whole position on each frame, so the one started last overwrites the other;
// they are not added up.
TEST_F(ActionTest, SideBySideActionsRunInStartOrderAndTheLaterWins) {
  auto* n = node();
  n->runAction(moveTo(1, {100, 0}));
  n->runAction(moveTo(1, {0, 100}));
  frames(60);
  EXPECT_EQ(n->getPosition(), Vec2(0, 100));
  auto* m = node();
  // A spawn lasts as long as its longest member: at 0.5 s the scale is done while the rotation is
  // half-way.
  m->runAction(spawn({scaleTo(0.5f, 2), rotateBy(1, 90)}));
  frames(30);
  EXPECT_EQ(m->getScale(), 2);
  EXPECT_NEAR(m->getRotation(), 45, 0.01);
}

TEST_F(ActionTest, ClosureMayStopItsOwnSequenceAndStartNewActions) {
  auto* n = node();
  int after = 0;
  // The closure removes the sequence that is calling it, so the engine must keep that sequence
  // alive until the call returns and then not step it further. The new move ends at about 0.6 s,
  // well within the 60 frames.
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
  // Nothing else holds the scene until it is handed to the runner, and the frames below drain the
  // release pool, which would free it.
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
  // Counting starts at the switch: 30 frames are half of the one-second move, so x is 30, with
  // none of the earlier frames added.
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
  // A quarter second into round two, the skew is half-way from -5 to 5. This holds only if the
  // repeated skewTo reads its start afresh; reusing the first round's start of 0 would give 2.5.
  frames(15);
  EXPECT_NEAR(n->getSkewX(), 0, 0.01);
}

}  // namespace
