#pragma once
// Pictures by relative path. Each file is decoded once, when first asked for,
// and shared; a missing or corrupt picture logs one line naming it and becomes
// a fixed-size placeholder, with or without a renderer to draw it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "math.h"

namespace engine {

// Finds packaged files by relative path in an ordered list of roots
// (the studio's Resources/ first, generated placeholders after).
class ResourceLocator {
 public:
  void setSearchRoots(std::vector<std::string> roots) { roots_ = std::move(roots); }
  const std::vector<std::string>& searchRoots() const { return roots_; }
  // Full path of the first root holding the file; nullopt (and the miss
  // recorded) when none does.
  std::optional<std::string> resolve(const std::string& relativePath);
  // The same lookup for a file that may legitimately be absent: no miss recorded.
  std::optional<std::string> probe(const std::string& relativePath) const;
  const std::set<std::string>& misses() const { return misses_; }
  void clearMisses() { misses_.clear(); }

 private:
  std::vector<std::string> roots_;
  std::set<std::string> misses_;
};

struct Texture {
  std::string path;             // as the game named it
  std::string fullPath;         // where it was found; empty for a placeholder
  float width = 0, height = 0;  // of what decoded
  bool placeholder = false;
  // The decoded rows (8-bit RGBA from the top), kept only while the cache
  // keeps pixels and until a renderer takes them.
  std::vector<uint8_t> takePixels() const { return std::move(pixels_); }

 private:
  friend class TextureCache;
  mutable std::vector<uint8_t> pixels_;
};

class TextureCache {
 public:
  static constexpr float kPlaceholderSide = 64;

  explicit TextureCache(ResourceLocator& locator) : locator_(locator) {}
  // Never null.
  const Texture* get(const std::string& path);
  size_t size() const { return textures_.size(); }
  void clear() { textures_.clear(); }
  // With a renderer about, the decoded pixels stay for it to take, so no
  // picture is decoded twice; headless only the sizes are kept.
  void setKeepPixels(bool keep) { keepPixels_ = keep; }
  // Picture files decoded so far (placeholders not counted).
  size_t decodes() const { return decodes_; }

 private:
  ResourceLocator& locator_;
  std::map<std::string, std::unique_ptr<Texture>> textures_;
  bool keepPixels_ = false;
  size_t decodes_ = 0;
};

// The size of the picture a PNG file decodes to; nullopt when it does not.
std::optional<Size> readPngSize(const std::string& fullPath);

}  // namespace engine
