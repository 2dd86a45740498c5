/*
 * Keeps the scene tree, its reference counts, draw order, transforms and running state. Children
 * join through insertChild, which retains them and enters them if the parent is running;
 * detachChild undoes this, and reparent moves a node without cleaning it up. Order changes only
 * mark orderStale_, and drawOrder sorts on the next query. Actions, callbacks and listeners live
 * in the engine context, keyed by node, so onEnter and onExit resume and pause them there. Without
 * a context those calls do nothing, while tree and geometry still work.
 */
#include "node.h"

#include <algorithm>

#include "action.h"
#include "engine.h"

namespace engine {
namespace {
// Shared by all nodes and raised before use, so 0 marks a node that was never added.
unsigned g_arrivalCounter = 0;
}

Node* Node::create() { return makeNode<Node>(); }

Node::~Node() {
  for (Node* child : children_) {
    // A child that someone else still holds outlives this node, so its parent link must go before
    // our reference does.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  orderStale_ = true;
  if (hasContext()) {
    context().scheduler.forget(this);
    context().events.removeListenersFor(this);
  }
}

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
  if (!child || child == this || child->parent_) return;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  // Checked before the tag is written, so a refused child keeps its old tag.
  if (!child || child == this || child->parent_) return;
  child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
  child->retain();
  children_.push_back(child);
  orderStale_ = true;
  // Parent, z-order and arrival are set before onEnter, whose handlers may already ask for them.
  child->parent_ = this;
  child->localZ_ = z;
  child->arrival_ = ++g_arrivalCounter;
  if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Exits while still linked, so onExit can reach its parent and scene. Without cleanup the node's
  // actions and callbacks are only paused, and resume when it enters again.
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  children_.erase(it);
  orderStale_ = true;
  child->parent_ = nullptr;
  // Deferred: a node detached and re-added in the same handler must survive.
  child->autorelease();
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
  while (!children_.empty()) detachChild(children_.back(), true);
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZ_ = localZOrder;
  // A fresh arrival number even for an unchanged z: with three children at z 0 and arrivals 1, 2,
  // 3, reordering the first to 0 gives it 4, so it draws last.
  child->arrival_ = ++g_arrivalCounter;
  orderStale_ = true;
}

void Node::reparent(Node* newParent, int localZOrder) {
  if (!newParent) return;
  // Walking up from the new parent finds this node if the two are the same or the new parent lies
  // below it; either would close a loop in the tree.
  for (const Node* n = newParent; n; n = n->parent_)
    if (n == this) return;
  if (newParent == parent_) {
    parent_->reorderChild(this, localZOrder);
    return;
  }
  // Our own reference spans the move, so the node never depends on the
  // release pool or on whoever else happens to hold it.
  retain();
  if (Node* old = parent_) {
    old->children_.erase(std::find(old->children_.begin(), old->children_.end(), this));
    old->orderStale_ = true;
    parent_ = nullptr;
    // Exits only when the move leaves the running tree. cleanup() is not called, so actions and
    // callbacks survive.
    if (running_ && !newParent->running_) onExit();
    release();  // the old parent's reference
  }
  newParent->insertChild(this, localZOrder);
  release();
}

void Node::setLocalZOrder(int z) {
  if (parent_)
    parent_->reorderChild(this, z);
  else
    localZ_ = z;
}

Node* Node::getChildByTag(int tag) const {
  for (Node* c : children_)
    if (c->tag_ == tag) return c;
  return nullptr;
}

const std::vector<Node*>& Node::drawOrder() const {
  // Sorted again only after the children or their order changed: every
  // frame draws and hit-tests the whole tree in this order.
  if (orderStale_) {
    sorted_ = children_;
    // Children added with z 0, -1, 0 come out as second, first, third: lower z first, then earlier
    // arrival.
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Node* a, const Node* b) {
      if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
      return a->arrival_ < b->arrival_;
    });
    orderStale_ = false;
  }
  return sorted_;
}

// Returns a copy, so the caller may add or remove children while walking it.
std::vector<Node*> Node::sortedChildren() const { return drawOrder(); }

Scene* Node::getScene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // Null when the topmost ancestor is not a Scene, as in a detached subtree.
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

