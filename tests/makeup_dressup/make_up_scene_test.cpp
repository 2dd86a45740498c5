// The make-up scene: category tiles, paint strokes, decorations, the next button.
#include "makeup_dressup/make_up_scene.h"

#include "app/loading_scene.h"
#include "hair_styling/hair_selection_scene.h"
#include "players.h"
#include "scene_fixture.h"

using namespace engine;
using velmora::MakeUpScene;

namespace {

constexpr const char* kSparkle = "sounds/sparkle.mp3";
using Tray = MakeUpScene::Tray;

class MakeUpTest : public mdtest::SceneTest<MakeUpScene> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    open();
  }
  // Brushes are the scene's only children at z-order 12.
  std::vector<Node*> brushes() {
    std::vector<Node*> out;
    for (Node* n : scene()->getChildren())
      if (n->getLocalZOrder() == 12) out.push_back(n);
    return out;
  }
  // Where the finger must be for the brush to sit right on a face layer.
  Vec2 fingerOver(Sprite* layer, Vec2 brushOffset) {
    Vec2 at = scene()->face->convertToWorldSpace(layer->getPosition());
    return {at.x - brushOffset.x, at.y - brushOffset.y};
  }
  mdtest::MakeUpPlayer player{d};
};

TEST_F(MakeUpTest, StartsWithTheGirlTheColumnAndNothingAtTheBottom) {
  auto* s = scene();
  EXPECT_FALSE(s->trayBoard->isVisible());
  for (auto& tray : s->trays) EXPECT_FALSE(tray.panel->isVisible());
  // Items do not answer before a tile has opened their tray.
  for (int t = 0; t < MakeUpScene::kTrayCount; ++t)
    d.tap(mdtest::onScreen(s->trays[t].items->get(0)));
  EXPECT_EQ(sounds(mdtest::kClick), 0);
  EXPECT_TRUE(brushes().empty());
  for (Sprite* layer : {s->eyeShadeLeft, s->eyeShadeRight, s->eyeLashLeft, s->eyeLashRight,
                        s->lipstickLayer, s->tattooLayer})
    EXPECT_EQ(layer->getOpacity(), 0);
  for (Sprite* layer :
       {s->earringLayer, s->flowerBunchLayer, s->featherLayer, s->gemstoneLayer, s->animalLayer})
    EXPECT_FALSE(layer->isVisible());
  EXPECT_EQ(s->tattooLayer->getPosition(), Vec2(194, 125.44f));
  // The leaves hang in front of the girl here.
  EXPECT_EQ(d.find("spa/leaves.png")->getLocalZOrder(), 20);
  EXPECT_TRUE(s->nextButton->isVisible());
  EXPECT_FALSE(s->sparkleEmitter->isActive());
  EXPECT_EQ(sounds("callouts/5 makeup.mp3"), 1);
}

TEST_F(MakeUpTest, WearsTheHairOfTheChosenHairstyle) {
  struct Row {
    int hairstyle;
    const char* picture;
  } rows[] = {{1, "makeup n decoration/ch/hair1.png"},
              {2, "makeup n decoration/ch/hair2.png"},
              {3, "makeup n decoration/ch/hair 3.png"},
              {0, nullptr}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hairstyle);
    velmora::HairSelectionScene::HairSelected = r.hairstyle;
    open();
    if (!r.picture) {
      EXPECT_EQ(scene()->hair, nullptr);
      continue;
    }
    ASSERT_NE(scene()->hair, nullptr);
    EXPECT_EQ(scene()->hair->picturePath(), r.picture);
    EXPECT_EQ(scene()->hair->getParent(), scene()->face);
  }
}

TEST_F(MakeUpTest, EachTileOpensItsOwnTrayAndOnlyThatOne) {
  // Tiles from the top, in the order a player might try them.
  for (int tile : {1, 9, 5, 2, 7, 3, 8, 4, 6}) {
    SCOPED_TRACE(tile);
    d.clearRecords();
    player.openTile(tile);
    EXPECT_TRUE(scene()->trayBoard->isVisible());
    for (int t = 0; t < MakeUpScene::kTrayCount; ++t)
      EXPECT_EQ(scene()->trays[t].panel->isVisible(), t == tile - 1) << t;
    EXPECT_GE(sounds(mdtest::kClick), 1);
  }
  // The tile icons lie on the frames the other way round: icon 1 on the top tile.
  auto* s = scene();
  EXPECT_EQ(s->tileIcons->get(0)->getTag(), 9);
  EXPECT_EQ(mdtest::onScreen(s->tileIcons->get(8)), mdtest::onScreen(s->tileFrames->get(8)));
}

