// Pictures pinned to the exact pixels they give, whether the renderer fills
// them itself (turned, mirrored, skewed) or hands them to SDL (upright): each
// case's canvas is hashed and compared with the hash the renderer gave when
// the case was written, so a faster path that moves a single pixel or changes
// a single blend fails.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/core/emitter.h"
#include "engine/core/scroll_panel.h"
#include "engine/sdl/scene_renderer.h"
#include "render_fixture.h"

using namespace engine;
using sdltest::RenderTest;

namespace {

struct Look {
  float rotation = 0, scaleX = 1, scaleY = 1, skewX = 0, skewY = 0;
  bool flipX = false, flipY = false;
  Color3B tint{255, 255, 255};
  uint8_t opacity = 255;
};

Sprite* dressed(const std::string& file, Vec2 at, const Look& look) {
  auto* s = Sprite::create(file);
  s->setPosition(at.x, at.y);
  s->setRotation(look.rotation);
  s->setScale(look.scaleX, look.scaleY);
  s->setSkewX(look.skewX);
  s->setSkewY(look.skewY);
  s->setFlippedX(look.flipX);
  s->setFlippedY(look.flipY);
  s->setColor(look.tint);
  s->setOpacity(look.opacity);
  return s;
}

// A picture drawn alone over a backdrop, and the hash of the canvas it gave.
struct PinnedCase {
  const char* what;
  const char* file;
  Vec2 at;
  Look look;
  uint64_t hash;
};

// A design space stretched unevenly over the canvas, so pixel centres fall at
// awkward places in the pictures.
class TurnedFillTest : public RenderTest {
 protected:
  void SetUp() override {
    screen = {150, 120};
    RenderTest::SetUp();
    // Every alpha from clear to opaque, colour varying along both axes.
    picture("ramp.png", 23, 17, [](int x, int y) {
      return SDL_Color{uint8_t(x * 11), uint8_t(y * 15), uint8_t(255 - x * 7),
                       uint8_t(x < 3    ? 0
                               : x > 18 ? 255
                                        : (x * 37 + y * 13) % 256)};
    });
    picture("opaque.png", 9, 31, [](int x, int y) {
      return SDL_Color{uint8_t(x * 28), uint8_t(y * 8), uint8_t((x + y) * 6), 255};
    });
    picture("back.png", 10, 10, [](int x, int y) {
      return SDL_Color{uint8_t(40 + x * 20), uint8_t(200 - y * 15), 90, 255};
    });
  }

  void expectPinned(std::span<const PinnedCase> cases) {
    for (const PinnedCase& c : cases) {
      SCOPED_TRACE(c.what);
      auto* layer = runLayer();
      // A backdrop so that blending has something other than black to mix with.
      layer->addChild(dressed("back.png", {50, 50}, {.scaleX = 10, .scaleY = 10}));
      layer->addChild(dressed(c.file, c.at, c.look));
      uint64_t got = drawnTwiceHash();
      EXPECT_EQ(got, c.hash) << "0x" << std::hex << got;
      ctx->runner.shutdown();
    }
  }

  // The hash of the frame drawn twice over: a stretched picture is stretched
  // the first time and drawn from the kept copy the second, and both must
  // give the same pixels.
  uint64_t drawnTwiceHash() {
    draw();
    uint64_t first = canvasHash();
    draw();
    uint64_t again = canvasHash();
    EXPECT_EQ(first, again) << "drawn again from the kept copies";
    return again;
  }

