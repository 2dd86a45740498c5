// The final showcase: wings dragged onto their targets, the grand sparkle, home.
#include "makeup_dressup/last_scene.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "app/main_scene.h"
#include "engine/core/emitter.h"
#include "players.h"
#include "scene_fixture.h"

using namespace engine;
using velmora::LastScene;

namespace {

constexpr const char* kSpark = "Particle_Sound_3.mp3";
constexpr Vec2 kHome{100, 760.56f};

class ShowcaseTest : public mdtest::SceneTest<LastScene> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    openShowcase();
  }
  void openShowcase() {
    open();
    for (int k = 0; k < LastScene::kWingCount; ++k) homes[k] = scene()->wingIcons[k]->getPosition();
  }
  Vec2 iconHome(int k) { return homes[k]; }
  Vec2 target(int k) { return scene()->wingTargets[k]->getPosition(); }
  // Picks icon k up at its place on the grid and carries it to its target.
  void placeWing(int k) { player.placeWing(k); }
  int grandSparkles() {
    int n = 0;
    d.walk([&](Node* node, int) {
      auto* e = dynamic_cast<Emitter*>(node);
      n += e && e->descriptionPath() == "spark1.plist";
    });
    return n;
  }
  std::array<Vec2, LastScene::kWingCount> homes{};
  mdtest::ShowcasePlayer player{d};
};

TEST_F(ShowcaseTest, LaysOutDimTargetsBehindTheGirlAndSmallIconsOnTheTintedGrid) {
  auto* s = scene();
  EXPECT_EQ(s->backdrop->picturePath(), "main/bg.png");
  EXPECT_EQ(s->character.body->getLocalZOrder(), 3);
  EXPECT_EQ(s->homeButton->getPosition(), kHome);
  EXPECT_EQ(s->wingGrid->getColor(), (Color3B{153, 0, 76}));
  EXPECT_TRUE(s->wingGrid->isFlippedX());
  for (int k = 0; k < LastScene::kWingCount; ++k) {
    SCOPED_TRACE(k + 1);
    auto* t = s->wingTargets[k];
    auto* icon = s->wingIcons[k];
    EXPECT_EQ(t->picturePath(), icon->picturePath());
    EXPECT_EQ(t->isFlippedX(), icon->isFlippedX());
    EXPECT_EQ(t->isFlippedY(), icon->isFlippedY());
    EXPECT_EQ(t->getOpacity(), 130);
    EXPECT_LT(t->getLocalZOrder(), s->character.body->getLocalZOrder());
    EXPECT_EQ(icon->getScale(), 0.4f);
    EXPECT_EQ(icon->getLocalZOrder(), 12);
  }
  // Pieces 7 to 9 mirror the shared feather picture three ways.
  EXPECT_TRUE(s->wingIcons[6]->isFlippedY() && !s->wingIcons[6]->isFlippedX());
  EXPECT_TRUE(s->wingIcons[7]->isFlippedY() && s->wingIcons[7]->isFlippedX());
  EXPECT_TRUE(!s->wingIcons[8]->isFlippedY() && s->wingIcons[8]->isFlippedX());
  EXPECT_FALSE(s->wingShine->isActive());
  EXPECT_EQ(grandSparkles(), 0);
}

TEST_F(ShowcaseTest, NineWingsInAnyOrderEachLightUpAndTheNinthBringsTheSparkleOnce) {
  std::vector<int> inOrder(LastScene::kWingCount);
  std::iota(inOrder.begin(), inOrder.end(), 0);
  std::vector<int> reversed(inOrder.rbegin(), inOrder.rend());
  std::vector<int> shuffled = inOrder;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  for (const auto& order : {inOrder, reversed, shuffled}) {
    open();
    for (size_t i = 0; i < order.size(); ++i) {
      int k = order[i];
      SCOPED_TRACE(testing::Message() << "step " << i << " wing " << k + 1);
      placeWing(k);
      EXPECT_TRUE(scene()->wings[k].placed());
      EXPECT_FALSE(scene()->wingIcons[k]->isVisible());
      EXPECT_EQ(scene()->wingTargets[k]->getOpacity(), 255);
      EXPECT_EQ(scene()->wingShine->getPosition(), target(k));
      EXPECT_TRUE(scene()->wingShine->isActive());
      EXPECT_EQ(sounds(kSpark), int(i) + 1);
      bool last = i + 1 == order.size();
      EXPECT_EQ(grandSparkles(), last ? 1 : 0);
      EXPECT_EQ(scene()->wingGrid->isVisible(), !last);
      EXPECT_EQ(scene()->allPlaced, last);
    }
    // Later touches change nothing: no second sparkle, no more sounds.
    d.drag(iconHome(0), target(0), 5);
    EXPECT_EQ(grandSparkles(), 1);
    EXPECT_EQ(sounds(kSpark), 9);
    EXPECT_TRUE(scene()->homeButton->isVisible());
  }
}

