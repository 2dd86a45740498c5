/*
 * Renders small scenes to PNG files, then reads the files back to check their size and colours.
 * One path has the runner render at a size of its own; another saves what the canvas's renderer
 * holds, so the scene must be drawn first. The failing cases check that a refusal comes with a
 * message.
 */
#include "engine/sdl/frame_capture.h"

#include <SDL_image.h>

#include "engine/core/texture_cache.h"
#include "render_fixture.h"

using namespace engine;
using sdltest::kRed;
using sdltest::RenderTest;

namespace {

class CaptureTest : public RenderTest {
 protected:
  void SetUp() override {
    // Both sizes are set before the base SetUp runs, so that it starts with them.
    design = {64, 96};
    screen = {64, 96};
    RenderTest::SetUp();
  }
};

TEST_F(CaptureTest, RenderToPngWritesTheFrameAtTheScreenSize) {
  solid("red.png", 16, 16, kRed);
  auto* layer = runLayer();
  auto* s = Sprite::create("red.png");
  // y counts upwards, so 80 of 96 is 16 units from the top: pixel row 32 once doubled.
  s->setPosition(32, 80);
  layer->addChild(s);
  std::string file = path("shot.png"), error;
  // Twice the screen: the same design space, stretched.
  ASSERT_TRUE(sdl::renderToPng(ctx->runner, {128, 192}, file, &error)) << error;
  ASSERT_EQ(readPngSize(file), Size(128, 192));
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  auto px = [&](int x, int y) {
    Uint8 r, g, b, a;
    // The pitch counts bytes and a pixel takes four, so at 512 bytes a row (64, 32) is index 32 *
    // 512 / 4 + 64 = 4160.
    SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x], rgba->format, &r, &g,
                &b, &a);
    return SDL_Color{r, g, b, a};
  };
  // Design (32, 80) is pixel (64, 32) at twice the size.
  EXPECT_TRUE(sdltest::near(px(64, 32), 255, 0, 0)) << sdltest::str(px(64, 32));
  EXPECT_TRUE(sdltest::near(px(64, 100), 0, 0, 0));
  EXPECT_EQ(px(5, 5).a, 255);  // an opaque picture
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

TEST_F(CaptureTest, RenderToPngReportsAFileItCannotWrite) {
  runLayer();
  std::string error;
  EXPECT_FALSE(sdl::renderToPng(ctx->runner, {64, 96}, "/nonexistent-dir/x/shot.png", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(CaptureTest, TheRenderersFrameCanBeSaved) {
  solid("red.png", 64, 96, kRed);
  auto* layer = runLayer();
  auto* s = Sprite::create("red.png");
  s->setPosition(32, 48);
  layer->addChild(s);
  draw();
  std::string file = path("frame.png"), error;
  ASSERT_TRUE(sdl::saveRendererToPng(canvas->renderer(), file, &error)) << error;
  EXPECT_EQ(readPngSize(file), Size(64, 96));
}

TEST_F(CaptureTest, AnEmptyCanvasSaysWhy) {
  sdl::OffscreenCanvas empty({0, 0});
  EXPECT_FALSE(empty.ok());
  EXPECT_FALSE(empty.error().empty());
  std::string error;
  EXPECT_FALSE(empty.savePng(path("x.png"), &error));
}

}  // namespace
