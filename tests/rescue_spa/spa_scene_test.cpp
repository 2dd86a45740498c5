// The spa played through the real game: every treatment and rinse in turn, the
// loading hop to the hairstyle choice, and the tools' rules on the way.
#include "rescue_spa/spa_scene.h"

#include <algorithm>
#include <vector>

#include "app/loading_scene.h"
#include "scene_fixture.h"
#include "spa_player.h"

using namespace engine;
using apptest::onScreen;
using velmora::SpaScene;
using Tool = SpaScene::Tool;
using Icon = SpaScene::Icon;

namespace {

using namespace rstest::spa_places;

class SpaTest : public rstest::SceneTest<SpaScene>, public rstest::SpaPlayer {
 protected:
  SpaTest() : SpaPlayer(d) {}
  void SetUp() override {
    SceneTest::SetUp();
    open();
  }
  bool happy() { return scene()->happyLips->isVisible() && !scene()->sadLips->isVisible(); }
  bool locked(Icon i) { return icon(i)->getColor() == Color3B{128, 128, 128}; }
};

TEST_F(SpaTest, StartsSadWithEveryToolPutAwayAndOnlyTheCoverButtonToUse) {
  SpaScene* s = scene();
  d.frames(1);  // the locks are tint actions: they show from the first step on
  EXPECT_TRUE(s->sadLips->isVisible());
  EXPECT_FALSE(s->happyLips->isVisible());
  for (int i = 0; i < SpaScene::kIconCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(icon(Icon(i))->getScale(), 0);
    EXPECT_EQ(icon(Icon(i))->getTag(), i == SpaScene::ShowerIcon ? 2 : 1);
  }
  for (Icon lockedIcon : {SpaScene::FaceSpongeIcon, SpaScene::ShowerIcon, SpaScene::FacialPasteIcon,
                          SpaScene::PimpleSpongeIcon, SpaScene::HairSpongeIcon})
    EXPECT_TRUE(locked(lockedIcon)) << lockedIcon;
  EXPECT_FALSE(locked(SpaScene::FaceWashIcon));
  for (int t = 0; t < SpaScene::kToolCount; ++t) {
    EXPECT_FALSE(tool(Tool(t))->isVisible()) << t;
    EXPECT_EQ(tool(Tool(t))->getTag(), 1) << t;
  }
  EXPECT_EQ(s->shower->getTag(), 2);
  EXPECT_EQ(s->facialLayer->getOpacity(), 0);
  EXPECT_TRUE(s->facialLayer->isVisible());
  EXPECT_EQ(s->maskLayer->getOpacity(), 0);
  struct {
    const SpaScene::List& list;
    size_t count;
  } lists[] = {{s->hairLeaves, 10},    {s->pickedLeaves, 0},  {s->dirtSpots, 4},
               {s->pimples, 7},        {s->leftBrowHairs, 6}, {s->rightBrowHairs, 4},
               {s->hairDust, 8},       {s->soapFoam, 50},     {s->raisedSoapFoam, 0},
               {s->pimpleBubbles, 50}, {s->hairFoam, 104},    {s->raisedHairFoam, 0}};
  for (auto& l : lists) EXPECT_EQ(l.list.items().size(), l.count);
  EXPECT_EQ(positions(s->soapFoam), positions(s->pimpleBubbles));
  EXPECT_FALSE(s->sparkle->isActive());
  EXPECT_FALSE(s->sprayParticles->isActive());
  EXPECT_TRUE(s->showerParticles->isActive());
  EXPECT_FALSE(s->nextButton->isVisible());
  EXPECT_EQ(sounds("callouts/4 spa.mp3"), 1);

  // Insects fly and flap from the start.
  Vec2 was = s->insects[0]->getPosition();
  d.run(0.15);
  EXPECT_NE(s->insects[0]->getPosition(), was);
  EXPECT_EQ(s->insects[3]->picturePath(), "spa/hair spa/insects/2.png");

  // Nothing but the cover button answers: taps on the upper icons' places do nothing
  // (the lowest frame lies under the cover button itself).
  for (Icon i : {SpaScene::FaceWashIcon, SpaScene::FaceSpongeIcon, SpaScene::CucumberIcon,
                 SpaScene::MaskIcon, SpaScene::TweezerIcon})
    tapIcon(i);
  EXPECT_EQ(sounds(rstest::kClick), 0);
  openCover();
  EXPECT_EQ(sounds(rstest::kClick), 1);
  EXPECT_EQ(s->coverButton->getTag(), 2);
  EXPECT_EQ(icon(SpaScene::FaceWashIcon)->getScale(), 1);
  // Once grown, the face-wash icon writes its scale to the log.
  std::vector<std::string> logged = d.logLines();
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                          [](const std::string& l) { return l.ends_with(" 1.000000"); }),
            1);
  d.tap(kCoverButton);  // opens once
  EXPECT_EQ(sounds(rstest::kClick), 1);
  d.run(0.5);
  EXPECT_NEAR(s->trayCover->getPositionX(), 1072, 0.01f);
}

