/*
 * Checks the node tree: how positions, anchors and transforms map between spaces, the draw order
 * of children, and who keeps a node alive as it moves between parents. Geometry tests work on
 * loose nodes, while those about lifetime and actions need runLayer() and frames(), because a
 * frame's end drains the release pool. The last tests cover how sprites get their pictures and how
 * resource paths are resolved.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/sprite.h"
#include "fixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

// Compares within a tolerance, since rotations and inverse transforms leave rounding errors.
void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

class NodeTest : public EngineTest {};

TEST_F(NodeTest, PositionIsTheAnchorInTheParentsBottomLeftSpace) {
  auto* parent = Sprite::createWithRect({0, 0, 200, 100});
  parent->setPosition(320, 480);  // parent's bottom-left lands at (220, 430)
  auto* child = Sprite::createWithRect({0, 0, 20, 10});
  // Measured from the parent's bottom-left corner, not its anchor: (220, 430) + (10, 5) gives the
  // (230, 435) below, where the anchor would have given (330, 485).
  child->setPosition(10, 5);
  parent->addChild(child);
  expectNear(child->convertToWorldSpace({10, 5}), {230, 435});  // child's centre
  expectNear(parent->convertToWorldSpace({0, 0}), {220, 430});
  // The box is in the parent's space, so the parent's own position does not show in it.
  Rect box = child->getBoundingBox();
  EXPECT_FLOAT_EQ(box.minX(), 0);
  EXPECT_FLOAT_EQ(box.minY(), 0);
  EXPECT_FLOAT_EQ(box.maxX(), 20);
  EXPECT_FLOAT_EQ(box.maxY(), 10);
}

// One row of transforms; rotation and skew are in degrees.
struct TransformCase {
  const char* name;
  float sx, sy, rot, skewX;
  Vec2 anchor;
  Rect expectedBox;  // in the parent's space, for a 40 x 20 sprite at (100, 100)
};

// The box encloses the four transformed corners and keeps a positive size under a negative scale.
// With a 45 degree skew, the top and bottom edges, 10 from the anchor, slide 10 in opposite
// directions, so the width grows from 40 to 60 and the left edge moves from 80 to 70. A zero scale
// shrinks the box to the point of the position.
TEST_F(NodeTest, BoundingBoxCoversTheTransformedCorners) {
  const TransformCase cases[] = {
      {"plain", 1, 1, 0, 0, {0.5f, 0.5f}, {80, 90, 40, 20}},
      {"scaled", 2, 0.5f, 0, 0, {0.5f, 0.5f}, {60, 95, 80, 10}},
      {"rotated 90 clockwise", 1, 1, 90, 0, {0.5f, 0.5f}, {90, 80, 20, 40}},
      {"anchor bottom-left", 1, 1, 0, 0, {0, 0}, {100, 100, 40, 20}},
      {"anchor (1,0) rotated 90", 1, 1, 90, 0, {1, 0}, {100, 100, 20, 40}},
      {"negative scale", -1, 1, 0, 0, {0.5f, 0.5f}, {80, 90, 40, 20}},
      {"zero scale", 0, 0, 0, 0, {0.5f, 0.5f}, {100, 100, 0, 0}},
      {"skewed 45 on x", 1, 1, 0, 45, {0.5f, 0.5f}, {70, 90, 60, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* s = Sprite::createWithRect({0, 0, 40, 20});
    s->setAnchorPoint(c.anchor);
    s->setPosition(100, 100);
    s->setScale(c.sx, c.sy);
    s->setRotation(c.rot);
    s->setSkewX(c.skewX);
    Rect b = s->getBoundingBox();
    EXPECT_NEAR(b.minX(), c.expectedBox.minX(), 1e-3);
    EXPECT_NEAR(b.minY(), c.expectedBox.minY(), 1e-3);
    EXPECT_NEAR(b.size.width, c.expectedBox.size.width, 1e-3);
    EXPECT_NEAR(b.size.height, c.expectedBox.size.height, 1e-3);
  }
}

TEST_F(NodeTest, ClockwiseRotationAndRoundTripConversions) {
  auto* s = Sprite::createWithRect({0, 0, 100, 10});
  s->setAnchorPoint({0, 0});
  s->setPosition(50, 50);
  s->setRotation(90);  // clockwise: the +x axis now points down
  expectNear(s->convertToWorldSpace({100, 0}), {50, -50});
  // The point lies 50 along the turned x axis and 5 to its side. Going there and back shows that
  // the two conversions are each other's inverse.
  Vec2 local = s->convertToNodeSpace({55, 0});
  expectNear(s->convertToWorldSpace(local), {55, 0});
}

// Edges are inclusive on both sides, so boxes sharing just the corner (10, 10) overlap, while a
// gap of 0.5 separates them.
TEST_F(NodeTest, BoxEdgesCountAsHitsAndTouchingBoxesOverlap) {
  Rect r{0, 0, 10, 10};
  EXPECT_TRUE(r.containsPoint({10, 10}));
  EXPECT_TRUE(r.containsPoint({0, 5}));
  EXPECT_FALSE(r.containsPoint({10.01f, 5}));
  EXPECT_TRUE(r.intersectsRect({10, 10, 5, 5}));
  EXPECT_FALSE(r.intersectsRect({10.5f, 0, 5, 5}));
}

// If flipping mirrored the node itself, the child would land at (10, 15) instead of staying at
// (30, 5).
TEST_F(NodeTest, FlipsMirrorThePictureOnly) {
  auto* s = Sprite::createWithRect({0, 0, 40, 20});
  s->setAnchorPoint({0, 0});
  auto* child = Node::create();
  child->setPosition(30, 5);
  s->addChild(child);
  Rect before = s->getBoundingBox();
  s->setFlippedX(true);
  s->setFlippedY(true);
  Rect after = s->getBoundingBox();
  EXPECT_EQ(before.origin, after.origin);
  EXPECT_EQ(before.size, after.size);
  expectNear(child->convertToWorldSpace({0, 0}), {30, 5});
}

// Hiding affects drawing, not geometry, so a hidden sprite can serve as a hit area. The parent's
// corner is at (150, 150), which puts the child's centre at (170, 180).
TEST_F(NodeTest, HiddenNodesKeepTheirGeometry) {
  auto* parent = Sprite::createWithRect({0, 0, 100, 100});
  parent->setPosition(200, 200);
  auto* hit = Sprite::createWithRect({0, 0, 10, 10});
  hit->setPosition(20, 30);
  parent->addChild(hit);
  parent->setVisible(false);
  hit->setVisible(false);
  expectNear(hit->convertToWorldSpace({5, 5}), {170, 180});
  EXPECT_TRUE(hit->getBoundingBox().containsPoint({20, 30}));
  EXPECT_FALSE(hit->isVisibleInTree());
}

TEST_F(NodeTest, DrawOrderIsZThenArrivalAndReorderingMovesToTheTop) {
  auto* parent = Node::create();
  auto* a = Node::create();
  auto* b = Node::create();
  auto* c = Node::create();
  auto* below = Node::create();
  parent->addChild(a, 1);
  parent->addChild(b, 0);
  parent->addChild(c, 1);
  parent->addChild(below, -1);
  EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{below, b, a, c}));
  a->setLocalZOrder(1);  // same z, new arrival: now above c
  EXPECT_EQ(parent->sortedChildren(), (std::vector<Node*>{below, b, c, a}));
  parent->reorderChild(b, 5);
  EXPECT_EQ(parent->sortedChildren().back(), b);
}

TEST_F(NodeTest, DetachAndReAddInOneHandlerNeverFreesTheNode) {
  auto* layer = runLayer();
  auto* other = Node::create();
  layer->addChild(other);
  auto* s = Sprite::createWithRect({0, 0, 5, 5});
  layer->addChild(s);
  frames(1);  // the release pool has drained: only the parent holds s
  EXPECT_EQ(s->referenceCount(), 1);
  // The parent holds the sole reference, so this detach gives up the last one; the node must
  // outlive it until addChild takes hold again.
  s->removeFromParentAndCleanup(false);
  other->addChild(s);
  // Lets the pool drain, so that a count of 1 shows neither a lost nor a leaked reference.
  frames(2);
  EXPECT_EQ(s->getParent(), other);
  EXPECT_EQ(s->referenceCount(), 1);
  EXPECT_TRUE(s->isRunning());
}

TEST_F(NodeTest, ReparentKeepsTheNodeItsActionsAndItsPositionWithoutThePool) {
  auto* layer = runLayer();
  auto* rope = Node::create();
  layer->addChild(rope);
  auto* stone = Sprite::createWithRect({0, 0, 10, 10});
  rope->addChild(stone, -3);
  stone->setPosition(7, 314);
  stone->runAction(moveBy(1.0f, {60, 0}));
  frames(1);  // drained: the rope (and the running move) hold it
  // Taken while the move is running, because the action holds the node too; the checks compare
  // with this count rather than with 1.
  const int held = stone->referenceCount();
  size_t pooled = ReleasePool::instance().size();

  stone->reparent(layer, 3);
  EXPECT_EQ(stone->getParent(), layer);
  EXPECT_EQ(stone->getLocalZOrder(), 3);
  EXPECT_TRUE(rope->getChildren().empty());
  EXPECT_EQ(stone->referenceCount(), held);
  EXPECT_EQ(ReleasePool::instance().size(), pooled);  // nothing left to the pool
  EXPECT_TRUE(stone->isRunning());
  float x = stone->getPositionX();
  frames(3);
  EXPECT_GT(stone->getPositionX(), x);  // the move carried on
  EXPECT_EQ(stone->getNumberOfRunningActions(), 1u);

  // Back and forth many times in one handler: still one reference, one child entry.
  for (int i = 0; i < 5; ++i) {
    stone->reparent(rope, -1);
    stone->reparent(layer, 3);
  }
  EXPECT_EQ(stone->referenceCount(), held);
  // A move that left its old entry behind would list the stone more than once.
  EXPECT_EQ(std::count(layer->getChildren().begin(), layer->getChildren().end(), stone), 1);
}

TEST_F(NodeTest, ReparentUnderTheSameParentOnlyTakesTheNewZOrder) {
  auto* layer = runLayer();
  auto* a = Node::create();
  auto* b = Node::create();
  layer->addChild(a, -1);
  layer->addChild(b, -1);
  a->setPosition(5, 6);
  a->runAction(repeatForever(rotateBy(1, 90)));
  frames(1);
  const int held = a->referenceCount();
  // The z order is unchanged, yet the call counts as a new arrival, so a goes from below b to
  // above it. Nothing else about the node may change.
  a->reparent(layer, -1);
  EXPECT_EQ(layer->sortedChildren(), (std::vector<Node*>{b, a}));
  EXPECT_EQ(layer->getChildren().size(), 2u);
  EXPECT_EQ(a->referenceCount(), held);
  EXPECT_EQ(a->getPosition(), (Vec2{5, 6}));
  EXPECT_EQ(a->getNumberOfRunningActions(), 1u);
}

// Moving a node under its own descendant or itself would cut the pair off from the tree in a loop.
// These calls leave the tree as it was, as does a null parent.
TEST_F(NodeTest, ReparentRefusesCyclesAndNull) {
  auto* layer = runLayer();
  auto* outer = Node::create();
  auto* inner = Node::create();
  layer->addChild(outer);
  outer->addChild(inner);
  outer->reparent(inner, 0);
  outer->reparent(outer, 0);
  outer->reparent(nullptr, 0);
  EXPECT_EQ(outer->getParent(), layer);
  EXPECT_EQ(inner->getParent(), outer);
}

TEST_F(NodeTest, ReparentOffStageWaitsUntilTheNewParentRuns) {
  auto* layer = runLayer();
  auto* s = Node::create();
  layer->addChild(s);
  s->runAction(moveBy(1.0f, {60, 0}));
  auto* offStage = Node::create();
  // Without this reference the pool would free offStage during the frames below, before the layer
  // takes it. It is released once the layer holds it.
  offStage->retain();
  s->reparent(offStage, 0);
  EXPECT_FALSE(s->isRunning());
  frames(5);
  EXPECT_EQ(s->getPositionX(), 0);  // paused with its parent
  // Joining a running parent starts the whole subtree, so s resumes its paused move without being
  // touched itself.
  layer->addChild(offStage);
  offStage->release();
  EXPECT_TRUE(s->isRunning());
  frames(5);
  EXPECT_GT(s->getPositionX(), 0);
}

TEST_F(NodeTest, RemovedNodeIsFreedAtFrameEndAndStopsItsActions) {
  auto* layer = runLayer();
  // Reports its own destruction through a flag that must outlive the node. The pointer is set
  // after creation because makeNode is called without arguments.
  struct Probe : Node {
    bool* freed;
    ~Probe() override { *freed = true; }
  };
  bool freed = false;
  auto* p = makeNode<Probe>();
  p->freed = &freed;
  layer->addChild(p);
  // Drains the reference left from creation, so the layer is the last holder when the node is
  // removed.
  frames(1);
  // Removal alone must not destroy the node, since a handler may still be using it; p stays valid
  // until the frame ends and dangles after that.
  p->removeFromParent();
  EXPECT_FALSE(freed);
  frames(1);
  EXPECT_TRUE(freed);
}

TEST_F(NodeTest, PicturesAreSizedFromTheFileAndShared) {
  picture("a/b c.png", 120, 34);
  picture("small.png", 8, 9);
  auto* s1 = Sprite::create("a/b c.png");
  auto* s2 = Sprite::create("a/b c.png");
  EXPECT_EQ(s1->getContentSize(), Size(120, 34));
  // Comparing the pointers shows that one texture serves both sprites, not two equal copies.
  EXPECT_EQ(s1->getTexture(), s2->getTexture());
  s1->setTexture("small.png");
  EXPECT_EQ(s1->getContentSize(), Size(8, 9));
  EXPECT_EQ(s1->picturePath(), "small.png");
}

TEST_F(NodeTest, MissingOrCorruptPicturesLogOnceAndShowAPlaceholder) {
  file("broken.png", "not a png at all, just text");
  for (const char* name : {"nowhere.png", "broken.png"}) {
    SCOPED_TRACE(name);
    // Emptied for each name, so the single line expected below covers both create calls: the
    // second one finds the remembered placeholder and logs nothing.
    log.clear();
    auto* s = Sprite::create(name);
    auto* again = Sprite::create(name);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getTexture()->placeholder);
    EXPECT_EQ(s->getContentSize(),
              Size(TextureCache::kPlaceholderSide, TextureCache::kPlaceholderSide));
    EXPECT_EQ(again->getTexture(), s->getTexture());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].text.find(name), std::string::npos);
  }
}

// Both a path climbing out with ".." and an absolute one are refused, and a refused path is
// recorded among the misses under the name it was asked for.
TEST_F(NodeTest, ResourcePathsCannotLeaveTheResourceRoots) {
  EXPECT_FALSE(ctx->resources.resolve("../etc/passwd"));
  EXPECT_FALSE(ctx->resources.resolve("/etc/passwd"));
  EXPECT_TRUE(ctx->resources.misses().count("../etc/passwd"));
}

}  // namespace