  // FNV-1a over the canvas's pixels.
  uint64_t canvasHash() {
    canvas->pixel(0, 0);  // flushes what is queued
    SDL_Surface* s = canvas->surface();
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
      for (int i = 0; i < s->w * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
    }
    return h;
  }
};

TEST_F(TurnedFillTest, TurnedMirroredAndScaledPicturesKeepTheirExactPixels) {
  const PinnedCase cases[] = {
      {"turned",
       "ramp.png",
       {50, 50},
       {.rotation = 30, .scaleX = 2, .scaleY = 2.5f},
       0xee823d5d7a4a1627ull},
      {"turned opaque",
       "opaque.png",
       {40, 60},
       {.rotation = -17, .scaleX = 3, .scaleY = 1.5f},
       0x86f214e352cfd862ull},
      {"turned tinted half-clear",
       "ramp.png",
       {60, 45},
       {.rotation = 123, .scaleX = 2.2f, .scaleY = 1.7f, .tint = {200, 90, 255}, .opacity = 140},
       0x23e95f95195440ffull},
      {"turned and flipped both ways",
       "ramp.png",
       {52, 48},
       {.rotation = 250, .scaleX = 1.8f, .scaleY = 2.4f, .flipX = true, .flipY = true},
       0x6eb88eb93249533full},
      {"a quarter turn",
       "opaque.png",
       {50, 50},
       {.rotation = 90, .scaleX = 2.5f, .scaleY = 2},
       0x597b139aec31bd0eull},
      {"flipped across",
       "ramp.png",
       {50, 50},
       {.scaleX = 1.2f, .scaleY = 1.5f, .flipX = true},
       0x8141107b25951cd8ull},
      {"flipped up and down tinted",
       "ramp.png",
       {45, 55},
       {.scaleX = 3.1f, .scaleY = 2.3f, .flipY = true, .tint = {255, 180, 40}},
       0xcdf80c95e5e07de8ull},
      {"mirrored by a negative scale, half-clear",
       "opaque.png",
       {50, 50},
       {.scaleX = -2.6f, .scaleY = 1.9f, .opacity = 100},
       0x89354d4272939b3bull},
      {"mirrored both ways, enlarged",
       "ramp.png",
       {50, 50},
       {.scaleX = -4, .scaleY = -5},
       0x25872508f55f4fd3ull},
      {"mirrored plain opaque",
       "opaque.png",
       {30, 40},
       {.scaleX = 3, .flipX = true},
       0x2ae3602eac87df3ull},
      {"skewed up",
       "ramp.png",
       {50, 50},
       {.scaleX = 2, .scaleY = 2, .skewY = 25},
       0xee3ef85287f2b6a9ull},
      {"turned partly off the canvas",
       "ramp.png",
       {95, 8},
       {.rotation = 40, .scaleX = 3, .scaleY = 3, .tint = {120, 255, 200}, .opacity = 200},
       0xcf5fb51a20de2d2ull},
      {"mirrored partly off the canvas",
       "opaque.png",
       {-5, 97},
       {.scaleX = 4, .scaleY = 2, .flipX = true},
       0xc39d69ceabfc723dull},
      {"turned far off the canvas",
       "ramp.png",
       {1e6f, -3e5f},
       {.rotation = 10, .scaleX = 2},
       0xa827c55567e55c9bull},
      {"turned, shrunk below a pixel per texel",
       "ramp.png",
       {50, 50},
       {.rotation = 71, .scaleX = 0.6f, .scaleY = 0.45f, .flipX = true},
       0x2eedb52cce43f552ull},
  };
  expectPinned(cases);
}

TEST_F(TurnedFillTest, TurnedAndMirroredPicturesInsideAPanelKeepTheirExactPixels) {
  // The panel's window is x 20..70, y 25..65; each picture reaches past it.
  const Look looks[] = {
      {.rotation = 35, .scaleX = 3, .scaleY = 3, .tint = {255, 120, 120}, .opacity = 180},
      {.scaleX = -3.5f, .scaleY = 2.8f},
      {.scaleX = 3.5f, .scaleY = 3.3f, .flipX = true, .flipY = true, .opacity = 90},
  };
  const uint64_t hashes[] = {0x146c466176f5648dull, 0xd1371948f8cacb71ull, 0x5e961ada24eadcefull};
  for (size_t i = 0; i < std::size(looks); ++i) {
    SCOPED_TRACE(i);
    auto* layer = runLayer();
    layer->addChild(dressed("back.png", {50, 50}, {.scaleX = 10, .scaleY = 10}));
    auto* panel = ScrollPanel::create();
    panel->setContentSize({50, 40});
    panel->setInnerContainerSize({50, 40});
    panel->setPosition(20, 25);
    panel->setScrollBarEnabled(false);
    layer->addChild(panel);
    panel->addToInner(dressed("ramp.png", {25, 20}, looks[i]));
    frames(1);
    uint64_t got = drawnTwiceHash();
    EXPECT_EQ(canvas->scene().stats().clippedPanels, 1);
    EXPECT_EQ(got, hashes[i]) << "0x" << std::hex << got;
    ctx->runner.shutdown();
  }
}

// Upright pictures go through SDL's own copies; pinned the same way, so that a
// change in how pictures are handed to SDL cannot move a pixel either.
TEST_F(TurnedFillTest, UprightPicturesKeepTheirExactPixels) {
  picture("clear.png", 30, 20, [](int x, int y) {
    return SDL_Color{uint8_t(x * 8), uint8_t(y * 12), 200, uint8_t(x * 8 + y * 3)};
  });
  const PinnedCase cases[] = {
      {"opaque as it is", "opaque.png", {40, 50}, {}, 0x48a3b0a1f7e551a6ull},
      {"opaque enlarged",
       "opaque.png",
       {50, 50},
       {.scaleX = 4.3f, .scaleY = 2.1f},
       0x8d7c7f070ef38f74ull},
      {"opaque shrunk",
       "opaque.png",
       {50, 50},
       {.scaleX = 0.7f, .scaleY = 0.45f},
       0x770524327ddc703bull},
      {"opaque tinted",
       "opaque.png",
       {50, 50},
       {.scaleX = 3, .tint = {90, 200, 255}},
       0x250a67fae18c425eull},
      {"opaque half-clear",
       "opaque.png",
       {50, 50},
       {.scaleX = 2.5f, .opacity = 120},
       0x1e7dfb24a3824a0eull},
      {"opaque tinted, faded, enlarged",
       "opaque.png",
       {50, 50},
       {.scaleX = 5, .scaleY = 1.3f, .tint = {255, 60, 130}, .opacity = 200},
       0x114800dea4151a91ull},
      {"clear as it is", "clear.png", {50, 50}, {}, 0x76c081df56767cc6ull},
      {"clear enlarged",
       "clear.png",
       {50, 50},
       {.scaleX = 2.7f, .scaleY = 3.4f},
       0x4163f0542e617b8ull},
      {"clear shrunk, tinted, faded",
       "clear.png",
       {50, 50},
       {.scaleX = 0.8f, .scaleY = 0.6f, .tint = {30, 250, 140}, .opacity = 170},
       0x307d0c50c833f948ull},
      {"opaque partly off the canvas",
       "opaque.png",
       {3, 95},
       {.scaleX = 4, .scaleY = 2},
       0x9ca9edcdbed6365eull},
  };
  expectPinned(cases);
}

// Particles reaching past the canvas (or a panel's window) are drawn clipped
// to what shows; pinned to the pixels they gave drawn whole, and one wholly
// outside draws nothing at all.
TEST_F(TurnedFillTest, ParticlesReachingPastTheCanvasKeepTheirExactPixels) {
  // Big particles one a frame, turned differently, never moving.
  file("big.plist", R"(<plist><dict>
<key>maxParticles</key><integer>6</integer>
<key>particleLifespan</key><real>0.1</real>
<key>startParticleSize</key><real>120</real>
<key>rotationStart</key><real>40</real><key>rotationStartVariance</key><real>40</real>
<key>rotationEnd</key><real>40</real><key>rotationEndVariance</key><real>40</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.7</real>
<key>startColorBlue</key><real>0.4</real><key>startColorAlpha</key><real>0.7</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>0.7</real>
<key>finishColorBlue</key><real>0.4</real><key>finishColorAlpha</key><real>0.7</real>
<key>textureFileName</key><string>ramp.png</string>
</dict></plist>)");
  struct Case {
    const char* what;
    Vec2 at;
    bool inPanel;
    uint64_t hash;
  };
  const Case cases[] = {
      {"across the left edge", {-20, 50}, false, 0x65d02de994849da8ull},
      {"off the top-left corner", {-38, 138}, false, 0xe25e3fb694a0ff88ull},
      {"across the bottom edge", {60, -30}, false, 0x2aca183ab11b186bull},
      {"wider than the canvas", {50, 50}, false, 0xbf3535e0eb76a077ull},
      {"across a panel's window", {30, 40}, true, 0x3220262411a91ab2ull},
      {"wholly off the canvas", {-200, 50}, false, 0xa827c55567e55c9bull},
  };
  uint64_t backdropOnly = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* layer = runLayer();
    layer->addChild(dressed("back.png", {50, 50}, {.scaleX = 10, .scaleY = 10}));
    if (!backdropOnly) {
      draw();
      backdropOnly = canvasHash();
    }
    auto* e = Emitter::create("big.plist");
    ASSERT_TRUE(e->isValid());
    e->setPosition(c.at);
    if (c.inPanel) {
      auto* panel = ScrollPanel::create();
      panel->setContentSize({50, 40});
      panel->setInnerContainerSize({50, 40});
      panel->setPosition(20, 25);  // its window: x 20..70, y 25..65
      panel->setScrollBarEnabled(false);
      layer->addChild(panel);
      e->setPosition(c.at.x - 20, c.at.y - 25);  // inner space starts at the window's corner
      panel->addToInner(e);
    } else {
      layer->addChild(e);
    }
    frames(4);
    ASSERT_GE(e->particles().size(), 3u);
    draw();
    uint64_t got = canvasHash();
    EXPECT_EQ(got, c.hash) << "0x" << std::hex << got;
    if (c.at.x < -100) {
      EXPECT_EQ(got, backdropOnly);
      EXPECT_EQ(canvas->scene().stats().particles, 0);
    }
    ctx->runner.shutdown();
  }
}