TEST_F(SpaTest, EveryTreatmentAndRinseThenTheLoadingHopToTheHairstyleChoice) {
  SpaScene* s = scene();
  openCover();

  faceWash();
  EXPECT_EQ(s->showerCount, 1);
  EXPECT_TRUE(happy());
  EXPECT_FALSE(s->faceDust->isVisible());
  EXPECT_EQ(s->raisedSoapFoam.items().size(), 50u);
  EXPECT_EQ(sounds(kBubbles), 50);
  EXPECT_EQ(s->raisedSoapFoam.items().front()->getScale(), 0);  // shrunk away
  EXPECT_EQ(icon(SpaScene::FaceWashIcon)->getScale(), 0);
  EXPECT_EQ(icon(SpaScene::CucumberIcon)->getScale(), 1);
  EXPECT_TRUE(locked(SpaScene::ShowerIcon));

  darkCircles();
  EXPECT_EQ(s->showerCount, 2);
  EXPECT_EQ(s->facialLayer->getOpacity(), 0);  // rinsed off
  EXPECT_EQ(s->darkCircleMark->getOpacity(), 0);
  EXPECT_EQ(tool(SpaScene::LeftCucumber)->getTag(), 2);
  EXPECT_EQ(tool(SpaScene::LeftCucumber)->getOpacity(), 0);
  EXPECT_FALSE(s->topFrame->isVisible());
  EXPECT_EQ(icon(SpaScene::MaskIcon)->getScale(), 1);

  mask();
  EXPECT_EQ(s->showerCount, 3);
  for (Sprite* spot : s->dirtSpots.items()) EXPECT_FALSE(spot->isVisible());
  EXPECT_TRUE(s->topFrame->isVisible());

  pimples();
  EXPECT_EQ(s->showerCount, 4);
  EXPECT_EQ(sounds(kBubbles), 100);
  for (Sprite* pimple : s->pimples.items()) EXPECT_FALSE(pimple->isVisible());
  EXPECT_FALSE(s->topFrame->isVisible());
  EXPECT_FALSE(s->bottomFrame->isVisible());
  EXPECT_TRUE(s->middleFrame->isVisible());
  EXPECT_EQ(icon(SpaScene::TweezerIcon)->getScale(), 1);

  eyebrows();
  EXPECT_EQ(sounds(kPluck), 10);
  EXPECT_EQ(s->pluckedLeftBrowHairs.items().size(), 6u);
  EXPECT_EQ(s->pluckedRightBrowHairs.items().size(), 4u);
  EXPECT_FALSE(tool(SpaScene::Tweezer)->isVisible());
  EXPECT_FALSE(happy());  // the eyebrows leave her sad
  EXPECT_EQ(icon(SpaScene::SprayIcon)->getScale(), 1);

  insects();
  EXPECT_EQ(sounds(kSpray), 4);
  for (Sprite* insect : s->insects) EXPECT_EQ(insect->getTag(), 2);
  EXPECT_TRUE(happy());
  EXPECT_FALSE(tool(SpaScene::Spray)->isVisible());

  leaves();
  EXPECT_EQ(sounds(kPluck), 20);
  EXPECT_EQ(s->pickedLeaves.items().size(), 10u);
  EXPECT_TRUE(s->topFrame->isVisible());
  EXPECT_TRUE(s->bottomFrame->isVisible());
  EXPECT_EQ(icon(SpaScene::ShowerIcon)->getScale(), 1);

  shampoo();
  EXPECT_EQ(sounds(kBubbles), 204);
  EXPECT_EQ(s->raisedHairFoam.items().size(), 104u);
  EXPECT_EQ(icon(SpaScene::ShowerIcon)->getTag(), 1);
  EXPECT_FALSE(s->nextButton->isVisible());

  rinse(3.1);
  EXPECT_EQ(s->showerCount, 5);
  EXPECT_TRUE(s->nextButton->isVisible());
  for (Sprite* speck : s->hairDust.items()) EXPECT_FALSE(speck->isVisible());
  d.run(1.6);
  EXPECT_FALSE(s->topFrame->isVisible() || s->middleFrame->isVisible() ||
               s->bottomFrame->isVisible());
  rinse(0.1);  // the shower never answers again
  EXPECT_EQ(s->showerCount, 5);
  EXPECT_EQ(sounds(kShower), 5);
  EXPECT_EQ(sounds(rstest::kSparkle), 13);  // one per finished tool

  d.clearRecords();
  d.setInterstitialClosed(true);
  d.tap(kNextButton);
  EXPECT_EQ(velmora::LoadingScene::sceneNum, 2);
  ASSERT_GE(d.trace().size(), 2u);
  EXPECT_EQ(d.trace()[0].kind, "sound-stop-all");
  EXPECT_EQ(d.trace()[1].detail, rstest::kClick);
  ASSERT_TRUE(d.runUntilScene("HairSelectionScene", 1));
  std::vector<std::string> road;
  for (const auto& e : d.trace())
    if (e.kind == "scene") road.push_back(e.detail);
  EXPECT_EQ(road, (std::vector<std::string>{"LoadingScene", "HairSelectionScene"}));
}

