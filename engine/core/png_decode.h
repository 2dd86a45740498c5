#pragma once
// Reads PNG files into 8-bit RGBA through libpng, whatever their colour type.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DecodedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, width * 4 bytes each; empty unless kept
};

// The largest picture taken. The game's biggest is a 640 x 960 backdrop; a
// studio's art at three times that on each side (1920 x 2880, 22 MB decoded)
// fits with room to spare. A header beyond either bound is refused before
// any row is read.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr size_t kMaxPictureBytes = size_t(32) << 20;  // decoded RGBA

// Decodes the whole file. A header that promises more than the body holds,
// a bad checksum, a zero-byte or non-PNG file, a picture beyond the bounds
// above or one whose memory cannot be had all fail, with `error` saying why.
// Without keepPixels the rows are checked and dropped as they are decoded,
// so only the size survives and no pixel memory is held, interlaced or not.
std::optional<DecodedPicture> decodePng(const std::string& fullPath, bool keepPixels,
                                        std::string* error);

}  // namespace engine
