#include "png_writer.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace placeholders {
namespace {

void put32(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x >> 24));
  v.push_back(static_cast<uint8_t>(x >> 16));
  v.push_back(static_cast<uint8_t>(x >> 8));
  v.push_back(static_cast<uint8_t>(x));
}

void chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
  put32(out, static_cast<uint32_t>(size));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
  put32(out, static_cast<uint32_t>(crc));
}

// Picks, per row, whichever of the None, Sub and Up filters leaves the
// smallest sum of magnitudes: cheap, and flat or gradient areas then
// deflate to almost nothing.
void filterRows(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& raw) {
  const size_t stride = static_cast<size_t>(width) * 4;
  raw.resize((stride + 1) * height);
  std::vector<uint8_t> sub(stride), up(stride);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rgba + stride * y;
    const uint8_t* prev = y > 0 ? row - stride : nullptr;
    unsigned long costNone = 0, costSub = 0, costUp = 0;
    for (size_t i = 0; i < stride; ++i) {
      const uint8_t left = i >= 4 ? row[i - 4] : 0;
      const uint8_t above = prev ? prev[i] : 0;
      sub[i] = static_cast<uint8_t>(row[i] - left);
      up[i] = static_cast<uint8_t>(row[i] - above);
      costNone += row[i] < 128 ? row[i] : 256 - row[i];
      costSub += sub[i] < 128 ? sub[i] : 256 - sub[i];
      costUp += up[i] < 128 ? up[i] : 256 - up[i];
    }
    uint8_t* dst = raw.data() + (stride + 1) * y;
    if (costUp <= costSub && costUp <= costNone) {
      dst[0] = 2;
      std::memcpy(dst + 1, up.data(), stride);
    } else if (costSub <= costNone) {
      dst[0] = 1;
      std::memcpy(dst + 1, sub.data(), stride);
    } else {
      dst[0] = 0;
      std::memcpy(dst + 1, row, stride);
    }
  }
}

}  // namespace

bool encodePng(int width, int height, const uint8_t* rgba, int level, std::vector<uint8_t>& out,
               std::vector<uint8_t>& scratch, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "empty picture";
    return false;
  }
  filterRows(width, height, rgba, scratch);

  out.clear();
  static const uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  out.insert(out.end(), signature, signature + 8);

  const uint32_t w = static_cast<uint32_t>(width), h = static_cast<uint32_t>(height);
  const uint8_t head[13] = {static_cast<uint8_t>(w >> 24),
                            static_cast<uint8_t>(w >> 16),
                            static_cast<uint8_t>(w >> 8),
                            static_cast<uint8_t>(w),
                            static_cast<uint8_t>(h >> 24),
                            static_cast<uint8_t>(h >> 16),
                            static_cast<uint8_t>(h >> 8),
                            static_cast<uint8_t>(h),
                            8,   // bit depth
                            6,   // colour type: RGBA
                            0,   // deflate
                            0,   // adaptive filtering
                            0};  // no interlace
  chunk(out, "IHDR", head, sizeof head);

  uLongf packedSize = compressBound(static_cast<uLong>(scratch.size()));
  std::vector<uint8_t> packed(packedSize);
  const int rc = compress2(packed.data(), &packedSize, scratch.data(),
                           static_cast<uLong>(scratch.size()), level);
  if (rc != Z_OK) {
    if (error) *error = "zlib compress2 failed with code " + std::to_string(rc);
    return false;
  }
  chunk(out, "IDAT", packed.data(), packedSize);
  chunk(out, "IEND", nullptr, 0);
  return true;
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) {
    if (error) *error = "cannot create the folder of " + path + ": " + ec.message();
    return false;
  }
  const std::string temp = path + ".part";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) {
      if (error) *error = "cannot write " + temp;
      return false;
    }
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      if (error) *error = "short write on " + temp;
      return false;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    if (error) *error = "cannot rename " + temp + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace placeholders
