// Placement drag and cover test on bare boxes in a headless engine.
#include "salon/placement.h"

#include <gtest/gtest.h>

#include "app/sounds.h"
#include "engine/core/sprite.h"
#include "tests/support/test_support.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using velmora::salon::PlacementDrag;

class PlacementTest : public ::testing::Test {
 protected:
  Sprite* box(Node* parent, float w, float h, Vec2 at, int z = 0) {
    auto* s = Sprite::createWithRect({0, 0, w, h});
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
  }
  int clicks() const {
    int n = 0;
    for (auto& e : engine_.ctx->audio.events()) n += e.path == velmora::kClickSound;
    return n;
  }

  testsupport::ScratchDir scratch_{"velmora-salon-rules"};
  testsupport::HeadlessEngine engine_{{640, 960}, {640, 960}, scratch_.root().string()};
  engine::Layer* layer_ = engine_.runLayer();
};

TEST_F(PlacementTest, CoverTestUsesTheTargetsPositionOnlyInEverySpace) {
  auto* piece = box(layer_, 100, 100, {200, 200});  // box 150..250
  auto* holder = box(layer_, 40, 40, {400, 400});   // its space starts at (380, 380)
  holder->setScale(2);                              // ... and doubles: (380, 380) + 2p
  struct Case {
    const char* name;
    Node* parent;
    Vec2 position;
    bool hidden;
    bool covered;
  } cases[] = {
      {"sibling inside", layer_, {240, 160}, false, true},
      {"hidden sibling inside", layer_, {200, 200}, true, true},
      {"edge counts", layer_, {250, 150}, false, true},
      {"just outside", layer_, {250.5f, 200}, false, false},
      {"nested, world (180, 180)", holder, {-100, -100}, false, true},
      {"nested, world (420, 420)", holder, {20, 20}, false, false},
  };
  for (const Case& c : cases) {
    auto* target = box(c.parent, 1000, 1000, c.position);  // its picture covers all: no matter
    target->setVisible(!c.hidden);
    EXPECT_EQ(velmora::salon::coversTarget(piece, target), c.covered) << c.name;
    EXPECT_EQ(velmora::salon::coversTarget(nullptr, target), false);
  }
}

TEST_F(PlacementTest, TipFormTestsTheTipsWorldPositionAgainstTheTargetsBox) {
  auto* tool = box(layer_, 100, 20, {300, 300});
  tool->setRotation(90);  // its left end now points up: local (0, 10) lies at world (300, 350)
  auto* tip = box(tool, 40, 40, {0, 10});
  tip->setVisible(false);
  auto* above = box(layer_, 20, 20, {300, 345});
  auto* beside = box(layer_, 20, 20, {350, 300});
  EXPECT_TRUE(velmora::salon::tipUnderTarget(tip, above));
  EXPECT_FALSE(velmora::salon::tipUnderTarget(tip, beside));
}

TEST_F(PlacementTest, PickUpNeedsTheTouchOnThePieceAndTheScenesRule) {
  auto* rope = box(layer_, 60, 400, {485, 494});  // space from (455, 294)
  auto* stone = box(rope, 40, 40, {7, 314}, -1);  // shows around world (462, 608)
  PlacementDrag drag{stone, {7, 314}};
  EXPECT_FALSE(drag.pickUp({7, 314}, true));  // rope-space numbers are not where it shows
  EXPECT_FALSE(drag.pickUp({462, 608}, false));
  EXPECT_EQ(clicks(), 0);
  EXPECT_FALSE(drag.held());
  EXPECT_TRUE(drag.pickUp({462, 608}, true));
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(drag.dragging());
}