TEST_F(MakeUpTest, ATileBelowTheColumnsWindowStillOpensItsTray) {
  // The column starts at its top: the third tile hangs below the window, over the board.
  auto* s = scene();
  Sprite* third = s->tileFrames->get(6);
  Vec2 at = mdtest::onScreen(third);
  ASSERT_LT(at.y, mdtest::windowOf(s->categoryColumn).minY());
  d.tap({at.x, at.y - 20});
  EXPECT_TRUE(s->trays[Tray::Lipstick].panel->isVisible());
  EXPECT_EQ(sounds(mdtest::kClick), 1);
}

TEST_F(MakeUpTest, ATouchOnATileOverTheBoardSwitchesTraysBeforeAnyItemAnswers) {
  // With the column at its top the lipstick tile hangs over the board, across
  // the fourth eye shade and the fourth lipstick. One touch there opens the
  // lipstick tray first, so the lipstick answers and the eye shade does not.
  auto* s = scene();
  player.openTile(1);
  Sprite* tile = s->tileFrames->get(6);
  Sprite* shade = s->trays[Tray::EyeShade].items->get(3);
  Sprite* lipstick = s->trays[Tray::Lipstick].items->get(3);
  auto boxOnScreen = [](Sprite* n) {
    Rect box = n->getBoundingBox();
    Vec2 corner = n->getParent()->convertToWorldSpace(box.origin);
    return Rect{corner.x, corner.y, box.size.width, box.size.height};
  };
  const Vec2 at{530, 80};
  for (Sprite* n : {tile, shade, lipstick}) ASSERT_TRUE(boxOnScreen(n).containsPoint(at));
  d.clearRecords();
  d.down(at);
  EXPECT_TRUE(s->trays[Tray::Lipstick].panel->isVisible());
  EXPECT_FALSE(s->trays[Tray::EyeShade].panel->isVisible());
  EXPECT_EQ(sounds(mdtest::kClick), 2);  // the tile, then the lipstick
  EXPECT_EQ(s->eyeShadeBrush, nullptr);
  ASSERT_NE(s->lipstickBrush, nullptr);
  EXPECT_EQ(s->lipstickBrush->getTag(), 4);
  EXPECT_FALSE(lipstick->isVisible());
  d.up(at);
}

TEST_F(MakeUpTest, AStrokePaintsALayerOnlyWhileTheBrushCoversIt) {
  player.openTile(1);
  Vec2 item = player.item(Tray::EyeShade, 4);
  auto* s = scene();
  d.down(item);
  ASSERT_NE(s->eyeShadeBrush, nullptr);
  EXPECT_EQ(s->eyeShadeBrush->picturePath(),
            "makeup n decoration/makeup 5/grid/eyeshades/brush/4.png");
  EXPECT_EQ(s->eyeShadeLeft->picturePath(), "makeup n decoration/makeup 5/eyeshades/4r.png");
  EXPECT_EQ(s->eyeShadeRight->picturePath(), "makeup n decoration/makeup 5/eyeshades/4.png");
  EXPECT_EQ(MakeUpScene::EyeShadeSelected, 4);
  // Over the screen-left eye only: that layer gains 5 a move, the other none.
  Vec2 left = fingerOver(s->eyeShadeLeft, {30, 0});
  for (int i = 1; i <= 3; ++i) {
    d.move({left.x, left.y + (i % 2)});
    EXPECT_EQ(s->eyeShadeLeft->getOpacity(), 5 * i);
    EXPECT_EQ(s->eyeShadeRight->getOpacity(), 0);
  }
  // Away from both eyes the brush follows but paints nothing.
  d.move({300, 700});
  EXPECT_PRED2(mdtest::samePoint, s->eyeShadeBrush->getPosition(), Vec2(330, 700));
  EXPECT_EQ(s->eyeShadeLeft->getOpacity(), 15);
  // Long enough over the screen-right eye: 250, then 255, and there it stays.
  Vec2 right = fingerOver(s->eyeShadeRight, {30, 0});
  for (int i = 0; i < 60; ++i) d.move({right.x, right.y + (i % 2)});
  EXPECT_EQ(s->eyeShadeRight->getOpacity(), 255);
  EXPECT_EQ(s->eyeShadeLeft->getOpacity(), 15);
  d.up(right);
  EXPECT_EQ(s->eyeShadeBrush, nullptr);
  EXPECT_TRUE(brushes().empty());
  EXPECT_EQ(sounds(kSparkle), 1);
  EXPECT_TRUE(s->sparkleEmitter->isActive());
  // The layers keep what they got; the next pick wipes them.
  player.openTile(1);
  d.tap(player.item(Tray::EyeShade, 4));
  EXPECT_EQ(s->eyeShadeRight->getOpacity(), 0);
  EXPECT_EQ(s->eyeShadeLeft->getOpacity(), 0);
  EXPECT_EQ(sounds(kSparkle), 2);  // a stroke without a move still ends with a burst
}

