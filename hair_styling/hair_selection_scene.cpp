/*
 * Flies three spinning cards in, then turns a tap on one into a recorded choice and a scene
 * change. One kCards row drives a card throughout: picture, flight, landing callback, spark and
 * the scene it opens. The build step starts the spin and the flight side by side, and the flight
 * ends in the row's callback, which leads to landCard. Taps count for nothing until the third
 * landing sets cardsReady.
 */
#include "hair_styling/hair_selection_scene.h"

#include "app/shared_effects.h"
#include "app/sounds.h"
#include "engine/core/action.h"
#include "engine/core/emitter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "hair_styling/hair_style1_scene.h"
#include "hair_styling/hair_style2_scene.h"
#include "hair_styling/hair_style3_scene.h"
#include "salon/scenery.h"
#include "salon/tool_feedback.h"

namespace velmora {

int HairSelectionScene::HairSelected = 1;

namespace {

using engine::Vec2;

// Rows are matched to cards() by index, so row 0 belongs to card1, and the recorded choice is that
// index + 1.
struct Card {
  const char* picture;
  Vec2 start;
  Vec2 landing;
  float waitBeforeFlight;
  const char* spark;
  float sparkScale;
  void (HairSelectionScene::*landed)();
  engine::Scene* (*opens)();
};

// Each card travels 1000 points sideways and rises 40 while it spins.
const std::array<Card, 3> kCards{{
    {"selection/1.png",
     {1216, 578.87f},
     {216, 618.87f},
     0,
     "spark/spark6.plist",
     0.5f,
     &HairSelectionScene::stop,
     &HairStyle1Scene::createScene},
    {"selection/2.png",
     {-552, 380.28f},
     {448, 420.28f},
     2,
     "spark/spark2.plist",
     1,
     &HairSelectionScene::stop2,
     &HairStyle2Scene::createScene},
    {"selection/3.png",
     {1220, 177.75f},
     {220, 217.75f},
     4,
     "spark/spark3.plist",
     1,
     &HairSelectionScene::stop3,
     &HairStyle3Scene::createScene},
}};

constexpr int kCardZ = 1;
constexpr int kSparkZ = 6;
constexpr Vec2 kTitlePos{327, 799.15f};
constexpr float kFlightSeconds = 2;
constexpr float kSpinStepSeconds = 0.1f;
constexpr float kSpinStepDegrees = 60;  // 600 degrees a second

}  // namespace

void HairSelectionScene::build() {
  using namespace engine;
  background = addScreenBackdrop(this, "selection/bg.png", visibleSize);
  card1 = salon::addSprite(this, kCards[0].picture, kCards[0].start, kCardZ);
  card2 = salon::addSprite(this, kCards[1].picture, kCards[1].start, kCardZ);
  card3 = salon::addSprite(this, kCards[2].picture, kCards[2].start, kCardZ);
  title = salon::addSprite(this, "selection/text.png", kTitlePos, kCardZ);
  runTitleWobble(title);
  for (Sprite* card : cards())
    card->runAction(repeatForever(rotateBy(kSpinStepSeconds, kSpinStepDegrees)));
  // Waits of 0, 2 and 4 seconds with a 2-second flight let one card land as the next sets off, at
  // about 2, 4 and 6 seconds. The callback may keep a reference to c because kCards outlives the
  // scene.
  for (size_t i = 0; i < 3; ++i) {
    const Card& c = kCards[i];
    cards()[i]->runAction(sequence({c.waitBeforeFlight > 0 ? delay(c.waitBeforeFlight) : nullptr,
                                    easeExponentialOut(moveTo(kFlightSeconds, c.landing)),
                                    callFunc([this, &c] { (this->*c.landed)(); })}));
  }
}

void HairSelectionScene::landCard(int index) {
  engine::Sprite* card = cards()[size_t(index)];
  // The spin repeats forever and has to be stopped here. By its landing card 1 has turned about
  // 1200 degrees, 120 past upright, so the rotation is then set to 0.
  card->stopAllActions();
  card->setRotation(0);
  sparkAt(index);
  if (index == 2) cardsReady = true;
  playEffect(kSparkSound);
}

void HairSelectionScene::sparkAt(int index) {
  const Card& c = kCards[size_t(index)];
  auto* spark = engine::Emitter::create(c.spark);
  spark->setPosition(cards()[size_t(index)]->getPosition());
  addChild(spark, kSparkZ);
  spark->setScale(c.sparkScale);
}

void HairSelectionScene::touchBegan(engine::Vec2 location) {
  for (int i = 0; i < 3; ++i)
    if (cards()[size_t(i)]->getBoundingBox().containsPoint(location) && cardsReady) chooseCard(i);
}

// Where two cards lie under one touch both are chosen in turn; the later one decides.
void HairSelectionScene::chooseCard(int index) {
  sparkAt(index);
  salon::runTapSquash(cards()[size_t(index)]);
  playEffect(kSparkSound);
  // Stored before opens() runs, so the choice is already current while the new scene is being
  // created.
  HairSelected = index + 1;
  engine::debugLog("HairSelectionScene::HairSelected %d", HairSelected);
  engine::runner().replaceScene(kCards[size_t(index)].opens());
}

}  // namespace velmora
