#pragma once
// Scene graph nodes. A node's position is where its anchor point lies in the
// parent's space (origin at the parent's bottom-left content corner).
#include <functional>
#include <string>
#include <vector>

#include "math.h"
#include "ref.h"

namespace engine {

class Action;
class Scene;

class Node : public Ref {
 public:
  static Node* create();
  virtual bool init() { return true; }

  // --- tree ---
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  void addChild(Node* child, int localZOrder, int tag);
  // Detaching never frees the node while the caller still holds it: the
  // child is retained across the call and released afterwards.
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent() { removeFromParentAndCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void removeAllChildren();
  void reorderChild(Node* child, int localZOrder);
  // Moves this node under `newParent` at `localZOrder`, keeping it alive and
  // keeping its running actions, callbacks and local position across the move.
  // Under the same parent it only takes the new z-order (and draws as if just
  // added). Refused (nothing changes) for a null parent, the node itself or
  // one of its own descendants.
  void reparent(Node* newParent, int localZOrder);
  Node* getParent() const { return parent_; }
  const std::vector<Node*>& getChildren() const { return children_; }
  Node* getChildByTag(int tag) const;
  // Children in draw order: z-order, then order of arrival.
  std::vector<Node*> sortedChildren() const;
  // The same order without a copy, for walks that change no children while
  // they run (drawing, hit order): it is rebuilt once a change has been made.
  const std::vector<Node*>& drawOrder() const;
  Scene* getScene() const;

  // --- geometry ---
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size getContentSize() const { return contentSize_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
  float getRotation() const { return rotation_; }
  void setSkewX(float deg) { skewX_ = deg; }
  void setSkewY(float deg) { skewY_ = deg; }
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }

  // Transforms are computed at query time, so a handler can move a node and
  // test its box in the same call.
  AffineTransform nodeToParentTransform() const;
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // Box of the content rectangle in the parent's space.
  Rect getBoundingBox() const;

  // --- appearance ---
  // Hiding hides the subtree from drawing only: position, boxes, actions and
  // listeners (except the menu's and the scrolling panel's own) are unaffected.
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // True when this node and every ancestor are visible.
  bool isVisibleInTree() const;
  void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZ_; }
  unsigned orderOfArrival() const { return arrival_; }

  // --- actions ---
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  size_t getNumberOfRunningActions() const;

  // --- scheduling ---
  // Per-frame callback: calls update(dt) once a frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}
  // Interval callback by elapsed running time, repeating; key names it.
  void schedule(std::function<void(float)> callback, float interval, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;

  // --- lifecycle ---
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops actions and callbacks of the subtree.
  void cleanup();

  // What the node is, for tree dumps ("node", "sprite", "layer", ...).
  virtual std::string describeKind() const { return "node"; }

 public:
  Node() = default;

 protected:
  ~Node() override;
  // Where every addChild ends up; containers may place children elsewhere.
  virtual void insertChild(Node* child, int z);

 private:
  void detachChild(Node* child, bool cleanup);

  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // each retained
  mutable std::vector<Node*> sorted_;  // children_ in draw order, unless orderStale_
  mutable bool orderStale_ = true;
  Vec2 position_;
  Vec2 anchor_{0.5f, 0.5f};
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  float skewX_ = 0, skewY_ = 0;
  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  int tag_ = -1;
  int localZ_ = 0;
  unsigned arrival_ = 0;
  bool running_ = false;
};

// A full-screen node whose position is its bottom-left corner.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
  // Turns on key events for this layer: releases reach onKeyReleased.
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }
  virtual void onKeyPressed(int /*keyCode*/) {}
  virtual void onKeyReleased(int /*keyCode*/) {}
  std::string describeKind() const override { return "layer"; }

 public:
  Layer() = default;

 protected:
  ~Layer() override;

 private:
  bool keypadEnabled_ = false;
  class KeyboardListener* keypadListener_ = nullptr;
};

// The root of what the scene runner shows.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  std::string describeKind() const override { return "scene"; }
  // Name for traces: the class name of the scene's first layer, if any.
  virtual std::string sceneName() const;
};

// Creates T with new + init() and hands it to the release pool; nullptr when init fails.
template <class T, class... Args>
T* makeNode(Args&&... args) {
  T* node = new T(std::forward<Args>(args)...);
  if (!node->init()) {
    node->release();
    return nullptr;
  }
  node->autorelease();
  return node;
}

}  // namespace engine