TEST_F(MakeUpTest, EveryPaintCategoryPaintsItsOwnLayersWithItsOwnBrush) {
  struct Row {
    Tray tray;
    int item;
    Sprite* MakeUpScene::*brush;
    std::string brushPicture;
    Vec2 offset;
    std::vector<Sprite * MakeUpScene::*> layers;
    std::vector<std::string> pictures;
    int* selected;
  } rows[] = {
      {Tray::EyeLashes,
       12,
       &MakeUpScene::eyeLashBrush,
       "makeup n decoration/makeup 5/grid/eyelashes/brush.png",
       {30, 0},
       {&MakeUpScene::eyeLashLeft, &MakeUpScene::eyeLashRight},
       {"makeup n decoration/makeup 5/eyelashes/12r.png",
        "makeup n decoration/makeup 5/eyelashes/12.png"},
       &MakeUpScene::EyeLashesSelected},
      {Tray::Tattoo,
       7,
       &MakeUpScene::tattooBrush,
       "makeup n decoration/makeup 5/grid/tattos/7.png",
       {40, 0},
       {&MakeUpScene::tattooLayer},
       {"makeup n decoration/makeup 5/tattos/7.png"},
       &MakeUpScene::TatooSelected},
      {Tray::Lipstick,
       3,
       &MakeUpScene::lipstickBrush,
       "makeup n decoration/makeup 5/grid/lipstics/3.png",
       {0, 30},
       {&MakeUpScene::lipstickLayer},
       {"makeup n decoration/makeup 5/lips/3.png"},
       &MakeUpScene::LipsSelected},
  };
  auto* s = scene();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.brushPicture);
    player.openTile(int(r.tray) + 1);
    d.down(player.item(r.tray, r.item));
    Sprite* brush = s->*r.brush;
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->picturePath(), r.brushPicture);
    EXPECT_EQ(brush->getScale(), 1);
    EXPECT_EQ(*r.selected, r.item);
    for (size_t i = 0; i < r.layers.size(); ++i) {
      Sprite* layer = s->*r.layers[i];
      EXPECT_EQ(layer->picturePath(), r.pictures[i]);
      Vec2 finger = fingerOver(layer, r.offset);
      d.move(finger);
      d.move({finger.x + 1, finger.y});
      EXPECT_EQ(layer->getOpacity(), 10);
      EXPECT_PRED2(mdtest::samePoint, brush->getPosition(),
                   (Vec2{finger.x + 1 + r.offset.x, finger.y + r.offset.y}));
    }
    d.up({300, 700});
    EXPECT_EQ(s->*r.brush, nullptr);
  }
  EXPECT_EQ(sounds(kSparkle), 3);
  EXPECT_TRUE(brushes().empty());
}

TEST_F(MakeUpTest, TheLipstickPickedHidesInTheTrayAndEndsOnTheLips) {
  auto* s = scene();
  player.openTile(3);
  Sprite* fifth = s->trays[Tray::Lipstick].items->get(4);
  EXPECT_EQ(fifth->getScale(), 0.7f);
  d.down(player.item(Tray::Lipstick, 5));
  EXPECT_FALSE(fifth->isVisible());
  ASSERT_NE(s->lipstickBrush, nullptr);
  d.move({200, 300});
  EXPECT_PRED2(mdtest::samePoint, s->lipstickBrush->getPosition(), Vec2(200, 330));
  EXPECT_EQ(s->baseLips->picturePath(), "makeup n decoration/makeup 5/lips/1.png");
  d.up({200, 300});
  // Unpainted or not, the base lips now wear it at full strength.
  EXPECT_EQ(s->baseLips->picturePath(), "makeup n decoration/makeup 5/lips/5.png");
  EXPECT_EQ(s->baseLips->getOpacity(), 255);
  for (Sprite* item : s->trays[Tray::Lipstick].items->items()) EXPECT_TRUE(item->isVisible());
}

