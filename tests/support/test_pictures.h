#pragma once
// Picture files for tests: real PNGs of a given size, and the spoiled kinds a
// studio may drop into its folders.
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "test_descriptions.h"

namespace testsupport {

// A w x h PNG of one colour (RGBA), written through libpng.
inline void writePng(const std::filesystem::path& file, uint32_t w, uint32_t h,
                     uint32_t rgba = 0x8080ffff) {
  std::filesystem::create_directories(file.parent_path());
  std::vector<uint8_t> pixels(size_t(w) * h * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = uint8_t(rgba >> 24);
    pixels[i + 1] = uint8_t(rgba >> 16);
    pixels[i + 2] = uint8_t(rgba >> 8);
    pixels[i + 3] = uint8_t(rgba);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = PNG_FORMAT_RGBA;
  png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr);
}

// Writes the rows through libpng; false when it fails.
inline bool writeInterlacedRows(std::FILE* out, uint32_t w, uint32_t h, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A w x h RGBA PNG written Adam7-interlaced, each pixel telling where it
// is: red and green its column and row (low bytes), blue their sum, opaque.
inline bool writeInterlacedPng(const std::filesystem::path& file, uint32_t w, uint32_t h) {
  std::filesystem::create_directories(file.parent_path());
  std::vector<uint8_t> pixels(size_t(w) * h * 4);
  std::vector<png_bytep> rows(h);
  for (uint32_t y = 0; y < h; ++y) {
    rows[y] = pixels.data() + size_t(y) * w * 4;
    for (uint32_t x = 0; x < w; ++x) {
      uint8_t* p = rows[y] + x * 4;
      p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x + y), p[3] = 0xff;
    }
  }
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  bool written = writeInterlacedRows(out, w, h, rows.data());
  return std::fclose(out) == 0 && written;
}

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A PNG's header made to claim w x h (interlaced or not), its checksum made to match.
inline std::string withHeader(std::string png, uint32_t w, uint32_t h, bool interlaced = false) {
  for (auto [at, value] : {std::pair{16u, w}, std::pair{20u, h}})
    for (int i = 0; i < 4; ++i) png[at + i] = char(value >> (24 - 8 * i));
  png[28] = interlaced ? 1 : 0;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
  return png;
}

// A PNG with a chunk of the given type, claiming `length` bytes, put just
// after its header: what follows (`body`, then the rest of the file) is
// all there is of it.
inline std::string withClaimingChunk(std::string png, const char* type, uint32_t length,
                                     const std::string& body = "Comment\0abc") {
  std::string chunk;
  for (int i = 0; i < 4; ++i) chunk += char(length >> (24 - 8 * i));
  chunk += std::string(type, 4) + body;
  return png.insert(33, chunk);
}

// Ways a picture file goes wrong.
enum class Spoil { Truncated, Garbage, Empty, HugeHeader, HugeChunk, HugeInterlaced };

// Replaces a good picture by a spoiled one: cut off halfway, its body
// overwritten with noise, zero bytes, a header claiming 16384 x 16384 over
// the small body, a text chunk claiming 2 GB, or an interlaced header
// claiming 8192 x 8192.
inline void spoilPicture(const std::filesystem::path& file, Spoil how) {
  std::string bytes = fileBytes(file);
  switch (how) {
    case Spoil::Truncated:
      bytes.resize(bytes.size() / 2);
      break;
    case Spoil::Garbage:
      for (size_t i = 33; i < bytes.size(); ++i) bytes[i] = char((i * 2654435761u) >> 13);
      break;
    case Spoil::Empty:
      bytes.clear();
      break;
    case Spoil::HugeHeader:
      bytes = withHeader(bytes, 16384, 16384);
      break;
    case Spoil::HugeChunk:
      bytes = withClaimingChunk(bytes, "tEXt", 0x7fffffff);
      break;
    case Spoil::HugeInterlaced:
      bytes = withHeader(bytes, 8192, 8192, true);
      break;
  }
  writeBytes(file, bytes);
}

// Every file of the shipped folders, spoiled one way or another, into
// `studio` (which then stands in front of them): pictures as above,
// descriptions as in test_descriptions.h, other files cut in half or
// emptied. Returns how many files it spoiled.
inline size_t spoilEverything(const std::filesystem::path& studio,
                              const std::vector<std::string>& shippedRoots) {
  namespace fs = std::filesystem;
  const Spoil kinds[] = {Spoil::Truncated,  Spoil::Garbage,   Spoil::Empty,
                         Spoil::HugeHeader, Spoil::HugeChunk, Spoil::HugeInterlaced};
  size_t n = 0;
  const DescriptionSpoil descriptionKinds[] = {DescriptionSpoil::Halved, DescriptionSpoil::Empty,
                                               DescriptionSpoil::Oversized,
                                               DescriptionSpoil::Heavy};
  size_t descriptions = 0;
  for (const std::string& root : shippedRoots) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.') continue;
      std::string rel = fs::relative(entry.path(), root).string();
      fs::path to = studio / rel;
      if (rel.find("manifest") != std::string::npos || fs::exists(to)) continue;
      Spoil how = kinds[n++ % std::size(kinds)];
      fs::create_directories(to.parent_path());
      fs::copy_file(entry.path(), to);
      if (entry.path().extension() == ".png") {
        spoilPicture(to, how);
      } else if (entry.path().extension() == ".plist") {
        spoilDescription(to, descriptionKinds[descriptions++ % 4]);
      } else {
        std::string bytes = fileBytes(to);
        writeBytes(to, how == Spoil::Empty ? std::string() : bytes.substr(0, bytes.size() / 2));
      }
    }
  }
  return n;
}

inline const char* spoilName(Spoil how) {
  switch (how) {
    case Spoil::Truncated:
      return "truncated";
    case Spoil::Garbage:
      return "garbage";
    case Spoil::Empty:
      return "empty";
    case Spoil::HugeHeader:
      return "huge header";
    case Spoil::HugeChunk:
      return "huge chunk";
    case Spoil::HugeInterlaced:
      return "huge interlaced";
  }
  return "?";
}

}  // namespace testsupport
