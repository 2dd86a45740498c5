#pragma once
// Draws the scene graph into an SDL_Renderer. Every picture is two triangles
// through SDL_RenderGeometry, so any affine transform (anchor, scale, rotation,
// skew, flips) comes out exactly as the node's world transform says.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Emitter;
class Node;
class SceneRunner;
class ScrollPanel;
class Sprite;
struct Texture;
}  // namespace engine

namespace engine::sdl {

// The SDL textures of one renderer, one per picture file (by the full path the
// engine's texture cache resolved, so both agree on which file a name means).
class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // nullptr for placeholders and for pictures that cannot be made into a
  // texture (logged once). Takes the pixels the engine kept, if any.
  SDL_Texture* get(const Texture& texture);
  // Magenta and black squares: what a missing picture looks like.
  SDL_Texture* checker();
  // A soft white disc for particles whose description names no usable picture.
  SDL_Texture* softDot();
  // Frees every texture (e.g. after the pictures changed on disk).
  void clear();
  // Pictures as textures are also kept as pixels (the part each texture
  // holds, RGBA rows from the top), for a renderer that fills shapes itself.
  struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
  };
  void keepPixels(bool keep) { keepPixels_ = keep; }
  const Pixels* pixelsOf(SDL_Texture* texture) const {
    auto it = pixels_.find(texture);
    return it == pixels_.end() ? nullptr : &it->second;
  }
  // The kept pixels stretched to w x h as SDL stretches a picture it draws
  // smoothed (RGBA rows from the top); null without kept pixels. Copies not
  // asked for since the last frame began are dropped.
  const Pixels* stretched(SDL_Texture* texture, int w, int h);
  void beginFrame();
  // The picture has no transparent pixel: drawn untinted and opaque, it needs no blending.
  bool isOpaque(SDL_Texture* texture) const { return opaque_.count(texture) != 0; }
  // The part of the picture the texture holds, as fractions of the picture
  // (top-left origin): clear margins are left out of textures.
  SDL_FRect shownPart(SDL_Texture* texture) const {
    auto it = shown_.find(texture);
    return it == shown_.end() ? SDL_FRect{0, 0, 1, 1} : it->second;
  }
  size_t size() const { return textures_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;  // null entries: failed files
  std::set<SDL_Texture*> opaque_;
  std::map<SDL_Texture*, Pixels> pixels_;
  bool keepPixels_ = false;
  std::map<SDL_Texture*, SDL_FRect> shown_;
  struct Stretched {
    Pixels pixels;
    bool used = true;  // since the frame began
  };
  std::map<std::tuple<SDL_Texture*, int, int>, Stretched> stretched_;
  SDL_Texture* checker_ = nullptr;
  SDL_Texture* softDot_ = nullptr;
};

// What the last frame drew; tests and the frame log read it.
struct RenderStats {
  int sprites = 0;       // pictures drawn (placeholders included)
  int placeholders = 0;  // of which placeholder checkers
  int particles = 0;
  int clippedPanels = 0;
  int scrollBars = 0;
};

// Maps a GL blend factor pair of a particle description onto an SDL blend
// mode the renderer supports: the exact custom mode when it can, otherwise the
// nearest built-in one (destination ONE reads as additive, anything else as
// ordinary alpha blending).
SDL_BlendMode blendModeFor(SDL_Renderer* renderer, SDL_Texture* texture, int glSource,
                           int glDestination);

// How much of a quad (corners in order around it) lies in `area`: none of it,
// all of it, or part, when `box` is set to the pixels of `area` that the part
// could fill.
enum class QuadReach { Outside, Inside, Cut };
QuadReach quadReach(const SDL_FPoint (&quad)[4], const SDL_Rect& area, SDL_Rect* box);

class SceneRenderer {
 public:
  explicit SceneRenderer(SDL_Renderer* renderer);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  // Clears the output and draws the runner's running scene, or both scenes of
  // a cross-fade, with the design resolution stretched over `outputPixels`
  // (exact fit). Does not present.
  void render(SceneRunner& runner, Size outputPixels);
  // Draws one tree over what is there. `design` is the size of the design
  // space that `outputPixels` shows; `opacity` multiplies the whole tree.
  void drawTree(Node* root, Size design, Size outputPixels, float opacity = 1);

  // Drawing goes to this surface through a software renderer: turned
  // pictures are then filled here directly, several times faster than SDL's
  // own triangle filler blends them.
  void drawsInto(SDL_Surface* surface);
  void setClearColor(SDL_Color c) { clear_ = c; }
  const RenderStats& stats() const { return stats_; }
  TextureStore& textures() { return textures_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

 private:
  void drawNode(Node* node, const AffineTransform& parentToPixels, float parentOpacity);
  void drawSprite(const Sprite& sprite, const AffineTransform& toPixels, float opacity);
  // Drawing goes straight to the target surface (not to a fading scene's own
  // texture), so the renderer may fill pictures there itself.
  bool fillsItself() const { return target_ && !SDL_GetRenderTarget(renderer_); }
  bool blendUpright(SDL_Texture* tex, const SDL_FRect& dst, SDL_Color color);
  bool fillTurned(SDL_Texture* tex, const SDL_FPoint (&pos)[4], bool flippedX, bool flippedY,
                  SDL_Color color);
  bool copyRows(SDL_Texture* tex, const SDL_FPoint (&pos)[4], bool flippedX, bool flippedY,
                SDL_Color color);
  void drawEmitter(const Emitter& emitter, const AffineTransform& toPixels, float opacity);
  // The output's pixels, narrowed to the clip of the panel being drawn (the clip
  // SDL is given); empty when they do not meet.
  SDL_Rect drawableArea() const;
  void drawScrollBar(const ScrollPanel& panel, const AffineTransform& toPixels, float opacity);
  // Narrows the clip to the panel's box; false when nothing of it is on screen.
  bool pushClip(const ScrollPanel& panel, const AffineTransform& toPixels);
  void popClip();
  void drawFadingScene(Node* scene, Size design, Size outputPixels, float opacity);

  SDL_Renderer* renderer_;
  bool software_ = false;          // SDL fills the triangles itself, pixel by pixel
  SDL_Surface* target_ = nullptr;  // set when drawing goes to a surface we may write
  TextureStore textures_;
  SDL_Color clear_{0, 0, 0, 255};
  RenderStats stats_;
  Size outputPixels_;
  std::vector<SDL_Rect> clips_;
  SDL_Texture* fadeTarget_ = nullptr;
  int fadeTargetW_ = 0, fadeTargetH_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int> columns_;  // texture column per pixel column, for upright mirrored fills
};

}  // namespace engine::sdl
