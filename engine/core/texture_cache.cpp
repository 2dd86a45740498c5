#include "texture_cache.h"

#include <filesystem>
#include <fstream>

#include "log.h"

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
  std::ifstream in(fullPath, std::ios::binary);
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != sig[i]) return std::nullopt;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
  auto be32 = [&](int o) {
    return (uint32_t(h[o]) << 24) | (uint32_t(h[o + 1]) << 16) | (uint32_t(h[o + 2]) << 8) |
           uint32_t(h[o + 3]);
  };
  uint32_t w = be32(16), hgt = be32(20);
  if (w == 0 || hgt == 0 || w > 16384 || hgt > 16384) return std::nullopt;
  return Size(float(w), float(hgt));
}

const Texture* TextureCache::get(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return it->second.get();
  auto tex = std::make_unique<Texture>();
  tex->path = path;
  std::optional<std::string> full = locator_.resolve(path);
  std::optional<Size> size = full ? readPngSize(*full) : std::nullopt;
  if (size) {
    tex->fullPath = *full;
    tex->width = size->width;
    tex->height = size->height;
  } else {
    platformLog(LogPriority::Error, "engine", "%s picture \"%s\": showing a placeholder",
                full ? "corrupt" : "missing", path.c_str());
    tex->placeholder = true;
    tex->width = tex->height = kPlaceholderSide;
  }
  return textures_.emplace(path, std::move(tex)).first->second.get();
}

}  // namespace engine
