// The rescue played through the real game: stones off the rope in order, the
// scissors round the net, on to the spa.
#include "rescue_spa/trap_scene.h"

#include <algorithm>
#include <set>

#include "app/loading_scene.h"
#include "scene_fixture.h"

using namespace engine;
using apptest::onScreen;
using velmora::TrapScene;

namespace {

// A stone is placed by a move that reaches this point, not by the release there. It equals the
// landing spot of the first stone; the other four settle at offsets of 50 from it.
constexpr Vec2 kTarget{493, 441.13f};
constexpr Vec2 kScissorsHome{408, 53.24f};
// The net starts at y 505.61 and sinks 50 per piled stone, so after five it stands at 505.61 - 250
// = 255.61. The scissors must be moved here to start the cut, which makes this point valid only
// once the whole pile is down.
constexpr Vec2 kNetAfterFiveStones{226, 255.61f};
constexpr const char* kNetCutCallout = "callouts/3 net cut.mp3";

// Indexed by the order in which the stones come off. `home` is in the rope's coordinates and
// `landed` in the scene's, because a taken stone changes parent. `placedZ` falls from 5 to 1, so a
// later stone goes below the earlier ones, and stones 3 and 4 share a spot and differ by z alone.
// The net keeps scale 0.7 for two stones, then gains 0.1 with each of the last three.
struct StoneExpectation {
  Vec2 home;
  Vec2 landed;
  int placedZ;
  float netScaleAfterLift;
};
constexpr StoneExpectation kStone[5] = {
    {{7, 314.37f}, {493, 441.13f}, 5, 0.7f}, {{0, 265.35f}, {443, 441.13f}, 4, 0.7f},
    {{2, 199.44f}, {443, 491.13f}, 3, 0.8f}, {{11, 139.44f}, {443, 491.13f}, 2, 0.9f},
    {{6, 63.38f}, {443, 391.13f}, 1, 1.0f},
};

// Opens a new trap scene before each test, so rope height, net height and piled stones start from
// the same state. Stones are numbered from 0 here, while the comments in the tests count from 1.
class TrapTest : public rstest::SceneTest<TrapScene> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    open();
  }
  Sprite* stone(int k) { return scene()->stones[k]; }
  // The stones hang from a rope that moves, so the touch point has to be worked out at the moment
  // of use; a stored one goes stale with the next lift.
  Vec2 stoneAt(int k) { return onScreen(stone(k)); }
  // Off the rope and onto the pile in two moves, then the lift's second to settle.
  void pileStone(int k) {
    // The wait is slightly longer than the one-second lift, so that rope, net and scale have
    // reached their end values before the next stone is touched.
    dragThrough(stoneAt(k), {{450, 400}, kTarget});
    d.run(1.05);
  }
  void pileAllStones() {
    for (int k = 0; k < 5; ++k) pileStone(k);
  }
  float ropeY() { return scene()->stoneRope->getPositionY(); }
  float netY() { return scene()->netBack->getPositionY(); }
  // A stone that was touched and returned gets z-order -1 whatever its index, whereas set-up gave
  // it -(k + 1). For stones 2 to 5 this check therefore also proves that the stone was taken and
  // put back, not merely left alone.
  bool onRopeAtHome(int k) {
    return stone(k)->getParent() == scene()->stoneRope && stone(k)->getLocalZOrder() == -1 &&
           stone(k)->getPosition() == kStone[k].home;
  }
};

TEST_F(TrapTest, BuildsTheNetTheStoneRopeAndTheHiddenTools) {
  auto* s = scene();
  EXPECT_EQ(s->netBack->getScale(), 0.7f);
  EXPECT_EQ(s->girl->getParent(), s->netBack);
  EXPECT_EQ(s->hand1->getAnchorPoint(), Vec2(1, 0));
  EXPECT_EQ(s->hand2->getAnchorPoint(), Vec2(0, 0));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(stone(k)->getParent(), s->stoneRope);
    EXPECT_EQ(stone(k)->getLocalZOrder(), -(k + 1));
    EXPECT_EQ(stone(k)->getPosition(), kStone[k].home);
  }
  EXPECT_FALSE(s->dropTarget->isVisible());
  EXPECT_FALSE(s->dropTarget->hasPicture());
  // The hint waits 20 to the right of and 100 above the drop point (493, 441.13), and stays hidden
  // until a stone is being dragged.
  EXPECT_EQ(s->handHint->getPosition(), Vec2(513, 541.13f));
  for (Node* hidden : {(Node*)s->handHint, (Node*)s->scissors, (Node*)s->nextButton})
    EXPECT_FALSE(hidden->isVisible());
  EXPECT_EQ(s->scissors->getRotation(), -90);
  EXPECT_FALSE(s->sparkle->isActive());
  EXPECT_EQ(sounds("callouts/2 stones.mp3"), 1);
}