TEST_F(PlacementTest, FollowMovesANestedPieceOntoTheLayerOnceAndKeepsItAlive) {
  auto* rope = box(layer_, 60, 400, {485, 494});
  auto* stone = box(rope, 40, 40, {7, 314}, -1);
  engine_.frames(1);  // drained: only the rope holds the stone
  PlacementDrag drag{stone, {7, 314}};
  ASSERT_TRUE(drag.pickUp({462, 608}, true));

  ASSERT_TRUE(drag.follow({470, 600}, layer_, 3));
  EXPECT_EQ(stone->getParent(), layer_);
  EXPECT_EQ(stone->getLocalZOrder(), 3);
  EXPECT_EQ(stone->getPosition(), (Vec2{470, 600}));
  stone->setLocalZOrder(5);  // a later move must not re-parent (or re-order) again
  unsigned arrival = stone->orderOfArrival();
  for (int i = 0; i < 10; ++i) drag.follow({470.f - i, 600.f - i}, layer_, 3);
  engine_.frames(2);
  EXPECT_EQ(stone->referenceCount(), 1);
  EXPECT_EQ(stone->getLocalZOrder(), 5);
  EXPECT_EQ(stone->orderOfArrival(), arrival);
  EXPECT_EQ(stone->getPosition(), (Vec2{461, 591}));
}

TEST_F(PlacementTest, PlacedOnlyByACoveringMoveAndThenNeverMovedAgain) {
  auto* target = box(layer_, 100, 100, {493, 441});
  target->setVisible(false);
  auto* piece = box(layer_, 80, 80, {493, 441});  // already over the target at pick-up
  PlacementDrag drag{piece, {493, 441}};

  // Let go over the target without a move: not placed, sent home.
  ASSERT_TRUE(drag.pickUp({493, 441}, true));
  EXPECT_EQ(drag.coveredTarget({}), -1);
  EXPECT_TRUE(drag.letGo());
  EXPECT_FALSE(drag.placed());
  EXPECT_FALSE(drag.letGo());  // a second end changes nothing

  // Picked again: the first move covers it.
  ASSERT_TRUE(drag.pickUp({493, 441}, true));
  ASSERT_TRUE(drag.follow({500, 450}));
  ASSERT_EQ(drag.coveredTarget({target}), 0);
  drag.place({443, 491});
  EXPECT_TRUE(drag.placed());
  EXPECT_EQ(piece->getPosition(), (Vec2{443, 491}));
  EXPECT_FALSE(drag.follow({100, 100}));
  EXPECT_FALSE(drag.letGo());
  EXPECT_FALSE(drag.pickUp({443, 491}, true));
  EXPECT_EQ(piece->getPosition(), (Vec2{443, 491}));
}

TEST_F(PlacementTest, TargetsAreTriedInOrderAndOnlyOneTakesThePiece) {
  auto* left = box(layer_, 10, 10, {200, 500});
  auto* right = box(layer_, 10, 10, {260, 500});
  auto* piece = box(layer_, 200, 100, {0, 0});  // wide enough to cover both eyes at once
  PlacementDrag drag{piece, {0, 0}};
  ASSERT_TRUE(drag.pickUp({0, 0}, true));
  drag.follow({230, 500});
  EXPECT_EQ(drag.coveredTarget({left, right}), 0);
  EXPECT_EQ(drag.coveredTarget({nullptr, right}), 1);  // left already taken
  EXPECT_EQ(drag.coveredTarget({nullptr, nullptr}), -1);
  drag.follow({350, 500});  // over the right one only
  EXPECT_EQ(drag.coveredTarget({left, right}), 1);
}

TEST_F(PlacementTest, LetGoLeavesTheWayHomeToTheScene) {
  auto* piece = box(layer_, 20, 20, {50, 60});
  PlacementDrag drag{piece, {50, 60}};
  ASSERT_TRUE(drag.pickUp({50, 60}, true));
  drag.follow({300, 300});
  ASSERT_TRUE(drag.letGo());
  EXPECT_EQ(piece->getPosition(), (Vec2{300, 300}));
  drag.jumpHome();
  EXPECT_EQ(piece->getPosition(), (Vec2{50, 60}));
  EXPECT_TRUE(drag.pickUp({50, 60}, true));  // and it can be picked again
}

}  // namespace