// The design space drawn 1:1, so that upright pictures land at their own size
// (or as scaled); the renderer blends them itself rather than SDL.
class UprightBlendTest : public TurnedFillTest {
 protected:
  void SetUp() override {
    design = {150, 120};
    TurnedFillTest::SetUp();
    picture("clear.png", 30, 20, [](int x, int y) {
      return SDL_Color{uint8_t(x * 8), uint8_t(y * 12), 200, uint8_t(x * 8 + y * 3)};
    });
  }
  // The same frame drawn by SDL alone (a scene renderer that fills nothing itself).
  uint64_t sdlOnlyHash() {
    sdl::SceneRenderer sdlOnly(canvas->renderer());
    sdlOnly.render(ctx->runner, screen);
    return canvasHash();
  }
  // Each picture over a backdrop with clear parts, so that the canvas's alpha
  // is blended too: pinned, and the same as SDL draws it.
  void expectAsSdl(std::span<const PinnedCase> cases) {
    for (const PinnedCase& c : cases) {
      SCOPED_TRACE(c.what);
      auto* layer = runLayer();
      layer->addChild(dressed("back.png", {75, 60}, {.scaleX = 15, .scaleY = 12}));
      layer->addChild(dressed("ramp.png", {75, 60}, {.scaleX = 6, .scaleY = 7}));
      layer->addChild(dressed(c.file, c.at, c.look));
      uint64_t got = drawnTwiceHash();
      EXPECT_EQ(got, c.hash) << "0x" << std::hex << got;
      EXPECT_EQ(got, sdlOnlyHash());
      ctx->runner.shutdown();
    }
  }
};

