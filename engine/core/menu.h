#pragma once
// Menus of picture buttons. A button fires when a touch that began on it
// ends on it; the hit test is exact for scaled and rotated buttons.
#include <functional>
#include <vector>

#include "node.h"
#include "sprite.h"

namespace engine {

class TouchListener;

class PictureButton : public Sprite {
 public:
  using Callback = std::function<void(Ref* sender)>;
  static PictureButton* create(const std::string& normalPicture, const std::string& selectedPicture,
                               Callback callback);
  void setEnabled(bool e) { enabled_ = e; }
  bool isEnabled() const { return enabled_; }
  void setSelected(bool selected);
  void activate();
  // Whether a point in world space lies on the button's picture.
  bool hitTest(Vec2 worldPoint) const;
  std::string describeKind() const override { return "button"; }

 private:
  std::string normal_, selected_;
  Callback callback_;
  bool enabled_ = true;
};

class Menu : public Layer {
 public:
  static Menu* create(std::vector<PictureButton*> buttons);
  bool init() override;
  void onEnter() override;
  void onExit() override;
  std::string describeKind() const override { return "menu"; }

 protected:
  ~Menu() override;

 private:
  PictureButton* buttonAt(Vec2 worldPoint) const;
  TouchListener* listener_ = nullptr;
  PictureButton* pressed_ = nullptr;
};

}  // namespace engine