TEST_F(SpaTest, FoamBlobsUnderOneMoveAllRiseEachWithItsSoundAndTheLastMoveFinishes) {
  openCover();
  tapIcon(SpaScene::FaceWashIcon);
  pour(SpaScene::FaceWashBottle, kFaceDrop, 3.1);
  tapIcon(SpaScene::FaceSpongeIcon);
  d.clearRecords();
  SpaScene* s = scene();
  Sprite* sponge = tool(SpaScene::FaceSponge);

  // Over blobs before the drop is reached: nothing rises.
  d.down(home(SpaScene::FaceSponge));
  d.move({305, 340});
  EXPECT_EQ(s->raisedSoapFoam.items().size(), 0u);
  d.move(kFaceDropLanded);
  EXPECT_TRUE(s->faceSpongeReachedDrop);
  EXPECT_FALSE(s->faceWashDrop->isVisible());

  // Let go part-way: the sponge glides home, the drop stays reached.
  d.up({305, 340});
  d.run(0.35);
  EXPECT_EQ(sponge->getPosition(), home(SpaScene::FaceSponge));
  EXPECT_TRUE(s->faceSpongeReachedDrop);
  d.down(home(SpaScene::FaceSponge));
  // One place covering list entries 0, 1 and 2 (and any others there): all rise at once.
  size_t before = s->raisedSoapFoam.items().size();
  const Vec2 spot{305, 340};
  int underSponge = 0;
  for (Sprite* blob : s->soapFoam.items()) {
    Rect box = sponge->getBoundingBox();
    Rect there{spot.x - box.size.width / 2, spot.y - box.size.height / 2, box.size.width,
               box.size.height};
    underSponge += there.containsPoint(blob->getPosition());
  }
  ASSERT_GE(underSponge, 3);
  int bubblesBefore = sounds(kBubbles);
  d.move(spot);
  EXPECT_EQ(s->raisedSoapFoam.items().size() - before, size_t(underSponge));
  EXPECT_EQ(sounds(kBubbles) - bubblesBefore, underSponge);
  for (Sprite* blob : s->raisedSoapFoam.items()) EXPECT_EQ(blob->getTag(), 2);

  // The rest, then the sponge is done on the move that raises the last blob.
  std::vector<Vec2> rest = positions(s->soapFoam);
  for (Vec2 blob : rest) {
    if (s->soapFoam.items().empty()) break;
    d.move(blob);
    EXPECT_EQ(s->tools[SpaScene::FaceSponge].placed(), s->soapFoam.items().empty());
  }
  EXPECT_TRUE(s->tools[SpaScene::FaceSponge].placed());
  EXPECT_EQ(s->soapFoam.items().size(), 0u);
  EXPECT_EQ(sounds(kBubbles), 50);
  d.up({0, 0});
  d.run(1.1);
  EXPECT_EQ(icon(SpaScene::ShowerIcon)->getTag(), 1);
  EXPECT_FALSE(locked(SpaScene::ShowerIcon));
}

