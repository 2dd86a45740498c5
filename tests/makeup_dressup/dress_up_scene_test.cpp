// The dress-up scene: tray icons, vertical trays, the outfit, next to the showcase.
#include "makeup_dressup/dress_up_scene.h"

#include "players.h"
#include "scene_fixture.h"

using namespace engine;
using velmora::DressUpScene;

namespace {

constexpr const char* kSparkle = "sounds/sparkle.mp3";
// Dresses 1, 2 and 3 share this position in the dress-up scene; 4 and 5 have their own.
constexpr Vec2 kDressHome{110, 310.99f};
using Tray = DressUpScene::Tray;

class DressUpTest : public mdtest::SceneTest<DressUpScene> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    open();
  }
  // d comes from the base class, so it exists before this member is built.
  mdtest::DressUpPlayer player{d};
};

// The recorded dress and the worn one differ on purpose: the static says 4 while she wears picture
// 2, and the static is not changed by opening the scene.
TEST_F(DressUpTest, StartsInDressTwoWithShoesAndNothingElseChosen) {
  auto* s = scene();
  auto& girl = s->character;
  EXPECT_EQ(DressUpScene::DressSelected, 4);
  EXPECT_EQ(girl.dress->picturePath(), "dressup/dresses/2.png");  // not the recorded 4
  EXPECT_EQ(girl.dress->getPosition(), kDressHome);
  EXPECT_TRUE(girl.shoes->isVisible());
  EXPECT_EQ(girl.shoes->picturePath(), "dressup/shoes/1.png");
  for (Sprite* slot : {girl.necklace, girl.stick, girl.diamond}) EXPECT_FALSE(slot->isVisible());
  EXPECT_FALSE(s->trayBoard->isVisible());
  for (auto& tray : s->trays) EXPECT_FALSE(tray.panel->isVisible());
  // The hand's slots lie behind the hand picture; the hand draws before the face.
  EXPECT_EQ(girl.stick->getParent(), girl.hand);
  EXPECT_LT(girl.diamond->getLocalZOrder(), 0);
  // Earlier in this list means drawn further back, so the hand covers the dress here. In the
  // showcase the two are the other way round.
  auto order = girl.body->sortedChildren();
  EXPECT_LT(std::find(order.begin(), order.end(), girl.dress),
            std::find(order.begin(), order.end(), girl.hand));
  // The closed eyes blink under the decorations.
  ASSERT_NE(girl.closedEyes, nullptr);
  EXPECT_LT(girl.closedEyes->getLocalZOrder(), girl.animal->getLocalZOrder());
  // At 3.1 s the blink is at its fullest, with the closed eyes fully opaque. Another moment could
  // find them faded out.
  d.run(3.1);
  EXPECT_EQ(girl.closedEyes->getOpacity(), 255);
  EXPECT_EQ(sounds("callouts/6 dressup.mp3"), 1);
  EXPECT_EQ(s->iconFrames[0]->getScale(), 0.8f);
}

TEST_F(DressUpTest, ATrayIconShowsItsTrayGlidingToItemOneAndPutsTheOthersAtTheirTop) {
  auto* s = scene();
  // The dress tray was scrolled to its bottom while hidden: shown first, it does not glide.
  d.run(0.6);
  // Read after 0.6 s, when the opening 0.5 s scroll is over, so this is the resting place that
  // later checks compare with.
  Vec2 firstDress = mdtest::onScreen(s->trays[Tray::Dresses].items->get(0));
  d.tap(s->trayIcons[Tray::Dresses]->getPosition());
  EXPECT_TRUE(s->trayBoard->isVisible());
  EXPECT_TRUE(s->trays[Tray::Dresses].panel->isVisible());
  // No time has run since the tap, so an unchanged position shows that the tray was not sent back
  // to its top first.
  EXPECT_EQ(mdtest::onScreen(s->trays[Tray::Dresses].items->get(0)), firstDress);
  // The shoe tray starts at its top and glides down over 0.5 s.
  Vec2 topShoe = mdtest::onScreen(s->trays[Tray::Shoes].items->get(0));
  d.tap(s->trayIcons[Tray::Shoes]->getPosition());
  for (int t = 0; t < DressUpScene::kTrayCount; ++t)
    EXPECT_EQ(s->trays[t].panel->isVisible(), t == Tray::Shoes) << t;
  // 0.2 s falls inside the 0.5 s glide and the further 0.4 s ends after it. The two greater-than
  // checks therefore tell a glide from a jump.
  d.run(0.2);
  float midway = mdtest::onScreen(s->trays[Tray::Shoes].items->get(0)).y;
  EXPECT_GT(midway, topShoe.y);
  d.run(0.4);
  float settled = mdtest::onScreen(s->trays[Tray::Shoes].items->get(0)).y;
  EXPECT_GT(settled, midway);
  // Item one must come to rest inside the panel's window, where the player can see it.
  EXPECT_TRUE(mdtest::windowOf(s->trays[Tray::Shoes].panel)
                  .containsPoint(mdtest::onScreen(s->trays[Tray::Shoes].items->get(0))));
  // The dress tray was put back at its top at once: shown again, it glides.
  d.tap(s->trayIcons[Tray::Dresses]->getPosition());
  // Checked before any time runs: the item is off its resting place at once, and 0.6 s later it is
  // back there.
  EXPECT_LT(mdtest::onScreen(s->trays[Tray::Dresses].items->get(0)).y, firstDress.y);
  d.run(0.6);
  EXPECT_PRED2(mdtest::samePoint, mdtest::onScreen(s->trays[Tray::Dresses].items->get(0)),
               firstDress);
  // One click for each of the three icon taps: dresses, shoes, dresses.
  EXPECT_EQ(sounds(mdtest::kClick), 3);
}

