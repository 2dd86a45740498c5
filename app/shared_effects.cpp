/*
 * Attaches ready-made looping actions, an emitter and backdrops to nodes the caller passes in. The
 * functions keep no state: what they create is added to the given layer, and the pointer is
 * returned for further changes.
 */
#include "app/shared_effects.h"

namespace velmora {

namespace {
constexpr float kBlinkOpenSeconds = 3.0f;
constexpr float kBlinkClosedSeconds = 0.3f;
constexpr float kWobbleDegrees = 5.0f;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kSparkleDrop = 100.0f;
constexpr float kSparkleScale = 2.5f;
constexpr int kSparkleZ = 20;
}  // namespace

// The zero-length fades switch the opacity at once, and the delays do the timing, so one round
// lasts 3.3 s.
void runEyeBlink(engine::Node* closedEyes) {
  using namespace engine;
  closedEyes->runAction(repeatForever(
      sequence({fadeOut(0), delay(kBlinkOpenSeconds), fadeIn(0), delay(kBlinkClosedSeconds)})));
}

// The first skew covers 5 degrees, from upright; each later one covers 10 in the same half second.
void runTitleWobble(engine::Node* title) {
  using namespace engine;
  title->runAction(repeatForever(sequence(
      {skewTo(kWobbleSeconds, kWobbleDegrees, 0), skewTo(kWobbleSeconds, -kWobbleDegrees, 0)})));
}

engine::Emitter* addGrandSparkle(engine::Node* layer, engine::Size visibleSize) {
  auto* sparkle = engine::Emitter::create("spark1.plist");
  // For a visible size of 640 x 960 this is (320, 380).
  sparkle->setPosition(visibleSize.width / 2, visibleSize.height / 2 - kSparkleDrop);
  layer->addChild(sparkle, kSparkleZ);
  sparkle->setScale(kSparkleScale);
  return sparkle;
}

engine::Sprite* addScreenBackdrop(engine::Node* layer, const char* picture,
                                  engine::Size visibleSize) {
  auto* backdrop = engine::Sprite::create(picture);
  backdrop->setPosition(visibleSize.width / 2, visibleSize.height / 2);
  layer->addChild(backdrop, 0);
  return backdrop;
}

engine::Sprite* addTitleBackdrop(engine::Node* layer, engine::Size visibleSize) {
  return addScreenBackdrop(layer, "main/bg.png", visibleSize);
}

}  // namespace velmora
