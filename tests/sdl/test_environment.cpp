// Process set-up for every SDL test: runs before main.
#include <cstdlib>

namespace {

// SDL's dummy drivers (no display, no sound card), unless the caller chose others.
struct DummySdlDrivers {
  DummySdlDrivers() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
  }
} dummySdlDrivers;

}  // namespace

// LeakSanitizer: SDL and SDL_mixer keep a few blocks (e.g. after a failed load)
// until the process ends. Only blocks allocated inside those libraries are ignored.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libSDL2-2.0.so\nleak:libSDL2_mixer-2.0.so\n";
}
