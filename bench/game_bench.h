#pragma once
// What the game benchmarks share: the real game booted headless with its log
// silenced, and one frame drawn by the software renderer at 640 x 960.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/app_entry.h"
#include "engine/core/log.h"
#include "engine/driver/driver.h"
#include "engine/sdl/frame_capture.h"

namespace gamebench {

// The game booted through its start-up hook, its log silenced while it lives.
class BootedGame {
 public:
  BootedGame() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::setLogSink([](const engine::LogLine&) {});
    driver_ = std::make_unique<engine::Driver>([] { velmora_app_init(nullptr); });
    driver_->boot();
  }
  ~BootedGame() {
    driver_.reset();
    engine::setLogSink(nullptr);
  }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;
  engine::Driver& driver() { return *driver_; }

 private:
  std::unique_ptr<engine::Driver> driver_;
};

// Each iteration runs `step` (nothing by default: the same frame drawn again)
// and then draws the running scene off-screen. The pictures are loaded by one
// draw before timing, as they are in play.
template <class Step = void (*)()>
void renderFrames(
    benchmark::State& state, engine::Driver& driver, Step step = [] {}) {
  engine::sdl::OffscreenCanvas canvas({640, 960});
  if (!canvas.ok()) {
    state.SkipWithError(canvas.error().c_str());
    return;
  }
  canvas.render(driver.context().runner);
  for (auto _ : state) {
    step();
    canvas.render(driver.context().runner);
    benchmark::DoNotOptimize(canvas.pixel(320, 480));
  }
  state.counters["sprites"] = canvas.scene().stats().sprites;
  state.counters["particles"] = canvas.scene().stats().particles;
}

}  // namespace gamebench
