#pragma once
// The whole road, title to showcase and back, played with the scene tests' own
// players: shared by the road benchmark and the figures.
#include "road_player.h"

namespace gamebench {

inline constexpr int kHairstyles = 3;

// The road through hairstyle n % 3 + 1, so that successive calls take the
// three roads in turn. False when the road stopped short of the title.
inline bool playRoad(roadtest::RoadPlayer& player, int n) {
  return player.play() && player.rescue() && player.spa() &&
         player.hairstyle(n % kHairstyles + 1) &&
         player.makeUp({{velmora::MakeUpScene::EyeShade, 2}}) &&
         player.dressUp({{velmora::DressUpScene::Dresses, 3}}) && player.showcase();
}

}  // namespace gamebench
