// The shared salon mechanics on a bare layer of the real game, with the
// game's own placeholder pictures.
#include <gtest/gtest.h>

#include <vector>

#include "app/app_entry.h"
#include "engine/core/action.h"
#include "engine/driver/driver.h"
#include "salon/character.h"
#include "salon/item_tray.h"
#include "salon/scenery.h"
#include "salon/snip.h"
#include "salon/tool_feedback.h"

using namespace engine;
namespace salon = velmora::salon;

namespace {

// Every test gets its own booted game with an empty layer on a fresh scene, so sprites, sounds and
// trace events from one test cannot reach another.
class SalonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.boot());
    auto* scene = Scene::create();
    layer = Layer::create();
    scene->addChild(layer);
    // The frame puts the new scene in place before the records are cleared. Clearing first would
    // let whatever that frame records count towards the test.
    d.context().runner.replaceScene(scene);
    d.frames(1);
    d.clearRecords();
    // Cleared as well because the snip test reads the audio events directly, and it expects to
    // find no stop but its own.
    d.context().audio.clearEvents();
  }
  // Compares the whole path and adds 1 for each match, so a sound played twice counts twice.
  int count(const std::string& sound) const {
    int n = 0;
    for (const auto& s : d.sounds()) n += s == sound;
    return n;
  }

  Driver d{[] { velmora_app_init(nullptr); }};
  Layer* layer = nullptr;
};

constexpr Size kScreen{640, 960};

// Only the width of the inner container grows by the extra, which makes the tray scroll sideways
// and never up or down. The family carries a %d for the item's number.
salon::ItemTraySpec horizontalTray(const char* family, int count, float extra, Vec2 pos,
                                   float gap) {
  return {.family = family,
          .itemCount = count,
          .innerExtra = {extra, 0},
          .panelWidth = 550,
          .panelHeightOverBoard = 100,
          .position = pos,
          .firstItem = {64, 129.6f},
          .gap = gap};
}

