#pragma once
// Between scenes: asks for an interstitial ad, fills its bar over a 12-unit
// count-down, and leaves when the ad is closed or the count-down is over.
#include "app/scene_frame.h"
#include "engine/core/sprite.h"

namespace velmora {

class LoadingScene : public SceneFrame<LoadingScene> {
 public:
  static constexpr const char* kClassName = "LoadingScene";

  // Where the next loading scene leads: 1 rescue, 2 hairstyle choice, 3 dress-up.
  static int sceneNum;
  static float currentTime;

  void changeTime(float elapsedIgnored);
  void goToNextScene();

  engine::Sprite* background = nullptr;
  engine::Sprite* title = nullptr;
  engine::Sprite* barFrame = nullptr;
  engine::Sprite* loadingBar = nullptr;
  bool interstitialClosed = false;
  float barProgress = 0;
  float tickInterval = 0;
  float totalTime = 0;

 protected:
  void build() override;
  void touchBegan(engine::Vec2 location) override;
  void touchEnded(engine::Vec2 location) override;
};

// Sets where the loading scene leads and makes a new one.
engine::Scene* loadingSceneTo(int nextSceneNum);
// Sets where the loading scene leads, then opens it at once.
void loadingHop(int nextSceneNum);

}  // namespace velmora