TEST_F(SpaTest, NearlyOverlappingBrowHairsArePluckedTogetherOneSoundEach) {
  openCover();
  faceWash();
  darkCircles();
  mask();
  pimples();
  tapIcon(SpaScene::TweezerIcon);
  d.clearRecords();
  SpaScene* s = scene();
  Sprite* tweezer = tool(SpaScene::Tweezer);
  // Left brow hairs 1 and 5 lie on top of each other: a touch there names both in the
  // log, and one move over them takes both.
  Vec2 first = s->leftBrowHairs.items()[0]->getPosition();
  d.tap(first);
  std::vector<std::string> logged = d.logLines();
  ASSERT_GE(logged.size(), 2u);
  EXPECT_TRUE(logged[logged.size() - 2].ends_with(" 0"));
  EXPECT_TRUE(logged.back().ends_with(" 4"));
  d.down(home(SpaScene::Tweezer));
  d.move({300, 200});
  d.move(fingerFor(tweezer, s->tweezerTip, first, {-40, 0}));
  EXPECT_EQ(s->pluckedLeftBrowHairs.items().size(), 2u);
  EXPECT_EQ(sounds(kPluck), 2);
  EXPECT_EQ(s->leftBrowHairs.items().size(), 4u);
  // The tweezer works 40 points left of the finger.
  EXPECT_TRUE(rstest::near(tweezer->getPosition() + Vec2{40, 0},
                           fingerFor(tweezer, s->tweezerTip, first, {-40, 0})));
  EXPECT_EQ(tweezer->getRotation(), -50);
}

TEST_F(SpaTest, TwoInsectsUnderTheCapOnOneMoveAreBothSprayedEachWithItsOwnPress) {
  faceTreatments();
  tapIcon(SpaScene::SprayIcon);
  d.clearRecords();
  SpaScene* s = scene();
  // Hold insect 2 still on top of insect 1 for this move.
  Sprite* first = s->insects[0];
  Sprite* second = s->insects[1];
  second->stopAllActions();
  first->stopAllActions();
  second->setPosition(first->getPosition());
  Sprite* spray = tool(SpaScene::Spray);
  d.down(home(SpaScene::Spray));
  d.move({300, 300});
  // The spray's body over an insect does nothing: only the cap's point sprays.
  Vec2 third = onScreen(s->insects[2]);
  d.move(third);
  EXPECT_EQ(s->insects[2]->getTag(), 1);
  d.move(fingerFor(spray, s->sprayCap, first->getPosition()));
  EXPECT_EQ(sounds(kSpray), 2);
  EXPECT_EQ(first->getTag(), 2);
  EXPECT_EQ(second->getTag(), 2);
  EXPECT_TRUE(s->sprayParticles->isActive());
  EXPECT_LT(s->sprayCap->getPositionY(), 333.80f);  // pressed, from the top again
  d.run(0.45);
  EXPECT_EQ(s->sprayCap->getPosition(), Vec2(40, 333.80f));
  EXPECT_FALSE(s->sprayParticles->isActive());
  d.move(fingerFor(spray, s->sprayCap, first->getPosition()));  // sprayed once only
  EXPECT_EQ(sounds(kSpray), 2);
}

