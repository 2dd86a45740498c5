/*
 * Gives a node its size from a cached picture, or from a bare rectangle that leaves the texture
 * unset.
 */
#include "sprite.h"

#include "engine.h"

namespace engine {

Sprite* Sprite::create(const std::string& picturePath) {
  Sprite* s = makeNode<Sprite>();
  s->setTexture(picturePath);
  return s;
}

Sprite* Sprite::createWithRect(Rect textureRect) {
  Sprite* s = makeNode<Sprite>();
  s->setContentSize(textureRect.size);
  return s;
}

void Sprite::setTexture(const std::string& picturePath) {
  texture_ = context().textures.get(picturePath);
  setContentSize({texture_->width, texture_->height});
}

const std::string& Sprite::picturePath() const {
  // Static, so the returned reference stays valid after the call.
  static const std::string none;
  return texture_ ? texture_->path : none;
}

}  // namespace engine
