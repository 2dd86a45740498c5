// Decoding pictures: every colour type comes out as RGBA, a spoiled or
// hostile file fails with a reason before its claims cost memory, and the
// texture cache decodes each file once.
#include <png.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>

#include "engine/core/png_decode.h"
#include "fixture.h"

namespace {

using engine::decodePng;
using testsupport::Spoil;

// One chunk as it stands in a file: length, type, data, checksum.
std::string pngChunk(const char* type, const std::string& data) {
  std::string chunk;
  for (uint32_t v = uint32_t(data.size()), i = 0; i < 4; ++i) chunk += char(v >> (24 - 8 * i));
  chunk += std::string(type, 4) + data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), uInt(chunk.size() - 4));
  for (int i = 0; i < 4; ++i) chunk += char(crc >> (24 - 8 * i));
  return chunk;
}

// An 8-bit RGBA PNG of the given header over `rows` as they stand before
// compression (each row's filter byte first), with no end chunk.
std::string rgbaPng(uint32_t w, uint32_t h, bool interlaced, const std::string& rows) {
  std::string header;
  for (uint32_t v : {w, h})
    for (int i = 0; i < 4; ++i) header += char(v >> (24 - 8 * i));
  header += std::string("\x08\x06\0\0", 4) + char(interlaced ? 1 : 0);
  std::string packed(compressBound(uLong(rows.size())), '\0');
  uLongf size = uLongf(packed.size());
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(rows.data()), uLong(rows.size()));
  packed.resize(size);
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", packed);
}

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
                 Case{Spoil::Empty, "empty file"}, Case{Spoil::HugeHeader, "exceeds user limit"},
                 Case{Spoil::HugeChunk, "chunk data is too large"},
                 Case{Spoil::HugeInterlaced, "exceeds user limit"}}) {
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

// Files of a few dozen bytes whose chunks or header claim gigabytes: each is
// refused, kept or not, with the claim named, before the claim is met.
TEST_F(PictureTest, HostileFilesAreRefusedBeforeTheirClaimsAreMet) {
  testsupport::writePng(path("good.png"), 4, 4);
  std::string good = testsupport::fileBytes(path("good.png"));
  struct Case {
    std::string what, bytes;
    const char* why;
  };
  std::vector<Case> cases;
  // Text, palettes, calibration, Exif, a colour profile, and a chunk libpng
  // does not know, each claiming 2 GB over the rest of the file.
  for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "sCAL", "eXIf", "iCCP", "vpAg"})
    cases.push_back({std::string(type) + " claiming 2 GB",
                     testsupport::withClaimingChunk(good, type, 0x7fffffff),
                     "chunk data is too large"});
  using testsupport::withHeader;
  int side = engine::kMaxPictureSide;
  cases.push_back({"interlaced 8192 x 8192", withHeader(good, 8192, 8192, true), "user limit"});
  cases.push_back({"one pixel too wide", withHeader(good, side + 1, 1), "user limit"});
  cases.push_back({"one pixel too tall", withHeader(good, 1, side + 1), "user limit"});
  cases.push_back({"sides fit, too many bytes, interlaced", withHeader(good, side, side, true),
                   "picture too large"});
  cases.push_back({"sides fit, one row too many", withHeader(good, side, 2049), "too large"});
  // Exactly the largest picture taken: the short body is what refuses it.
  static_assert(size_t(4096) * 2048 * 4 == engine::kMaxPictureBytes);
  cases.push_back({"the largest, interlaced, over a short body", withHeader(good, side, 2048, true),
                   "image data"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LT(c.bytes.size(), 300u);
    testsupport::writeBytes(path("hostile.png"), c.bytes);
    for (bool keep : {false, true}) {
      std::string why;
      EXPECT_FALSE(decodePng(path("hostile.png"), keep, &why));
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
  }
}

// Interlaced pictures come out whole when kept; headless neither they nor
// plain ones hold pixel memory afterwards, yet their rows are still checked.
TEST_F(PictureTest, InterlacedPicturesDecodeWholeAndHeadlessHoldNoPixels) {
  const uint32_t w = 37, h = 23;  // odd sides, so that every pass is partly filled
  ASSERT_TRUE(testsupport::writeInterlacedPng(path("laced.png"), w, h));
  std::string why;
  auto kept = decodePng(path("laced.png"), true, &why);
  ASSERT_TRUE(kept) << why;
  ASSERT_EQ(kept->rgba.size(), size_t(w) * h * 4);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      const uint8_t* p = kept->rgba.data() + (size_t(y) * w + x) * 4;
      ASSERT_EQ(std::vector<uint8_t>(p, p + 4),
                (std::vector<uint8_t>{uint8_t(x), uint8_t(y), uint8_t(x + y), 0xff}))
          << x << ", " << y;
    }
  testsupport::writePng(path("plain.png"), w, h);
  for (const char* name : {"laced.png", "plain.png"}) {
    SCOPED_TRACE(name);
    auto headless = decodePng(path(name), false, &why);
    ASSERT_TRUE(headless) << why;
    EXPECT_EQ(headless->width, int(w));
    EXPECT_EQ(headless->rgba.capacity(), 0u);
  }
  for (Spoil how : {Spoil::Truncated, Spoil::Garbage}) {
    SCOPED_TRACE(testsupport::spoilName(how));
    ASSERT_TRUE(testsupport::writeInterlacedPng(path("laced.png"), w, h));
    testsupport::spoilPicture(path("laced.png"), how);
    EXPECT_FALSE(decodePng(path("laced.png"), false, &why));
  }
  // Checksums that hold over rows naming a filter there is not: only
  // unfiltering each row finds it.
  for (bool interlaced : {true, false}) {
    SCOPED_TRACE(interlaced ? "interlaced, no such filter" : "plain, no such filter");
    testsupport::writeBytes(path("filter.png"),
                            rgbaPng(8, 8, interlaced, std::string(600, '\x09')));
    EXPECT_FALSE(decodePng(path("filter.png"), false, &why));
    EXPECT_NE(why.find("filter"), std::string::npos) << why;
  }
}

// Under a memory limit the game otherwise fits in, a picture within the
// bounds whose rows cannot all be had is refused like a corrupt one, not an
// abort. (The sanitizers' allocator aborts on a failed allocation by design.)
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(PictureTest, APictureWhoseMemoryCannotBeHadIsRefusedNotAnAbort) {
  // The largest picture taken, interlaced, with its first pass (one pixel in
  // 64) all there: kept, that pass alone walks every row.
  const uint32_t w = 4096, h = 2048;
  std::string firstPass(size_t(h / 8) * (1 + w / 8 * 4), '\0');
  testsupport::writeBytes(path("big.png"), rgbaPng(w, h, true, firstPass));
  std::string why;
  EXPECT_FALSE(decodePng(path("big.png"), true, &why));
  EXPECT_NE(why.find("truncated"), std::string::npos) << why;  // no limit: the body ends
  auto underALimit = [&] {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    rlim_t room = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(16) << 20);
    rlimit limit{room, room};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    std::string said;
    bool decoded = bool(decodePng(path("big.png"), true, &said));
    std::fprintf(stderr, "%s\n", said.c_str());
    _exit(!decoded && said.find("out of memory") != std::string::npos ? 0 : 1);
  };
  EXPECT_EXIT(underALimit(), ::testing::ExitedWithCode(0), "out of memory");
}
#endif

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