TEST_F(SalonTest, TraysLayOutItemsAndAnswerOnlyWhileShownWhereverTheyAreScrolled) {
  auto* board = salon::addSprite(layer, "hairstyle/decoration/grid.png", {320, 38.03f}, 10);
  // The board starts hidden, so the test can tell that opening a tray shows it and that a refused
  // tap does not.
  board->setVisible(false);
  salon::ItemTray pins, flowers;
  salon::buildItemTray(
      pins, board,
      horizontalTray("hairstyle/decoration/hair pins/%d.png", 12, 1300, {42.06f, -99.15f}, 50));
  salon::buildItemTray(
      flowers, board,
      horizontalTray("hairstyle/decoration/flowers/%d.png", 5, 170, {40.06f, -100.28f}, 100));
  auto* pinFrame = salon::addIconFrame(layer, {570, 579.72f}, 0, false);
  auto* flowerFrame = salon::addIconFrame(layer, {570, 233.24f}, 0, true);
  auto* pinIcon = salon::addSprite(layer, "hairstyle/decoration/grid/1.png", {580, 579.72f}, 1);
  auto* flowerIcon =
      salon::addSprite(layer, "hairstyle/decoration/grid/flower.png", {567, 238.31f}, 1);
  pinIcon->setScale(0);  // the frame alone gates the tap, not the icon's scale
  // Each row ties an icon to the frame that gates it and the tray it opens. The trays are held by
  // pointer, so they must outlive this array.
  const salon::TrayIcon icons[] = {{pinIcon, pinFrame, &pins}, {flowerIcon, flowerFrame, &flowers}};

  // Layout: centres one box width (90 for a pin, 60 for a flower) plus the gap apart.
  ASSERT_EQ(pins.items->count(), 12u);
  // Tags count from 1 while the list counts from 0. Pin 12 is at index 11, with its centre at 64 +
  // 11 * 140 = 1604.
  for (int n = 1; n <= 12; ++n) {
    Sprite* item = pins.items->get(size_t(n - 1));
    EXPECT_EQ(item->getTag(), n);
    EXPECT_EQ(item->getPosition(), Vec2(64.0f + 140 * (n - 1), 129.6f));
  }
  EXPECT_EQ(flowers.items->get(4)->getPosition(), Vec2(64 + 4 * 160, 129.6f));
  EXPECT_EQ(pins.panel->getContentSize(), Size(550, 176));
  // The inner width 1940 is the 1300 extra on top of 640. The height has no extra, so it equals
  // the panel's own 176 and leaves nothing to scroll vertically.
  EXPECT_EQ(pins.panel->getInnerContainerSize(), Size(1940, 176));
  EXPECT_FALSE(pins.panel->isVisible());

  std::vector<int> chosen;
  auto record = [&](int tag) { chosen.push_back(tag); };
  // Taps are given in world space while an item's position is local to the tray, so the pin's
  // anchor point is converted before it can serve as a tap.
  Vec2 firstPin =
      pins.items->get(0)->convertToWorldSpace(pins.items->get(0)->getAnchorPointInPoints());
  salon::hitItems(pins, firstPin, record);  // hidden trays never answer
  EXPECT_TRUE(chosen.empty());

  // The hidden frame keeps the pin icon shut; the flower icon opens its tray.
  salon::tapTrayIcons(icons, board, {580, 579.72f});
  EXPECT_FALSE(board->isVisible());
  EXPECT_EQ(count("sounds/click - button.mp3"), 0);
  salon::tapTrayIcons(icons, board, {567, 238.31f});
  EXPECT_TRUE(board->isVisible());
  EXPECT_TRUE(flowers.panel->isVisible());
  // Showing the frame is enough to open the pin tray although the icon's scale is still 0. Opening
  // one tray hides the other and leaves the board up. Together with the flower tap that makes two
  // clicks; the refused tap was silent.
  pinFrame->setVisible(true);
  salon::tapTrayIcons(icons, board, {580, 579.72f});
  EXPECT_TRUE(pins.panel->isVisible());
  EXPECT_FALSE(flowers.panel->isVisible());
  EXPECT_TRUE(board->isVisible());
  EXPECT_EQ(count("sounds/click - button.mp3"), 2);

  // Scroll the shown tray to the left by a finger drag, then tap an item where it lies left
  // of the panel's window: it still answers.
  d.drag({400, 30}, {340, 30}, 30);
  // The wait lets the panel come to rest, so that the positions measured below still hold when the
  // tap is made.
  d.run(2);
  // Tags start at 1, so 0 can mean that no item was found.
  int outside = 0;
  Vec2 tapAt;
  for (Sprite* pin : pins.items->items()) {
    Rect box = pin->getBoundingBox();
    // A bounding box is expressed in the parent's space, so it is the parent that converts its
    // left edge to the world.
    Vec2 left = pin->getParent()->convertToWorldSpace({box.minX(), box.midY()});
    // Wanted is a pin that starts left of the window, near x = 42, but has part of its left half
    // on the screen. The tap goes 1 inside its edge, or to x = 1 if that edge is off screen: an
    // edge at -20 gives a tap at 1, which is 21 into the 90 wide box.
    if (left.x < 40 && left.x + 45 > 1) {
      outside = pin->getTag();
      tapAt = {std::max(left.x + 1, 1.0f), left.y};
      break;
    }
  }
  ASSERT_NE(outside, 0) << "the drag should have moved an item across the window's left edge";
  salon::hitItems(pins, tapAt, record);
  salon::hitItems(flowers, tapAt, record);  // hidden: nothing
  // One entry proves two things: a single pin took the tap, and the hidden flower tray stayed
  // silent at the same point. The click count rises from 2 to 3 for the same reason.
  EXPECT_EQ(chosen, (std::vector<int>{outside}));
  EXPECT_EQ(count("sounds/click - button.mp3"), 3);
}

