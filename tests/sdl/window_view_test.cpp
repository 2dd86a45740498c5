/*
 * Checks the SDL window layer at three levels: the arithmetic that fits a window to a desktop,
 * real windows on SDL's dummy video driver, and the built-in pixel font. The window tests share a
 * fixture that starts SDL video before each test, then undoes the global view factory and log
 * sink, so no test sees another's settings. The font test draws into a memory surface and needs no
 * window.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/sdl/pixel_font.h"
#include "engine/sdl/sdl_view.h"

namespace {

using engine::Size;

TEST(FitSize, KeepsTheShapeAndNeverGrows) {
  EXPECT_EQ(engine::sdl::fitSize({640, 960}, {1920, 1080}), Size(640, 960));
  EXPECT_EQ(engine::sdl::fitSize({640, 960}, {1920, 720}), Size(480, 720));
  // Height is the tighter limit here: 1080 * 1032 / 2340 is 476.3, expected as 476.
  EXPECT_EQ(engine::sdl::fitSize({1080, 2340}, {1920, 1032}), Size(476, 1032));
  EXPECT_EQ(engine::sdl::fitSize({1080, 2340}, {300, 2000}), Size(300, 650));
  EXPECT_EQ(engine::sdl::fitSize({640, 960}, {0, 0}), Size(640, 960));  // no desktop size known
}

class WindowViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before SDL_InitSubSystem, which picks the driver from this variable.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    previous_ = engine::setLogSink([](const engine::LogLine&) {});
  }
  void TearDown() override {
    // The installed factory's callback holds a reference to a local of the test, so it must not
    // outlive it.
    engine::View::setFactory({});
    engine::setLogSink(previous_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  engine::LogSink previous_;
};

TEST_F(WindowViewTest, TheFactoryOpensAWindowNamedAfterTheView) {
  engine::sdl::WindowOptions options;
  options.requested = {320, 480};
  options.fitToDesktop = false;
  engine::sdl::WindowView* opened = nullptr;
  engine::sdl::installWindowViewFactory(options, [&](engine::sdl::WindowView* v) { opened = v; });
  engine::RefPtr<engine::View> view = engine::View::createWithName("Velmora");
  engine::ReleasePool::instance().drain();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened, view.get());
  EXPECT_STREQ(SDL_GetWindowTitle(opened->window()), "Velmora");
  EXPECT_EQ(view->frameSize(), Size(320, 480));
  EXPECT_TRUE(SDL_GetWindowFlags(opened->window()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(WindowViewTest, TheFrameSizeFollowsTheWindow) {
  engine::sdl::WindowOptions options;
  options.requested = {320, 480};
  options.fitToDesktop = false;
  std::string error;
  engine::sdl::WindowView* opened = engine::sdl::WindowView::open("t", options, &error);
  ASSERT_NE(opened, nullptr) << error;
  engine::RefPtr<engine::sdl::WindowView> view(opened);
  opened->release();  // open() hands over one reference; the RefPtr keeps its own
  view->setDesignResolution({640, 960}, engine::ResolutionPolicy::ExactFit);
  SDL_SetWindowSize(view->window(), 200, 300);
  // The test runs no event loop, so the new size is picked up by this explicit call.
  view->syncFrameSize();
  EXPECT_EQ(view->frameSize(), Size(200, 300));
  // The top-right corner of the window is the top-right corner of the design space.
  engine::Vec2 p = view->viewToDesign(view->windowToFrame(200, 0));
  // 200 window pixels scale by 640 / 200 to 640; window y 0 is the top, which is 960 with design y
  // growing upwards.
  EXPECT_FLOAT_EQ(p.x, 640);
  EXPECT_FLOAT_EQ(p.y, 960);
}

TEST(PixelFont, KnowsLettersDigitsAndPunctuation) {
  for (char c : std::string("AZaz09 .,!?:-'/()"))
    EXPECT_NE(engine::sdl::glyphRows(c), nullptr) << c;
  EXPECT_EQ(engine::sdl::glyphRows('~'), nullptr);
  EXPECT_EQ(engine::sdl::glyphRows('a'), engine::sdl::glyphRows('A'));
  EXPECT_EQ(engine::sdl::textWidth("", 3), 0);
  EXPECT_EQ(engine::sdl::textWidth("A", 1), 5);
  // Two 5-wide glyphs and one gap make 11, doubled to 22; no gap follows the last glyph.
  EXPECT_EQ(engine::sdl::textWidth("AB", 2), 22);
}

TEST(PixelFont, DrawsTheGlyphsPixels) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  engine::sdl::drawText(r, 1, 1, 2, "T");
  // SDL may batch draw calls, so they are flushed before the surface is read directly.
  SDL_RenderFlush(r);
  auto lit = [&](int x, int y) {
    // The pitch is in bytes, hence the division by 4 for 32-bit pixels.
    Uint32 v = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
    // Alpha is masked off because the opaque black background would otherwise count as lit.
    return (v & 0xFFFFFF) != 0;
  };
  // The T's bar spans the top row, its stem the middle column.
  EXPECT_TRUE(lit(1, 1));
  // At scale 2 from x = 1, five columns cover x 1 to 10, and the middle one covers 5 and 6.
  EXPECT_TRUE(lit(10, 1));
  EXPECT_TRUE(lit(5, 12));
  EXPECT_FALSE(lit(1, 12));
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

}  // namespace