AffineTransform Node::nodeToParentTransform() const {
  // position * rotation (clockwise) * skew * scale * (-anchor)
  Vec2 anchor = getAnchorPointInPoints();
  float rad = degreesToRadians(rotation_);
  float cs = std::cos(rad), sn = std::sin(rad);
  AffineTransform rotate{cs, -sn, sn, cs, 0, 0};
  AffineTransform skew{
      1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
  AffineTransform scale{scaleX_, 0, 0, scaleY_, 0, 0};
  AffineTransform m = rotate * skew * scale;
  // Chosen so that the anchor lands on position_. With size 100 x 50, anchor 0.5, 0.5, scale 2 and
  // position (200, 100), the anchor point is (50, 25) and the offset (100, 50); applying the
  // matrix to (50, 25) gives (200, 100) again.
  m.tx = position_.x - (m.a * anchor.x + m.c * anchor.y);
  m.ty = position_.y - (m.b * anchor.x + m.d * anchor.y);
  return m;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform m = nodeToParentTransform();
  // Each ancestor multiplies from the left, so the node's own transform applies first and the
  // root's last.
  for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
  return m;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
  return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
  return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

Action* Node::runAction(Action* action) {
  if (!action || !hasContext()) return action;
  // On a node that is not running the last argument is true; onEnter later calls resumeTarget for
  // it.
  context().scheduler.addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  if (hasContext()) context().scheduler.removeAllActions(this);
}

void Node::stopAction(Action* action) {
  if (hasContext()) context().scheduler.removeAction(action);
}

size_t Node::getNumberOfRunningActions() const {
  return hasContext() ? context().scheduler.runningActionCount(const_cast<Node*>(this)) : 0;
}

void Node::scheduleUpdate() {
  if (hasContext()) context().scheduler.scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
  if (hasContext()) context().scheduler.unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
  if (hasContext()) context().scheduler.schedule(this, std::move(callback), interval, key);
}

void Node::unschedule(const std::string& key) {
  if (hasContext()) context().scheduler.unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
  if (hasContext()) {
    context().scheduler.unscheduleAll(this);
    context().scheduler.unscheduleUpdate(this);
  }
}

bool Node::isScheduled(const std::string& key) const {
  return hasContext() && context().scheduler.isScheduled(const_cast<Node*>(this), key);
}

void Node::onEnter() {
  // Set before the children enter, so a child added by a handler is entered by insertChild. The
  // running check below then skips one that was removed and added again meanwhile.
  running_ = true;
  if (hasContext()) context().scheduler.resumeTarget(this);
  // Children may be added by a child's onEnter: iterate over a snapshot.
  std::vector<Node*> snapshot = children_;
  for (Node* c : snapshot)
    if (!c->running_) c->onEnter();
}

void Node::onExit() {
  running_ = false;
  if (hasContext()) context().scheduler.pauseTarget(this);
  std::vector<Node*> snapshot = children_;
  for (Node* c : snapshot)
    if (c->running_) c->onExit();
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  for (Node* c : children_) c->cleanup();
}

// --- Layer ---

Layer* Layer::create() { return makeNode<Layer>(); }

bool Layer::init() {
  // Replaces Node's centred anchor, so position, scale and rotation all work from the bottom-left
  // corner.
  setAnchorPoint({0, 0});
  if (hasContext()) setContentSize(runner().getVisibleSize());
  return true;
}

Layer::~Layer() {
  if (keypadListener_) keypadListener_->release();
}

void Layer::setKeypadEnabled(bool enabled) {
  // An unchanged state returns early, so a second enable cannot replace the held listener and lose
  // its reference.
  if (enabled == keypadEnabled_ || !hasContext()) return;
  keypadEnabled_ = enabled;
  if (enabled) {
    keypadListener_ = KeyboardListener::create();
    keypadListener_->retain();
    keypadListener_->onKeyPressed = [this](int key) { onKeyPressed(key); };
    keypadListener_->onKeyReleased = [this](int key) { onKeyReleased(key); };
    context().events.addKeyboardListener(keypadListener_, this);
  } else if (keypadListener_) {
    context().events.removeKeyboardListener(keypadListener_);
    keypadListener_->release();
    keypadListener_ = nullptr;
  }
}

// --- Scene ---

Scene* Scene::create() { return makeNode<Scene>(); }

bool Scene::init() {
  setAnchorPoint({0, 0});
  if (hasContext()) setContentSize(runner().getVisibleSize());
  return true;
}

std::string Scene::sceneName() const {
  const auto& kids = getChildren();
  // Takes the first child in the order added, whatever its type or z-order.
  return kids.empty() ? describeKind() : kids.front()->describeKind();
}

}  // namespace engine
