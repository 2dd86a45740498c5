// Make-up, dress-up and showcase played in a row: what the player picks shows,
// by picture, on the girl of the later scenes, and stays picked on the next round.
#include "app/main_scene.h"
#include "choices.h"
#include "makeup_dressup/last_scene.h"
#include "players.h"
#include "scene_fixture.h"

using namespace engine;
using mdtest::Choices;
using mdtest::pic;
using velmora::DressUpScene;
using velmora::MakeUpScene;

namespace {

using MakeUpTray = MakeUpScene::Tray;
using DressUpTray = DressUpScene::Tray;
constexpr Vec2 kNext{570, 760.56f};
constexpr Vec2 kHome{100, 760.56f};

// hairstyle is written straight into its static, while the two lists are tapped in the order
// given, so a later pick from a tray replaces an earlier one.
struct Round {
  int hairstyle;
  std::vector<std::pair<MakeUpTray, int>> makeUp;
  std::vector<std::pair<DressUpTray, int>> dressUp;
};

// What the choices are once a round's picks are made.
Choices after(Choices c, const Round& r) {
  // c is a copy, and what the round does not name keeps its value: the second round picks no
  // lashes, so number 12 from the first one stays.
  c.hair = r.hairstyle;
  for (auto [tray, n] : r.makeUp) {
    // The tray value is the index, so this order has to match the Tray enum. It is not the field
    // order of Choices: here the earring comes before the tattoo.
    int* field[] = {&c.eyeShade, &c.lashes, &c.lips,    &c.earring, &c.tattoo,
                    &c.animal,   &c.flower, &c.feather, &c.gem};
    *field[tray] = n;
  }
  // The last pick wins: the third round taps dress 3 and then dress 4, which leaves 4.
  for (auto [tray, n] : r.dressUp) {
    int* field[] = {&c.dress, &c.necklace, &c.stick, &c.shoes, &c.diamond};
    *field[tray] = n;
  }
  return c;
}

class ChoicesTest : public mdtest::SceneTest<MakeUpScene> {};

// Each round goes from make-up through dress-up and the showcase back to the title. Expectations
// build up across rounds just as the static selections do.
TEST_F(ChoicesTest, PicksShowOnTheDressedGirlAndStayPickedNextRound) {
  const Round rounds[] = {
      {2,
       {{MakeUpTray::EyeShade, 7},
        {MakeUpTray::EyeLashes, 12},
        {MakeUpTray::Lipstick, 9},
        {MakeUpTray::Tattoo, 4},
        {MakeUpTray::Earring, 11},
        {MakeUpTray::FlowerBunch, 3},
        {MakeUpTray::Feather, 13},
        {MakeUpTray::Gemstone, 2},
        {MakeUpTray::Animal, 8}},
       {{DressUpTray::Dresses, 5},
        {DressUpTray::Necklaces, 4},
        {DressUpTray::Sticks, 7},
        {DressUpTray::Shoes, 2},
        {DressUpTray::Diamonds, 9}}},
      // Nothing picked in the dress-up scene: the last round's outfit is worn.
      {3, {{MakeUpTray::EyeShade, 2}, {MakeUpTray::Animal, 1}}, {}},
      {1,
       {{MakeUpTray::Lipstick, 10}, {MakeUpTray::Gemstone, 12}},
       {{DressUpTray::Dresses, 3}, {DressUpTray::Shoes, 5}, {DressUpTray::Dresses, 4}}},
  };
  // Indexed by dress number, with entry 0 unused. The showcase has its own placement: dress 4
  // stands at (98, 328.73) here, while the dress-up scene puts dress 5 there.
  const Vec2 showcaseDress[] = {
      {}, {110, 310.99f}, {110, 310.99f}, {103, 310.99f}, {98, 328.73f}, {110, 310.99f}};
  Choices expected = mdtest::kStart;
  for (const Round& round : rounds) {
    SCOPED_TRACE(testing::Message() << "hairstyle " << round.hairstyle);
    // This already includes the outfit picks that come later in the round. The first face check
    // can still use it, since faceOf() reads no outfit field.
    expected = after(expected, round);
    velmora::HairSelectionScene::HairSelected = round.hairstyle;
    open();  // as a hairstyle scene's next button does

    mdtest::MakeUpPlayer makeUp{d};
    for (auto [tray, n] : round.makeUp) makeUp.choose(tray, n);
    d.tap(kNext);
    // Leaving make-up needs time to run, whereas the next button of the dress-up scene has
    // switched scenes by the end of the tap.
    ASSERT_TRUE(d.runUntilScene("DressUpScene", 20));
    d.run(0.6);
    mdtest::expectFace(d, expected);
    // Fixed text, not expected.dress: the scene opens in picture 2 whatever is recorded. The
    // recorded number survives all the same, and the second round relies on that when it picks no
    // outfit.
    EXPECT_EQ(d.scene<DressUpScene>()->character.dress->picturePath(), "dressup/dresses/2.png");

    mdtest::DressUpPlayer dressUp{d};
    for (auto [tray, n] : round.dressUp) dressUp.choose(tray, n);
    d.tap(kNext);
    ASSERT_EQ(d.runningSceneName(), "LastScene");
    mdtest::expectFace(d, expected);
    auto& girl = d.scene<velmora::LastScene>()->character;
    for (auto [picture, slot] :
         {std::pair{pic("dressup/dresses/%d.png", expected.dress), girl.dress},
          std::pair{pic("dressup/neckless/%d.png", expected.necklace), girl.necklace},
          std::pair{pic("dressup/stick/%d.png", expected.stick), girl.stick},
          std::pair{pic("dressup/shoes/%d.png", expected.shoes), girl.shoes}}) {
      EXPECT_EQ(slot->picturePath(), picture);
      EXPECT_TRUE(slot->isVisibleInTree());
    }
    EXPECT_EQ(girl.dress->getPosition(), showcaseDress[expected.dress]);
    // The showcase draws no diamond, yet the pick must stay recorded.
    EXPECT_EQ(d.find(pic("dressup/stick/diamond/%d.png", expected.diamond)), nullptr);
    EXPECT_EQ(DressUpScene::diamondsSelected, expected.diamond);

    d.tap(kHome);
    ASSERT_EQ(d.runningSceneName(), "MainScene");
  }
}

}  // namespace
