#pragma once
// A small RGBA rasteriser for placeholder pictures. Coordinates are the game's:
// origin at the picture's bottom-left corner, y growing upward, so positions
// taken from the layouts can be used as they are. Shapes are given as signed
// distance functions and drawn with one pixel of anti-aliasing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace placeholders {

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline float length(Vec a) { return std::sqrt(a.x * a.x + a.y * a.y); }
inline Vec rotate(Vec a, float degrees) {
  const float r = degrees * 3.14159265f / 180.f;
  const float c = std::cos(r), s = std::sin(r);
  return {a.x * c - a.y * s, a.x * s + a.y * c};
}

// Straight (not premultiplied) colour, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};
Color hex(uint32_t rgb, float alpha = 1);
Color mix(Color a, Color b, float t);
inline Color lighter(Color c, float t) { return mix(c, Color{1, 1, 1, c.a}, t); }
inline Color darker(Color c, float t) { return mix(c, Color{0, 0, 0, c.a}, t); }
inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

struct Box {
  float x0, y0, x1, y1;
};
inline Box boxAround(Vec c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }

class Canvas {
 public:
  // Clears to transparent; keeps the buffer's memory for the next picture.
  void reset(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Blends paint(x, y) where sdf(x, y) < 0. feather widens the soft edge
  // (1 = one pixel of anti-aliasing).
  template <class Sdf, class Paint>
  void fill(Box bounds, Sdf sdf, Paint paint, float opacity = 1, float feather = 1) {
    int i0, i1, j0, j1;
    if (!rows(bounds, feather, i0, i1, j0, j1)) return;
    for (int j = j0; j < j1; ++j) {
      const float y = height_ - j - 0.5f;
      float* p = &px_[(static_cast<size_t>(j) * width_ + i0) * 4];
      for (int i = i0; i < i1; ++i, p += 4) {
        const float x = i + 0.5f;
        const float d = sdf(x, y);
        float cov = 0.5f - d / feather;
        if (cov <= 0) continue;
        if (cov > 1) cov = 1;
        const Color c = paint(x, y);
        const float a = c.a * cov * opacity;
        if (a <= 0) continue;
        p[0] = c.r * a + p[0] * (1 - a);
        p[1] = c.g * a + p[1] * (1 - a);
        p[2] = c.b * a + p[2] * (1 - a);
        p[3] = a + p[3] * (1 - a);
      }
    }
  }
  template <class Sdf>
  void fill(Box bounds, Sdf sdf, Color c, float opacity = 1, float feather = 1) {
    fill(
        bounds, sdf, [c](float, float) { return c; }, opacity, feather);
  }

  // Makes the picture transparent where sdf(x, y) < 0 (amount 1 = fully).
  template <class Sdf>
  void erase(Box bounds, Sdf sdf, float amount = 1, float feather = 1) {
    int i0, i1, j0, j1;
    if (!rows(bounds, feather, i0, i1, j0, j1)) return;
    for (int j = j0; j < j1; ++j) {
      const float y = height_ - j - 0.5f;
      float* p = &px_[(static_cast<size_t>(j) * width_ + i0) * 4];
      for (int i = i0; i < i1; ++i, p += 4) {
        float cov = 0.5f - sdf(i + 0.5f, y) / feather;
        if (cov <= 0) continue;
        if (cov > 1) cov = 1;
        const float keep = 1 - cov * amount;
        p[0] *= keep;
        p[1] *= keep;
        p[2] *= keep;
        p[3] *= keep;
      }
    }
  }

  // Sets one pixel block (used by the bitmap font); y is the block's bottom.
  void blendRect(int x, int y, int w, int h, Color c);

  // Alpha at a point (tests and sanity checks).
  float alphaAt(int x, int y) const;

  // Straight-alpha 8-bit RGBA, rows from the top, as PNG wants them.
  void toRgba8(std::vector<uint8_t>& out) const;

 private:
  bool rows(Box b, float feather, int& i0, int& i1, int& j0, int& j1) const;

  int width_ = 0, height_ = 0;
  std::vector<float> px_;  // premultiplied RGBA, rows from the top
};

// Signed distances (negative inside).
float sdCircle(Vec p, Vec c, float r);
float sdEllipse(Vec p, Vec c, float rx, float ry);
float sdRoundRect(Vec p, Box b, float radius);
float sdSegment(Vec p, Vec a, Vec b, float halfWidth);
// Any simple polygon, convex or not (even-odd inside test).
float sdPolygon(Vec p, const std::vector<Vec>& pts);
float sdPolyline(Vec p, const std::vector<Vec>& pts, float halfWidth);
Box boundsOf(const std::vector<Vec>& pts, float margin);

}  // namespace placeholders
