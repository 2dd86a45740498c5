/*
 * Builds the title scene and reacts to its three buttons. The scene frame calls startMusic() first
 * and build() last; build() places the pictures and starts their endless actions, and the play
 * button's entrance ends by calling back into the scene for its sound and its pulse. All buttons
 * report to btnCallBack(), which either moves on to the loading scene or opens a link through the
 * host.
 */
#include "app/main_scene.h"

#include "app/build_settings.h"
#include "app/host_calls.h"
#include "app/loading_scene.h"
#include "app/shared_effects.h"
#include "app/sounds.h"
#include "engine/core/action.h"

namespace velmora {
namespace {

using engine::Vec2;

constexpr const char* kMusic = "bg.mp3";
constexpr const char* kSplatSound = "Fall And Splat.mp3";

constexpr Vec2 kTitlePos{290.76f, 690.11f};
constexpr int kTitleZ = 16;
constexpr Vec2 kPlayPos{134.20f, 266.46f};
constexpr Vec2 kRateUsPos{79.79f, 40.54f};
constexpr Vec2 kMoreGamesPos{520.48f, 40.54f};
constexpr int kMenuZ = 10;
constexpr Vec2 kCharacterPos{408.56f, 351.83f};
constexpr int kCharacterZ = 1;
constexpr Vec2 kClosedEyesPos{324.18f, 419.53f};  // in the character's space
constexpr float kClosedEyesScale = 0.85f;

}  // namespace

void MainScene::startMusic() {
  // Restart from the beginning on every visit rather than layering a second copy.
  engine::audio().stopBackgroundMusic(false);
  engine::audio().playBackgroundMusic(kMusic, true);
}

void MainScene::build() {
  using namespace engine;
  // Z-order decides what covers what, not the order of adding: backdrop 0, character 1, menu 10,
  // title 16, and the sparkle at 20 on top although it is added first.
  addGrandSparkle(this, visibleSize);
  backdrop = addTitleBackdrop(this, visibleSize);

  title = Sprite::create("main/title.png");
  title->setPosition(kTitlePos);
  addChild(title, kTitleZ);
  title->runAction(repeatForever(
      sequence({easeQuadraticInOut(scaleTo(2, 0.8f)), easeQuadraticInOut(scaleTo(2, 1.0f))})));
  // The wobble changes skew while the action above changes scale, so the two can run on the title
  // together.
  runTitleWobble(title);

  auto callback = [this](Ref* sender) { btnCallBack(sender); };
  playItem = PictureButton::create("main/play.png", "main/play.png", callback);
  playItem->setPosition(kPlayPos);
  rateUsItem = PictureButton::create("main/Rate-Us.png", "main/Rate-Us.png", callback);
  rateUsItem->setPosition(kRateUsPos);
  moreGamesItem = PictureButton::create("main/More-Games.png", "main/More-Games.png", callback);
  moreGamesItem->setPosition(kMoreGamesPos);
  auto* menu = Menu::create({playItem, rateUsItem, moreGamesItem});
  // With the menu at the layer's origin, the button positions above can be given in the layer's
  // own coordinates.
  menu->setPosition(0, 0);
  addChild(menu, kMenuZ);

  // The play button grows in from nothing, splats at 2 s and pulses from 3 s.
  playItem->setScale(0);
  playItem->runAction(sequence({delay(1), easeExponentialInOut(scaleTo(2, 1))}));
  // Both moves end where the button already stands, so they only pass the time: 1 s delay, 1 s
  // move, sound at 2 s, 1 s move, pulse at 3 s. That is also when the growth above ends (1 + 2 s).
  // If one timing changes, the other must follow, or two actions would set the button's scale at
  // once.
  playItem->runAction(sequence(
      {delay(1), easeExponentialInOut(moveTo(1, kPlayPos)), callFunc([this] { playSplatSound(); }),
       easeQuadraticInOut(moveTo(1, kPlayPos)), callFunc([this] { startPlayPulse(); })}));

  for (PictureButton* b : {rateUsItem, moreGamesItem})
    b->runAction(repeatForever(sequence({scaleTo(0.5f, 1.0f), scaleTo(0.5f, 0.9f)})));

  auto* character = Sprite::create("main/ch.png");
  character->setPosition(kCharacterPos);
  addChild(character, kCharacterZ);
  auto* closedEyes = Sprite::create("main/closeeyes.png");
  closedEyes->setPosition(kClosedEyesPos);
  character->addChild(closedEyes, 0);
  closedEyes->setScale(kClosedEyesScale);
  runEyeBlink(closedEyes);
}

void MainScene::playSplatSound() { playEffect(kSplatSound); }

// Swings the scale between 0.9 and 0.7, one second each way, while the button turns 40 degrees a
// second, a full turn in 9 s.
void MainScene::startPlayPulse() {
  using namespace engine;
  playItem->runAction(repeatForever(
      sequence({easeQuadraticInOut(scaleTo(1, 0.9f)), easeQuadraticInOut(scaleTo(1, 0.7f))})));
  playItem->runAction(repeatForever(rotateBy(1, 40)));
}

void MainScene::btnCallBack(engine::Ref* sender) {
  if (sender == playItem) {
    // The variable is shared and keeps the value of the last loading scene, so play must set it
    // back to 1, which leads to TrapScene.
    LoadingScene::sceneNum = 1;
    playClick();
    engine::runner().replaceScene(LoadingScene::createScene());
  }
  if (sender == moreGamesItem) {
    playClick();
    openURL(build::kMoreGamesLink);
  }
  if (sender == rateUsItem) {
    playClick();
    openURL(build::kRateUsLink);
  }
}

void MainScene::openURL(const std::string& link) { host::openURL(link); }

}  // namespace velmora