TEST_F(SalonTest, VerticalTraysStackItemsUpwardsByTheirScaledHeight) {
  auto* board = salon::addSprite(layer, "hairstyle/decoration/grid.png", {55, 380}, 10);
  salon::ItemTray dresses;
  salon::buildItemTray(dresses, board,
                       {.family = "dressup/grid/%d.png",
                        .itemCount = 5,
                        .direction = ScrollPanel::Direction::Vertical,
                        .innerExtra = {0, 350},
                        .panelWidth = 200,
                        .panelHeightOverBoard = -50,
                        .position = {-73.94f, 30},
                        .firstItem = {126.4f, 96},
                        .gap = 50,
                        .itemScale = 0.5f});
  EXPECT_EQ(dresses.panel->getDirection(), ScrollPanel::Direction::Vertical);
  for (int n = 1; n <= 5; ++n) {
    Sprite* item = dresses.items->get(size_t(n - 1));
    // The pitch uses the height after scaling, 65 + 50 = 115, so the fifth dress is centred at 96
    // + 4 * 115 = 556. With the unscaled height it would be at 816.
    EXPECT_FLOAT_EQ(item->getPositionY(), 96.0f + (65 + 50) * (n - 1));  // 130 high at 0.5
    EXPECT_FLOAT_EQ(item->getScale(), 0.5f);
  }
}

TEST_F(SalonTest, TheSparkleEmitterStaysDarkUntilABurstAndEachBurstPlaysTheSparkle) {
  Emitter* sparkle = salon::addSparkleEmitter(layer, kScreen);
  EXPECT_EQ(sparkle->getPosition(), Vec2(320, 480));
  EXPECT_EQ(sparkle->getLocalZOrder(), 20);
  // Two seconds without a burst show that adding the emitter does not start it.
  d.run(2);
  EXPECT_TRUE(sparkle->particles().empty());
  salon::sparkleBurst(sparkle);
  d.frames(10);
  EXPECT_FALSE(sparkle->particles().empty());
  salon::sparkleBurst(sparkle);
  // The second burst comes while particles of the first are still alive and plays its sound all
  // the same. Adding the emitter played none, or the count would be 3.
  EXPECT_EQ(count("sounds/sparkle.mp3"), 2);
}

TEST_F(SalonTest, HitBoxesNeverDrawButAnswerBoxAndPositionTests) {
  auto* arrow = salon::addSprite(layer, "arrow.png", {300, 300}, 5);
  // The parent is turned so that the world conversion below has to go through a rotation, not just
  // an offset.
  arrow->setRotation(90);
  Sprite* box = salon::addHitBox(arrow, {40, 40}, {19, 120.28f});
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(box->hasPicture());
  EXPECT_EQ(box->getBoundingBox().size, Size(40, 40));
  // The point (39, 100.28) is exactly the lower right corner of the 40 by 40 box centred on (19,
  // 120.28).
  EXPECT_TRUE(box->getBoundingBox().containsPoint({19 + 20, 120.28f - 20}));  // edges count
  Vec2 world = arrow->convertToWorldSpace(box->getPosition());
  // The box lies in the arrow's space, so a world point must be brought into that space before it
  // is tested.
  EXPECT_TRUE(box->getBoundingBox().containsPoint(arrow->convertToNodeSpace(world)));
}

TEST_F(SalonTest, CharacterStackBuildsInOrderWithScalesAndTheBlink) {
  salon::CharacterLayout girl{
      .body = {"hairstyle/ch/body.png", {230, 177.46f}},
      .face = {"hairstyle/ch/face.png", {246, 592.39f}},
      .faceParts = {{"hairstyle/ch/lips.png", {131, 47.32f}, 1},
                    {"hairstyle/ch/eyeball.png", {131, 139.44f}, -1},
                    {"hairstyle/ch/lense.png", {131, 139.44f}, -1},
                    {"spa/ch/closeEyes.png", {133, 134.37f}, 2, 0.65f, 0.6f, true, true}}};
  salon::CharacterStack stack = salon::addCharacter(layer, girl);
  ASSERT_EQ(stack.faceParts.size(), 4u);
  EXPECT_EQ(stack.face->getParent(), stack.body);
  std::vector<Node*> drawOrder = stack.face->sortedChildren();
  // Children are sorted by z order: -1, -1, 1, 2. The eyeball and the lens share -1, and the one
  // added first is drawn first, so the order of the layout's list matters for equal values.
  EXPECT_EQ(drawOrder, (std::vector<Node*>{stack.faceParts[1], stack.faceParts[2],
                                           stack.faceParts[0], stack.faceParts[3]}));
  // The stack keeps the parts in layout order, not in draw order, so index 3 is the fourth entry
  // above.
  Sprite* closedEyes = stack.faceParts[3];
  EXPECT_FLOAT_EQ(closedEyes->getScaleX(), 0.65f);
  EXPECT_FLOAT_EQ(closedEyes->getScaleY(), 0.6f);
  d.frames(1);
  EXPECT_EQ(closedEyes->getOpacity(), 0);  // open eyes at once
  // One frame plus 3.1 s falls between 3.0 and 3.3, when the eyes are closed. Another 0.3 s gives
  // about 3.4, past the end of the blink.
  d.run(3.1);
  EXPECT_EQ(closedEyes->getOpacity(), 255);  // closed for 0.3 s every 3.3 s
  d.run(0.3);
  EXPECT_EQ(closedEyes->getOpacity(), 0);
}

