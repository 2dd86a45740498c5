#pragma once
// Every effect is played once at normal pitch, centred, full gain, unless looped.
#include <string>

namespace velmora {

inline constexpr const char* kClickSound = "sounds/click - button.mp3";
inline constexpr const char* kSparkleSound = "sounds/sparkle.mp3";
inline constexpr const char* kSparkSound = "Particle_Sound_3.mp3";
inline constexpr const char* kCuttingSound = "sounds/scissor cutting sound.mp3";

unsigned playEffect(const std::string& path);
unsigned playLoopedEffect(const std::string& path);
void playClick();
void stopAllEffects();

}  // namespace velmora
