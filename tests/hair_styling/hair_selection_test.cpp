// The hairstyle choice, and the road through it from the loading scene.
#include "app/loading_scene.h"
#include "engine/core/emitter.h"
#include "hair_fixture.h"
#include "hair_styling/hair_selection_scene.h"

using namespace engine;
using velmora::HairSelectionScene;

namespace {

class HairSelection : public hairtest::HairTest<HairSelectionScene> {
 protected:
  void SetUp() override {
    HairTest::SetUp();
    open();
  }
  std::vector<Emitter*> sparks() {
    std::vector<Emitter*> found;
    for (Node* n : scene()->getChildren())
      if (auto* e = dynamic_cast<Emitter*>(n)) found.push_back(e);
    return found;
  }
};

constexpr Vec2 kLandings[3] = {{216, 618.87f}, {448, 420.28f}, {220, 217.75f}};
constexpr const char* kSpark = "Particle_Sound_3.mp3";

TEST_F(HairSelection, CardsFlyInSpinningOneAfterAnotherAndLandWithASpark) {
  auto* s = scene();
  EXPECT_EQ(s->card2->getPosition(), Vec2(-552, 380.28f));
  d.run(1);
  EXPECT_NE(s->card1->getRotation(), 0);  // spinning on its way
  d.run(0.95);
  EXPECT_EQ(s->card2->getPosition(), Vec2(-552, 380.28f));  // still waiting its turn
  d.run(0.1);
  EXPECT_EQ(s->card1->getPosition(), kLandings[0]);
  EXPECT_EQ(s->card1->getRotation(), 0);
  ASSERT_EQ(sparks().size(), 1u);
  EXPECT_EQ(sparks()[0]->descriptionPath(), "spark/spark6.plist");
  EXPECT_FLOAT_EQ(sparks()[0]->getScale(), 0.5f);
  EXPECT_EQ(sparks()[0]->getLocalZOrder(), 6);
  EXPECT_EQ(sounds(kSpark), 1);

  // A tap at 5 s, with the third card still flying, does nothing.
  d.run(2.9);
  EXPECT_EQ(s->card2->getPosition(), kLandings[1]);
  d.tap(kLandings[0]);
  EXPECT_EQ(d.runningSceneName(), "HairSelectionScene");
  EXPECT_FALSE(s->cardsReady);
  d.run(1.1);
  EXPECT_TRUE(s->cardsReady);
  EXPECT_EQ(sparks().size(), 3u);
  EXPECT_EQ(sounds(kSpark), 3);
  // Outside every card: claimed, nothing happens.
  d.tap({600, 50});
  EXPECT_EQ(d.runningSceneName(), "HairSelectionScene");
}

TEST_F(HairSelection, EachCardRecordsTheChoiceAndOpensItsHairstyle) {
  const char* opens[3] = {"HairStyle1Scene", "HairStyle2Scene", "HairStyle3Scene"};
  for (int n : {2, 3, 1}) {
    SCOPED_TRACE(n);
    open();
    d.run(6.1);
    d.tap(kLandings[n - 1]);
    EXPECT_EQ(HairSelectionScene::HairSelected, n);
    EXPECT_EQ(
        apptest::count(d.logLines(), "debug HairSelectionScene::HairSelected " + std::to_string(n)),
        1);
    EXPECT_EQ(sounds(kSpark), 4);
    EXPECT_EQ(d.runningSceneName(), opens[n - 1]);
  }
}

// From the loading scene through the choice and hairstyle 1 to the make-up scene.
TEST(HairRoad, LoadingLeadsThroughTheChoiceAndHairstyle1ToMakeUp) {
  Driver d = apptest::bootGame();
  ASSERT_TRUE(d.boot());
  velmora::LoadingScene::sceneNum = 2;
  runner().replaceScene(velmora::LoadingScene::createScene());
  ASSERT_TRUE(d.runUntilScene("HairSelectionScene", 13));
  d.run(6.6);  // the cross-fade's half second, then the flights
  d.tap(kLandings[0]);
  ASSERT_EQ(d.runningSceneName(), "HairStyle1Scene");
  EXPECT_EQ(apptest::count(d.hostCalls(), "hideAddBanner"), 1);
  d.tap(hairtest::kNext);
  EXPECT_EQ(d.runningSceneName(), "MakeUpScene");
}

}  // namespace
