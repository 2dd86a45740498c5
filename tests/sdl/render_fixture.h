#pragma once
// A small engine context whose design space is drawn 1:1 (or stretched) onto
// an off-screen software canvas, with real PNG pictures written per test.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "engine/sdl/frame_capture.h"
#include "tests/support/test_support.h"

namespace sdltest {

inline bool near(SDL_Color c, int r, int g, int b, int tolerance = 6) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
         std::abs(c.b - b) <= tolerance;
}

inline std::string str(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

class RenderTest : public ::testing::Test {
 protected:
  // Design space and canvas size; tests that stretch set them before SetUp.
  engine::Size design{100, 100};
  engine::Size screen{100, 100};

  void SetUp() override {
    // A derived fixture may have changed the sizes since the engine was made.
    auto* view = ctx->runner.getView();
    view->setFrameSize(screen);
    view->setDesignResolution(design, engine::ResolutionPolicy::ExactFit);
    canvas = std::make_unique<engine::sdl::OffscreenCanvas>(screen);
    ASSERT_TRUE(canvas->ok()) << canvas->error();
  }

  void TearDown() override {
    canvas.reset();
    engine::sdl::releaseOffscreenCanvas();
    ctx.reset();
  }

  std::string path(const std::string& rel) const { return scratch_.path(rel); }

  // A PNG of w x h whose pixel (x, y) (top-left origin) is paint(x, y).
  void picture(const std::string& rel, int w, int h,
               const std::function<SDL_Color(int x, int y)>& paint) {
    std::filesystem::create_directories((scratch_.root() / rel).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        SDL_Color c = paint(x, y);
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        row[x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
      }
    ASSERT_EQ(IMG_SavePNG(s, path(rel).c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
  }
  void solid(const std::string& rel, int w, int h, SDL_Color c) {
    picture(rel, w, h, [c](int, int) { return c; });
  }
  void file(const std::string& rel, const std::string& text) { scratch_.write(rel, text); }

  engine::Layer* runLayer() { return engine_.runLayer(); }
  void frames(int n) { engine_.frames(n); }
  void draw() { canvas->render(ctx->runner); }

  // The canvas pixel under a design point.
  SDL_Color at(float x, float y) {
    float sx = screen.width / design.width, sy = screen.height / design.height;
    return canvas->pixel(int(std::floor(x * sx)), int(std::floor(screen.height - y * sy)));
  }
  // Whether the pixel under a design point is (about) this colour.
  bool is(float x, float y, int r, int g, int b, int tolerance = 6) {
    return near(at(x, y), r, g, b, tolerance);
  }

 private:
  testsupport::ScratchDir scratch_{"velmora-sdl-test"};
  testsupport::HeadlessEngine engine_{design, screen, scratch_.root().string()};

 protected:
  std::unique_ptr<engine::EngineContext>& ctx = engine_.ctx;
  std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;
  std::vector<engine::LogLine>& log = engine_.log;
};

inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kGreen{0, 255, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};
inline constexpr SDL_Color kWhite{255, 255, 255, 255};

}  // namespace sdltest
