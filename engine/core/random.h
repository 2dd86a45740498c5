#pragma once
#include <cstdint>

namespace engine {
// Random integer in [low, high], both inclusive, from the engine's seedable generator.
int randomInt(int low, int high);
void seedRandom(uint32_t seed);
}  // namespace engine
