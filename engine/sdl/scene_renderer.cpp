#include "scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/emitter.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/png_decode.h"
#include "engine/core/scene_runner.h"
#include "engine/core/scroll_panel.h"
#include "engine/core/sprite.h"
#include "engine/core/texture_cache.h"

namespace engine::sdl {
namespace {

constexpr int kCheckerSide = 64;
constexpr int kCheckerCell = 8;
constexpr int kDotSide = 32;

// Scroll bar look: a thin rounded-off strip just inside the panel's edge.
constexpr float kBarWidth = 4;
constexpr float kBarMargin = 2;
constexpr SDL_Color kBarColor{52, 65, 87, 150};

// Rows of a particle reaching past the drawable area drawn under one clip.
constexpr int kParticleBandRows = 32;

uint8_t toByte(float unit) { return uint8_t(std::clamp(unit, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_FPoint toPoint(Vec2 v) { return {v.x, v.y}; }

SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode mode) {
  if (!surface) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (tex) SDL_SetTextureScaleMode(tex, mode);
  return tex;
}

// True when every pixel is fully opaque, so the picture can be copied without blending.
// The part of a picture that is not fully transparent, with one clear pixel
// kept around it so that filtered edges look the same; empty if none is seen.
SDL_Rect visiblePart(const DecodedPicture& p) {
  int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
  for (int y = 0; y < p.height; ++y) {
    const uint8_t* row = p.rgba.data() + size_t(y) * size_t(p.width) * 4;
    for (int x = 0; x < p.width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  x0 = std::max(0, x0 - 1);
  y0 = std::max(0, y0 - 1);
  x1 = std::min(p.width - 1, x1 + 1);
  y1 = std::min(p.height - 1, y1 + 1);
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// v / 255 rounded, for v up to 255 * 255, in each of the two 16-bit halves at once.
uint32_t div255Pair(uint32_t v) {
  return ((v + 0x00010001u + ((v >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}
uint32_t div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// A tint and fade as four tables: each channel's value times its factor, / 255 rounded.
struct TintTables {
  uint8_t r[256], g[256], b[256], a[256];
  explicit TintTables(SDL_Color c) {
    for (uint32_t v = 0; v < 256; ++v) {
      r[v] = uint8_t(div255(v * c.r));
      g[v] = uint8_t(div255(v * c.g));
      b[v] = uint8_t(div255(v * c.b));
      a[v] = uint8_t(div255(v * c.a));
    }
  }
};

// One texel (bytes r, g, b, a in memory), tinted unless `tint` is null, laid
// over an ARGB pixel. Red and blue, then green and alpha, are blended as
// pairs: each half's sum stays below 256 * 255, so nothing carries across.
inline void blendTexel(uint32_t& pixel, uint32_t texel, const TintTables* tint) {
  uint32_t sa = tint ? tint->a[texel >> 24] : texel >> 24;
  if (sa == 0) return;
  uint32_t rb, g;
  if (tint) {
    rb = (uint32_t(tint->r[texel & 0xffu]) << 16) | tint->b[(texel >> 16) & 0xffu];
    g = tint->g[(texel >> 8) & 0xffu];
  } else {
    rb = texel & 0x00ff00ffu;
    rb = (rb << 16) | (rb >> 16);  // red up to bits 16-23, blue down to 0-7
    g = (texel >> 8) & 0xffu;
  }
  if (sa == 255) {
    pixel = 0xff000000u | rb | (g << 8);
    return;
  }
  uint32_t d = pixel, keep = 255 - sa;
  uint32_t outRb = div255Pair(rb * sa + (d & 0x00ff00ffu) * keep);
  uint32_t ga = div255Pair(g * sa + ((d >> 8) & 0x00ff00ffu) * keep);
  pixel = ((sa + (ga >> 16)) << 24) | ((ga & 0xffu) << 8) | outRb;
}

// An opaque texel as the canvas's pixel: red and blue bytes swapped.
inline uint32_t opaquePixel(uint32_t texel) {
  return (texel & 0xff00ff00u) | ((texel & 0xffu) << 16) | ((texel >> 16) & 0xffu);
}

// SDL's blend of an untinted picture: each channel moves (s - d) * a / 256
// of the way, rounded down; clear texels leave the pixel, opaque ones replace
// it. The texel is its four bytes r, g, b, a read as one little-endian word.
inline void blendCopied(uint32_t& pixel, uint32_t texel) {
  const uint32_t a = texel >> 24;
  if (a == 0) return;
  if (a == 255) {
    pixel = opaquePixel(texel);
    return;
  }
  const uint32_t d = pixel;
  auto channel = [a](uint32_t s, uint32_t dc) {
    return uint32_t(int(dc) + ((int(s) - int(dc)) * int(a) >> 8));
  };
  uint32_t r = channel(texel & 0xffu, (d >> 16) & 0xffu);
  uint32_t g = channel((texel >> 8) & 0xffu, (d >> 8) & 0xffu);
  uint32_t b = channel((texel >> 16) & 0xffu, d & 0xffu);
  uint32_t alpha = a + (((d >> 24) * (255 - a)) >> 8);
  pixel = (alpha << 24) | (r << 16) | (g << 8) | b;
}

// SDL's blend of a tinted or faded picture: the tint and fade applied, the
// colour multiplied by its alpha, the pixel kept by the rest; every product
// / 255 rounded. A texel that the fade leaves clear keeps the pixel as it is.
inline void blendModulated(uint32_t& pixel, uint32_t texel, const TintTables& tint) {
  const uint32_t sa = tint.a[texel >> 24];
  if (sa == 0) return;
  uint32_t rb = (uint32_t(tint.r[texel & 0xffu]) << 16) | tint.b[(texel >> 16) & 0xffu];
  uint32_t g = tint.g[(texel >> 8) & 0xffu];
  if (sa < 255) {
    rb = div255Pair(rb * sa);
    g = div255(g * sa);
  }
  const uint32_t d = pixel, keep = 255 - sa;
  rb += div255Pair((d & 0x00ff00ffu) * keep);
  g += div255(((d >> 8) & 0xffu) * keep);
  uint32_t alpha = sa + div255((d >> 24) * keep);
  pixel = (alpha << 24) | rb | (g << 8);
}

// A row of texels blended over a row of pixels, tinted by `tint` unless it is
// null. Pictures are mostly wholly clear or wholly opaque, so texels are
// looked at four at a time: four clear ones leave their pixels, four opaque
// untinted ones replace them, and only the rest are blended one by one.
void blendRow(uint32_t* row, const uint8_t* texels, int count, const TintTables* tint) {
  auto blendOne = [tint](uint32_t& pixel, uint32_t texel) {
    if (tint)
      blendModulated(pixel, texel, *tint);
    else
      blendCopied(pixel, texel);
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    uint32_t four[4];
    std::memcpy(four, texels + size_t(i) * 4, sizeof four);
    uint32_t all = four[0] & four[1] & four[2] & four[3];
    uint32_t any = four[0] | four[1] | four[2] | four[3];
    if ((any >> 24) == 0) continue;
    if (!tint && (all >> 24) == 255) {
      for (int k = 0; k < 4; ++k) row[i + k] = opaquePixel(four[k]);
      continue;
    }
    for (int k = 0; k < 4; ++k) blendOne(row[i + k], four[k]);
  }
  for (; i < count; ++i) {
    uint32_t texel;
    std::memcpy(&texel, texels + size_t(i) * 4, 4);
    blendOne(row[i], texel);
  }
}

bool allPixelsOpaque(const std::vector<uint8_t>& rgba) {
  for (size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return false;
  return true;
}

SDL_BlendFactor glFactor(int gl, bool* known) {
  *known = true;
  switch (gl) {
    case 0:
      return SDL_BLENDFACTOR_ZERO;
    case 1:
      return SDL_BLENDFACTOR_ONE;
    case 0x0300:
      return SDL_BLENDFACTOR_SRC_COLOR;
    case 0x0301:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
    case 0x0302:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case 0x0303:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case 0x0304:
      return SDL_BLENDFACTOR_DST_ALPHA;
    case 0x0305:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
    case 0x0306:
      return SDL_BLENDFACTOR_DST_COLOR;
    case 0x0307:
      return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    default:
      *known = false;
      return SDL_BLENDFACTOR_ONE;
  }
}

// A quad given counter-clockwise from its bottom-left corner, as triangles.
void appendQuad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, const SDL_FPoint (&pos)[4],
                const SDL_FPoint (&uv)[4], SDL_Color color) {
  int base = int(v.size());
  for (int i = 0; i < 4; ++i) v.push_back({pos[i], color, uv[i]});
  // SDL's software renderer turns two triangles that make an upright rectangle
  // into a plain copy, which loses a quarter turn of the picture. A fan around
  // the centre is never taken for a rectangle, so quarter turns keep theirs.
  bool quarterTurn =
      std::fabs(pos[1].x - pos[0].x) < 1e-3f && std::fabs(pos[3].y - pos[0].y) < 1e-3f;
  if (!quarterTurn) {
    for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
    return;
  }
  SDL_FPoint c{(pos[0].x + pos[2].x) / 2, (pos[0].y + pos[2].y) / 2};
  SDL_FPoint cuv{(uv[0].x + uv[2].x) / 2, (uv[0].y + uv[2].y) / 2};
  v.push_back({c, color, cuv});
  for (int i = 0; i < 4; ++i) {
    idx.push_back(base + i);
    idx.push_back(base + (i + 1) % 4);
    idx.push_back(base + 4);
  }
}

// A quad (corners in order around it) clipped to one side of a line: the
// points p with dot(p, n) <= limit are kept.
std::vector<SDL_FPoint> clipToSide(const std::vector<SDL_FPoint>& in, SDL_FPoint n, float limit) {
  std::vector<SDL_FPoint> out;
  for (size_t i = 0; i < in.size(); ++i) {
    SDL_FPoint a = in[i], b = in[(i + 1) % in.size()];
    float da = a.x * n.x + a.y * n.y - limit, db = b.x * n.x + b.y * n.y - limit;
    if (da <= 0) out.push_back(a);
    if ((da < 0) != (db < 0) && da != db) {
      float t = da / (da - db);
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return out;
}

}  // namespace

QuadReach quadReach(const SDL_FPoint (&quad)[4], const SDL_Rect& area, SDL_Rect* box) {
  for (const SDL_FPoint& p : quad)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return QuadReach::Outside;
  if (area.w <= 0 || area.h <= 0) return QuadReach::Outside;
  const float x0 = float(area.x), y0 = float(area.y);
  const float x1 = float(area.x + area.w), y1 = float(area.y + area.h);
  bool inside = true;
  for (const SDL_FPoint& p : quad)
    inside = inside && p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
  if (inside) return QuadReach::Inside;
  // Corners so far out that clipping them loses all precision: SDL is left
  // the whole area to decide in.
  constexpr float kFarthest = 1 << 24;
  for (const SDL_FPoint& p : quad)
    if (std::fabs(p.x) > kFarthest || std::fabs(p.y) > kFarthest) {
      *box = area;
      return QuadReach::Cut;
    }
  // A pixel is filled when its centre is in the quad, so a margin of a pixel
  // around the area keeps every pixel that rounding could fill.
  constexpr float kMargin = 1;
  std::vector<SDL_FPoint> part(std::begin(quad), std::end(quad));
  part = clipToSide(part, {-1, 0}, -(x0 - kMargin));
  part = clipToSide(part, {1, 0}, x1 + kMargin);
  part = clipToSide(part, {0, -1}, -(y0 - kMargin));
  part = clipToSide(part, {0, 1}, y1 + kMargin);
  if (part.empty()) return QuadReach::Outside;
  float minX = part[0].x, maxX = part[0].x, minY = part[0].y, maxY = part[0].y;
  for (const SDL_FPoint& p : part) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  int bx0 = std::max(area.x, int(std::floor(minX)) - 1);
  int by0 = std::max(area.y, int(std::floor(minY)) - 1);
  int bx1 = std::min(area.x + area.w, int(std::ceil(maxX)) + 1);
  int by1 = std::min(area.y + area.h, int(std::ceil(maxY)) + 1);
  if (bx0 >= bx1 || by0 >= by1) return QuadReach::Outside;
  *box = {bx0, by0, bx1 - bx0, by1 - by0};
  return QuadReach::Cut;
}

// --- TextureStore ---

TextureStore::~TextureStore() { clear(); }

void TextureStore::clear() {
  for (auto& [path, tex] : textures_)
    if (tex) SDL_DestroyTexture(tex);
  textures_.clear();
  stretched_.clear();
  opaque_.clear();
  shown_.clear();
  pixels_.clear();
  if (checker_) SDL_DestroyTexture(checker_);
  if (softDot_) SDL_DestroyTexture(softDot_);
  checker_ = softDot_ = nullptr;
}

SDL_Texture* TextureStore::get(const Texture& texture) {
  if (texture.placeholder || texture.fullPath.empty()) return nullptr;
  auto it = textures_.find(texture.fullPath);
  if (it != textures_.end()) return it->second;
  DecodedPicture picture;
  picture.rgba = texture.takePixels();
  picture.width = int(texture.width);
  picture.height = int(texture.height);
  std::string why;
  if (picture.rgba.empty()) {
    // Only the size was kept (a headless run's screenshot, or the store was
    // cleared): the file is read again.
    if (auto again = decodePng(texture.fullPath, true, &why)) picture = std::move(*again);
  }
  SDL_Texture* tex = nullptr;
  if (!picture.rgba.empty()) {
    // Only the part that shows becomes a texture: clear margins cost blending for nothing.
    SDL_Rect part = visiblePart(picture);
    SDL_Rect whole{0, 0, picture.width, picture.height};
    if (part.w == 0) part = {0, 0, 1, 1};
    bool trimmed = part.w * part.h < whole.w * whole.h * 9 / 10;
    if (!trimmed) part = whole;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        picture.rgba.data() + (size_t(part.y) * size_t(picture.width) + size_t(part.x)) * 4, part.w,
        part.h, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    bool opaque = allPixelsOpaque(picture.rgba);
    // An opaque picture is held in the canvas's own pixel order (nothing is
    // lost: every alpha is 255), so that copying it is a plain copy of rows.
    if (surface && opaque) {
      SDL_Surface* ordered = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
      if (ordered) std::swap(surface, ordered);
      SDL_FreeSurface(ordered);
    }
    tex = makeTexture(renderer_, surface, SDL_ScaleModeLinear);
    if (!tex) why = SDL_GetError();
    if (tex && opaque) opaque_.insert(tex);
    if (tex && keepPixels_) {
      Pixels& kept = pixels_[tex];
      kept.width = part.w;
      kept.height = part.h;
      kept.rgba.resize(size_t(part.w) * size_t(part.h) * 4);
      for (int y = 0; y < part.h; ++y)
        std::memcpy(kept.rgba.data() + size_t(y) * size_t(part.w) * 4,
                    picture.rgba.data() +
                        ((size_t(part.y) + size_t(y)) * size_t(picture.width) + size_t(part.x)) * 4,
                    size_t(part.w) * 4);
    }
    if (tex && trimmed)
      shown_[tex] = {float(part.x) / float(whole.w), float(part.y) / float(whole.h),
                     float(part.w) / float(whole.w), float(part.h) / float(whole.h)};
  }
  if (!tex)
    platformLog(LogPriority::Error, "sdl", "cannot draw picture \"%s\" (%s): showing a placeholder",
                texture.fullPath.c_str(), why.c_str());
  textures_.emplace(texture.fullPath, tex);
  return tex;
}

const TextureStore::Pixels* TextureStore::stretched(SDL_Texture* texture, int w, int h) {
  const Pixels* picture = pixelsOf(texture);
  if (!picture || w <= 0 || h <= 0) return nullptr;
  auto key = std::tuple(texture, w, h);
  auto it = stretched_.find(key);
  if (it != stretched_.end()) {
    it->second.used = true;
    return &it->second.pixels;
  }
  Pixels copy;
  copy.width = w;
  copy.height = h;
  copy.rgba.resize(size_t(w) * size_t(h) * 4);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(picture->rgba.data()), picture->width, picture->height, 32,
      picture->width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to =
      SDL_CreateRGBSurfaceWithFormatFrom(copy.rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  bool ok = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  if (!ok) return nullptr;
  return &stretched_.emplace(key, Stretched{std::move(copy)}).first->second.pixels;
}

void TextureStore::beginFrame() {
  for (auto it = stretched_.begin(); it != stretched_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      it = stretched_.erase(it);
    }
  }
}

SDL_Texture* TextureStore::checker() {
  if (checker_) return checker_;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, kCheckerSide, kCheckerSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  for (int y = 0; y < kCheckerSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kCheckerSide; ++x)
      row[x] = ((x / kCheckerCell + y / kCheckerCell) % 2) ? black : magenta;
  }
  // Nearest sampling keeps the squares crisp at any size.
  checker_ = makeTexture(renderer_, s, SDL_ScaleModeNearest);
  return checker_;
}

SDL_Texture* TextureStore::softDot() {
  if (softDot_) return softDot_;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, kDotSide, kDotSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  float r = kDotSide / 2.0f;
  for (int y = 0; y < kDotSide; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kDotSide; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      row[x] = SDL_MapRGBA(s->format, 255, 255, 255, toByte(a * a * (3 - 2 * a)));
    }
  }
  softDot_ = makeTexture(renderer_, s, SDL_ScaleModeLinear);
  return softDot_;
}

// --- blend modes ---

SDL_BlendMode blendModeFor(SDL_Renderer* renderer, SDL_Texture* texture, int glSource,
                           int glDestination) {
  if (glSource == 0x0302 && glDestination == 0x0303) return SDL_BLENDMODE_BLEND;
  if (glSource == 0x0302 && glDestination == 1) return SDL_BLENDMODE_ADD;
  bool knownSrc = false, knownDst = false;
  SDL_BlendFactor src = glFactor(glSource, &knownSrc);
  SDL_BlendFactor dst = glFactor(glDestination, &knownDst);
  SDL_BlendMode nearest = glDestination == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (!knownSrc || !knownDst || !texture || !renderer) return nearest;
  SDL_BlendMode custom = SDL_ComposeCustomBlendMode(
      src, dst, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, dst, SDL_BLENDOPERATION_ADD);
  // Renderers refuse modes they cannot do (the software one takes none).
  if (SDL_SetTextureBlendMode(texture, custom) == 0) return custom;
  return nearest;
}

// --- SceneRenderer ---

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SceneRenderer::~SceneRenderer() {
  if (fadeTarget_) SDL_DestroyTexture(fadeTarget_);
}

void SceneRenderer::render(SceneRunner& runner, Size outputPixels) {
  stats_ = {};
  textures_.beginFrame();
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
  SDL_RenderClear(renderer_);

  View* view = runner.getView();
  Size design = view ? view->designResolution() : Size{};
  if (design.width <= 0 || design.height <= 0) design = runner.getVisibleSize();
  if (design.width <= 0 || design.height <= 0) design = outputPixels;

  Node* incoming = runner.getRunningScene();
  Node* outgoing = runner.isInTransition() ? runner.fadingOutScene() : nullptr;
  if (outgoing == incoming) outgoing = nullptr;
  if (incoming) drawTree(incoming, design, outputPixels);
  if (outgoing) {
    float keep = 1.0f - std::clamp(runner.fadeProgress(), 0.0f, 1.0f);
    drawFadingScene(outgoing, design, outputPixels, keep);
  }
}

// The old scene fades as one picture: drawn into its own target and laid over
// the new one, so its overlapping parts do not show through each other.
void SceneRenderer::drawFadingScene(Node* scene, Size design, Size outputPixels, float opacity) {
  int w = int(std::lround(outputPixels.width)), h = int(std::lround(outputPixels.height));
  if (SDL_RenderTargetSupported(renderer_) && w > 0 && h > 0) {
    if (!fadeTarget_ || fadeTargetW_ != w || fadeTargetH_ != h) {
      if (fadeTarget_) SDL_DestroyTexture(fadeTarget_);
      fadeTarget_ =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      fadeTargetW_ = w;
      fadeTargetH_ = h;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (fadeTarget_ && SDL_SetRenderTarget(renderer_, fadeTarget_) == 0) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      drawTree(scene, design, outputPixels);
      SDL_SetRenderTarget(renderer_, previous);
      SDL_SetTextureBlendMode(fadeTarget_, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(fadeTarget_, toByte(opacity));
      SDL_RenderCopy(renderer_, fadeTarget_, nullptr, nullptr);
      return;
    }
    SDL_SetRenderTarget(renderer_, previous);
  }
  drawTree(scene, design, outputPixels, opacity);
}

void SceneRenderer::drawTree(Node* root, Size design, Size outputPixels, float opacity) {
  if (!root || design.width <= 0 || design.height <= 0) return;
  outputPixels_ = outputPixels;
  float sx = outputPixels.width / design.width, sy = outputPixels.height / design.height;
  // Design points have y up from the bottom-left; pixels have y down from the top-left.
  AffineTransform designToPixels{sx, 0, 0, -sy, 0, outputPixels.height};
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  drawNode(root, designToPixels, opacity);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::drawNode(Node* node, const AffineTransform& parentToPixels,
                             float parentOpacity) {
  if (!node->isVisible()) return;
  AffineTransform toPixels = parentToPixels * node->nodeToParentTransform();
  float opacity = parentOpacity * float(node->getOpacity()) / 255.0f;

  auto* panel = dynamic_cast<ScrollPanel*>(node);
  if (panel) {
    if (!pushClip(*panel, toPixels)) return;
    ++stats_.clippedPanels;
  }

  // Drawing changes no children, so the cached order serves without a copy.
  const std::vector<Node*>& children = node->drawOrder();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
    drawNode(children[i], toPixels, opacity);
  if (auto* emitter = dynamic_cast<Emitter*>(node))
    drawEmitter(*emitter, toPixels, opacity);
  else if (auto* sprite = dynamic_cast<Sprite*>(node))
    drawSprite(*sprite, toPixels, opacity);
  for (; i < children.size(); ++i) drawNode(children[i], toPixels, opacity);

  if (panel) {
    if (panel->isScrollBarEnabled()) drawScrollBar(*panel, toPixels, opacity);
    popClip();
  }
}

void SceneRenderer::drawSprite(const Sprite& sprite, const AffineTransform& toPixels,
                               float opacity) {
  const Texture* texture = sprite.getTexture();
  if (!texture) return;  // a bare texture rectangle: a hit box, never drawn
  SDL_Texture* tex = textures_.get(*texture);
  bool placeholder = tex == nullptr;
  if (placeholder) tex = textures_.checker();
  if (!tex) return;

  // The box of the part of the picture its texture holds, in content space
  // (y up; mirrored along with the picture).
  Size size = sprite.getContentSize();
  SDL_FRect shown = textures_.shownPart(tex);
  float left = shown.x * size.width, right = (shown.x + shown.w) * size.width;
  float top = (1 - shown.y) * size.height, bottom = (1 - shown.y - shown.h) * size.height;
  if (sprite.isFlippedX()) std::tie(left, right) = std::pair(size.width - right, size.width - left);
  if (sprite.isFlippedY())
    std::tie(bottom, top) = std::pair(size.height - top, size.height - bottom);
  SDL_FPoint pos[4] = {toPoint(toPixels.apply({left, bottom})),
                       toPoint(toPixels.apply({right, bottom})),
                       toPoint(toPixels.apply({right, top})), toPoint(toPixels.apply({left, top}))};
  // Texture rows run top-down, content y runs bottom-up.
  float u0 = 0, u1 = 1, v0 = 1, v1 = 0;
  if (sprite.isFlippedX()) std::swap(u0, u1);
  if (sprite.isFlippedY()) std::swap(v0, v1);
  SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  Color3B tint = placeholder ? Color3B{} : sprite.getColor();
  SDL_Color color{tint.r, tint.g, tint.b, toByte(opacity)};
  if (color.a == 0) return;  // fully transparent: nothing to draw

  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  bool upright = toPixels.b == 0 && toPixels.c == 0;
  // SDL's software renderer mirrors through its slow turning path; our own fill is quicker.
  bool mirrored =
      (toPixels.a < 0) != sprite.isFlippedX() || (toPixels.d > 0) != sprite.isFlippedY();
  if (upright && mirrored &&
      fillTurned(tex, pos, sprite.isFlippedX(), sprite.isFlippedY(), color)) {
  } else if (upright) {
    // Unturned and unskewed: a stretched copy, which the software renderer blits many times
    // faster than two textured triangles. Texture rows run top-down, so a picture is upright
    // when its content y runs down the screen.
    SDL_FRect dst{std::min(pos[0].x, pos[2].x), std::min(pos[0].y, pos[2].y),
                  std::fabs(pos[2].x - pos[0].x), std::fabs(pos[2].y - pos[0].y)};
    int flip = SDL_FLIP_NONE;
    if ((toPixels.a < 0) != sprite.isFlippedX()) flip |= SDL_FLIP_HORIZONTAL;
    if ((toPixels.d > 0) != sprite.isFlippedY()) flip |= SDL_FLIP_VERTICAL;
    bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    bool copy = plain && textures_.isOpaque(tex);  // a plain copy of rows: SDL's is as quick
    if (copy) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    if (flip == SDL_FLIP_NONE && !copy && blendUpright(tex, dst, color)) {
    } else {
      SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(tex, color.a);
      if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
      else
        SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
    }
  } else if ((toPixels.b != 0 ||
              !copyRows(tex, pos, sprite.isFlippedX(), sprite.isFlippedY(), color)) &&
             !fillTurned(tex, pos, sprite.isFlippedX(), sprite.isFlippedY(), color)) {
    vertices_.clear();
    indices_.clear();
    appendQuad(vertices_, indices_, pos, uv, color);
    SDL_RenderGeometry(renderer_, tex, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
  }
  ++stats_.sprites;
  if (placeholder) ++stats_.placeholders;
}

void SceneRenderer::drawsInto(SDL_Surface* surface) {
  target_ = surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr;
  textures_.keepPixels(target_ != nullptr);
}

// An upright picture blended into the target surface as SDL's software
// renderer blends it (the same rect, the same rounding), without SDL's
// per-pixel format work. A stretched picture is stretched once, as SDL
// stretches it, and kept while it is drawn at that size. False where SDL's
// drawing would differ: a stretched picture cut by a panel's clip.
bool SceneRenderer::blendUpright(SDL_Texture* tex, const SDL_FRect& dst, SDL_Color color) {
  const TextureStore::Pixels* picture = fillsItself() ? textures_.pixelsOf(tex) : nullptr;
  if (!picture || picture->width <= 0 || picture->height <= 0) return false;
  if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.w) ||
      !std::isfinite(dst.h))
    return false;
  // SDL's software renderer cuts the rect's corner and size to whole pixels.
  constexpr float kFarthest = 1 << 24;
  if (std::fabs(dst.x) > kFarthest || std::fabs(dst.y) > kFarthest || dst.w > kFarthest ||
      dst.h > kFarthest)
    return false;
  SDL_Rect rect{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
  const SDL_Rect area = drawableArea();
  SDL_Rect shown;
  if (!SDL_IntersectRect(&rect, &area, &shown)) return true;
  if (rect.w != picture->width || rect.h != picture->height) {
    // SDL stretches a picture that reaches past the canvas whole and then
    // clips it, but one inside the canvas cut by a clip it stretches cut.
    bool withinCanvas = rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= target_->w &&
                        rect.y + rect.h <= target_->h;
    if (withinCanvas && !SDL_RectEquals(&shown, &rect)) return false;
    // A copy far bigger than the canvas is not worth keeping: SDL's own
    // drawing makes its stretch only for the frame.
    constexpr size_t kMostCanvasesStretched = 4;
    if (size_t(rect.w) * size_t(rect.h) >
        kMostCanvasesStretched * size_t(target_->w) * size_t(target_->h))
      return false;
    picture = textures_.stretched(tex, rect.w, rect.h);
    if (!picture) return false;
  }

  SDL_RenderFlush(renderer_);  // what SDL has queued lies under this picture
  if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  std::optional<TintTables> tables;
  if (!plain) tables.emplace(color);
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    const uint8_t* texel =
        picture->rgba.data() +
        (size_t(y - rect.y) * size_t(picture->width) + size_t(shown.x - rect.x)) * 4;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                            size_t(y) * size_t(target_->pitch)) +
                shown.x;
    blendRow(row, texel, shown.w, tables ? &*tables : nullptr);
  }
  if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
  return true;
}

// A turned (or skewed) picture filled pixel by pixel into the target surface:
// each pixel's centre is taken back into the picture and its nearest texel
// blended in, as SDL's own filler does, without its per-pixel format work.
bool SceneRenderer::fillTurned(SDL_Texture* tex, const SDL_FPoint (&pos)[4], bool flippedX,
                               bool flippedY, SDL_Color color) {
  const TextureStore::Pixels* picture = fillsItself() ? textures_.pixelsOf(tex) : nullptr;
  if (!picture || picture->width <= 0 || picture->height <= 0) return false;
  for (const SDL_FPoint& p : pos)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;  // nowhere to be seen
  // The picture's box is the parallelogram o + a * across + b * up, a and b in [0, 1).
  SDL_FPoint o = pos[0];
  float ax = pos[1].x - o.x, ay = pos[1].y - o.y, ux = pos[3].x - o.x, uy = pos[3].y - o.y;
  float det = ax * uy - ux * ay;
  if (std::fabs(det) < 1e-6f) return true;  // edge on: nothing to see
  const SDL_Rect area = drawableArea();
  if (area.w <= 0 || area.h <= 0) return true;
  float minX = std::min({pos[0].x, pos[1].x, pos[2].x, pos[3].x});
  float maxX = std::max({pos[0].x, pos[1].x, pos[2].x, pos[3].x});
  float minY = std::min({pos[0].y, pos[1].y, pos[2].y, pos[3].y});
  float maxY = std::max({pos[0].y, pos[1].y, pos[2].y, pos[3].y});
  // Clamped before the conversion: a box far off the canvas has no int corners.
  auto clampTo = [](float v, int lo, int hi) { return int(std::clamp(v, float(lo), float(hi))); };
  int x0 = clampTo(std::floor(minX), area.x, area.x + area.w);
  int x1 = clampTo(std::ceil(maxX), area.x, area.x + area.w);
  int y0 = clampTo(std::floor(minY), area.y, area.y + area.h);
  int y1 = clampTo(std::ceil(maxY), area.y, area.y + area.h);
  if (x0 >= x1 || y0 >= y1) return true;

  SDL_RenderFlush(renderer_);  // what SDL has queued lies under this picture
  if (SDL_MUSTLOCK(target_)) SDL_LockSurface(target_);
  const int w = picture->width, h = picture->height;
  const float fw = float(w), fh = float(h);
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  std::optional<TintTables> tables;
  if (!plain) tables.emplace(color);
  const TintTables* tint = tables ? &*tables : nullptr;
  // a and b grow by these for each pixel to the right.
  const float daDx = uy / det, dbDx = -ay / det;
  // Not turned (only mirrored or stretched): b, and so the texture row, is the same along a row.
  const bool levelRows = dbDx == 0;
  // Where along a row, from its first pixel, a coordinate that starts at v
  // and grows by dv stays within [0, 1).
  auto within = [](float v, float dv, float& from, float& to) {
    if (dv == 0) {
      if (v < 0 || v >= 1) to = -1;
      return;
    }
    float p = -v / dv, q = (1 - v) / dv;
    from = std::max(from, std::min(p, q));
    to = std::min(to, std::max(p, q));
  };
  // The texel under the pixel i steps along the row. Each coordinate is
  // worked out afresh, never stepped, so every pixel takes the same texel
  // whatever span it falls in.
  auto texelX = [&](float a0, float i) {
    float a = a0 + daDx * i;
    return std::min(w - 1, int((flippedX ? 1 - a : a) * fw));
  };
  auto texelY = [&](float b0, float i) {
    float b = b0 + dbDx * i;
    return std::min(h - 1, int((flippedY ? b : 1 - b) * fh));
  };
  // Upright (its sides along the pixel columns too): a, and so the texture
  // column, is the same down a column, so each column's texel is found once.
  const bool upright = levelRows && ux == 0;
  if (upright) {
    float a0 = (float(x0) + 0.5f - o.x) * uy / det;  // what every row's a0 comes to
    columns_.assign(size_t(x1 - x0), 0);
    for (int x = x0; x < x1; ++x) {
      float i = float(x - x0), a = a0 + daDx * i;
      if (a >= 0 && a < 1) columns_[size_t(x - x0)] = texelX(a0, i);
    }
  }
  const uint8_t* texels = picture->rgba.data();
  auto texelRowOf = [&](int ty) { return texels + size_t(ty) * size_t(w) * 4; };
  for (int y = y0; y < y1; ++y) {
    float dy = float(y) + 0.5f - o.y, dx = float(x0) + 0.5f - o.x;
    float a0 = (dx * uy - ux * dy) / det, b0 = (ax * dy - ay * dx) / det;
    float from = 0, to = float(x1 - x0);
    within(a0, daDx, from, to);
    within(b0, dbDx, from, to);
    if (to <= from) continue;
    int first = x0 + std::max(0, int(std::floor(from))), last = std::min(x1, x0 + int(to) + 1);
    // a and b move steadily along the row, so the pixels whose centres lie in
    // the picture are one run; only its rounded ends need the exact test.
    auto inside = [&](int x) {
      float i = float(x - x0), a = a0 + daDx * i, b = b0 + dbDx * i;
      return a >= 0 && a < 1 && b >= 0 && b < 1;
    };
    while (first < last && !inside(first)) ++first;
    while (last > first && !inside(last - 1)) --last;
    if (first >= last) continue;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                            size_t(y) * size_t(target_->pitch));
    uint32_t texel;
    if (upright) {
      const uint8_t* line = texelRowOf(texelY(b0, 0));
      const int* column = columns_.data() - x0;
      for (int x = first; x < last; ++x) {
        std::memcpy(&texel, line + size_t(column[x]) * 4, 4);
        blendTexel(row[x], texel, tint);
      }
    } else if (levelRows) {
      const uint8_t* line = texelRowOf(texelY(b0, 0));
      for (int x = first; x < last; ++x) {
        std::memcpy(&texel, line + size_t(texelX(a0, float(x - x0))) * 4, 4);
        blendTexel(row[x], texel, tint);
      }
    } else {
      for (int x = first; x < last; ++x) {
        float i = float(x - x0);
        std::memcpy(&texel, texelRowOf(texelY(b0, i)) + size_t(texelX(a0, i)) * 4, 4);
        blendTexel(row[x], texel, tint);
      }
    }
  }
  if (SDL_MUSTLOCK(target_)) SDL_UnlockSurface(target_);
  return true;
}

// A picture slanted sideways (skewed along x, not turned) keeps its rows
// level: each row of pixels is a copy of one row of the picture, shifted. A
// few hundred row copies still beat filling the triangles pixel by pixel.
bool SceneRenderer::copyRows(SDL_Texture* tex, const SDL_FPoint (&pos)[4], bool flippedX,
                             bool flippedY, SDL_Color color) {
  constexpr float kFlat = 1e-3f;
  constexpr int kMostRows = 4096;
  if (std::fabs(pos[1].y - pos[0].y) >= kFlat || std::fabs(pos[2].y - pos[3].y) >= kFlat)
    return false;
  float bottom = pos[0].y, top = pos[3].y;  // pixel rows of the content's bottom and top edges
  float span = bottom - top;
  int texW = 0, texH = 0;
  if (std::fabs(span) < kFlat || SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH) != 0 ||
      texW <= 0 || texH <= 0)
    return false;
  int first = int(std::floor(std::min(top, bottom))), last = int(std::ceil(std::max(top, bottom)));
  if (last - first > kMostRows) return false;
  SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(tex, color.a);
  for (int row = first; row < last; ++row) {
    float t = (bottom - (float(row) + 0.5f)) / span;  // 0 at the content's bottom, 1 at its top
    if (t < 0 || t >= 1) continue;
    float x0 = pos[0].x + t * (pos[3].x - pos[0].x), x1 = pos[1].x + t * (pos[2].x - pos[1].x);
    // Texture rows run top-down, content y bottom-up.
    int src = std::clamp(int((1 - t) * float(texH)), 0, texH - 1);
    if (flippedY) src = texH - 1 - src;
    SDL_Rect from{0, src, texW, 1};
    SDL_FRect to{std::min(x0, x1), float(row), std::fabs(x1 - x0), 1};
    if ((x1 < x0) != flippedX)
      SDL_RenderCopyExF(renderer_, tex, &from, &to, 0, nullptr, SDL_FLIP_HORIZONTAL);
    else
      SDL_RenderCopyF(renderer_, tex, &from, &to);
  }
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  return true;
}

void SceneRenderer::drawEmitter(const Emitter& emitter, const AffineTransform& toPixels,
                                float opacity) {
  const auto& particles = emitter.particles();
  if (particles.empty()) return;
  SDL_Texture* tex = emitter.texture() ? textures_.get(*emitter.texture()) : nullptr;
  if (!tex) tex = textures_.softDot();
  if (!tex) return;
  const EmitterDescription& d = emitter.description();
  SDL_BlendMode mode = blendModeFor(renderer_, tex, d.blendSource, d.blendDestination);
  SDL_SetTextureBlendMode(tex, mode);
  // Particles wholly outside the drawable area are skipped, and those inside
  // go to SDL together. SDL's software filler pays for all of a triangle's
  // box that is on screen, so there one that reaches past the area's edge
  // is drawn alone, clipped to the box of its part inside.
  auto drawQueued = [&] {
    if (!indices_.empty())
      SDL_RenderGeometry(renderer_, tex, vertices_.data(), int(vertices_.size()), indices_.data(),
                         int(indices_.size()));
    vertices_.clear();
    indices_.clear();
  };
  const SDL_Rect area = drawableArea();

  vertices_.clear();
  indices_.clear();
  Color3B tint = emitter.getColor();
  SDL_FRect shown = textures_.shownPart(tex);
  for (const Emitter::Particle& p : particles) {
    if (p.size <= 0) continue;
    float half = p.size / 2;
    // The particle's square, cut down to the part of the picture the texture holds.
    float left = -half + shown.x * p.size, right = -half + (shown.x + shown.w) * p.size;
    float top = half - shown.y * p.size, bottom = half - (shown.y + shown.h) * p.size;
    float rad = degreesToRadians(p.rotation);
    float cs = std::cos(rad), sn = std::sin(rad);
    // Particle rotation is clockwise, like node rotation.
    auto corner = [&](float x, float y) {
      Vec2 local{p.pos.x + x * cs + y * sn, p.pos.y - x * sn + y * cs};
      return toPoint(toPixels.apply(local));
    };
    SDL_FPoint pos[4] = {corner(left, bottom), corner(right, bottom), corner(right, top),
                         corner(left, top)};
    SDL_Rect box;
    QuadReach reach = quadReach(pos, area, &box);
    if (reach == QuadReach::Outside) continue;
    SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    SDL_Color color{toByte(p.color[0] * tint.r / 255.0f), toByte(p.color[1] * tint.g / 255.0f),
                    toByte(p.color[2] * tint.b / 255.0f), toByte(p.color[3] * opacity)};
    if (reach == QuadReach::Cut && software_) {
      // SDL looks at every pixel of a triangle's box that lies in the clip,
      // so narrowing the clip changes no pixel, only the cost. A tall part
      // is drawn in bands, each clipped to the box of what shows in it, so
      // that a slanting edge does not bring the whole box along.
      drawQueued();
      for (int top = box.y; top < box.y + box.h; top += kParticleBandRows) {
        SDL_Rect band{box.x, top, box.w, std::min(kParticleBandRows, box.y + box.h - top)};
        SDL_Rect part = band;
        if (quadReach(pos, band, &part) == QuadReach::Outside) continue;
        appendQuad(vertices_, indices_, pos, uv, color);
        SDL_RenderSetClipRect(renderer_, &part);
        drawQueued();
      }
      SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
    } else {
      appendQuad(vertices_, indices_, pos, uv, color);
    }
    ++stats_.particles;
  }
  drawQueued();
}

SDL_Rect SceneRenderer::drawableArea() const {
  SDL_Rect area = target_ ? SDL_Rect{0, 0, target_->w, target_->h}
                          : SDL_Rect{0, 0, int(std::lround(outputPixels_.width)),
                                     int(std::lround(outputPixels_.height))};
  if (clips_.empty()) return area;
  SDL_Rect narrowed;
  return SDL_IntersectRect(&area, &clips_.back(), &narrowed) ? narrowed : SDL_Rect{0, 0, 0, 0};
}

void SceneRenderer::drawScrollBar(const ScrollPanel& panel, const AffineTransform& toPixels,
                                  float opacity) {
  ScrollPanel::BarGeometry bar = panel.scrollBarGeometry();
  if (bar.length <= 0 || bar.length >= 1) return;  // everything shows: nothing to scroll
  Size size = panel.getContentSize();
  float x0, y0, x1, y1;
  if (panel.getDirection() == ScrollPanel::Direction::Vertical) {
    // Like the panel's own axis, the bar's start counts up from the bottom.
    float track = size.height - 2 * kBarMargin;
    x1 = size.width - kBarMargin;
    x0 = x1 - kBarWidth;
    y0 = kBarMargin + bar.start * track;
    y1 = y0 + bar.length * track;
  } else {
    float track = size.width - 2 * kBarMargin;
    y0 = kBarMargin;
    y1 = y0 + kBarWidth;
    x0 = kBarMargin + bar.start * track;
    x1 = x0 + bar.length * track;
  }
  SDL_FPoint pos[4] = {toPoint(toPixels.apply({x0, y0})), toPoint(toPixels.apply({x1, y0})),
                       toPoint(toPixels.apply({x1, y1})), toPoint(toPixels.apply({x0, y1}))};
  SDL_FPoint uv[4] = {};
  SDL_Color color = kBarColor;
  color.a = toByte(kBarColor.a / 255.0f * opacity);
  vertices_.clear();
  indices_.clear();
  appendQuad(vertices_, indices_, pos, uv, color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indices_.size()));
  ++stats_.scrollBars;
}

bool SceneRenderer::pushClip(const ScrollPanel& panel, const AffineTransform& toPixels) {
  Size size = panel.getContentSize();
  Rect box = toPixels.applyToRect({0, 0, size.width, size.height});
  int x0 = int(std::floor(box.minX() + 0.5f)), y0 = int(std::floor(box.minY() + 0.5f));
  int x1 = int(std::floor(box.maxX() + 0.5f)), y1 = int(std::floor(box.maxY() + 0.5f));
  SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
  if (!clips_.empty()) {
    SDL_Rect narrowed;
    if (!SDL_IntersectRect(&clip, &clips_.back(), &narrowed)) return false;
    clip = narrowed;
  }
  if (clip.w <= 0 || clip.h <= 0) return false;
  clips_.push_back(clip);
  SDL_RenderSetClipRect(renderer_, &clips_.back());
  return true;
}

void SceneRenderer::popClip() {
  clips_.pop_back();
  SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clips_.back());
}

}  // namespace engine::sdl