TEST_F(ShowcaseTest, AWingCountsOnlyOnAMoveOverItsOwnTarget) {
  auto* icon = scene()->wingIcons[5];
  // Let go over its target without a move there: straight back to the grid.
  d.down(iconHome(5));
  d.move({300, 300});
  d.up(target(5));
  EXPECT_FALSE(scene()->wings[5].placed());
  EXPECT_EQ(icon->getPosition(), iconHome(5));
  // Pieces 6 to 9 share a picture, but icon 6 over target 7 is not placed.
  d.down(iconHome(5));
  d.move(target(6));
  EXPECT_FALSE(scene()->wings[5].placed());
  EXPECT_FALSE(scene()->wings[6].placed());
  d.up(target(6));
  EXPECT_EQ(icon->getPosition(), iconHome(5));
  EXPECT_EQ(sounds(kSpark), 0);
  EXPECT_EQ(sounds(mdtest::kClick), 2);
  // Placed while the finger is still down; later moves of that touch leave it.
  d.down(iconHome(5));
  d.move(target(5));
  EXPECT_TRUE(scene()->wings[5].placed());
  d.move({50, 50});
  EXPECT_PRED2(mdtest::samePoint, icon->getPosition(), target(5));
  d.up({50, 50});
  EXPECT_FALSE(icon->isVisible());
  // A placed icon is never picked up again.
  d.tap(target(5));
  EXPECT_EQ(sounds(mdtest::kClick), 3);
}

TEST_F(ShowcaseTest, OverlappingIconsAreBothPickedUpAndPlacedEachOnItsOwnTarget) {
  // Icons 6 and 8 overlap around (570, 120).
  Vec2 both{570, 120};
  ASSERT_TRUE(scene()->wingIcons[5]->getBoundingBox().containsPoint(both));
  ASSERT_TRUE(scene()->wingIcons[7]->getBoundingBox().containsPoint(both));
  d.down(both);
  EXPECT_EQ(sounds(mdtest::kClick), 2);
  EXPECT_TRUE(scene()->wings[5].held() && scene()->wings[7].held());
  d.move(target(5));
  EXPECT_TRUE(scene()->wings[5].placed());
  EXPECT_FALSE(scene()->wings[7].placed());
  EXPECT_PRED2(mdtest::samePoint, scene()->wingIcons[7]->getPosition(), target(5));
  d.move(target(7));
  EXPECT_TRUE(scene()->wings[7].placed());
  EXPECT_EQ(scene()->wingShine->getPosition(), target(7));
  d.up(target(7));
  EXPECT_EQ(sounds(kSpark), 2);
}

TEST_F(ShowcaseTest, ACancelledTouchLeavesItsIconHeldForTheNextTouch) {
  d.down(iconHome(0));
  d.move({300, 200});
  d.cancel({300, 200});
  EXPECT_TRUE(scene()->wings[0].held());
  EXPECT_PRED2(mdtest::samePoint, scene()->wingIcons[0]->getPosition(), Vec2(300, 200));
  // The next touch starts elsewhere, drags the held icon and can place it.
  d.down({20, 20});
  d.move({100, 100});
  EXPECT_PRED2(mdtest::samePoint, scene()->wingIcons[0]->getPosition(), Vec2(100, 100));
  d.move(target(0));
  EXPECT_TRUE(scene()->wings[0].placed());
  d.up(target(0));
  // An unplaced held icon goes home at the end of the next touch.
  d.down(iconHome(1));
  d.cancel({200, 200});
  d.tap({20, 20});
  EXPECT_FALSE(scene()->wings[1].held());
  EXPECT_EQ(scene()->wingIcons[1]->getPosition(), iconHome(1));
}

TEST_F(ShowcaseTest, HomeStopsEverySoundAndRestartsTheTitleWithItsMusic) {
  d.down(iconHome(2));  // also while an icon is held
  d.up(iconHome(2));
  d.clearRecords();
  d.tap(kHome);
  ASSERT_EQ(d.runningSceneName(), "MainScene");
  std::vector<std::string> kinds;
  for (auto& e : d.trace())
    if (e.kind != "log") kinds.push_back(e.kind + (e.detail.empty() ? "" : " " + e.detail));
  ASSERT_GE(kinds.size(), 4u);
  EXPECT_EQ(kinds[0], "sound-stop-all");
  EXPECT_EQ(kinds[1], std::string("sound ") + mdtest::kClick);
  EXPECT_EQ(apptest::count(kinds, "music bg.mp3"), 1);
  EXPECT_EQ(apptest::count(kinds, "music-stop"), 1);
  EXPECT_TRUE(d.context().audio.isBackgroundMusicPlaying());
  EXPECT_EQ(apptest::count(kinds, "sound callouts/1 welcome.mp3"), 1);
}

}  // namespace
