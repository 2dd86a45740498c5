/*
 * Draws integers from one shared Mersenne Twister, seeded with 1 at first use; reseeding with the
 * same value repeats the sequence.
 */
#include "random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& generator() {
  static std::mt19937 g(1);
  return g;
}
}  // namespace

int randomInt(int low, int high) {
  if (high < low) std::swap(low, high);
  return std::uniform_int_distribution<int>(low, high)(generator());
}

void seedRandom(uint32_t seed) { generator().seed(seed); }

}  // namespace engine
