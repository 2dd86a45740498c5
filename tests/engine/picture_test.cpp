// Decoding pictures: every colour type comes out as RGBA, a spoiled file
// fails with a reason, and the texture cache decodes each file once.
#include <png.h>

#include "engine/core/png_decode.h"
#include "fixture.h"

namespace {

using engine::decodePng;
using testsupport::Spoil;

class PictureTest : public enginetest::EngineTest {
 protected:
  std::string path(const std::string& rel) const { return scratch.path(rel); }
  // A 3 x 2 picture in one of libpng's simplified formats.
  void writeIn(const std::string& rel, png_uint_32 format, const std::vector<uint8_t>& px) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 3;
    image.height = 2;
    image.format = format;
    ASSERT_TRUE(png_image_write_to_file(&image, path(rel).c_str(), 0, px.data(), 0, nullptr));
  }
  testsupport::ScratchDir scratch{"velmora-pictures"};
};

TEST_F(PictureTest, EveryColourTypeDecodesToRgba) {
  writeIn("gray.png", PNG_FORMAT_GRAY, {0, 50, 100, 150, 200, 250});
  writeIn("rgb.png", PNG_FORMAT_RGB, std::vector<uint8_t>(18, 7));
  writeIn("rgba.png", PNG_FORMAT_RGBA, std::vector<uint8_t>(24, 9));
  writeIn("rgba16.png", PNG_FORMAT_LINEAR_RGB_ALPHA, std::vector<uint8_t>(48, 0xff));
  for (const char* name : {"gray.png", "rgb.png", "rgba.png", "rgba16.png"}) {
    SCOPED_TRACE(name);
    for (bool keep : {true, false}) {
      std::string why;
      auto picture = decodePng(path(name), keep, &why);
      ASSERT_TRUE(picture) << why;
      EXPECT_EQ(picture->width, 3);
      EXPECT_EQ(picture->height, 2);
      EXPECT_EQ(picture->rgba.size(), keep ? 24u : 0u);
    }
  }
  auto gray = decodePng(path("gray.png"), true, nullptr);
  ASSERT_TRUE(gray);
  EXPECT_EQ(std::vector<uint8_t>(gray->rgba.begin() + 4, gray->rgba.begin() + 8),
            (std::vector<uint8_t>{50, 50, 50, 255}));  // the 2nd pixel, opaque
}

TEST_F(PictureTest, SpoiledFilesFailWithTheirReason) {
  struct Case {
    Spoil how;
    const char* why;
  };
  for (Case c : {Case{Spoil::Truncated, "truncated"}, Case{Spoil::Garbage, ""},
                 Case{Spoil::Empty, "empty file"}, Case{Spoil::HugeHeader, ""}}) {
    SCOPED_TRACE(testsupport::spoilName(c.how));
    testsupport::writePng(path("p.png"), 200, 100);
    testsupport::spoilPicture(path("p.png"), c.how);
    std::string why;
    EXPECT_FALSE(decodePng(path("p.png"), true, &why));
    EXPECT_FALSE(why.empty());
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  testsupport::writeBytes(path("text.png"), "just some text, long enough for a header");
  std::string why;
  EXPECT_FALSE(decodePng(path("text.png"), true, &why));
  EXPECT_EQ(why, "not a PNG file");
  EXPECT_FALSE(decodePng(path("absent.png"), true, &why));
  EXPECT_NE(why.find("cannot open"), std::string::npos);
}

TEST_F(PictureTest, TheCacheDecodesEachFileOnceAndKeepsPixelsOnlyWhenAsked) {
  picture("a.png", 30, 20);
  picture("b.png", 5, 5);
  auto& cache = ctx->textures;
  const engine::Texture* a = cache.get("a.png");
  cache.get("a.png");
  engine::Sprite::create("a.png");
  EXPECT_EQ(cache.decodes(), 1u);
  EXPECT_TRUE(a->takePixels().empty());  // headless: only the size is kept
  cache.setKeepPixels(true);
  const engine::Texture* b = cache.get("b.png");
  EXPECT_EQ(cache.decodes(), 2u);
  EXPECT_EQ(b->takePixels().size(), 5u * 5 * 4);
  EXPECT_TRUE(b->takePixels().empty());  // taken once, by the one renderer
}

}  // namespace