TEST_F(UprightBlendTest, PicturesAtTheirOwnSizeBlendExactlyAsSdlBlendsThem) {
  const PinnedCase cases[] = {
      {"clear", "ramp.png", {60, 50}, {}, 0xb341174be7e42cbdull},
      {"clear between pixels", "clear.png", {60.4f, 49.7f}, {}, 0x1e51924e7c1a402bull},
      {"clear faded", "clear.png", {70.8f, 30.3f}, {.opacity = 130}, 0x90bbfdb953f9f8fcull},
      {"clear tinted", "ramp.png", {40.5f, 80.5f}, {.tint = {153, 0, 76}}, 0xf8b5d4b2902f7b47ull},
      {"clear tinted and faded",
       "clear.png",
       {90.2f, 60.9f},
       {.tint = {250, 120, 30}, .opacity = 200},
       0xd2d0c7eb81ed7a19ull},
      {"opaque tinted",
       "opaque.png",
       {50.6f, 40.2f},
       {.tint = {90, 200, 255}},
       0x4b172f35863edd9bull},
      {"opaque faded", "opaque.png", {20.3f, 70.6f}, {.opacity = 1}, 0x59535675e032c56dull},
      {"across the left edge", "clear.png", {3.3f, 60.2f}, {.opacity = 240}, 0x755f20c7f56bc8c6ull},
      {"across the top edge", "ramp.png", {80.6f, 115.4f}, {}, 0xcdbcbbe025d77721ull},
      {"across the right and bottom edges",
       "clear.png",
       {143.7f, 4.6f},
       {.tint = {200, 255, 100}},
       0x39d273a7f8c3cc9aull},
  };
  expectAsSdl(cases);
}