// The squash ends at a fixed scale of its own and does not return to the scale the icon was built
// with. The stick icon goes from 0.35 to 0.3 and the diamond icon from 0.4 to 0.3, while the other
// three end where they began.
TEST_F(DressUpTest, IconsSquashByTheirOwnStepsAndTheStickAndDiamondStayAtPointThree) {
  struct Row {
    Tray tray;
    float built, after;
  } rows[] = {{Tray::Dresses, 0.9f, 0.9f},
              {Tray::Necklaces, 1, 1},
              {Tray::Sticks, 0.35f, 0.3f},
              {Tray::Shoes, 1, 1},
              {Tray::Diamonds, 0.4f, 0.3f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.tray));
    Sprite* icon = scene()->trayIcons[r.tray];
    EXPECT_FLOAT_EQ(icon->getScale(), r.built);
    d.tap(icon->getPosition());
    // Both axes are read after 0.35 s, when the squash has ended and they are equal again.
    d.run(0.35);
    EXPECT_FLOAT_EQ(icon->getScaleX(), r.after);
    EXPECT_FLOAT_EQ(icon->getScaleY(), r.after);
  }
  // A second tap on the shown tray's icon clicks, squashes and scrolls it again.
  d.clearRecords();
  // The loop ended on the diamonds, so their tray is the one showing. The records were cleared
  // first, which leaves only this tap's click to count.
  d.tap(scene()->trayIcons[Tray::Diamonds]->getPosition());
  EXPECT_EQ(d.sounds(), std::vector<std::string>{mdtest::kClick});
  EXPECT_TRUE(scene()->trays[Tray::Diamonds].panel->isVisible());
}

TEST_F(DressUpTest, EveryItemDressesTheGirlAtOnceAndIsRecorded) {
  struct Row {
    Tray tray;
    int n;
    // A pointer to member, so that a row can name its slot before there is a girl to take it from;
    // girl.*r.slot resolves it below.
    Sprite* velmora::DressedCharacter::*slot;
    const char* picture;
    int* selected;
  } rows[] = {
      {Tray::Necklaces, 3, &velmora::DressedCharacter::necklace, "dressup/neckless/3.png",
       &DressUpScene::necklessSelected},
      {Tray::Sticks, 10, &velmora::DressedCharacter::stick, "dressup/stick/10.png",
       &DressUpScene::bracleteSelected},
      {Tray::Shoes, 5, &velmora::DressedCharacter::shoes, "dressup/shoes/5.png",
       &DressUpScene::shoesSelected},
      {Tray::Diamonds, 7, &velmora::DressedCharacter::diamond, "dressup/stick/diamond/7.png",
       &DressUpScene::diamondsSelected},
      {Tray::Dresses, 1, &velmora::DressedCharacter::dress, "dressup/dresses/1.png",
       &DressUpScene::DressSelected},
  };
  auto& girl = scene()->character;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.picture);
    player.openTray(r.tray);
    // The tray is opened and the tap point found before the records are cleared, so sounds made on
    // the way do not count.
    Vec2 at = player.item(r.tray, r.n);
    d.clearRecords();
    d.tap(at);
    // Nothing runs between the tap and these checks, so picture, static and both sounds must
    // change within the tap itself.
    Sprite* slot = girl.*r.slot;
    EXPECT_TRUE(slot->isVisible());
    EXPECT_EQ(slot->picturePath(), r.picture);
    EXPECT_EQ(*r.selected, r.n);
    EXPECT_EQ(d.sounds(), (std::vector<std::string>{mdtest::kClick, kSparkle}));
  }
}

TEST_F(DressUpTest, DressesFiveAndFourStandWhereTheirPicturesNeedIt) {
  // The order matters: 5 and 4 are each followed by a dress that belongs at the usual place, which
  // proves that the position is set again for each pick and not left over from the one before.
  const std::pair<int, Vec2> rows[] = {
      {5, {98, 328.73f}}, {2, kDressHome}, {4, {103, 310.99f}}, {3, kDressHome}, {1, kDressHome}};
  player.openTray(Tray::Dresses);
  for (auto [n, at] : rows) {
    SCOPED_TRACE(n);
    d.tap(player.item(Tray::Dresses, n));
    EXPECT_EQ(scene()->character.dress->getPosition(), at);
  }
}

TEST_F(DressUpTest, NextOpensTheShowcaseAtOnceWithoutStoppingSounds) {
  d.clearRecords();
  d.tap({570, 760.56f});
  EXPECT_EQ(d.runningSceneName(), "LastScene");
  // Only the first sound is compared, which leaves room for sounds the showcase makes as it opens.
  EXPECT_EQ(d.sounds().front(), mdtest::kClick);
  // The trace starts at clearRecords(), so it covers the whole change of scene. The showcase's
  // home button differs: it does stop all sounds.
  for (auto& e : d.trace()) {
    EXPECT_NE(e.kind, "sound-stop-all");
    EXPECT_NE(e.kind, "fade");
  }
}

}  // namespace
