#pragma once
#include <string>

#include "node.h"
#include "texture_cache.h"

namespace engine {

// A picture node. Its content size is the picture's pixel size. A sprite made
// from a bare texture rectangle has no picture and is never drawn (hit boxes).
class Sprite : public Node {
 public:
  static Sprite* create(const std::string& picturePath);
  static Sprite* createWithRect(Rect textureRect);

  // Changes the picture; the content size follows the new picture.
  void setTexture(const std::string& picturePath);
  const Texture* getTexture() const { return texture_; }
  const std::string& picturePath() const;
  bool hasPicture() const { return texture_ != nullptr; }

  // Flips mirror the picture only: not children, anchor or box.
  void setFlippedX(bool f) { flippedX_ = f; }
  void setFlippedY(bool f) { flippedY_ = f; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  std::string describeKind() const override { return "sprite"; }

 private:
  const Texture* texture_ = nullptr;
  bool flippedX_ = false, flippedY_ = false;
};

}  // namespace engine