TEST_F(TrapTest, FromTheTitleThroughLoadingTheStonesAndTheNetCutToTheSpa) {
  // A fresh game from the title, as a player starts it.
  Driver g = apptest::bootGame();
  ASSERT_TRUE(g.boot());
  g.run(3);
  g.tap(apptest::kPlay);
  g.setInterstitialClosed(true);
  ASSERT_TRUE(g.runUntilScene("TrapScene", 2));
  auto* s = g.scene<TrapScene>();
  // This test drives its own game `g`, so the fixture's helpers, which look at the fixture's
  // scene, can't be used for touch points. The conversion goes through the parent because the
  // stones sit in the moving rope's coordinates.
  auto at = [](const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); };

  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k + 1);
    g.down(at(s->stones[k]));
    g.move({450, 400});
    EXPECT_TRUE(s->handHint->isVisible());
    g.move(kTarget);
    g.up(kTarget);
    EXPECT_FALSE(s->handHint->isVisible());
    g.run(1.05);
    // Rope and net move in opposite directions by 50 per stone: after the third, the rope is at
    // 494.37 + 150 = 644.37 and the net at 505.61 - 150 = 355.61.
    EXPECT_NEAR(s->stoneRope->getPositionY(), 494.37f + 50 * (k + 1), 0.01f);
    EXPECT_NEAR(s->netBack->getPositionY(), 505.61f - 50 * (k + 1), 0.01f);
    EXPECT_NEAR(s->netBack->getScale(), kStone[k].netScaleAfterLift, 1e-4f);
    EXPECT_TRUE(s->stoneDrags[k].placed());
    EXPECT_EQ(s->stones[k]->getParent(), s);
    EXPECT_EQ(s->stones[k]->getPosition(), kStone[k].landed);
    EXPECT_EQ(s->stones[k]->getLocalZOrder(), kStone[k].placedZ);
    EXPECT_EQ(apptest::count(g.sounds(), rstest::kSparkle), k + 1);
    EXPECT_EQ(s->scissors->isVisible(), k == 4);
  }
  std::vector<std::string> heard = g.sounds();
  ASSERT_GE(heard.size(), 2u);
  // The order matters here: the last stone's sparkle comes first and the callout for the scissors
  // follows it.
  EXPECT_EQ(heard[heard.size() - 2], rstest::kSparkle);
  EXPECT_EQ(heard.back(), kNetCutCallout);

  // The scissors onto the net: the cut runs by itself for 24 s.
  g.down(kScissorsHome);
  g.move({300, 150});
  EXPECT_FALSE(s->cuttingStarted);
  EXPECT_EQ(apptest::count(g.sounds(), rstest::kCutting), 0);
  g.move(kNetAfterFiveStones);
  EXPECT_TRUE(s->cuttingStarted);
  EXPECT_EQ(apptest::count(g.sounds(), rstest::kCutting), 1);
  // Starting the cut puts the scissors at the start of their path on the net's right, not under
  // the finger at (226, 255.61). The tolerance of 5 leaves room for the first frames of movement.
  EXPECT_TRUE(rstest::near(s->scissors->getPosition(), {474, 273.80f}, 5));
  g.move({600, 900});  // the finger no longer steers them
  g.up({600, 900});
  std::set<std::string> pictures;
  for (int i = 0; i < 12 * 60; ++i) {
    g.frames(1);
    pictures.insert(s->scissors->picturePath());
  }
  EXPECT_EQ(pictures.size(), 2u);  // snipping all along
  g.tap({570, 760.56f});           // the next button is still hidden
  EXPECT_EQ(g.runningSceneName(), "TrapScene");
  // 12 s of frames and these 11.5 s make about 23.5 s, just short of the 24 s cut. The next 0.6 s
  // crosses its end, so the two runs bracket the moment when the button appears and the hand ropes
  // vanish.
  g.run(11.5);
  EXPECT_FALSE(s->nextButton->isVisible());
  EXPECT_TRUE(s->handRope1->isVisible());
  g.run(0.6);
  EXPECT_TRUE(s->nextButton->isVisible());
  EXPECT_FALSE(s->handRope1->isVisible());
  EXPECT_FALSE(s->handRope2->isVisible());
  // The button shows before everything has come to rest; this extra wait lets the scissors get
  // home and the two net pieces slide out to the left.
  g.run(1.1);
  EXPECT_EQ(s->scissors->getPosition(), kScissorsHome);
  EXPECT_EQ(s->scissors->getRotation(), -90);
  EXPECT_EQ(s->scissors->picturePath(), "hairstyle/scissors/2.png");
  EXPECT_EQ(s->scissors->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(s->netPiece1->getPosition(), Vec2(-316, 633.10f));
  EXPECT_EQ(s->netPiece2->getPosition(), Vec2(-316, 139.30f));
  int stopAll = 0;
  for (const auto& e : g.trace()) stopAll += e.kind == "sound-stop-all";
  EXPECT_EQ(stopAll, 1);

  g.tap({570, 760.56f});
  EXPECT_EQ(g.runningSceneName(), "SpaScene");
  std::vector<std::string> road;
  for (const auto& e : g.trace())
    if (e.kind == "scene") road.push_back(e.detail);
  EXPECT_EQ(road, (std::vector<std::string>{"MainScene", "LoadingScene", "TrapScene", "SpaScene"}));
  EXPECT_EQ(velmora::LoadingScene::sceneNum, 1);  // the rescue writes no shared choice
}