// Stretched or shrunk, each size is stretched once and kept; the clip of a
// panel that cuts a stretched picture is left to SDL, which stretches it cut.
TEST_F(UprightBlendTest, StretchedPicturesBlendExactlyAsSdlStretchesAndBlendsThem) {
  const PinnedCase cases[] = {
      {"clear enlarged",
       "clear.png",
       {60.4f, 50.2f},
       {.scaleX = 2.3f, .scaleY = 1.6f},
       0xed4c282566923182ull},
      {"clear shrunk",
       "ramp.png",
       {40.7f, 70.1f},
       {.scaleX = 0.4f, .scaleY = 0.4f},
       0xba83cc2dd5802454ull},
      {"clear shrunk and faded",
       "clear.png",
       {80.2f, 40.8f},
       {.scaleX = 0.7f, .scaleY = 0.55f, .opacity = 130},
       0x461fc29f26f07aa1ull},
      {"clear enlarged and tinted",
       "ramp.png",
       {70.5f, 60.5f},
       {.scaleX = 3.4f, .scaleY = 2.2f, .tint = {153, 0, 76}},
       0x1eaf3bc9895b2555ull},
      {"opaque enlarged, tinted and faded",
       "opaque.png",
       {50.3f, 60.6f},
       {.scaleX = 2.5f, .scaleY = 1.2f, .tint = {255, 60, 130}, .opacity = 200},
       0xcb4e59740233d0d8ull},
      {"opaque shrunk and faded",
       "opaque.png",
       {30.9f, 30.4f},
       {.scaleX = 0.6f, .scaleY = 0.8f, .opacity = 90},
       0x551ba414424b9f3aull},
      {"enlarged across the left edge",
       "clear.png",
       {10.6f, 60.3f},
       {.scaleX = 2.5f, .scaleY = 2},
       0xf7e8470eeca93596ull},
      {"shrunk across the top edge",
       "ramp.png",
       {100.2f, 118.7f},
       {.scaleX = 0.8f, .scaleY = 0.9f, .opacity = 220},
       0x67c64a742368e267ull},
      {"enlarged past every edge",
       "ramp.png",
       {75.5f, 60.5f},
       {.scaleX = 8, .scaleY = 9, .tint = {100, 255, 200}},
       0xcb4e15ea17c9c37eull},
  };
  expectAsSdl(cases);
}

TEST_F(UprightBlendTest, UprightPicturesInsideAPanelBlendExactlyAsSdlBlendsThem) {
  // The panel's window is x 30..110, y 25..85; each picture reaches past it or lies inside.
  struct Case {
    const char* what;
    const char* file;
    Vec2 at;  // in the panel
    Look look;
    uint64_t hash;
  };
  const Case cases[] = {
      {"at its own size, cut", "clear.png", {2.3f, 30.6f}, {.opacity = 200}, 0x8fa6b9c160d84d20ull},
      {"enlarged, cut",
       "ramp.png",
       {70.4f, 50.2f},
       {.scaleX = 2.4f, .scaleY = 1.7f},
       0xf58e7f0f650096e0ull},
      {"shrunk, inside",
       "clear.png",
       {40.6f, 30.3f},
       {.scaleX = 0.8f, .scaleY = 0.7f},
       0x1dc2c1c49e967d04ull},
      {"enlarged past the canvas's edge, cut",
       "ramp.png",
       {-29.6f, 20.4f},
       {.scaleX = 3, .scaleY = 2.5f, .opacity = 210},
       0xfcf4bb6f7a3fe9beull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* layer = runLayer();
    layer->addChild(dressed("back.png", {75, 60}, {.scaleX = 15, .scaleY = 12}));
    auto* panel = ScrollPanel::create();
    panel->setContentSize({80, 60});
    panel->setInnerContainerSize({80, 60});
    panel->setPosition(30, 35);
    panel->setScrollBarEnabled(false);
    layer->addChild(panel);
    panel->addToInner(dressed(c.file, c.at, c.look));
    frames(1);
    uint64_t got = drawnTwiceHash();
    EXPECT_EQ(got, c.hash) << "0x" << std::hex << got;
    EXPECT_EQ(got, sdlOnlyHash());
    ctx->runner.shutdown();
  }
}

}  // namespace
