/*
 * Paints shapes by handing the canvas a bounding box, a distance function that is negative inside
 * the shape, and a colour or a function giving the colour at a point. Stars and hearts become
 * point lists for the polygon fill, while outlined shapes are two fills, one over the other, so
 * the order of calls decides what stays visible. Labels settle on a text scale before drawing and
 * return false when it falls below 1.
 */
#include "art.h"

#include <cmath>

#include "font.h"

namespace placeholders {

void Art::circle(Vec p, float r, Color col, float feather) {
  c_.fill(
      boxAround(p, r, r),
      [=](float x, float y) {
        return sdCircle({x, y}, p, r);
      },
      col, 1, feather);
}

void Art::ellipse(Vec p, float rx, float ry, Color col, float feather) {
  c_.fill(
      boxAround(p, rx, ry),
      [=](float x, float y) {
        return sdEllipse({x, y}, p, rx, ry);
      },
      col, 1, feather);
}

void Art::ellipse(Vec p, float rx, float ry, float deg, Color col) {
  // A square box of the larger radius holds the ellipse at any angle.
  const float m = std::max(rx, ry);
  c_.fill(
      boxAround(p, m, m),
      [=](float x, float y) {
        // The sample point is turned back by deg, so the upright ellipse formula serves for the
        // tilted one.
        const Vec q = rotate(Vec{x, y} - p, -deg);
        return sdEllipse(q, {0, 0}, rx, ry);
      },
      col);
}

void Art::rrect(Box b, float r, Color col) {
  c_.fill(
      b,
      [=](float x, float y) {
        return sdRoundRect({x, y}, b, r);
      },
      col);
}

void Art::rrectV(Box b, float r, Color top, Color bottom) {
  c_.fill(
      b,
      [=](float x, float y) {
        return sdRoundRect({x, y}, b, r);
      },
      [=](float, float y) { return mix(bottom, top, (y - b.y0) / (b.y1 - b.y0)); });
}

void Art::line(Vec a, Vec b, float width, Color col) {
  const float hw = width / 2;
  const Box bb{std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw,
               std::max(a.y, b.y) + hw};
  c_.fill(
      bb,
      [=](float x, float y) {
        return sdSegment({x, y}, a, b, hw);
      },
      col);
}

void Art::polyline(const std::vector<Vec>& pts, float width, Color col) {
  if (pts.empty()) return;
  const float hw = width / 2;
  c_.fill(
      boundsOf(pts, hw),
      [&](float x, float y) {
        return sdPolyline({x, y}, pts, hw);
      },
      col);
}

void Art::polygon(const std::vector<Vec>& pts, Color col) {
  if (pts.size() < 3) return;
  c_.fill(
      boundsOf(pts, 0),
      [&](float x, float y) {
        return sdPolygon({x, y}, pts);
      },
      col);
}

void Art::ring(Vec p, float r, float width, Color col) {
  const float hw = width / 2;
  c_.fill(
      boxAround(p, r + hw, r + hw),
      [=](float x, float y) {
        // Distance from the ring's centre line, less half the width: with r 10 and width 4, the
        // band runs from 8 to 12.
        return std::abs(length(Vec{x, y} - p) - r) - hw;
      },
      col);
}

void Art::glow(Vec p, float r, Color col) {
  c_.fill(
      boxAround(p, r, r),
      [=](float x, float y) {
        return sdCircle({x, y}, p, r);
      },
      [=](float x, float y) {
        // The clamp matters for points past r: a negative t would square to a positive alpha and
        // brighten again. Halfway out, t is 0.5 and a quarter of the alpha is left.
        const float t = std::clamp(1 - length(Vec{x, y} - p) / r, 0.f, 1.f);
        return withAlpha(col, col.a * t * t);
      });
}

void Art::star(Vec c, float outer, float inner, int points, float deg, Color col) {
  std::vector<Vec> pts;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 ? inner : outer;
    // Tips and notches alternate clockwise from a tip at deg; five points give ten corners, 36
    // degrees apart.
    pts.push_back(c + rotate(Vec{0, r}, deg - 180.f * i / points));
  }
  polygon(pts, col);
}

