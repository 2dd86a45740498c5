#pragma once
// Pictures by relative path. Each file is read once and shared; a missing or
// corrupt picture logs one line naming it and becomes a fixed-size placeholder.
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
  std::string path;      // as the game named it
  std::string fullPath;  // where it was found; empty for a placeholder
  float width = 0, height = 0;
  bool placeholder = false;
};

class TextureCache {
 public:
  static constexpr float kPlaceholderSide = 64;

  explicit TextureCache(ResourceLocator& locator) : locator_(locator) {}
  // Never null.
  const Texture* get(const std::string& path);
  size_t size() const { return textures_.size(); }
  void clear() { textures_.clear(); }

 private:
  ResourceLocator& locator_;
  std::map<std::string, std::unique_ptr<Texture>> textures_;
};

// Width and height from a PNG file's header; nullopt when the file is not a
// readable PNG.
std::optional<Size> readPngSize(const std::string& fullPath);

}  // namespace engine