TEST_F(TrapTest, StonesComeOffOnlyInOrderAndAPiledStoneStaysPut) {
  // Stone 1 is still on the rope, so each of the others must refuse the touch: not held, not moved
  // to the scene, no click and no lift.
  for (int k = 1; k < 5; ++k) {
    SCOPED_TRACE(k + 1);
    dragThrough(stoneAt(k), {{450, 400}, kTarget});
    EXPECT_FALSE(scene()->stoneDrags[k].held());
    EXPECT_EQ(stone(k)->getParent(), scene()->stoneRope);
  }
  EXPECT_EQ(sounds(rstest::kClick), 0);
  EXPECT_EQ(ropeY(), 494.37f);

  pileStone(0);
  EXPECT_EQ(sounds(rstest::kClick), 1);
  dragThrough(kStone[0].landed, {{300, 300}});  // the piled stone: no click, no move
  dragThrough(stoneAt(2), {{450, 400}, kTarget});
  EXPECT_EQ(sounds(rstest::kClick), 1);
  EXPECT_EQ(stone(0)->getPosition(), kStone[0].landed);
  EXPECT_EQ(stone(2)->getParent(), scene()->stoneRope);
  EXPECT_EQ(stone(2)->getLocalZOrder(), -3);  // never taken: still its set-up z-order
  pileStone(1);
  EXPECT_TRUE(scene()->stoneDrags[1].placed());
}