TEST_F(SalonTest, FeedbackEffectsRunTheirTimesAndEndOnTheirTargets) {
  auto* squashed = salon::addSprite(layer, "next.png", {100, 100}, 1);
  auto* popped = salon::addSprite(layer, "next.png", {200, 100}, 1);
  auto* shrunk = salon::addSprite(layer, "next.png", {300, 100}, 1);
  auto* falling = salon::addSprite(layer, "7.png", {400, 500}, 1);
  // The pop-in grows the sprite from whatever scale it has, so it is put at 0 first.
  popped->setScale(0);
  salon::runTapSquash(squashed);
  salon::runPopIn(popped, 0.3f, true);
  salon::runPopOut(shrunk, false);
  salon::runFallAway(falling, 2);
  // Each step is eased: within a frame of its end it is all but there.
  d.run(0.1);
  EXPECT_NEAR(squashed->getScaleX(), 0.9f, 1e-3);
  EXPECT_NEAR(squashed->getScaleY(), 1.0f, 1e-3);
  EXPECT_NEAR(shrunk->getScale(), 0, 1e-3);
  d.run(0.1);
  EXPECT_NEAR(squashed->getScaleX(), 1.0f, 1e-3);
  EXPECT_NEAR(squashed->getScaleY(), 0.9f, 1e-3);
  d.run(0.1);
  EXPECT_NEAR(squashed->getScaleY(), 1.0f, 1e-3);
  // The extra frame takes the squash past its last step, so its end value can be compared exactly
  // and not just nearly.
  d.frames(1);
  EXPECT_FLOAT_EQ(squashed->getScaleY(), 1.0f);
  // About 0.97 s have now passed, just short of the 1 s wait. The next 0.4 s brings it to 1.37,
  // past the wait and the 0.3 s growth that follows it.
  d.run(0.65);
  EXPECT_FLOAT_EQ(popped->getScale(), 0);  // still waiting out its 1 s
  d.run(0.4);
  EXPECT_FLOAT_EQ(popped->getScale(), 1);
  d.run(1);
  EXPECT_EQ(falling->getPosition(), Vec2(400, 200));
  EXPECT_EQ(falling->getOpacity(), 0);
  // The fall ends 300 lower and fully transparent, yet the sprite stays on its layer: the effect
  // does not remove it.
  EXPECT_EQ(falling->getParent(), layer);
}