TEST_F(SpaTest, ACucumberOverBothEyesTakesOneAndTheOtherEyeWaitsForTheOtherCucumber) {
  openCover();
  faceWash();
  tapIcon(SpaScene::CucumberIcon);
  SpaScene* s = scene();
  tool(SpaScene::LeftCucumber)->setScale(4);  // big enough to cover both eye targets
  dragThrough(home(SpaScene::LeftCucumber), {{233, 467.32f}});
  EXPECT_TRUE(s->tools[SpaScene::LeftCucumber].placed());
  EXPECT_TRUE(s->leftEyeTaken);
  EXPECT_FALSE(s->rightEyeTaken);
  EXPECT_EQ(tool(SpaScene::LeftCucumber)->getPosition(), Vec2(150, 445.63f));
  EXPECT_EQ(tool(SpaScene::LeftCucumber)->getScale(), 1.1f);
  EXPECT_FALSE(s->facialPasteUnlocked);

  // The other cucumber, let go over the taken left eye, finds the right one free.
  dragThrough(home(SpaScene::RightCucumber), {kLeftEye});
  EXPECT_FALSE(s->tools[SpaScene::RightCucumber].placed());
  d.run(0.35);  // glides home
  EXPECT_EQ(tool(SpaScene::RightCucumber)->getPosition(), home(SpaScene::RightCucumber));
  dragThrough(home(SpaScene::RightCucumber), {kRightEye});
  EXPECT_TRUE(s->tools[SpaScene::RightCucumber].placed());
  EXPECT_EQ(tool(SpaScene::RightCucumber)->getPosition(), Vec2(319, 443.10f));
  EXPECT_EQ(tool(SpaScene::RightCucumber)->getScale(), 1);
  EXPECT_TRUE(s->facialPasteUnlocked);
  EXPECT_FALSE(locked(SpaScene::FacialPasteIcon));
  EXPECT_EQ(sounds(rstest::kSparkle), 2 + 2);  // the face wash's two, one per cucumber
}

TEST_F(SpaTest, ToolsLetGoAwayFromTheirTargetGlideHomeAndFinishedToolsStayPut) {
  openCover();
  tapIcon(SpaScene::FaceWashIcon);
  Sprite* bottle = tool(SpaScene::FaceWashBottle);
  dragThrough(home(SpaScene::FaceWashBottle), {{200, 250}, {150, 300}});
  EXPECT_FALSE(scene()->tools[SpaScene::FaceWashBottle].held());
  d.run(0.35);
  EXPECT_EQ(bottle->getPosition(), home(SpaScene::FaceWashBottle));
  // A cancelled touch leaves it held: the next touch's moves carry it onto the drop.
  d.down(home(SpaScene::FaceWashBottle));
  d.move({250, 250});
  d.cancel({250, 250});
  d.down({20, 900});
  d.move(kFaceDrop);
  EXPECT_TRUE(scene()->tools[SpaScene::FaceWashBottle].placed());
  EXPECT_EQ(bottle->getPosition(), Vec2(349, 462.25f));
  d.up(kFaceDrop);
  d.run(3.1);
  EXPECT_FALSE(bottle->isVisible());
  EXPECT_EQ(bottle->getTag(), 2);
  EXPECT_FALSE(locked(SpaScene::FaceSpongeIcon));

  // A brush let go half-way keeps the paste it put on, upright, and paints on later.
  faceWashRest();
  tapIcon(SpaScene::CucumberIcon);
  dragThrough(home(SpaScene::LeftCucumber), {kLeftEye});
  dragThrough(home(SpaScene::RightCucumber), {kRightEye});
  tapIcon(SpaScene::FacialPasteIcon);
  Sprite* brush = tool(SpaScene::FacialBrush);
  d.down(home(SpaScene::FacialBrush));
  d.move({400, 300});  // off the layer's centre: nothing
  EXPECT_EQ(brush->getRotation(), 70);
  EXPECT_EQ(scene()->facialLayer->getOpacity(), 0);
  for (int i = 0; i < 10; ++i) d.move(kFacialLayer + Vec2{float(i % 2), 0});
  d.up(kFacialLayer);
  EXPECT_EQ(brush->getRotation(), 0);
  EXPECT_EQ(scene()->facialLayer->getOpacity(), 100);
  d.run(0.35);
  EXPECT_EQ(brush->getPosition(), home(SpaScene::FacialBrush));
  paintOver(SpaScene::FacialBrush, kFacialLayer, 15);
  EXPECT_EQ(scene()->facialLayer->getOpacity(), 250);
  EXPECT_TRUE(scene()->tools[SpaScene::FacialBrush].placed());
  d.run(0.4);
  EXPECT_FALSE(brush->isVisible());
  EXPECT_FALSE(scene()->facialPaste->isVisible());
  int clicks = sounds(rstest::kClick);
  d.tap(home(SpaScene::FacialBrush));  // finished: no pick-up
  EXPECT_EQ(sounds(rstest::kClick), clicks);
}

