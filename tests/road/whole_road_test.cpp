// The whole road, three times, once for each hairstyle: title, loading, rescue,
// spa, loading, hairstyle choice, the hairstyle, make-up, loading, dress-up,
// showcase and back to the title, every scene played as a player would.
#include "choices.h"
#include "road_player.h"

using namespace engine;
using MakeUpTray = velmora::MakeUpScene::Tray;
using DressUpTray = velmora::DressUpScene::Tray;

namespace {

std::vector<std::string> scenesIn(const std::vector<TraceEvent>& trace) {
  std::vector<std::string> out;
  for (const auto& e : trace)
    if (e.kind == "scene") out.push_back(e.detail);
  return out;
}

TEST(WholeRoad, EachHairstyleInTurnFromTheTitleToTheShowcaseAndBack) {
  Driver d = apptest::bootGame();
  ASSERT_TRUE(d.boot());
  roadtest::RoadPlayer player{d};
  struct Round {
    int hairstyle;
    std::vector<std::pair<MakeUpTray, int>> makeUp;
    std::vector<std::pair<DressUpTray, int>> dressUp;
    mdtest::Choices shown;  // what the showcase must show afterwards
  } rounds[] = {
      {1,
       {{MakeUpTray::EyeShade, 3}, {MakeUpTray::Lipstick, 2}, {MakeUpTray::Feather, 5}},
       {{DressUpTray::Dresses, 1}, {DressUpTray::Necklaces, 2}},
       {1, 3, 1, 2, 1, 1, 1, 5, 1, 1, 1, 2, 1, 1, 1}},
      {2,
       {{MakeUpTray::Tattoo, 6}, {MakeUpTray::Animal, 4}},
       {{DressUpTray::Sticks, 3}, {DressUpTray::Diamonds, 2}},
       {2, 3, 1, 2, 6, 1, 1, 5, 1, 4, 1, 2, 3, 1, 2}},
      {3,
       {{MakeUpTray::EyeLashes, 9}, {MakeUpTray::Earring, 7}},
       {{DressUpTray::Shoes, 4}, {DressUpTray::Dresses, 4}},
       {3, 3, 9, 2, 6, 7, 1, 5, 1, 4, 4, 2, 3, 4, 2}},
  };
  for (const Round& r : rounds) {
    SCOPED_TRACE(testing::Message() << "hairstyle " << r.hairstyle);
    d.clearRecords();
    ASSERT_TRUE(player.play());
    ASSERT_TRUE(player.rescue());
    ASSERT_TRUE(player.spa());
    ASSERT_TRUE(player.hairstyle(r.hairstyle));
    ASSERT_TRUE(player.makeUp(r.makeUp));
    ASSERT_TRUE(player.dressUp(r.dressUp));
    mdtest::expectFace(d, r.shown);
    EXPECT_EQ(d.scene<velmora::LastScene>()->character.dress->picturePath(),
              mdtest::pic("dressup/dresses/%d.png", r.shown.dress));
    ASSERT_TRUE(player.showcase());
    // The records still hold the whole round: none of it was dropped.
    EXPECT_EQ(d.droppedEvents(), 0u);
    EXPECT_EQ(scenesIn(d.trace()),
              (std::vector<std::string>{
                  "LoadingScene", "TrapScene", "SpaScene", "LoadingScene", "HairSelectionScene",
                  "HairStyle" + std::to_string(r.hairstyle) + "Scene", "MakeUpScene",
                  "LoadingScene", "DressUpScene", "LastScene", "MainScene"}));
    // Back on the title its music starts again from the beginning.
    EXPECT_EQ(d.music(), std::vector<std::string>{"bg.mp3"});
  }
}

}  // namespace