TEST_F(MakeUpTest, DecorationsGoOnAtATapAndCanBeChangedButNotTakenOff) {
  struct Row {
    Tray tray;
    int first, second;
    Sprite* MakeUpScene::*layer;
    const char* pattern;
    int* selected;
  } rows[] = {
      {Tray::Earring, 2, 12, &MakeUpScene::earringLayer,
       "makeup n decoration/makeup 5/earring/%d.png", &MakeUpScene::EaringSelected},
      {Tray::FlowerBunch, 10, 1, &MakeUpScene::flowerBunchLayer,
       "makeup n decoration/decoration 6/flower bunches/%d.png", &MakeUpScene::FlowerSelected},
      {Tray::Feather, 13, 6, &MakeUpScene::featherLayer,
       "makeup n decoration/decoration 6/feathers/%d.png", &MakeUpScene::FeatherSelected},
      {Tray::Gemstone, 1, 3, &MakeUpScene::gemstoneLayer,
       "makeup n decoration/decoration 6/gemstones/%d.png", &MakeUpScene::GemStoneSelected},
      {Tray::Animal, 11, 4, &MakeUpScene::animalLayer,
       "makeup n decoration/decoration 6/animals/%d.png", &MakeUpScene::AnimalSelected},
  };
  auto* s = scene();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pattern);
    for (int n : {r.first, r.second}) {
      player.openTile(int(r.tray) + 1);
      Vec2 at = player.item(r.tray, n);
      d.clearRecords();
      d.tap(at);
      Sprite* layer = s->*r.layer;
      EXPECT_TRUE(layer->isVisible());
      char picture[128];
      std::snprintf(picture, sizeof picture, r.pattern, n);
      EXPECT_EQ(layer->picturePath(), picture);
      EXPECT_EQ(*r.selected, n);
      EXPECT_EQ(d.sounds(), (std::vector<std::string>{mdtest::kClick, kSparkle}));
    }
  }
  EXPECT_TRUE(brushes().empty());
}

TEST_F(MakeUpTest, TenPaintPicksLeaveNoHiddenBrushBehind) {
  // Ten picks across the four paint trays, each released: no brush stays.
  const std::pair<Tray, int> picks[] = {
      {Tray::EyeShade, 1},  {Tray::EyeShade, 2}, {Tray::EyeLashes, 3}, {Tray::Lipstick, 1},
      {Tray::Tattoo, 2},    {Tray::Lipstick, 4}, {Tray::EyeShade, 3},  {Tray::Tattoo, 1},
      {Tray::EyeLashes, 1}, {Tray::EyeShade, 5}};
  for (auto [tray, n] : picks) {
    player.openTile(int(tray) + 1);
    d.tap(player.item(tray, n));
  }
  EXPECT_TRUE(brushes().empty());
  EXPECT_EQ(sounds(kSparkle), 10);
  // A pick whose stroke is cut off (a cancelled touch), then a new pick in the
  // same category: the first brush stays on the screen, the second ends its stroke.
  player.openTile(1);
  Vec2 second = player.item(Tray::EyeShade, 2);
  Vec2 first = player.item(Tray::EyeShade, 1);
  ASSERT_PRED2(mdtest::samePoint, player.item(Tray::EyeShade, 2), second);  // both in view
  d.down(first);
  Sprite* left = scene()->eyeShadeBrush;
  d.cancel(first);
  d.tap(second);
  auto kept = brushes();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0], left);
  EXPECT_TRUE(left->isVisible());
  EXPECT_EQ(scene()->eyeShadeBrush, nullptr);
}

TEST_F(MakeUpTest, ACancelledStrokeGoesOnWithTheNextTouch) {
  auto* s = scene();
  player.openTile(5);
  d.down(player.item(Tray::Tattoo, 3));
  d.cancel({300, 300});
  ASSERT_NE(s->tattooBrush, nullptr);
  EXPECT_TRUE(s->tattooBrush->isVisible());
  EXPECT_EQ(sounds(kSparkle), 0);
  // The next touch, wherever it starts, drags and paints with the same brush.
  Vec2 finger = fingerOver(s->tattooLayer, {40, 0});
  d.down({300, 650});
  d.move(finger);
  EXPECT_EQ(s->tattooLayer->getOpacity(), 5);
  d.up(finger);
  EXPECT_EQ(s->tattooBrush, nullptr);
  EXPECT_EQ(sounds(kSparkle), 1);
}

TEST_F(MakeUpTest, NextLeavesForTheDressUpSceneAtAnyMoment) {
  player.openTile(1);
  d.down(player.item(Tray::EyeShade, 2));  // mid-stroke
  d.up({570, 760.56f});
  d.clearRecords();
  d.tap({570, 760.56f});
  EXPECT_EQ(d.sounds(), std::vector<std::string>{mdtest::kClick});
  EXPECT_EQ(velmora::LoadingScene::sceneNum, 3);
  EXPECT_EQ(d.runningSceneName(), "LoadingScene");
  EXPECT_TRUE(d.runUntilScene("DressUpScene", 20));
}

}  // namespace
