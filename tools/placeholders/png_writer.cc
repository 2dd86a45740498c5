/*
 * Packs an RGBA picture into PNG bytes in memory and puts a byte vector on disk under a temporary
 * name first. The two functions share no state: the vector filled by one can be handed to the
 * other. Both return false on failure and fill error if the caller passed one.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace placeholders {

bool encodePng(int width, int height, const uint8_t* rgba, std::vector<uint8_t>& out,
               std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "empty picture";
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  // A row stride of 0 means tightly packed rows, so rgba must hold width * height * 4 bytes.
  bool ok = png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr) != 0;
  if (ok) {
    out.resize(size);
    ok = png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr) != 0;
    // The second call sets size to the bytes really written, so the vector is cut to that.
    out.resize(size);
  }
  if (!ok && error) *error = std::string("libpng: ") + image.message;
  png_image_free(&image);
  return ok;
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
    // The message is built before this line because remove overwrites ec.
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace placeholders
