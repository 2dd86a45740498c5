#include "event.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "node.h"

namespace engine {

TouchListener* TouchListener::create() {
  auto* l = new TouchListener();
  l->autorelease();
  return l;
}

KeyboardListener* KeyboardListener::create() {
  auto* l = new KeyboardListener();
  l->autorelease();
  return l;
}

void EventDispatcher::addTouchListener(TouchListener* listener, Node* node) {
  if (listener && node) touch_.push_back({listener, node});
}

void EventDispatcher::addKeyboardListener(KeyboardListener* listener, Node* node) {
  if (listener && node) keys_.push_back({listener, node});
}

void EventDispatcher::removeListenersFor(Node* node) {
  std::erase_if(claims_, [&](const Claim& c) {
    return std::any_of(touch_.begin(), touch_.end(), [&](const TouchEntry& e) {
      return e.node == node && e.listener == c.listener;
    });
  });
  std::erase_if(touch_, [&](const TouchEntry& e) { return e.node == node; });
  std::erase_if(keys_, [&](const KeyEntry& e) { return e.node == node; });
}

void EventDispatcher::removeTouchListener(TouchListener* listener) {
  std::erase_if(claims_, [&](const Claim& c) { return c.listener.get() == listener; });
  std::erase_if(touch_, [&](const TouchEntry& e) { return e.listener.get() == listener; });
}

void EventDispatcher::removeKeyboardListener(KeyboardListener* listener) {
  std::erase_if(keys_, [&](const KeyEntry& e) { return e.listener.get() == listener; });
}

namespace {

// Draw order of every node under root: negative-z children, the node itself,
// then the rest.
void drawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& counter) {
  const auto& kids = node->drawOrder();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) drawOrder(kids[i], order, counter);
  order[node] = counter++;
  for (; i < kids.size(); ++i) drawOrder(kids[i], order, counter);
}

}  // namespace

std::vector<RefPtr<TouchListener>> EventDispatcher::touchOrder(Node* root) const {
  std::unordered_map<const Node*, int> order;
  int counter = 0;
  if (root) drawOrder(root, order, counter);
  std::vector<std::pair<int, RefPtr<TouchListener>>> ranked;
  for (const auto& e : touch_) {
    auto it = order.find(e.node);
    if (it == order.end() || !e.node->isRunning() || !e.listener->isEnabled()) continue;
    ranked.emplace_back(it->second, e.listener);
  }
  // Top-most first; among listeners of one node, the one added first.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<RefPtr<TouchListener>> out;
  for (auto& r : ranked) out.push_back(r.second);
  return out;
}

void EventDispatcher::dispatchTouch(Node* root, TouchPhase phase, const Touch& touch) {
  Touch t = touch;
  if (phase == TouchPhase::Began) {
    // A new touch with the id of one still held means that one's end was lost: its claimers
    // hear it cancelled first, so that none of them waits for it for ever (a panel that is
    // dragging would otherwise refuse every later touch).
    if (std::any_of(claims_.begin(), claims_.end(),
                    [&](const Claim& c) { return c.touchId == t.getId(); }))
      dispatchTouch(root, TouchPhase::Cancelled, touch);
    for (auto& listener : touchOrder(root)) {
      if (!listener->onTouchBegan) continue;
      // Listener may be removed by an earlier handler of this event.
      if (std::none_of(touch_.begin(), touch_.end(),
                       [&](const TouchEntry& e) { return e.listener == listener; }))
        continue;
      if (listener->onTouchBegan(&t)) {
        claims_.push_back({t.getId(), listener, t});
        if (listener->isSwallowTouches()) break;
      }
    }
    return;
  }
  std::vector<RefPtr<TouchListener>> claimers;
  for (auto& c : claims_)
    if (c.touchId == t.getId()) claimers.push_back(c.listener);
  if (phase == TouchPhase::Moved) {
    for (auto& c : claims_)
      if (c.touchId == t.getId()) c.last = t;
  } else {
    std::erase_if(claims_, [&](const Claim& c) { return c.touchId == t.getId(); });
  }
  for (auto& l : claimers) {
    switch (phase) {
      case TouchPhase::Moved:
        if (l->onTouchMoved) l->onTouchMoved(&t);
        break;
      case TouchPhase::Ended:
        if (l->onTouchEnded) l->onTouchEnded(&t);
        break;
      case TouchPhase::Cancelled:
        if (l->onTouchCancelled) l->onTouchCancelled(&t);
        break;
      case TouchPhase::Began:
        break;
    }
  }
}

void EventDispatcher::cancelAllTouches() {
  std::vector<Touch> held;
  for (const auto& c : claims_)
    if (std::none_of(held.begin(), held.end(),
                     [&](const Touch& t) { return t.getId() == c.touchId; }))
      held.push_back(c.last);
  // A cancel goes to the touch's claimers only: no scene is asked.
  for (const Touch& t : held) dispatchTouch(nullptr, TouchPhase::Cancelled, t);
}

void EventDispatcher::dispatchKey(Node* root, int keyCode, bool pressed) {
  std::vector<RefPtr<KeyboardListener>> targets;
  for (auto& e : keys_) {
    if (!e.node->isRunning()) continue;
    if (root && e.node->getScene() != root) continue;
    targets.push_back(e.listener);
  }
  for (auto& l : targets) {
    auto& fn = pressed ? l->onKeyPressed : l->onKeyReleased;
    if (fn) fn(keyCode);
  }
}

}  // namespace engine