// A piece let go short and caught again while it still glides home stays where its
// target puts it: the glide that was under way does not pull it back home.
TEST_F(SpaTest, APieceCaughtWhileGlidingHomeStaysWhereItsTargetPutsIt) {
  struct Case {
    Tool piece;
    Vec2 target;
    Vec2 placedAt;
  };
  auto catchAndPlace = [&](const Case& c) {
    SCOPED_TRACE(c.piece);
    Sprite* piece = tool(c.piece);
    dragThrough(home(c.piece), {{200, 300}});  // let go short
    d.frames(3);                               // on its way home
    Vec2 gliding = piece->getPosition();
    ASSERT_FALSE(rstest::near(gliding, home(c.piece), 20));
    d.down(gliding);
    d.move(c.target);
    ASSERT_TRUE(scene()->tools[c.piece].placed());
    d.run(0.5);
    EXPECT_EQ(piece->getPosition(), c.placedAt);
    d.up(c.target);
  };
  openCover();
  tapIcon(SpaScene::FaceWashIcon);
  catchAndPlace({SpaScene::FaceWashBottle, kFaceDrop, {349, 462.25f}});
  d.run(3);
  faceWashRest();
  tapIcon(SpaScene::CucumberIcon);
  for (const Case& c : {Case{SpaScene::LeftCucumber, kLeftEye, {150, 445.63f}},
                        Case{SpaScene::RightCucumber, kRightEye, {319, 443.10f}}})
    catchAndPlace(c);
  EXPECT_TRUE(scene()->facialPasteUnlocked);
}

TEST_F(SpaTest, IconsAnswerOnlyWhenTheirStepMayStart) {
  openCover();
  // The sponge icon is locked until the bottle has poured; the shower until the sponge is done.
  tapIcon(SpaScene::FaceSpongeIcon);
  tapIcon(SpaScene::ShowerIcon);
  EXPECT_EQ(sounds(rstest::kClick), 1);  // the cover button's
  EXPECT_FALSE(tool(SpaScene::FaceSponge)->isVisible());
  tapIcon(SpaScene::FaceWashIcon);
  EXPECT_EQ(sounds(rstest::kClick), 2);
  EXPECT_FALSE(happy());
  tapIcon(SpaScene::FaceWashIcon);  // used
  EXPECT_EQ(sounds(rstest::kClick), 2);
  pour(SpaScene::FaceWashBottle, kFaceDrop, 3.1);
  EXPECT_TRUE(happy());
  tapIcon(SpaScene::FaceSpongeIcon);
  EXPECT_TRUE(tool(SpaScene::FaceSponge)->isVisible());
  EXPECT_FALSE(happy());  // every icon tap makes her sad
  raiseAll(SpaScene::FaceSponge, kFaceDropLanded, scene()->soapFoam);
  tapIcon(SpaScene::ShowerIcon);
  std::vector<std::string> heard = d.sounds();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[heard.size() - 2], kShower);  // the water first, then the click
  EXPECT_EQ(heard.back(), rstest::kClick);
  tapIcon(SpaScene::ShowerIcon);  // once per rinse
  EXPECT_EQ(scene()->showerCount, 1);
  EXPECT_EQ(sounds(kShower), 1);
  // The cucumber icon waits until it has fully grown.
  d.run(3 + 1.2);
  ASSERT_LT(icon(SpaScene::CucumberIcon)->getScale(), 1);
  ASSERT_GT(icon(SpaScene::CucumberIcon)->getScale(), 0.1f);
  tapIcon(SpaScene::CucumberIcon);
  EXPECT_FALSE(tool(SpaScene::LeftCucumber)->isVisible());
  d.run(0.5);
  tapIcon(SpaScene::CucumberIcon);
  EXPECT_TRUE(tool(SpaScene::LeftCucumber)->isVisible());
  // A placed cucumber cannot be taken off before both are placed.
  dragThrough(home(SpaScene::LeftCucumber), {kLeftEye});
  int clicks = sounds(rstest::kClick);
  d.tap({150, 445.63f});
  EXPECT_EQ(sounds(rstest::kClick), clicks);
  dragThrough(home(SpaScene::RightCucumber), {kRightEye});
  d.tap({150, 445.63f});  // now it comes off
  EXPECT_EQ(tool(SpaScene::LeftCucumber)->getTag(), 2);
  d.run(2.1);
  EXPECT_EQ(tool(SpaScene::LeftCucumber)->getOpacity(), 0);
}

}  // namespace