void Art::heart(Vec c, float s, Color col) {
  std::vector<Vec> pts;
  for (int i = 0; i < 48; ++i) {
    const float t = 2 * 3.14159265f * i / 48;
    const float x = 16 * std::pow(std::sin(t), 3.f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve spans -16 to 16 across, so dividing by 32 makes s the full width. It is not
    // centred in height: the lower tip lies 17/32 of s below c.
    pts.push_back({c.x + x * s / 32, c.y + y * s / 32});
  }
  polygon(pts, col);
}

void Art::backgroundV(Color top, Color bottom) {
  const float H = h();
  c_.fill(
      {0, 0, w(), H}, [](float, float) { return -10.f; },
      [=](float, float y) { return mix(bottom, top, y / H); });
}

void Art::outlinedCircle(Vec p, float r, Color fill, float ow) {
  circle(p, r + ow, darker(fill, 0.45f));
  circle(p, r, fill);
}

void Art::outlinedEllipse(Vec p, float rx, float ry, Color fill, float ow) {
  ellipse(p, rx + ow, ry + ow, darker(fill, 0.45f));
  ellipse(p, rx, ry, fill);
}

void Art::outlinedRRect(Box b, float r, Color fill, float ow) {
  // The corner radius grows with the box, which keeps the outline equally wide around the corners.
  rrect({b.x0 - ow, b.y0 - ow, b.x1 + ow, b.y1 + ow}, r + ow, darker(fill, 0.45f));
  rrect(b, r, fill);
}

void Art::outlinedPolygon(const std::vector<Vec>& pts, Color fill, float ow) {
  if (pts.size() < 3) return;
  c_.fill(
      boundsOf(pts, ow),
      [&](float x, float y) {
        // Taking ow off the distance swells the polygon: a point 1.5 outside with ow 2 yields -0.5
        // and is painted.
        return sdPolygon({x, y}, pts) - ow;
      },
      darker(fill, 0.45f));
  polygon(pts, fill);
}

void Art::eraseEllipse(Vec p, float rx, float ry, float feather) {
  c_.erase(
      boxAround(p, rx, ry),
      [=](float x, float y) {
        return sdEllipse({x, y}, p, rx, ry);
      },
      1, feather);
}

void Art::eraseBox(Box b) {
  c_.erase(b, [=](float x, float y) { return sdRoundRect({x, y}, b, 0); });
}

bool Art::label(const std::string& text, Box area, Color fill, Color outline, int maxScale) {
  if (text.empty()) return false;
  std::vector<std::string> lines;
  int s = fitLabel(text, area.x1 - area.x0, area.y1 - area.y0, lines);
  s = std::min(s, maxScale);
  if (s < 1) return false;
  const float lineH = static_cast<float>((kGlyphHeight + kLineGap) * s);
  const float cx = (area.x0 + area.x1) / 2, cy = (area.y0 + area.y1) / 2;
  // Lines are spread evenly about cy, first one highest: three lines with lineH 20 and cy 50 go to
  // 70, 50 and 30.
  const float top = cy + lineH * (lines.size() - 1) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    drawText(c_, lines[i], {cx, top - lineH * i}, s, fill, outline);
  }
  return true;
}

bool Art::pillLabel(const std::string& text, Box area, int maxScale) {
  std::vector<std::string> lines;
  int s = std::min(fitLabel(text, area.x1 - area.x0 - 6, area.y1 - area.y0 - 4, lines), maxScale);
  if (s < 1) return false;
  size_t longest = 0;
  for (const auto& l : lines) longest = std::max(longest, l.size());
  const float tw = static_cast<float>(textWidth(std::string(longest, 'X'), s));
  // The gap counts only between lines, so the one after the last is taken off.
  const float th = static_cast<float>((kGlyphHeight + kLineGap) * lines.size() - kLineGap) * s;
  const float cx = (area.x0 + area.x1) / 2, cy = (area.y0 + area.y1) / 2;
  const Box pill{cx - tw / 2 - 3 * s, cy - th / 2 - 2 * s, cx + tw / 2 + 3 * s, cy + th / 2 + s};
  rrect(pill, (pill.y1 - pill.y0) / 2, Color{0.1f, 0.08f, 0.15f, 0.55f});
  // Passing s as the limit keeps the text from outgrowing the pill, since label fits it again to
  // the whole area without the margins.
  return label(text, area, Color{1, 1, 1, 1}, Color{0, 0, 0, 0}, s);
}

Color palette(int n) {
  static const uint32_t hues[12] = {0xe85d9c, 0x9b59d0, 0x4a90e2, 0x2bb3a3, 0x5cb85c, 0xa4c639,
                                    0xf2c230, 0xf39c3c, 0xe2504c, 0xc94fc4, 0x7fc8f8, 0xa0643c};
  // Adding 12 keeps the index in range when n is below 1, as % keeps the sign: 0 gives 11, while 1
  // and 13 both give 0.
  const int i = ((n - 1) % 12 + 12) % 12;
  return hex(hues[i]);
}

Vec bezier(Vec a, Vec ctl, Vec b, float t) {
  const float u = 1 - t;
  return a * (u * u) + ctl * (2 * u * t) + b * (t * t);
}

}  // namespace placeholders
