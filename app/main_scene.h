#pragma once
// The title: music, welcome callout, blinking character, pulsing title and
// the play, rate-us and more-games buttons.
#include <string>

#include "app/scene_frame.h"
#include "engine/core/menu.h"
#include "engine/core/sprite.h"

namespace velmora {

class MainScene : public SceneFrame<MainScene> {
 public:
  static constexpr const char* kClassName = "MainScene";

  void btnCallBack(engine::Ref* sender);
  void openURL(const std::string& link);

  engine::Sprite* backdrop = nullptr;
  engine::Sprite* title = nullptr;
  engine::PictureButton* playItem = nullptr;
  engine::PictureButton* rateUsItem = nullptr;
  engine::PictureButton* moreGamesItem = nullptr;

 protected:
  void startMusic() override;
  void build() override;

 private:
  void playSplatSound();
  void startPlayPulse();
};

}  // namespace velmora
