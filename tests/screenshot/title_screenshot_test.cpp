// The title scene after 3 s, rendered headless and checked against what it
// must show.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "app/app_entry.h"
#include "app/main_scene.h"
#include "engine/driver/driver.h"
#include "engine/sdl/frame_capture.h"

namespace {

using engine::Vec2;

// The canvas has the same size as the design, so one design unit is one pixel and points need no
// scaling.
constexpr int kW = 640, kH = 960;

// Each colour channel may differ by the tolerance on its own; alpha is not compared.
bool near(SDL_Color a, SDL_Color b, int tolerance = 8) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A picture file's own pixels, to compare the frame with.
class Picture {
 public:
  // If the file cannot be loaded the surface stays null and ok() is false. The other methods read
  // the surface unchecked, so ask ok() first.
  explicit Picture(const std::string& file) {
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      rgba_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
    }
  }
  ~Picture() { SDL_FreeSurface(rgba_); }
  bool ok() const { return rgba_ != nullptr; }
  int width() const { return rgba_->w; }
  int height() const { return rgba_->h; }
  // Top-left origin, like the frame.
  SDL_Color at(int x, int y) const {
    // Rows are pitch bytes apart, which can be more than four times the width.
    auto* p = static_cast<const uint8_t*>(rgba_->pixels) + y * rgba_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* rgba_ = nullptr;
};

class TitleScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument keeps a video driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_TRUE(d.boot());
    d.run(3.0);
    title = d.scene<velmora::MainScene>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(canvas.ok()) << canvas.error();
    canvas.render(d.context().runner);
  }
  void TearDown() override { engine::sdl::releaseOffscreenCanvas(); }

  // A picture that is not found gives an empty path, which then fails to load and shows up as ok()
  // being false.
  std::string file(const std::string& picture) {
    auto full = d.context().resources.probe(picture);
    return full ? *full : std::string();
  }
  // The frame at a design point.
  SDL_Color frameAt(Vec2 p) { return canvas.pixel(int(p.x), kH - 1 - int(p.y)); }

  engine::Driver d{[] { velmora_app_init(nullptr); }};
  engine::sdl::OffscreenCanvas canvas{{kW, kH}};
  velmora::MainScene* title = nullptr;
};

TEST_F(TitleScreenshot, IsNotBlank) {
  // Every 16th pixel both ways gives 40 * 60 = 2400 samples, of which a blank frame would yield a
  // single colour.
  std::set<uint32_t> colours;
  for (int y = 0; y < kH; y += 16)
    for (int x = 0; x < kW; x += 16) {
      SDL_Color c = canvas.pixel(x, y);
      colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 50u);
}

TEST_F(TitleScreenshot, ShowsTheBackdropWhereNothingElseIs) {
  Picture backdrop(file("main/bg.png"));
  ASSERT_TRUE(backdrop.ok());
  ASSERT_EQ(backdrop.width(), kW);
  ASSERT_EQ(backdrop.height(), kH);
  // Points outside every other picture's box; a sparkle particle may cover a few.
  int checked = 0, matching = 0;
  // The grid has 26 rows of 16 points, 416 in all, before the covered ones are left out.
  for (float y = 8; y < kH; y += 37) {
    for (float x = 8; x < kW; x += 41) {
      Vec2 p{x, y};
      bool covered = false;
      d.walk([&](engine::Node* n, int) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        if (!s || s == title->backdrop || !s->hasPicture() || !s->isVisibleInTree()) return;
        // Testing in the sprite's own space takes its rotation and scale into account. The margin
        // of 2 keeps soft edges out.
        Vec2 local = s->convertToNodeSpace(p);
        engine::Size size = s->getContentSize();
        covered =
            covered || engine::Rect(-2, -2, size.width + 4, size.height + 4).containsPoint(local);
      });
      if (covered) continue;
      ++checked;
      // Design y counts up and picture rows count down, so y = 8 is row 951.
      matching += near(frameAt(p), backdrop.at(int(x), kH - 1 - int(y)));
    }
  }
  // Without enough open points the share below would prove little.
  ASSERT_GT(checked, 100);
  EXPECT_GT(matching, checked * 85 / 100) << matching << " of " << checked;
}

TEST_F(TitleScreenshot, DrawsThePlayButtonInsideItsBox) {
  Picture play(file("main/play.png"));
  ASSERT_TRUE(play.ok());
  Picture backdrop(file("main/bg.png"));
  auto* button = title->playItem;
  EXPECT_NEAR(button->getScale(), 1.0f, 0.02f);  // fully grown at 3 s
  engine::Rect box = button->getBoundingBox();
  // The picture's own centre pixel lands on the box's centre.
  SDL_Color centre = play.at(play.width() / 2, play.height() / 2);
  int inside = 0, total = 0;
  for (float dx = -10; dx <= 10; dx += 5)
    for (float dy = -10; dy <= 10; dy += 5) {
      ++total;
      Vec2 p{box.midX() + dx, box.midY() + dy};
      Vec2 local = button->convertToNodeSpace(p);
      inside += near(frameAt(p), play.at(int(local.x), play.height() - 1 - int(local.y)), 24);
    }
  // Of the 25 points more than 25 * 3 / 4 = 18 must match, so at least 19.
  EXPECT_GT(inside, total * 3 / 4);
  // If the button had the backdrop's colour here, the matches above would also pass with no button
  // drawn.
  EXPECT_FALSE(near(centre, backdrop.at(int(box.midX()), kH - 1 - int(box.midY()))));
  // Just outside the box on the left the backdrop shows again.
  Vec2 left{box.minX() - 6, box.midY()};
  EXPECT_TRUE(near(frameAt(left), backdrop.at(int(left.x), kH - 1 - int(left.y)), 24));
}

}  // namespace
