#pragma once
// Picture files for tests: real PNGs of a given size, and the spoiled kinds a
// studio may drop into its folders.
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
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

inline std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Ways a picture file goes wrong.
enum class Spoil { Truncated, Garbage, Empty, HugeHeader };

// Replaces a good picture by a spoiled one: cut off halfway, its body
// overwritten with noise, zero bytes, or a header claiming 16384 x 16384
// over the small body.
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
    case Spoil::HugeHeader: {
      // Width and height of IHDR, with its checksum made to match.
      for (size_t at : {16u, 20u}) bytes.replace(at, 4, std::string("\0\0\x40\0", 4));
      uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17);
      for (int i = 0; i < 4; ++i) bytes[29 + i] = char(crc >> (24 - 8 * i));
      break;
    }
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
  const Spoil kinds[] = {Spoil::Truncated, Spoil::Garbage, Spoil::Empty, Spoil::HugeHeader};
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
      Spoil how = kinds[n++ % 4];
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
  }
  return "?";
}

}  // namespace testsupport
