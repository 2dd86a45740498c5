#pragma once
// The scissors' snip animation and the looped cutting sound, shared by the
// hair cut and the rescue scene's net cut.
#include <vector>

#include "engine/core/sprite.h"

namespace velmora::salon {

inline constexpr const char* kScissorsOpenPicture = "hairstyle/scissors/1.png";
inline constexpr const char* kScissorsClosedPicture = "hairstyle/scissors/2.png";

// Snip animation, forever: open picture, 0.2 s, closed picture, 0.2 s (one snip every
// 0.4 s, the first change at once). Stopped only by stopping the scissors' actions.
void runSnipAnimation(engine::Sprite* scissors);

// Scissors let go: every action stopped (the snip with it), the closed picture, the glide
// home over `seconds` (glideHome()) and the resting rotation at once.
void putScissorsDown(engine::Sprite* scissors, engine::Vec2 home, float seconds,
                     float restingRotation);

// The looped cutting sound "sounds/scissor cutting sound.mp3". The cut's own steps end it
// by stopping all effects; the loops it started are remembered by their effect ids so that
// leaving the scene can stop exactly those and nothing the next scene has started.
class CuttingSound {
 public:
  // Starts one more loop.
  void start();
  // Stops every sound effect, as the cut's own steps do; no loop of ours plays afterwards.
  void stopAllEffects();
  // Stops, by id, each loop that is still playing. Call when the scene is left.
  void stopLeftovers();
  bool isPlaying() const { return !loops_.empty(); }

 private:
  std::vector<unsigned> loops_;
};

}  // namespace velmora::salon
