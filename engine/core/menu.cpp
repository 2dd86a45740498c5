/*
 * Buttons that swap pictures while pressed, and a menu that turns touches into button activations.
 * The menu's single listener takes a touch that begins on a button, remembers that button in
 * pressed_, and activates it if the touch ends on it again. The listener is registered in
 * onEnter() and removed in onExit(), so it hears touches only in between.
 */
#include "menu.h"

#include "engine.h"
#include "event.h"

namespace engine {

PictureButton* PictureButton::create(const std::string& normalPicture,
                                     const std::string& selectedPicture, Callback callback) {
  auto* b = makeNode<PictureButton>();
  b->normal_ = normalPicture;
  b->selected_ = selectedPicture.empty() ? normalPicture : selectedPicture;
  b->callback_ = std::move(callback);
  b->setTexture(normalPicture);
  return b;
}

void PictureButton::setSelected(bool selected) {
  const std::string& pic = selected ? selected_ : normal_;
  if (pic != picturePath()) setTexture(pic);
}

void PictureButton::activate() {
  if (!enabled_ || !callback_) return;
  RefPtr<PictureButton> keep(this);  // the callback may replace the scene
  auto cb = callback_;
  cb(this);
}

bool PictureButton::hitTest(Vec2 worldPoint) const {
  AffineTransform m = nodeToWorldTransform();
  if (!m.invertible()) return false;  // a button at scale 0 covers nothing
  // The inverse takes the point into the button's own space, so the plain rectangle test also
  // holds for moved, scaled or rotated buttons.
  Vec2 local = m.inverse().apply(worldPoint);
  Size s = getContentSize();
  return Rect(0, 0, s.width, s.height).containsPoint(local);
}

Menu* Menu::create(std::vector<PictureButton*> buttons) {
  Menu* m = makeNode<Menu>();
  if (!m) return nullptr;
  for (PictureButton* b : buttons)
    if (b) m->addChild(b);
  return m;
}

bool Menu::init() {
  Layer::init();
  listener_ = TouchListener::create();
  // create() returns an autoreleased listener; this reference keeps it across exits and re-entries
  // until the destructor releases it.
  listener_->retain();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* t) {
    // One button at a time: while one is held, a second finger is declined and passes on to other
    // listeners.
    if (pressed_ || !isVisibleInTree()) return false;
    pressed_ = buttonAt(t->getLocation());
    if (!pressed_) return false;
    pressed_->setSelected(true);
    return true;
  };
  listener_->onTouchMoved = [](Touch*) {};
  listener_->onTouchEnded = [this](Touch* t) {
    RefPtr<PictureButton> began = pressed_;
    // Cleared before activate(), because the callback may change scenes or lead back into this
    // menu. The local reference keeps the button alive meanwhile, and nothing after the callback
    // touches the menu.
    pressed_ = nullptr;
    if (!began) return;
    began->setSelected(false);
    // Sliding off and letting go elsewhere does not activate, nor does a button hidden or disabled
    // during the press.
    if (buttonAt(t->getLocation()) == began.get()) began->activate();
  };
  listener_->onTouchCancelled = [this](Touch*) {
    if (pressed_) pressed_->setSelected(false);
    pressed_ = nullptr;
  };
  return true;
}

Menu::~Menu() {
  if (listener_) listener_->release();
}

void Menu::onEnter() {
  Layer::onEnter();
  context().events.addTouchListener(listener_, this);
}

void Menu::onExit() {
  context().events.removeTouchListener(listener_);
  Layer::onExit();
}

PictureButton* Menu::buttonAt(Vec2 worldPoint) const {
  auto kids = sortedChildren();
  // Walks the sorted children backwards so that, where buttons overlap, the one drawn last gets
  // the touch.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* b = dynamic_cast<PictureButton*>(*it);
    if (b && b->isVisible() && b->isEnabled() && b->hitTest(worldPoint)) return b;
  }
  return nullptr;
}

}  // namespace engine
