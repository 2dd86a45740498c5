#pragma once
// Reads PNG files into 8-bit RGBA through libpng, whatever their colour type.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DecodedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, width * 4 bytes each; empty unless kept
};

// Pictures larger than this on a side are refused rather than decoded.
inline constexpr int kMaxPictureSide = 16384;

// Decodes the whole file. A header that promises more than the body holds,
// a bad checksum, a zero-byte or non-PNG file all fail, with `error` saying
// why. Without keepPixels the rows are checked and dropped, so only the
// size survives (and a large picture costs one row of memory).
std::optional<DecodedPicture> decodePng(const std::string& fullPath, bool keepPixels,
                                        std::string* error);

}  // namespace engine
