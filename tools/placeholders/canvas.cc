/*
 * Holds float RGBA pixels and the signed-distance functions that shapes are built from.
 * Canvas::fill and Canvas::erase ask rows() for the clipped pixel range, then turn each distance
 * into coverage. Pixels stay premultiplied while drawing, and toRgba8 divides the alpha back out
 * at the end. Callers use y upward while the buffer runs from the top, so each access to a pixel
 * flips the row. reset() must come before drawing, because a new canvas has zero size.
 */
#include "canvas.h"

#include <limits>

namespace placeholders {

Color hex(uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The cast comes first so that the whole product is computed in size_t, not int.
void Canvas::reset(int width, int height) {
  width_ = width;
  height_ = height;
  px_.assign(static_cast<size_t>(width) * height * 4, 0.f);
}

bool Canvas::rows(Box b, float feather, int& i0, int& i1, int& j0, int& j1) const {
  // Coverage in fill and erase falls to zero at a distance of feather / 2, so this margin keeps
  // the soft edge inside the range. With height 100, a box from y 10 to 20 and feather 1, m is 2
  // and the rows are 78 to 91.
  const float m = feather + 1;
  i0 = std::max(0, static_cast<int>(std::floor(b.x0 - m)));
  i1 = std::min(width_, static_cast<int>(std::ceil(b.x1 + m)));
  // Rows count from the top; y grows upward.
  j0 = std::max(0, static_cast<int>(std::floor(height_ - b.y1 - m)));
  j1 = std::min(height_, static_cast<int>(std::ceil(height_ - b.y0 + m)));
  return i0 < i1 && j0 < j1;
}

void Canvas::blendRect(int x, int y, int w, int h, Color c) {
  for (int yy = y; yy < y + h; ++yy) {
    const int j = height_ - 1 - yy;
    if (j < 0 || j >= height_) continue;
    for (int i = x; i < x + w; ++i) {
      if (i < 0 || i >= width_) continue;
      float* p = &px_[(static_cast<size_t>(j) * width_ + i) * 4];
      const float a = c.a;
      // Source-over with a straight colour onto premultiplied pixels: the new colour is multiplied
      // by its alpha here, the old one already was.
      p[0] = c.r * a + p[0] * (1 - a);
      p[1] = c.g * a + p[1] * (1 - a);
      p[2] = c.b * a + p[2] * (1 - a);
      p[3] = a + p[3] * (1 - a);
    }
  }
}

float Canvas::alphaAt(int x, int y) const {
  const int j = height_ - 1 - y;
  if (x < 0 || x >= width_ || j < 0 || j >= height_) return 0;
  return px_[(static_cast<size_t>(j) * width_ + x) * 4 + 3];
}

void Canvas::toRgba8(std::vector<uint8_t>& out) const {
  out.resize(px_.size());
  for (size_t i = 0; i < px_.size(); i += 4) {
    const float a = px_[i + 3];
    // Such an alpha would round to byte 0 anyway, and leaving early keeps the division below away
    // from zero.
    if (a <= 1.f / 512) {
      out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      const float v = std::clamp(px_[i + k] / a, 0.f, 1.f);
      out[i + k] = static_cast<uint8_t>(v * 255.f + 0.5f);
    }
    out[i + 3] = static_cast<uint8_t>(std::clamp(a, 0.f, 1.f) * 255.f + 0.5f);
  }
}

float sdCircle(Vec p, Vec c, float r) { return length(p - c) - r; }

float sdEllipse(Vec p, Vec c, float rx, float ry) {
  // First-order distance estimate; exact enough for one pixel of smoothing.
  const Vec q = p - c;
  const float k0 = std::sqrt((q.x * q.x) / (rx * rx) + (q.y * q.y) / (ry * ry));
  const float k1 = std::sqrt((q.x * q.x) / (rx * rx * rx * rx) + (q.y * q.y) / (ry * ry * ry * ry));
  // At the centre both k0 and k1 are zero, so the quotient is undefined; the shorter radius is the
  // true depth there.
  if (k1 < 1e-6f) return -std::min(rx, ry);
  return k0 * (k0 - 1) / k1;
}

float sdRoundRect(Vec p, Box b, float radius) {
  const Vec c{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2};
  const float hx = (b.x1 - b.x0) / 2, hy = (b.y1 - b.y0) / 2;
  // A radius above half a side would turn the corners inside out; a 20 x 10 box asked for radius 8
  // gets 5.
  radius = std::min({radius, hx, hy});
  const float qx = std::abs(p.x - c.x) - hx + radius;
  const float qy = std::abs(p.y - c.y) - hy + radius;
  const float outside = length(Vec{std::max(qx, 0.f), std::max(qy, 0.f)});
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float sdSegment(Vec p, Vec a, Vec b, float halfWidth) {
  const Vec pa = p - a, ba = b - a;
  const float len2 = dot(ba, ba);
  const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
  return length(pa - ba * h) - halfWidth;
}

float sdPolygon(Vec p, const std::vector<Vec>& pts) {
  float d2 = std::numeric_limits<float>::max();
  bool inside = false;
  const size_t n = pts.size();
  // j starts at the last point, so the closing edge is tested without repeating the first point.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec a = pts[j], b = pts[i];
    const Vec e = b - a, w = p - a;
    const float len2 = dot(e, e);
    const float h = len2 > 0 ? std::clamp(dot(w, e) / len2, 0.f, 1.f) : 0.f;
    const Vec r = w - e * h;
    d2 = std::min(d2, dot(r, r));
    // The two y comparisons must differ, which rules out horizontal edges and so a division by
    // zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  const float d = std::sqrt(d2);
  return inside ? -d : d;
}

float sdPolyline(Vec p, const std::vector<Vec>& pts, float halfWidth) {
  float best = std::numeric_limits<float>::max();
  for (size_t i = 1; i < pts.size(); ++i) {
    best = std::min(best, sdSegment(p, pts[i - 1], pts[i], 0));
  }
  // One point has no segment and becomes a disc; an empty list keeps the huge distance and draws
  // nothing.
  if (pts.size() == 1) best = length(p - pts[0]);
  return best - halfWidth;
}

Box boundsOf(const std::vector<Vec>& pts, float margin) {
  Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vec& v : pts) {
    b.x0 = std::min(b.x0, v.x);
    b.y0 = std::min(b.y0, v.y);
    b.x1 = std::max(b.x1, v.x);
    b.y1 = std::max(b.y1, v.y);
  }
  return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

}  // namespace placeholders
