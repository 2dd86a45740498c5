#pragma once
// One player's trip along the whole road, from the title to the showcase and
// back, each scene played through with the moves its own tests use.
#include <string>
#include <vector>

#include "app/loading_scene.h"
#include "game_driver.h"
#include "hair_fixture.h"
#include "players.h"
#include "rescue_spa/trap_scene.h"
#include "spa_player.h"

namespace roadtest {

using engine::Vec2;

inline constexpr Vec2 kNext{570, 760.56f};
inline constexpr Vec2 kHome{100, 760.56f};
inline constexpr Vec2 kStonePile{493, 441.13f};
inline constexpr Vec2 kRescueScissors{408, 53.24f};

class RoadPlayer {
 public:
  explicit RoadPlayer(engine::Driver& d) : d_(d), hair_(d), spa_(d) {}

  // The title's play button once it has grown, then the loading scene's count-down.
  bool play() {
    d_.run(3);
    d_.tap(apptest::kPlay);
    return d_.runUntilScene("TrapScene", 15);
  }
  // Five stones onto the pile, the scissors onto the net, the 24 s cut, next.
  bool rescue() {
    auto* trap = d_.scene<velmora::TrapScene>();
    for (engine::Sprite* stone : trap->stones) {
      d_.down(apptest::onScreen(stone));
      d_.move({450, 400});
      d_.move(kStonePile);
      d_.up(kStonePile);
      d_.run(1.05);
    }
    d_.down(kRescueScissors);
    d_.move({300, 150});
    d_.move(apptest::onScreen(trap->netBack));
    d_.up({300, 150});
    for (int i = 0; i < 30 * 60 && !trap->nextButton->isVisible(); ++i) d_.frames(1);
    d_.tap(kNext);
    return d_.runningSceneName() == "SpaScene";
  }
  // Every treatment and rinse, then the loading scene on to the hairstyle choice.
  bool spa() {
    spa_.playThrough();
    d_.run(1.6);
    d_.tap(rstest::spa_places::kNextButton);
    return d_.runUntilScene("HairSelectionScene", 15);
  }
  // Card `n` once the cards have landed, then that hairstyle played through.
  bool hairstyle(int n) {
    hair_.tapLandedCard(n);
    if (d_.runningSceneName() != "HairStyle" + std::to_string(n) + "Scene") return false;
    hair_.playThrough();
    return d_.runningSceneName() == "MakeUpScene";
  }
  // The picks, one painted stroke among them, then the loading scene on to the dress-up.
  bool makeUp(const std::vector<std::pair<velmora::MakeUpScene::Tray, int>>& picks) {
    mdtest::MakeUpPlayer player{d_};
    for (auto [tray, n] : picks) player.choose(tray, n);
    d_.tap(kNext);
    return d_.runUntilScene("DressUpScene", 15);
  }
  bool dressUp(const std::vector<std::pair<velmora::DressUpScene::Tray, int>>& picks) {
    d_.run(0.6);  // the cross-fade
    mdtest::DressUpPlayer player{d_};
    for (auto [tray, n] : picks) player.choose(tray, n);
    d_.tap(kNext);
    return d_.runningSceneName() == "LastScene";
  }
  // All nine wings, then home.
  bool showcase() {
    mdtest::ShowcasePlayer player{d_};
    for (int k = 0; k < velmora::LastScene::kWingCount; ++k) player.placeWing(k);
    if (!player.scene()->allPlaced) return false;
    d_.tap(kHome);
    return d_.runningSceneName() == "MainScene";
  }

 private:
  engine::Driver& d_;
  hairtest::HairPlayer hair_;
  rstest::SpaPlayer spa_;
};

}  // namespace roadtest