TEST_F(SalonTest, ToolIconsBringOutTheirToolOnceAndToolsFlyHome) {
  auto* icon = salon::addSprite(layer, "hairstyle/decoration/grid/scissor.png", {570, 439.44f}, 1);
  // The tag decides whether the icon answers. The first tap that hits turns it from ready to used,
  // so the same tap a moment later is refused and makes no second click.
  icon->setTag(salon::kReadyTag);
  auto* tool = salon::addSprite(layer, salon::kScissorsClosedPicture, {267, 38.87f}, 10);
  tool->setVisible(false);
  EXPECT_FALSE(salon::touchesTool(tool, {267, 38.87f}));  // hidden tools are not picked up
  EXPECT_FALSE(salon::tapToolIcon(icon, {100, 100}, tool));
  EXPECT_TRUE(salon::tapToolIcon(icon, {570, 439.44f}, tool));
  EXPECT_FALSE(salon::tapToolIcon(icon, {570, 439.44f}, tool));
  EXPECT_EQ(icon->getTag(), salon::kUsedTag);
  EXPECT_TRUE(tool->isVisible());
  EXPECT_EQ(count("sounds/click - button.mp3"), 1);
  EXPECT_TRUE(salon::touchesTool(tool, {267, 38.87f}));

  tool->setPosition(300, 400);
  tool->setRotation(0);
  salon::glideHome(tool, {267, 38.87f}, 0.3f);
  d.run(0.3);
  EXPECT_EQ(tool->getPosition(), Vec2(267, 38.87f));

  tool->setPosition(300, 400);
  tool->setTexture(salon::kScissorsOpenPicture);
  int arrived = 0;
  // The closed picture and the rotation are set at once, while the move home takes time. The
  // callback comes between 0.9 and 1.05 s later, so work that needs the tool back home belongs
  // there.
  salon::returnHomeDone(tool, salon::kScissorsClosedPicture, {267, 38.87f}, -90,
                        [&] { ++arrived; });
  EXPECT_EQ(tool->picturePath(), salon::kScissorsClosedPicture);
  EXPECT_FLOAT_EQ(tool->getRotation(), -90);
  d.run(0.9);
  EXPECT_EQ(arrived, 0);
  d.run(0.15);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(tool->getPosition(), Vec2(267, 38.87f));
}

TEST_F(SalonTest, SnipsAlternateThePicturesAndLeftoverLoopsStopByTheirOwnIds) {
  auto* scissors = salon::addSprite(layer, salon::kScissorsClosedPicture, {300, 300}, 10);
  salon::runSnipAnimation(scissors);
  d.frames(1);
  EXPECT_EQ(scissors->picturePath(), salon::kScissorsOpenPicture);
  // Each picture is held for 0.2 s and the pair repeats: open on the first frame, closed after 0.2
  // s, open again after 0.4 s.
  d.run(0.2);
  EXPECT_EQ(scissors->picturePath(), salon::kScissorsClosedPicture);
  d.run(0.2);
  EXPECT_EQ(scissors->picturePath(), salon::kScissorsOpenPicture);

  salon::CuttingSound cutting;
  cutting.start();
  cutting.stopAllEffects();
  cutting.stopLeftovers();  // nothing of ours is left: no stop at all
  auto& audio = d.context().audio;
  // Counts only stops of a single effect. Stopping all effects is not recorded as one, which is
  // why the count is still 0 after the first round.
  auto stops = [&] {
    int n = 0;
    for (const AudioEvent& e : audio.events()) n += e.kind == AudioEvent::Kind::EffectStop;
    return n;
  };
  EXPECT_EQ(stops(), 0);
  cutting.start();
  // Starting the cutting sound records its play last, so the newest event holds the id that the
  // later stop has to name.
  unsigned loop = audio.events().back().id;
  cutting.stopLeftovers();
  const AudioEvent& last = audio.events().back();
  EXPECT_EQ(last.kind, AudioEvent::Kind::EffectStop);
  EXPECT_EQ(last.id, loop);
  EXPECT_EQ(stops(), 1);
  EXPECT_FALSE(cutting.isPlaying());
}

TEST_F(SalonTest, TheNextButtonAnswersOnlyWhileVisible) {
  auto* next = salon::addNextButton(layer, 20, false);
  auto makeScene = [] { return Scene::create(); };
  // The tap is right on the button, so only its being hidden can refuse it.
  EXPECT_FALSE(salon::tapNextButton(next, salon::kNextButtonPos, makeScene));
  next->setVisible(true);
  EXPECT_FALSE(salon::tapNextButton(next, {100, 100}, makeScene));
  Scene* before = d.runningScene();
  EXPECT_TRUE(salon::tapNextButton(next, salon::kNextButtonPos, makeScene));
  EXPECT_EQ(count("sounds/click - button.mp3"), 1);
  // The scene change is checked after a frame has run, not straight after the tap.
  d.frames(1);
  EXPECT_NE(d.runningScene(), before);
}

}  // namespace
