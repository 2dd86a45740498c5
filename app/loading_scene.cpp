/*
 * Fills a bar while an interstitial ad is asked for, then opens the scene chosen by sceneNum.
 * build() starts a repeating tick, and changeTime() moves the bar, polls the host and decides when
 * to leave. The destination and the remaining time are static, so they outlast any one loading
 * scene: callers set the first beforehand, and build() resets the second.
 */
#include "app/loading_scene.h"

#include "app/host_calls.h"
#include "engine/core/action.h"
#include "engine/core/random.h"
#include "hair_styling/hair_selection_scene.h"
#include "makeup_dressup/dress_up_scene.h"
#include "rescue_spa/trap_scene.h"

namespace velmora {

int LoadingScene::sceneNum = 1;
float LoadingScene::currentTime = 12.0f;

namespace {

using engine::Vec2;

constexpr int kPictureVariants = 6;
constexpr Vec2 kTitlePos{305.47f, 554.15f};
constexpr float kBarY = 263.99f;
constexpr Vec2 kBarPos{114.14f, kBarY};
constexpr float kTickInterval = 0.01f;
constexpr float kTotalTime = 12.0f;
constexpr float kCrossFadeSeconds = 0.5f;
constexpr const char* kTickKey = "changeTime";

}  // namespace

void LoadingScene::build() {
  using namespace engine;
  interstitialClosed = false;
  host::requestNewInterstitial();

  char path[64];
  std::snprintf(path, sizeof path, "loading scene/bg/%d.png", randomInt(1, kPictureVariants));
  background = Sprite::create(path);
  background->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  addChild(background);

  title = Sprite::create("main/title.png");
  title->setPosition(kTitlePos);
  addChild(title);
  title->runAction(repeatForever(sequence({scaleTo(0.5f, 1.0f), scaleTo(0.5f, 0.95f)})));

  barFrame = Sprite::create("loading scene/bar/bgBar.png");
  barFrame->setPosition(visibleSize.width / 2, kBarY);
  addChild(barFrame);

  std::snprintf(path, sizeof path, "loading scene/bar/%d.png", randomInt(1, kPictureVariants));
  loadingBar = Sprite::create(path);
  // Anchored at its left edge, the bar grows to the right as its X scale goes from 0 to 1.
  loadingBar->setAnchorPoint({0, 0.5f});
  loadingBar->setPosition(kBarPos);
  addChild(loadingBar);
  loadingBar->setScaleX(0);

  barProgress = 0;
  tickInterval = kTickInterval;
  totalTime = kTotalTime;
  // The count is static and still holds the last visit's end value, so each visit must refill it.
  currentTime = totalTime;
  schedule([this](float dt) { changeTime(dt); }, tickInterval, kTickKey);
}

// Time is counted in ticks of 0.01 and the real elapsed time is ignored. Each tick adds (1 / 12) *
// 0.01, about 0.00083, to the bar, so it is full after some 1200 ticks, just as the count reaches
// zero.
void LoadingScene::changeTime(float) {
  if (currentTime >= 0) {
    loadingBar->setScaleX(barProgress);
    barProgress = barProgress + (1 / totalTime) * tickInterval;
    currentTime = currentTime - tickInterval;
    host::showAdmobInterstitial();
    // No answer from the host leaves the flag as it was, and the count-down alone then ends the
    // scene.
    if (std::optional<bool> closed = host::isInterstialClosed()) {
      interstitialClosed = *closed;
      if (interstitialClosed) {
        // Unscheduling comes before leaving, so that no further tick can replace the scene a
        // second time.
        unscheduleAllCallbacks();
        goToNextScene();
      }
    }
  } else if (!interstitialClosed) {
    unscheduleAllCallbacks();
    goToNextScene();
  }
}

void LoadingScene::goToNextScene() {
  auto& runner = engine::runner();
  if (sceneNum == 1) runner.replaceScene(TrapScene::createScene());
  if (sceneNum == 2)
    runner.replaceSceneWithCrossFade(kCrossFadeSeconds, HairSelectionScene::createScene());
  if (sceneNum == 3)
    runner.replaceSceneWithCrossFade(kCrossFadeSeconds, DressUpScene::createScene());
}

// The whole running scene freezes under a finger and goes on when it lifts.
void LoadingScene::touchBegan(engine::Vec2) { engine::runner().pause(); }
void LoadingScene::touchEnded(engine::Vec2) { engine::runner().resume(); }

// sceneNum is read when the loading scene leaves, not when it is made, so a write in between
// changes the destination.
engine::Scene* loadingSceneTo(int nextSceneNum) {
  LoadingScene::sceneNum = nextSceneNum;
  return LoadingScene::createScene();
}

void loadingHop(int nextSceneNum) { engine::runner().replaceScene(loadingSceneTo(nextSceneNum)); }

}  // namespace velmora
