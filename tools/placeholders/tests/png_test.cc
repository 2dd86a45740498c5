/*
 * Encodes pixels with encodePng, reads them back through libpng and compares them byte for byte,
 * first with a made-up pattern and then with one drawn picture for each style in the shipped
 * manifest. Refusal of an empty picture and the writing of files into new folders are checked
 * separately.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "canvas.h"
#include "manifest.h"
#include "png_writer.h"
#include "styles.h"

namespace placeholders {
namespace {

struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Reads a PNG back through libpng.
bool decode(const std::vector<uint8_t>& bytes, Decoded& out) {
  // libpng's simplified API requires the struct to be zeroed and its version set before reading
  // begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // The format must be set before PNG_IMAGE_SIZE, which uses it to work out four bytes a pixel.
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

TEST(Png, RoundTripsThroughLibpng) {
  const int w = 7, h = 5;
  std::vector<uint8_t> rgba(w * h * 4);
  // 37 is odd and there are 140 bytes, so modulo 256 no value repeats; a swapped channel or
  // shifted row cannot go unnoticed.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 37 + 11);
  std::vector<uint8_t> png;
  std::string error;
  ASSERT_TRUE(encodePng(w, h, rgba.data(), png, &error)) << error;
  Decoded d;
  ASSERT_TRUE(decode(png, d));
  EXPECT_EQ(d.width, w);
  EXPECT_EQ(d.height, h);
  EXPECT_EQ(d.rgba, rgba);
}

TEST(Png, EmptyPictureIsRefused) {
  std::vector<uint8_t> png;
  std::string error;
  EXPECT_FALSE(encodePng(0, 3, nullptr, png, &error));
  EXPECT_FALSE(error.empty());
}

// Every style a picture can have, drawn at its manifest size, must come back
// from libpng with that size and with some visible content.
TEST(Png, ShippedPicturesOfEveryStyleDecodeAtTheirManifestSize) {
  const auto text = readTextFile(std::string(VELMORA_TEST_RESOURCES_DIR) + "/manifest.txt");
  ASSERT_TRUE(text);
  std::vector<ManifestError> errors;
  const auto pictures = parsePictureManifest(*text, &errors);
  ASSERT_TRUE(errors.empty());
  std::map<std::string, const Picture*> firstOfStyle;
  // Stores pointers into pictures, which must not change while the map is in use.
  for (const Picture& p : pictures) firstOfStyle.emplace(p.style, &p);
  ASSERT_GT(firstOfStyle.size(), 40u);
  // Canvas and buffers are reused, so leftovers from a larger picture would show up in the
  // comparison.
  Canvas canvas;
  std::vector<uint8_t> rgba, png;
  for (const auto& [style, p] : firstOfStyle) {
    SCOPED_TRACE(p->path);
    std::string error;
    ASSERT_TRUE(drawPicture(*p, canvas, &error)) << error;
    canvas.toRgba8(rgba);
    ASSERT_TRUE(encodePng(p->width, p->height, rgba.data(), png, &error)) << error;
    Decoded d;
    ASSERT_TRUE(decode(png, d));
    EXPECT_EQ(d.width, p->width);
    EXPECT_EQ(d.height, p->height);
    EXPECT_EQ(d.rgba, rgba);
    size_t visible = 0;
    // Starts at index 3 and steps by 4 to read alpha alone.
    for (size_t i = 3; i < rgba.size(); i += 4) visible += rgba[i] > 128;
    // More than one pixel in fifty must be visible: over 200 in a 100 x 100 picture.
    EXPECT_GT(visible, rgba.size() / 4 / 50) << "style " << style << " draws almost nothing";
  }
}

TEST(Png, WriteFileAtomicallyCreatesFolders) {
  // The process id keeps test runs going on side by side out of each other's folder.
  const auto dir =
      std::filesystem::temp_directory_path() / ("velmora-png-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const std::string path = (dir / "a b" / "c d.png").string();
  std::string error;
  ASSERT_TRUE(writeFileAtomically(path, {1, 2, 3}, &error)) << error;
  EXPECT_EQ(std::filesystem::file_size(path), 3u);
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace placeholders
