#pragma once
// Drawing helpers over Canvas: outlined shapes, gradients, stars, hearts and
// fitted labels, all in the picture's y-up coordinates.
#include <string>
#include <vector>

#include "canvas.h"

namespace placeholders {

class Art {
 public:
  explicit Art(Canvas& c) : c_(c) {}
  Canvas& canvas() { return c_; }
  float w() const { return static_cast<float>(c_.width()); }
  float h() const { return static_cast<float>(c_.height()); }

  void circle(Vec p, float r, Color col, float feather = 1);
  void ellipse(Vec p, float rx, float ry, Color col, float feather = 1);
  // Ellipse turned by deg (counter-clockwise, y up).
  void ellipse(Vec p, float rx, float ry, float deg, Color col);
  void rrect(Box b, float r, Color col);
  void rrectV(Box b, float r, Color top, Color bottom);
  void line(Vec a, Vec b, float width, Color col);
  void polyline(const std::vector<Vec>& pts, float width, Color col);
  void polygon(const std::vector<Vec>& pts, Color col);
  void ring(Vec p, float r, float width, Color col);
  // A soft radial glow falling to transparent at r.
  void glow(Vec p, float r, Color col);
  void star(Vec c, float outer, float inner, int points, float deg, Color col);
  void heart(Vec c, float size, Color col);
  // Vertical gradient over the whole picture.
  void backgroundV(Color top, Color bottom);

  // Shapes with a darker outline of width ow around them.
  void outlinedCircle(Vec p, float r, Color fill, float ow = 2);
  void outlinedEllipse(Vec p, float rx, float ry, Color fill, float ow = 2);
  void outlinedRRect(Box b, float r, Color fill, float ow = 2);
  void outlinedPolygon(const std::vector<Vec>& pts, Color fill, float ow = 2);

  void eraseEllipse(Vec p, float rx, float ry, float feather = 1);
  void eraseBox(Box b);

  // Text fitted (wrapped if it helps) into the area; returns false when
  // it cannot be drawn legibly there.
  bool label(const std::string& text, Box area, Color fill = Color{1, 1, 1, 1},
             Color outline = Color{0.15f, 0.1f, 0.2f, 0.9f}, int maxScale = 6);
  // A label on a translucent pill, for pictures whose own colours vary.
  bool pillLabel(const std::string& text, Box area, int maxScale = 4);

 private:
  Canvas& c_;
};

// Twelve distinct hues for numbered families.
Color palette(int n);
// A quadratic Bezier point.
Vec bezier(Vec a, Vec ctl, Vec b, float t);

}  // namespace placeholders