TEST_F(TrapTest, AStoneTappedWithoutMovingStaysOnTheRopeAndTheRopesJumpBack) {
  pileStone(0);
  // Stone 2 touched and let go without a move: it never left the rope.
  Node* rope = scene()->stoneRope;
  // Putting a stone back must balance whatever taking it did. The reference count would show a
  // leftover retain, and the count in the rope's child list would show a stone added twice.
  const int rope2Before = stone(1)->referenceCount();
  d.down(stoneAt(1));
  d.up(stoneAt(1));
  EXPECT_TRUE(onRopeAtHome(1));
  EXPECT_EQ(std::count(rope->getChildren().begin(), rope->getChildren().end(), stone(1)), 1);
  EXPECT_EQ(stone(1)->referenceCount(), rope2Before);
  EXPECT_NEAR(ropeY(), 544.37f, 0.01f);
  EXPECT_NEAR(netY(), 455.61f, 0.01f);
  d.run(1);
  EXPECT_TRUE(onRopeAtHome(1));
  EXPECT_EQ(sounds(rstest::kClick), 2);

  // Tapped while stone 1's lift is still running: the lift stops at once, one level up.
  open();
  // Only ten frames of the one-second lift pass, so rope and net are still between levels. Letting
  // stone 2 go must end both movements and set the height for one placed stone, 494.37 + 50,
  // instead of leaving them part-way.
  dragThrough(stoneAt(0), {kTarget});
  d.frames(10);
  ASSERT_GT(scene()->stoneRope->getNumberOfRunningActions(), 0u);
  d.down(stoneAt(1));
  d.up(stoneAt(1));
  EXPECT_EQ(scene()->stoneRope->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(scene()->netBack->getNumberOfRunningActions(), 0u);
  EXPECT_NEAR(ropeY(), 544.37f, 0.01f);
  EXPECT_NEAR(netY(), 455.61f, 0.01f);
  EXPECT_TRUE(onRopeAtHome(1));
}

TEST_F(TrapTest, ADraggedStoneLeavesTheRopeOnceAndStaysAliveUntilLetGo) {
  d.down(stoneAt(0));
  d.move({470, 330});
  ASSERT_EQ(stone(0)->getParent(), scene());
  EXPECT_EQ(stone(0)->getLocalZOrder(), 3);
  // Adding a node to a parent again would give it a new arrival order, so an unchanged value over
  // 40 moves shows that the stone changed parent on the first move alone. The last move has i = 39
  // and ends at (470 - 195, 330 + 39) = (275, 369).
  const unsigned arrival = stone(0)->orderOfArrival();
  const int refs = stone(0)->referenceCount();
  for (int i = 0; i < 40; ++i) d.move({470.f - i * 5, 330.f + i});
  EXPECT_EQ(stone(0)->orderOfArrival(), arrival);  // never detached and re-added again
  EXPECT_EQ(stone(0)->referenceCount(), refs);
  EXPECT_TRUE(rstest::near(stone(0)->getPosition(), {275, 369}, 0.5f));
  EXPECT_TRUE(scene()->handHint->isVisible());
  d.up({275, 369});
  EXPECT_TRUE(onRopeAtHome(0));
  EXPECT_FALSE(scene()->handHint->isVisible());
  EXPECT_EQ(ropeY(), 494.37f);
  EXPECT_EQ(netY(), 505.61f);
}

TEST_F(TrapTest, LetGoOffTargetGoesHomeAndTheNetKeepsItsPartScale) {
  pileStone(0);
  pileStone(1);
  // Stone 3 scales the net towards 0.8; let go half-way through the lift.
  d.down(stoneAt(2));
  d.move({300, 300});
  d.run(0.5);
  d.up(kTarget);  // over the target, but no covering move: not placed
  EXPECT_FALSE(scene()->stoneDrags[2].placed());
  EXPECT_TRUE(onRopeAtHome(2));
  // Height goes back to the level of the stones already placed, two here: 494.37 + 100 and 505.61
  // - 100. The scale is not put back; it stops wherever the interrupted lift had brought it.
  EXPECT_NEAR(ropeY(), 594.37f, 0.01f);
  EXPECT_NEAR(netY(), 405.61f, 0.01f);
  const float partScale = scene()->netBack->getScale();
  EXPECT_GT(partScale, 0.7f);
  EXPECT_LT(partScale, 0.8f);
  d.run(1);
  EXPECT_EQ(scene()->netBack->getScale(), partScale);

  // Taken again, its lift runs the scale once more.
  pileStone(2);
  // The lift scales to a fixed value, not by a fixed step. Starting from the part scale, a step of
  // 0.1 would end above 0.8.
  EXPECT_NEAR(scene()->netBack->getScale(), 0.8f, 1e-4f);
  EXPECT_EQ(stone(2)->getPosition(), kStone[2].landed);
}

TEST_F(TrapTest, ACancelledTouchLeavesTheStoneHeldForTheNextTouch) {
  d.down(stoneAt(0));
  d.move({300, 300});
  d.cancel({300, 300});
  EXPECT_TRUE(scene()->stoneDrags[0].held());
  EXPECT_EQ(stone(0)->getParent(), scene());
  // A cancel does not count as letting go, so the stone stays off the rope and held. The next
  // touch need not hit it; a move onto the target then places it.
  d.down({100, 100});  // anywhere
  d.move(kTarget);
  EXPECT_TRUE(scene()->stoneDrags[0].placed());
}

TEST_F(TrapTest, ScissorsLetGoShortOfTheNetGlideHomeAndCanBeTakenAgain) {
  pileAllStones();
  // Piling the stones has already made clicks, so the records are emptied to let the counts below
  // start from zero.
  d.clearRecords();
  d.down(kScissorsHome);
  d.move({350, 120});
  EXPECT_EQ(scene()->scissors->getRotation(), -90);
  d.up({350, 120});
  EXPECT_FALSE(scene()->scissorsPicked);
  EXPECT_EQ(scene()->scissors->getRotation(), -90);
  d.run(0.15);
  EXPECT_EQ(scene()->scissors->getPosition(), kScissorsHome);
  EXPECT_EQ(sounds(rstest::kClick), 1);
  EXPECT_EQ(sounds(rstest::kCutting), 0);

  dragThrough(kScissorsHome, {{300, 200}, kNetAfterFiveStones});
  EXPECT_TRUE(scene()->cuttingStarted);
  EXPECT_EQ(sounds(rstest::kClick), 2);
  EXPECT_EQ(sounds(rstest::kCutting), 1);
  // During the cut a touch on the scissors clicks and changes nothing else.
  Vec2 where = scene()->scissors->getPosition();
  d.down(where);
  d.up(where);
  EXPECT_EQ(sounds(rstest::kClick), 3);
  EXPECT_EQ(sounds(rstest::kCutting), 1);
}

TEST_F(TrapTest, ScissorsCaughtAgainWhileGlidingHomeStillCutFromTheNetsSide) {
  pileAllStones();
  d.down(kScissorsHome);
  d.move({350, 120});
  d.up({350, 120});  // the 0.1 s glide home begins
  d.down({350, 120});
  d.move(kNetAfterFiveStones);
  ASSERT_TRUE(scene()->cuttingStarted);
  // The path's first 4 s run from the net's right side to its left, 1.8 points a frame.
  EXPECT_TRUE(rstest::near(scene()->scissors->getPosition(), {472.2f, 273.76f}, 1));
  d.run(2);
  EXPECT_TRUE(rstest::near(scene()->scissors->getPosition(), {256.2f, 268.69f}, 1));
  d.up(kNetAfterFiveStones);
  d.run(22);
  EXPECT_TRUE(scene()->nextButton->isVisible());
}

TEST_F(TrapTest, TheScissorsGoRoundTheNetClockwiseAlongTheirPath) {
  pileAllStones();
  dragThrough(kScissorsHome, {{300, 200}, kNetAfterFiveStones});  // the path's first two frames
  ASSERT_TRUE(scene()->cuttingStarted);
  // Where the path stands when each of its steps ends, in frames since the cut began.
  struct Mark {
    int frame;
    Vec2 at;
    float rotation;
  };
  // Must stay sorted by frame, since the loop waits for one mark at a time. After the first leg of
  // 240 frames the path repeats a 30-frame turn on the spot, a 30-frame short move and a 180-frame
  // long one. The last mark is at 1439 because frame 1440 ends the cut and resets the rotation.
  const Mark marks[] = {
      {240, {42, 263.66f}, -90},  {270, {42, 263.66f}, 20},   {300, {30, 244.23f}, 20},
      {480, {194, 592.39f}, 20},  {510, {194, 592.39f}, 160}, {540, {247, 616.06f}, 160},
      {720, {415, 283.10f}, 160}, {750, {415, 283.10f}, 200}, {780, {421, 244.23f}, 200},
      {960, {335, 36.34f}, 200},  {990, {335, 36.34f}, 270},  {1020, {332, 3.38f}, 270},
      {1200, {85, -1.69f}, 270},  {1230, {85, -1.69f}, 340},  {1260, {118, -3.38f}, 340},
      {1439, {48, 213.80f}, 340},
  };
  Sprite* scissors = scene()->scissors;
  float turned = 0;
  float last = scissors->getRotation();
  size_t next = 0;
  // Starts at 3 because the drag has already used two frames of the path.
  for (int frame = 3; frame <= 1439; ++frame) {
    d.frames(1);
    float now = scissors->getRotation();
    EXPECT_GE(now, last - 1e-3f) << "turned back at frame " << frame;
    turned += now - last;
    last = now;
    if (next < std::size(marks) && marks[next].frame == frame) {
      SCOPED_TRACE(frame);
      EXPECT_TRUE(rstest::near(scissors->getPosition(), marks[next].at, 1.5f));
      EXPECT_NEAR(now, marks[next].rotation, 0.01f);
      ++next;
    }
  }
  // Catches a mark that was skipped, which would otherwise go unchecked without any failure.
  EXPECT_EQ(next, std::size(marks));
  // From -90 to 340 is 430 degrees. Together with the check that no frame turns back, this rules
  // out a shorter turn the other way round.
  EXPECT_NEAR(turned, 430, 0.01f);
  EXPECT_FALSE(scene()->nextButton->isVisible());
  d.frames(1);
  EXPECT_TRUE(scene()->nextButton->isVisible());
  EXPECT_EQ(scissors->getRotation(), -90);
}

TEST_F(TrapTest, LeavingDuringTheCutStopsTheCuttingSound) {
  pileAllStones();
  dragThrough(kScissorsHome, {{300, 200}, kNetAfterFiveStones});
  ASSERT_EQ(sounds(rstest::kCutting), 1);
  d.run(3);
  // Three seconds in, the cut is far from its own end, so the stop recorded here comes from
  // leaving the scene. The whole list is compared, so a second stop would fail too.
  engine::runner().replaceSceneNow(Scene::create());
  EXPECT_EQ(d.stoppedSounds(), std::vector<std::string>{rstest::kCutting});
}

}  // namespace
