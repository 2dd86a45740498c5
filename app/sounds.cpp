/*
 * Passes every sound to the engine's audio with fixed settings; the two play functions differ only
 * in the loop flag.
 */
#include "app/sounds.h"

#include "engine/core/engine.h"

namespace velmora {

unsigned playEffect(const std::string& path) {
  return engine::audio().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}
unsigned playLoopedEffect(const std::string& path) {
  return engine::audio().playEffect(path, true, 1.0f, 0.0f, 1.0f);
}
void playClick() { playEffect(kClickSound); }
void stopAllEffects() { engine::audio().stopAllEffects(); }

}  // namespace velmora
