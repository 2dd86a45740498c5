/*
 * Finds pictures in the ordered roots, decodes them and hands out pointers to textures the cache
 * goes on owning. A get whose path is not in the map goes through resolve and decodePng, and the
 * outcome, picture or placeholder, is stored under the path as asked for, so a failed path is not
 * tried again until clear. Pointers from get stay good while more pictures are added, and end with
 * clear or with the cache.
 */
#include "texture_cache.h"

#include <filesystem>

#include "log.h"
#include "png_decode.h"

namespace engine {

std::optional<std::string> ResourceLocator::probe(const std::string& relativePath) const {
  // Relative paths only: a name must never reach outside the resource roots.
  std::filesystem::path rel(relativePath);
  if (rel.is_absolute() || relativePath.empty()) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  for (const auto& root : roots_) {
    std::filesystem::path full = std::filesystem::path(root) / rel;
    std::error_code ec;
    // The error_code form does not throw on a file system error: such a root counts as not holding
    // the file, and the next one is tried.
    if (std::filesystem::is_regular_file(full, ec)) return full.string();
  }
  return std::nullopt;
}

std::optional<std::string> ResourceLocator::resolve(const std::string& relativePath) {
  auto found = probe(relativePath);
  if (!found) misses_.insert(relativePath);
  return found;
}

std::optional<Size> readPngSize(const std::string& fullPath) {
  // Only the dimensions are wanted, so no pixels are asked for and no reason is collected.
  std::optional<DecodedPicture> picture = decodePng(fullPath, false, nullptr);
  if (!picture) return std::nullopt;
  return Size(float(picture->width), float(picture->height));
}

const Texture* TextureCache::get(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second.get();
  auto tex = std::make_unique<Texture>();
  tex->path = path;
  std::optional<std::string> full = locator_.resolve(path);
  std::string why;
  std::optional<DecodedPicture> picture;
  if (full) {
    picture = decodePng(*full, keepPixels_, &why);
    ++decodes_;
  }
  if (picture) {
    tex->fullPath = *full;
    tex->width = float(picture->width);
    tex->height = float(picture->height);
    tex->pixels_ = std::move(picture->rgba);
  } else if (!full) {
    platformLog(LogPriority::Error, "engine", "missing picture \"%s\": showing a placeholder",
                path.c_str());
  } else {
    platformLog(LogPriority::Error, "engine",
                "corrupt picture \"%s\" (%s: %s): showing a placeholder", path.c_str(),
                full->c_str(), why.c_str());
  }
  if (!picture) {
    tex->placeholder = true;
    tex->width = tex->height = kPlaceholderSide;
  }
  return textures_.emplace(path, std::move(tex)).first->second.get();
}

}  // namespace engine
