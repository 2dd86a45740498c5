/*
 * Paints a picture by looking its style name up in a table and calling the function stored there.
 * drawPicture resets the canvas, wraps it in an Art and turns exceptions into an error string.
 * Style functions take sizes from the canvas and positions from the picture's parameters, in
 * pixels with y growing upward, and paint back to front, so the order of calls decides what covers
 * what. Shared objects such as braids and flowers come from objects.h. Random detail is seeded
 * from the picture's path.
 */
#include "styles.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "art.h"
#include "font.h"
#include "objects.h"

namespace placeholders {
namespace {

constexpr float kPi = 3.14159265f;

// Deterministic per picture, so a rebuild gives identical files.
struct Rng {
  uint32_t s;
  explicit Rng(const std::string& seed) : s(2166136261u) {
    for (unsigned char c : seed) s = (s ^ c) * 16777619u;
    // The shifts below turn zero into zero for ever, so that one state has to be avoided.
    if (!s) s = 1;
  }
  // Returns 0 up to but not including 1. Only 24 bits are kept, which a float holds exactly, so
  // the result cannot round up to 1. Adding or removing a draw changes all values after it in the
  // same picture.
  float next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s & 0xffffff) / 16777216.f;
  }
  float range(float a, float b) { return a + (b - a) * next(); }
};

// Accepts "#rrggbb" or "p" and a palette index, as in p12. Other text, or a missing key, quietly
// gives the fallback. A value such as #zzzzzz makes std::stoul throw, which drawPicture reports.
Color colorParam(const Picture& p, const std::string& key, Color fallback) {
  const std::string v = p.params.get(key);
  if (v.size() == 7 && v[0] == '#')
    return hex(static_cast<uint32_t>(std::stoul(v.substr(1), nullptr, 16)));
  if (v.size() > 1 && v[0] == 'p') return palette(std::atoi(v.c_str() + 1));
  return fallback;
}

// The picture's own colour: an explicit color= wins, else its number's hue.
Color itemColor(const Picture& p) { return colorParam(p, "color", palette(p.number(1))); }

// A parameter the style cannot do without: n comma-separated numbers.
std::vector<float> req(const Picture& p, const std::string& key, size_t n) {
  // Extra numbers are let through, and callers may index the first n without checking. The
  // exception ends the style and becomes drawPicture's error text.
  std::vector<float> v = p.params.numbers(key);
  if (v.size() < n) {
    throw std::runtime_error("style \"" + p.style + "\" needs " + key + "= with " +
                             std::to_string(n) + " numbers");
  }
  return v;
}

void placeholderMark(Art& a) {
  // A small corner tag, so nobody mistakes these for finished art.
  if (a.w() < 90 || a.h() < 60) return;
  // Has to come after the art it sits on, or later shapes would cover it.
  drawText(a.canvas(), "PH", {a.w() - 9, 6}, 1, Color{1, 1, 1, 0.85f}, Color{0, 0, 0, 0.5f});
}

// ---------------------------------------------------------------- scenery

void trees(Art& a, Rng& rng, float groundY) {
  // Must be drawn before the grass: trunks start 20 below groundY and the grass then hides their
  // feet. Each trunk stops 60 below the tree's top, behind the four overlapping crown circles.
  for (float x : {40.f, 600.f, 140.f}) {
    const float top = groundY + rng.range(260, 380);
    a.rrect({x - 16, groundY - 20, x + 16, top - 60}, 8, hex(0x6b4a2f));
    for (int k = 0; k < 4; ++k) {
      a.circle({x + rng.range(-50, 50), top + rng.range(-60, 20)}, rng.range(55, 80),
               mix(hex(0x2f7a3a), hex(0x5aa84f), rng.next()));
    }
  }
}

// Paints one of several scenes chosen by theme=, then the label strip that all of them share. An
// unknown theme falls to the plain gradient. Many positions are fixed for a canvas of about 640 by
// 960.
void sBackdrop(Art& a, const Picture& p) {
  Rng rng(p.path);
  const std::string theme = p.params.get("theme", "plain");
  const float W = a.w(), H = a.h();
  if (theme == "title") {
    a.backgroundV(hex(0x6f52cf), hex(0xf9b4d3));
    a.glow({500, 820}, 170, hex(0xffffff, 0.55f));
    a.circle({500, 820}, 62, hex(0xfff3c4));
    for (int i = 0; i < 45; ++i) {
      a.star({rng.range(0, W), rng.range(420, H)}, rng.range(3, 8), 1.5f, 4, rng.range(0, 45),
             Color{1, 1, 1, rng.range(0.5f, 0.95f)});
    }
    for (int i = 0; i < 4; ++i) {
      // Each cloud is four overlapping circles, 34 apart, with every second one raised by 12.
      // Being half transparent, they look denser where they overlap.
      const Vec c{rng.range(40, 600), rng.range(540, 760)};
      for (int k = 0; k < 4; ++k)
        a.circle(c + Vec{k * 34.f - 50, (k % 2) * 12.f}, 30, Color{1, 1, 1, 0.45f});
    }
    // The hills are ellipses centred below the picture, so just their caps show. The first peaks
    // at y = 210, and the castle starts at 190 to stand on it without a gap.
    a.ellipse({120, -40}, 330, 250, hex(0xd6a8ee));
    a.ellipse({560, -90}, 360, 300, hex(0xc08be3));
    a.ellipse({330, -170}, 430, 280, hex(0xe6c0f3));
    // A little castle on the far hill.
    a.rrect({40, 190, 170, 300}, 4, hex(0xf6e1fb));
    for (float x : {40.f, 150.f}) {
      a.rrect({x, 190, x + 24, 340}, 3, hex(0xf6e1fb));
      a.polygon({{x - 4, 340}, {x + 28, 340}, {x + 12, 380}}, hex(0xe26aa8));
    }
    a.rrect({92, 190, 118, 235}, 12, hex(0xb07cc9));
  } else if (theme == "loading") {
    // Doubling the number puts neighbouring loading pictures two palette entries apart.
    const Color hue = palette(p.number(1) * 2);
    a.backgroundV(darker(hue, 0.35f), lighter(hue, 0.55f));
    for (int i = 0; i < 30; ++i) {
      const float r = rng.range(10, 60);
      a.ring({rng.range(0, W), rng.range(0, H)}, r, 3, Color{1, 1, 1, 0.25f});
    }
    a.ellipse({320, -80}, 460, 260, withAlpha(lighter(hue, 0.7f), 0.9f));
    drawFlower(a, {520, 820}, 60, lighter(hue, 0.6f), 6);
    drawFlower(a, {110, 700}, 40, lighter(hue, 0.7f), 5);
  } else if (theme == "forest") {
    const float groundY = p.params.number("ground", 470);
    a.backgroundV(hex(0x7cc6f0), hex(0xd9f2ff));
    a.glow({110, 860}, 110, hex(0xfff6c0, 0.8f));
    a.circle({110, 860}, 40, hex(0xfff0a0));
    // Trees go before the ground and after the sky and sun, so the grass covers their feet.
    trees(a, rng, groundY);
    a.rrect({0, 0, W, groundY}, 0, hex(0x77b85a));
    // Gives the grass a wavy top. Shape functions here return a value that is negative inside and
    // positive outside; this one is zero along the wave. The wave moves 10 either way, well within
    // the 30 the box allows.
    a.canvas().fill(
        {0, groundY - 30, W, groundY + 30},
        [=](float x, float y) { return y - (groundY + 10 * std::sin(x / 40)); }, hex(0x77b85a));
    for (int i = 0; i < 60; ++i) {
      // Roots stay at least 10 below groundY, the lowest point of the wave, so no blade starts in
      // the sky.
      const Vec g{rng.range(0, W), rng.range(0, groundY - 10)};
      a.line(g, g + Vec{rng.range(-4, 4), rng.range(8, 16)}, 2, hex(0x4f9a3c));
    }
    // The branch the ropes hang from.
    a.polyline({{-10, 930}, {200, 950}, {420, 940}, {650, 965}}, 38, hex(0x5a3b22));
    // The same path again, 10 narrower, which leaves a dark rim of 5 on each side. Several styles
    // outline bent shapes this way; both paths must stay equal.
    a.polyline({{-10, 930}, {200, 950}, {420, 940}, {650, 965}}, 28, hex(0x7a5230));
    for (int i = 0; i < 8; ++i)
      drawLeaf(a, {rng.range(0, W), rng.range(915, 955)}, 40, rng.range(-60, 60), hex(0x3f8f3a));
    // Optional: with fewer than two numbers no landing spot is drawn.
    const std::vector<float> spot = p.params.numbers("spot");
    if (spot.size() >= 2) {
      const Vec s{spot[0], spot[1]};
      a.ellipse(s, 62, 30, hex(0x8a6a4a, 0.85f));
      a.ellipse(s + Vec{0, 3}, 52, 22, hex(0xa5835e));
      a.ring(s, 40, 3, Color{1, 1, 1, 0.7f});
      a.label("STONES", {s.x - 45, s.y - 12, s.x + 45, s.y + 12}, Color{1, 1, 1, 0.9f},
              hex(0x5a3b22, 0.8f), 2);
    }
  } else if (theme == "salon") {
    a.backgroundV(hex(0xfbd9e2), hex(0xf6b9c9));
    for (float x = 20; x < W; x += 80) a.rrect({x, 200, x + 36, H}, 0, Color{1, 1, 1, 0.18f});
    a.outlinedRRect({40, 560, 230, 860}, 14, hex(0xbfe7f7), 6);
    a.line({60, 700}, {210, 840}, 6, Color{1, 1, 1, 0.6f});
    a.rrect({0, 0, W, 200}, 0, hex(0xd99a6c));
    for (float y = 20; y < 200; y += 40) a.line({0, y}, {W, y}, 2, hex(0xb9784f));
    a.rrect({0, 196, W, 212}, 0, hex(0xffffff, 0.8f));
  } else if (theme == "selection") {
    a.backgroundV(hex(0x73d2de), hex(0xc7a3e8));
    // Sixteen rays, one every 22.5 degrees and 10 degrees wide, so the gaps are slightly wider
    // than the rays. A length of 1200 carries them past the corners of a 640 by 960 picture.
    for (int i = 0; i < 16; ++i) {
      const float d0 = 22.5f * i, d1 = d0 + 10;
      const Vec c{320, 480};
      a.polygon({c, c + rotate({1200, 0}, d0), c + rotate({1200, 0}, d1)}, Color{1, 1, 1, 0.12f});
    }
    for (int i = 0; i < 30; ++i) {
      a.star({rng.range(0, W), rng.range(0, H)}, rng.range(4, 9), 2, 4, 0, Color{1, 1, 1, 0.7f});
    }
  } else if (theme == "makeup") {
    a.backgroundV(hex(0xe7d4f7), hex(0xcfb0ef));
    for (int i = 0; i < 40; ++i) {
      // A regular scatter without random numbers: the steps 97 and 151 wrap at the edges. With W =
      // 640, dot 7 lands at x = 679 - 640 = 39.
      a.circle({std::fmod(i * 97.f, W), std::fmod(i * 151.f, H)}, 10, Color{1, 1, 1, 0.25f});
    }
    // One curtain 120 wide on each side, with folds every 30. The ellipse drawn afterwards is
    // centred above the top edge, so its lower part hangs down as a valance over both.
    for (int side = 0; side < 2; ++side) {
      const float x0 = side ? W - 120 : 0, x1 = side ? W : 120;
      a.rrect({x0, 300, x1, H}, 0, hex(0xb0457a));
      for (float x = x0 + 15; x < x1; x += 30) a.line({x, 300}, {x, H}, 4, hex(0x8e3262));
    }
    a.ellipse({320, H + 20}, 380, 90, hex(0xb0457a));
    a.rrect({0, 0, W, 130}, 0, hex(0xf4e3c9));
    a.rrect({0, 120, W, 140}, 0, hex(0xd9b98e));
  } else {
    a.backgroundV(hex(0xc9d6ea), hex(0x8fa3c7));
  }
  // Done after the theme so that no scenery covers the label. The strip is at most 324 wide and
  // shrinks on narrower pictures.
  const float top = H - 8;
  a.pillLabel("PLACEHOLDER " + p.label, {6, top - 22, std::min(W - 6, 330.f), top}, 2);
}

void sTitle(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Box ribbon{8, H * 0.12f, W - 8, H * 0.88f};
  // The ribbon's tails. The point at 40 on the left, and its mirror on the right, cuts the notch;
  // the inner ends are hidden by the body painted next.
  a.polygon({{0, H * 0.2f}, {40, H * 0.5f}, {0, H * 0.8f}, {60, H * 0.8f}, {60, H * 0.2f}},
            hex(0xb8386f));
  a.polygon(
      {{W, H * 0.2f}, {W - 40, H * 0.5f}, {W, H * 0.8f}, {W - 60, H * 0.8f}, {W - 60, H * 0.2f}},
      hex(0xb8386f));
  // Four larger than the body on each side, so it remains as a border.
  a.rrect({ribbon.x0 + 30 - 4, ribbon.y0 - 4, ribbon.x1 - 30 + 4, ribbon.y1 + 4}, H * 0.2f,
          hex(0x7a1d4c));
  a.rrectV({ribbon.x0 + 30, ribbon.y0, ribbon.x1 - 30, ribbon.y1}, H * 0.18f, hex(0xff8cc0),
           hex(0xe0488f));
  const std::string text = p.params.get("text", p.label);
  std::string shown;
  // An underscore stands for a space: Hair_Salon is shown as Hair Salon.
  for (char c : text) shown += c == '_' ? ' ' : c;
  a.label(shown, {ribbon.x0 + 44, ribbon.y0 + H * 0.18f, ribbon.x1 - 44, ribbon.y1 - 6},
          Color{1, 1, 1, 1}, hex(0x6a1140), 8);
  a.label("PLACEHOLDER", {ribbon.x0 + 44, ribbon.y0 + 4, ribbon.x1 - 44, ribbon.y0 + H * 0.16f},
          hex(0xffe0ef), Color{0, 0, 0, 0}, 2);
  for (int i = 0; i < 6; ++i) {
    // Six stars at equal steps from x = 58 to x = W - 72. With W = 630 they stand 100 apart.
    a.star({ribbon.x0 + 50 + i * (W - 130) / 5, ribbon.y1 - 6}, 9, 3.5f, 5, 0, hex(0xfff1a0));
  }
}

// A round button has its glyph above the label; any other shape is a bar with the glyph at the
// left and the label beside it. Each branch just sets the two boxes, and the shared code at the
// end fills them.
void sButton(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = colorParam(p, "color", hex(0x4cb84c));
  const std::string shape = p.params.get("shape", "round");
  const std::string glyph = p.params.get("glyph", "none");
  Box glyphBox, textBox;
  if (shape == "round") {
    const float r = std::min(W, H) / 2 - 2;
    const Vec c{W / 2, H / 2};
    a.circle(c, r, darker(col, 0.5f));
    a.canvas().fill(
        boxAround(c, r - 3, r - 3),
        [=](float x, float y) {
          return sdCircle({x, y}, c, r - 3);
        },
        [=](float, float y) {
          // Runs from 0 at the bottom of the disc to 1 at its top, so the button is lit from
          // above. The disc is 3 smaller than the dark one beneath, which stays visible as a rim.
          return mix(darker(col, 0.15f), lighter(col, 0.35f), (y - c.y + r) / (2 * r));
        });
    a.ellipse(c + Vec{0, r * 0.45f}, r * 0.6f, r * 0.28f, Color{1, 1, 1, 0.25f});
    glyphBox = {c.x - r * 0.55f, c.y - r * 0.15f, c.x + r * 0.55f, c.y + r * 0.6f};
    textBox = {c.x - r * 0.75f, c.y - r * 0.62f, c.x + r * 0.75f, c.y - r * 0.12f};
  } else {
    const Box b{2, 2, W - 2, H - 2};
    a.rrect(b, H * 0.4f, darker(col, 0.5f));
    a.rrectV({5, 5, W - 5, H - 5}, H * 0.36f, lighter(col, 0.35f), darker(col, 0.1f));
    // Without a glyph the bar gives no room to one, and the text starts at 10. With a glyph on a
    // bar 100 high, g is 60 and the text starts at 70.
    const float g = glyph == "none" ? 0 : H * 0.6f;
    glyphBox = {8, H * 0.2f, 8 + g, H * 0.8f};
    textBox = {10 + g, H * 0.15f, W - 10, H * 0.85f};
  }
  if (glyph != "none") {
    const Vec gc{(glyphBox.x0 + glyphBox.x1) / 2, (glyphBox.y0 + glyphBox.y1) / 2};
    // The glyph needs a square, so the shorter side of its box decides.
    drawGlyph(a, glyph, gc, std::min(glyphBox.x1 - glyphBox.x0, glyphBox.y1 - glyphBox.y0), col);
  } else {
    // With no glyph, a round button's label moves up into the glyph's box, which is 0.75 r high
    // instead of 0.5 r. A bar already widened its text box above.
    textBox = shape == "round" ? glyphBox : textBox;
  }
  a.label(p.label, textBox, Color{1, 1, 1, 1}, darker(col, 0.6f), 5);
}

// ---------------------------------------------------------------- the girl

void girlHead(Art& a, Vec eyeMid, float dx, float erx, float ery, bool drawEyes) {
  // All sizes follow from dx, half the distance between the eyes: dx = 20 gives a head radius of
  // 54. sGirl and sCard repeat the factor 2.7 to attach bodies and braids, so the three must
  // change together.
  const float r = dx * 2.7f;
  const Vec c{eyeMid.x, eyeMid.y + r * 0.05f};
  // The dark ellipse is 0.06 r wider than the hair over it and forms the outline. Both lie behind
  // the face.
  a.ellipse({c.x, c.y + r * 0.1f}, r * 1.18f, r * 1.15f, kHairDark);
  a.ellipse({c.x, c.y + r * 0.1f}, r * 1.12f, r * 1.1f, kHair);
  a.outlinedEllipse({c.x, c.y - r * 0.05f}, r * 0.9f, r * 0.95f, kSkin, 2);
  a.ellipse({c.x - dx * 1.3f, eyeMid.y - r * 0.35f}, r * 0.16f, r * 0.1f, kBlush);
  a.ellipse({c.x + dx * 1.3f, eyeMid.y - r * 0.35f}, r * 0.16f, r * 0.1f, kBlush);
  if (drawEyes) {
    drawOpenEye(a, {eyeMid.x - dx, eyeMid.y}, erx, ery, hex(0x4f8fd6));
    drawOpenEye(a, {eyeMid.x + dx, eyeMid.y}, erx, ery, hex(0x4f8fd6));
  }
  // The two brows are mirror images: the outer end is the lower one on each side. Thickness has a
  // floor of 2 so that tiny heads keep visible brows.
  a.polyline({{eyeMid.x - dx - erx, eyeMid.y + ery * 1.9f},
              {eyeMid.x - dx, eyeMid.y + ery * 2.3f},
              {eyeMid.x - dx + erx, eyeMid.y + ery * 2.0f}},
             std::max(2.f, ery * 0.3f), kHairDark);
  a.polyline({{eyeMid.x + dx - erx, eyeMid.y + ery * 2.0f},
              {eyeMid.x + dx, eyeMid.y + ery * 2.3f},
              {eyeMid.x + dx + erx, eyeMid.y + ery * 1.9f}},
             std::max(2.f, ery * 0.3f), kHairDark);
  std::vector<Vec> smile;
  for (int i = 0; i <= 10; ++i) {
    // The angle runs from 180 to 360 degrees, the lower half of an ellipse, so the corners of the
    // mouth turn up.
    const float t = kPi * (1 + i / 10.f);
    smile.push_back({c.x + r * 0.22f * std::cos(t), eyeMid.y - r * 0.5f + r * 0.12f * std::sin(t)});
  }
  a.polyline(smile, std::max(2.f, r * 0.05f), hex(0xc43d5c));
  // Fringe over the forehead.
  a.canvas().fill(
      boxAround({c.x, c.y + r * 0.6f}, r, r * 0.5f),
      [=](float x, float y) {
        const float wave = 0.08f * r * std::sin((x - c.x) / r * 9);
        // Taking the larger of two distances keeps what is inside both shapes: the part of the
        // head oval that lies above the wavy hairline. The hairline is tied to ery, so larger eyes
        // push it up.
        return std::max(sdEllipse({x, y}, {c.x, c.y + r * 0.1f}, r * 1.0f, r * 1.02f),
                        (eyeMid.y + ery * 2.6f + wave) - y);
      },
      kHair);
  a.outlinedCircle({c.x + r * 0.8f, c.y + r * 0.8f}, r * 0.18f, hex(0xff6fa8), 1.5f);
}

// eyes= gives the middle point between the eyes, half their distance, and the half-width and
// half-height of one eye. The body hangs from the head radius r, so the whole girl scales with the
// eye distance.
void sGirl(Art& a, const Picture& p) {
  const std::vector<float> e = req(p, "eyes", 5);
  const Vec eye{e[0], e[1]};
  const float dx = e[2], erx = e[3], ery = e[4];
  const float r = dx * 2.7f;
  const bool arms = p.params.number("arms", 1) > 0;
  const float shoulderY = eye.y - r * 1.25f;
  // The hem is 3.6 r below the shoulders but not lower than 18 percent of the height, which leaves
  // legs to be seen. With shoulders at 432, r = 54 and a height of 600 it is at about 238. hem=
  // overrides this.
  const float hemY = p.params.number("hem", std::max(a.h() * 0.18f, shoulderY - r * 3.6f));
  // Long hair behind the body.
  a.rrect({eye.x - r * 1.15f, shoulderY - r * 1.3f, eye.x + r * 1.15f, eye.y + r * 0.3f}, r * 0.7f,
          kHair);
  // Legs come before the dress, which hides their upper ends, and before the shoes, which hide the
  // lower ones.
  a.line({eye.x - r * 0.35f, hemY}, {eye.x - r * 0.4f, 6}, r * 0.28f, kSkinShade);
  a.line({eye.x + r * 0.35f, hemY}, {eye.x + r * 0.4f, 6}, r * 0.28f, kSkinShade);
  a.outlinedEllipse({eye.x - r * 0.42f, 10}, r * 0.3f, r * 0.14f, hex(0xe0457b), 2);
  a.outlinedEllipse({eye.x + r * 0.42f, 10}, r * 0.3f, r * 0.14f, hex(0xe0457b), 2);
  a.line({eye.x, shoulderY + r * 0.3f}, {eye.x, shoulderY - r * 0.2f}, r * 0.36f, kSkinShade);
  const Color dress = colorParam(p, "color", hex(0xb36ae2));
  a.outlinedPolygon({{eye.x - r * 0.75f, shoulderY},
                     {eye.x + r * 0.75f, shoulderY},
                     {eye.x + r * 1.35f, hemY},
                     {eye.x - r * 1.35f, hemY}},
                    dress, 2);
  a.rrect({eye.x - r * 0.7f, shoulderY - r * 1.3f, eye.x + r * 0.7f, shoulderY - r * 1.15f}, 3,
          darker(dress, 0.3f));
  for (int i = 0; i < 5; ++i) {
    a.star({eye.x - r + i * r * 0.5f, hemY + r * 0.5f}, r * 0.1f, r * 0.04f, 5, 0,
           Color{1, 1, 1, 0.8f});
  }
  if (arms) {
    // s is -1 for the left and 1 for the right, so one set of formulas mirrors the arms. The
    // sleeve goes last to cover the joint at the shoulder.
    for (int s = -1; s <= 1; s += 2) {
      a.line({eye.x + s * r * 0.8f, shoulderY - r * 0.1f},
             {eye.x + s * r * 1.15f, shoulderY - r * 1.6f}, r * 0.24f, kSkinShade);
      a.circle({eye.x + s * r * 1.15f, shoulderY - r * 1.65f}, r * 0.16f, kSkin);
      a.outlinedEllipse({eye.x + s * r * 0.8f, shoulderY - r * 0.15f}, r * 0.25f, r * 0.2f, dress,
                        2);
    }
  }
  // The head follows the body so that the face lies over the neck and the long hair behind it.
  girlHead(a, eye, dx, erx, ery, true);
  placeholderMark(a);
}

void sClosedEyes(Art& a, const Picture& p) {
  for (const std::string& lid : p.params.getAll("lid")) {
    std::vector<float> v;
    size_t pos = 0;
    // Splits at commas: "120,340,30,20" gives centre and half-sizes. The test uses <= so that a
    // trailing comma still yields a last, empty field, read as 0. Without a further comma, substr
    // takes the rest of the text.
    while (pos <= lid.size()) {
      const size_t comma = lid.find(',', pos);
      v.push_back(std::strtof(lid.substr(pos, comma - pos).c_str(), nullptr));
      if (comma == std::string::npos) break;
      pos = comma + 1;
    }
    // A lid with fewer than four numbers is skipped, and the others are still drawn.
    if (v.size() < 4) continue;
    const Vec c{v[0], v[1]};
    const float rx = v[2], ry = v[3];
    a.ellipse(c, rx, ry, kSkin, 3);
    std::vector<Vec> line;
    for (int i = 0; i <= 16; ++i) {
      const float t = kPi * i / 16;
      // Subtracting the sine makes the line sag in the middle, as a lid does when it rests on the
      // lower lashes.
      line.push_back({c.x - rx * 0.72f * std::cos(t), c.y - ry * 0.1f - ry * 0.32f * std::sin(t)});
    }
    const float lw = std::max(1.5f, ry * 0.14f);
    a.polyline(line, lw, kInk);
    for (int k = 0; k < 3; ++k) {
      const float t = kPi * (0.25f + 0.25f * k);
      // The same formula as the lid line, so the lashes at 45, 90 and 135 degrees start exactly on
      // it. A change to one must be made to both.
      const Vec base{c.x - rx * 0.72f * std::cos(t), c.y - ry * 0.1f - ry * 0.32f * std::sin(t)};
      a.line(base, base + Vec{-std::cos(t) * ry * 0.15f, -ry * 0.3f}, lw * 0.8f, kInk);
    }
  }
}

// neck= gives a reference point and a size R from which all of the body is measured. Skin is laid
// down first, then the clothes chosen by kind=, then skin or trimming again where the neckline is
// open.
void sBody(Art& a, const Picture& p) {
  const std::vector<float> n = req(p, "neck", 3);
  const Vec f{n[0], n[1]};
  const float R = n[2];
  const std::string kind = p.params.get("kind", "robe");
  // The shoulder line, 1.3 R below the reference point: y = 300 and R = 100 put it at 170.
  const float S = f.y - 1.3f * R;
  a.line({f.x, f.y - 0.5f * R}, {f.x, S - 0.1f * R}, 0.44f * R, kSkinShade);
  a.line({f.x, f.y - 0.5f * R}, {f.x, S - 0.1f * R}, 0.4f * R, kSkin);
  // Reaches 20 below the picture, so the outline along the bottom is cut off by the edge.
  const Box torso{f.x - 1.12f * R, -20, f.x + 1.12f * R, S + 0.06f * R};
  // Default cloth colours for robe, top and gown. An unknown kind gets the gown's colour and
  // shape, while a missing one counts as robe; color= replaces either default.
  Color cloth = kind == "robe" ? hex(0xeaf4fb) : (kind == "top" ? hex(0xff8db3) : hex(0xa463d6));
  cloth = colorParam(p, "color", cloth);
  a.outlinedRRect(torso, 0.55f * R, kSkin, 2);
  if (kind == "robe") {
    a.canvas().fill(
        torso,
        [=](float x, float y) {
          return sdRoundRect({x, y}, torso, 0.55f * R);
        },
        cloth);
    // The robe covers the whole torso, so its neckline is made by painting a triangle of skin back
    // on. The two collar bands run along its sides and cross at the lower point.
    a.polygon(
        {{f.x - 0.36f * R, S + 0.1f * R}, {f.x + 0.36f * R, S + 0.1f * R}, {f.x, S - 0.7f * R}},
        kSkin);
    a.line({f.x - 0.38f * R, S + 0.08f * R}, {f.x + 0.05f * R, S - 0.75f * R}, 0.12f * R,
           hex(0x8cc8ea));
    a.line({f.x + 0.38f * R, S + 0.08f * R}, {f.x - 0.05f * R, S - 0.75f * R}, 0.12f * R,
           hex(0x8cc8ea));
  } else if (kind == "top") {
    a.canvas().fill(
        torso,
        [=](float x, float y) {
          return sdRoundRect({x, y}, torso, 0.55f * R);
        },
        cloth);
    // A round neckline, again skin painted over the cloth.
    a.ellipse({f.x, S + 0.02f * R}, 0.34f * R, 0.24f * R, kSkin);
    drawFlower(a, {f.x + 0.6f * R, S - 0.5f * R}, 0.14f * R, hex(0xfff3f8), 5);
  } else {
    // Narrower than the torso and 0.25 R lower, which leaves the shoulders and upper chest bare.
    const Box gown{torso.x0 + 0.25f * R, -20, torso.x1 - 0.25f * R, S - 0.25f * R};
    a.outlinedRRect(gown, 0.2f * R, cloth, 2);
    a.canvas().fill(
        {gown.x0, S - 0.45f * R, gown.x1, S - 0.1f * R},
        [=](float x, float y) {
          // The absolute value turns the sine into a row of arches, giving the bodice a scalloped
          // edge 0.08 R high. The region is everything below that curve inside the box.
          return y - (S - 0.35f * R + 0.08f * R * std::abs(std::sin((x - f.x) / R * 4)));
        },
        cloth);
  }
  a.pillLabel(p.label, {4, 2, a.w() - 4, 18}, 2);
}

void sFigure(Art& a, const Picture& p) {
  const std::vector<float> n = req(p, "neck", 2);
  const float cx = n[0], top = a.h();
  // Shoulders follow the top edge while the legs and right hand stay at fixed heights. A picture
  // 600 high has shoulders at 540 and hips at about 330, so a change of height stretches just the
  // trunk and upper arms.
  const float shoulder = top - 60;
  a.line({cx - 16, 335}, {cx - 18, 40}, 28, kSkinShade);
  a.line({cx + 16, 335}, {cx + 18, 40}, 28, kSkinShade);
  a.line({cx, top - 2}, {cx, shoulder - 20}, 30, kSkin);
  a.line({cx + 54, shoulder - 8}, {cx + 72, 380}, 22, kSkinShade);
  a.circle({cx + 73, 372}, 13, kSkin);
  const std::vector<float> el = p.params.numbers("elbow");
  // The left arm is drawn down to the elbow and no further. Without two numbers in elbow= a fixed
  // point is used.
  const Vec elbow = el.size() >= 2 ? Vec{el[0], el[1]} : Vec{30, 490};
  a.line({cx - 52, shoulder - 8}, elbow, 22, kSkinShade);
  // The torso is painted over the tops of the arms and legs; the two circles after it then round
  // off the shoulders.
  a.outlinedPolygon({{cx - 48, shoulder}, {cx + 48, shoulder}, {cx + 38, 330}, {cx - 38, 330}},
                    kSkin, 2);
  a.circle({cx - 48, shoulder - 8}, 13, kSkinShade);
  a.circle({cx + 48, shoulder - 8}, 13, kSkinShade);
  a.pillLabel(p.label, {cx - 50, 200, cx + 50, 230}, 2);
}

// Draws a limb between two points with a round hand at to=. Line, hand and sleeve all scale with
// width=, or with 30 percent of the picture's width when it is absent.
void sArm(Art& a, const Picture& p) {
  const std::vector<float> f = req(p, "from", 2), t = req(p, "to", 2);
  const Vec from{f[0], f[1]}, to{t[0], t[1]};
  const float wdt = p.params.number("width", a.w() * 0.3f);
  // Three wider than the arm painted over it, so 1.5 is left as an outline on each side.
  a.line(from, to, wdt + 3, darker(kSkinShade, 0.25f));
  a.line(from, to, wdt, kSkinShade);
  a.circle(to, wdt * 0.68f, darker(kSkinShade, 0.25f));
  a.circle(to, wdt * 0.6f, kSkin);
  // The key is both a switch and a colour: its presence adds the sleeve, and a value that is no
  // colour gives the default purple.
  if (p.params.has("sleeve")) {
    const Color col = colorParam(p, "sleeve", hex(0xb36ae2));
    a.outlinedEllipse(from, wdt * 0.85f, wdt * 0.65f, col, 2);
  }
}

// eyes= holds the midpoint, half the eye distance and the half-sizes of one opening. The openings
// are cut as holes, so they have to come after all painting; anything drawn over them later would
// close them again.
void sFace(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const std::vector<float> e = req(p, "eyes", 5);
  const Vec eye{e[0], e[1]};
  const float dx = e[2], hrx = e[3], hry = e[4];
  const Vec c{W / 2, H * 0.487f};
  // Equal to the height of the centre, so the chin touches y = 0 and the top of the head ends at
  // 0.974 H. sHair repeats these proportions.
  const float rx = W * 0.41f, ry = H * 0.487f;
  for (int s = -1; s <= 1; s += 2) {
    // The ears go first and sit at 0.97 of the oval's half-width, so the face hides their inner
    // halves.
    a.outlinedEllipse({c.x + s * rx * 0.97f, eye.y - H * 0.09f}, W * 0.055f, H * 0.085f, kSkin, 2);
  }
  a.outlinedEllipse(c, rx, ry, kSkin, std::max(1.5f, W * 0.006f));
  for (int s = -1; s <= 1; s += 2) {
    // Larger than the opening, so a thin shaded rim remains around it after the hole has been cut.
    a.ellipse({eye.x + s * dx, eye.y}, hrx + W * 0.015f, hry + W * 0.012f, hex(0xdfa387, 0.6f));
    a.ellipse({eye.x + s * dx * 1.08f, eye.y - H * 0.16f}, W * 0.085f, H * 0.05f, kBlush, 3);
  }
  std::vector<Vec> nose;
  for (int i = 0; i <= 8; ++i) {
    // From 198 to 342 degrees, a shallow arc open at the top that serves as the tip of the nose.
    const float t = kPi * (1.1f + 0.8f * i / 8);
    nose.push_back({c.x + W * 0.03f * std::cos(t), eye.y - H * 0.2f + H * 0.02f * std::sin(t)});
  }
  a.polyline(nose, std::max(1.5f, W * 0.008f), kSkinShade);
  // Openings where the eyeballs, drawn behind the face, show through.
  for (int s = -1; s <= 1; s += 2) a.eraseEllipse({eye.x + s * dx, eye.y}, hrx, hry, 1.2f);
}

// Paints one layer for both eyes: the whites, the irises with pupils, or the lash line for any
// other part=. Each layer uses the same centres and half-sizes, so layers made with equal eyes=
// and canvas size fit over one another.
void sEyes(Art& a, const Picture& p) {
  const std::vector<float> e = req(p, "eyes", 5);
  const Vec mid{e[0], e[1]};
  const float dx = e[2], rx = e[3], ry = e[4];
  const std::string part = p.params.get("part", "white");
  const Color iris = colorParam(p, "color", hex(0x4f8fd6));
  for (int s = -1; s <= 1; s += 2) {
    const Vec c{mid.x + s * dx, mid.y};
    if (part == "white") {
      a.ellipse(c, rx, ry, hex(0xfbfbff));
      a.ellipse(c + Vec{0, ry * 0.35f}, rx * 0.9f, ry * 0.5f, hex(0xe6e3f0, 0.6f));
    } else if (part == "iris") {
      // The iris is sized from the eye's half-height, which keeps it round however wide the eye
      // is.
      const float r = ry * 0.8f;
      a.circle(c, r, darker(iris, 0.35f));
      a.circle(c, r * 0.85f, iris);
      a.circle(c, r * 0.42f, hex(0x1d1420));
      // The highlights are not mirrored, so both eyes appear lit from the same side.
      a.circle(c + Vec{r * 0.3f, r * 0.35f}, r * 0.2f, Color{1, 1, 1, 0.95f});
      a.circle(c + Vec{-r * 0.3f, -r * 0.3f}, r * 0.1f, Color{1, 1, 1, 0.7f});
    } else {  // lash
      std::vector<Vec> arc;
      for (int i = 0; i <= 20; ++i) {
        const float t = kPi * i / 20;
        // Follows the upper edge of the eye from left to right, slightly flattened by the factor
        // 0.95.
        arc.push_back({c.x - rx * std::cos(t), c.y + ry * std::sin(t) * 0.95f});
      }
      a.polyline(arc, std::max(2.f, ry * 0.28f), kInk);
      for (int k = 0; k < 3; ++k) {
        // Angles of about 0, 22 and 43 degrees from the outer corner. Multiplying by side mirrors
        // them, so the lashes point away from the nose on both eyes.
        const float t = kPi * (k * 0.12f);
        const float side = static_cast<float>(s);
        const Vec base{c.x + side * rx * std::cos(t), c.y + ry * std::sin(t) * 0.95f};
        a.line(base, base + Vec{side * ry * 0.45f, ry * (0.25f + 0.15f * k)},
               std::max(1.5f, ry * 0.15f), kInk);
      }
    }
  }
}

void sBrows(Art& a, const Picture& p) {
  const std::vector<float> b = req(p, "brows", 4);
  const Vec mid{b[0], b[1]};
  const float dx = b[2], len = b[3];
  for (int s = -1; s <= 1; s += 2) {
    std::vector<Vec> pts;
    for (int i = 0; i <= 10; ++i) {
      const float t = i / 10.f;
      // brows= gives the midpoint, half the distance between the brows and the length of one. Each
      // is an arch whose middle is 0.12 of its length higher than its ends.
      pts.push_back({mid.x + s * dx + (t - 0.5f) * len, mid.y + std::sin(t * kPi) * len * 0.12f});
    }
    a.polyline(pts, std::max(3.f, len * 0.1f), kHairDark);
  }
}

void sLips(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const std::string mood = p.params.get("mood", "happy");
  const Color col = colorParam(p, "color", hex(0xe0506f));
  const Vec c{W / 2, H / 2};
  const float hw = W * 0.42f, hh = H * 0.36f;
  if (mood == "sad") {
    std::vector<Vec> pts;
    for (int i = 0; i <= 16; ++i) {
      const float t = i / 16.f;
      // Here the sine is added, so the middle is raised and the corners hang: y goes from 0.6 hh
      // below the centre to 0.6 hh above it.
      pts.push_back({c.x - hw + 2 * hw * t, c.y - hh * 0.6f + std::sin(t * kPi) * hh * 1.2f});
    }
    a.polyline(pts, H * 0.22f, darker(col, 0.35f));
    a.polyline(pts, H * 0.16f, col);
    return;
  }
  // A smile: upper edge gently curved, lower edge deeply curved.
  std::vector<Vec> shape;
  for (int i = 0; i <= 16; ++i) {
    const float t = i / 16.f;
    const float x = c.x - hw + 2 * hw * t;
    // Lowers the middle of the upper edge for a smile: it lies at 0.25 hh against 0.35 hh at the
    // corners. Without it, for the plain mood, the middle rises to 0.5 hh.
    const float bow = mood == "plain" ? 0.f : std::sin(t * kPi) * hh * 0.25f;
    shape.push_back({x, c.y + hh * 0.5f - bow - std::abs(t - 0.5f) * hh * 0.3f});
  }
  // Walks back from right to left, so that both edges form one closed outline that does not cross
  // itself. The lowest point is 0.95 hh below the centre for a smile and 0.5 hh for plain.
  for (int i = 16; i >= 0; --i) {
    const float t = i / 16.f;
    const float depth = mood == "plain" ? hh * 0.9f : hh * 1.35f;
    shape.push_back({c.x - hw + 2 * hw * t, c.y + hh * 0.4f - std::sin(t * kPi) * depth});
  }
  a.outlinedPolygon(shape, col, 1.5f);
  a.line({c.x - hw * 0.8f, c.y + hh * 0.3f}, {c.x + hw * 0.8f, c.y + hh * 0.3f},
         std::max(1.f, H * 0.05f), darker(col, 0.35f));
  a.ellipse({c.x - hw * 0.3f, c.y - hh * 0.25f}, hw * 0.18f, hh * 0.16f, Color{1, 1, 1, 0.4f});
}

// Lays down solid hair first, then cuts out the face and the neck. What is painted before the cuts
// may run across the face freely; the small braids of variants 2 and 3 come after the face cut
// because they lie on top of the hair. face= gives the centre and the half-size R.
void sHair(Art& a, const Picture& p) {
  const std::vector<float> f = req(p, "face", 3);
  const Vec c{f[0], f[1]};
  const float R = f[2];
  const std::string variant = p.params.get("variant", "base");
  const Color col = colorParam(p, "color", kHair);
  const float W = a.w();
  // These agree with sFace for a square face picture of side 2 R: 0.41 * 2 R = 0.82 R, and its
  // centre at 0.487 * 2 R lies 0.026 R below the middle. Changing one side alone would shift the
  // opening against the face.
  const float frx = R * 0.82f, fry = R * 0.975f;  // the face's skin oval
  const float fcY = c.y - R * 0.026f;
  // The base style ends 1.6 R below the face's centre; the other variants run down to the bottom
  // edge.
  const float sideBottom = variant == "base" ? std::max(0.f, c.y - 1.6f * R) : 0;
  const Color dark = darker(col, 0.35f);
  // Crown (crown= is its height above the face's centre, in face half-sizes;
  // updos that carry braids on top need more) and side locks.
  const float crownRy = (p.params.number("crown", 1.23f) - 0.15f) * R;
  // Limited to the picture's left and right edges, so that on a narrow canvas the locks and the
  // label at their foot stay in view.
  const Box sides{std::max(0.f, c.x - 1.22f * R), sideBottom, std::min(W, c.x + 1.22f * R),
                  c.y + 0.4f * R};
  // One outline around crown and locks together: both dark shapes first.
  a.ellipse({c.x, c.y + 0.15f * R}, 1.18f * R + 3, crownRy + 3, dark);
  a.rrect({sides.x0 - 3, sides.y0 - 3, sides.x1 + 3, sides.y1 + 3}, 0.5f * R + 3, dark);
  // The ellipse is centred 0.15 R above the face, which is why that much was taken off crown=. The
  // default 1.23 gives a half-height of 1.08 R and a top at 1.23 R.
  a.ellipse({c.x, c.y + 0.15f * R}, 1.18f * R, crownRy, col);
  a.rrect(sides, 0.5f * R, col);
  if (variant == "messy") {
    Rng rng(p.path);
    // Loose strands may start anywhere, also over the face, since the opening is erased
    // afterwards.
    for (int i = 0; i < 26; ++i) {
      const float x = rng.range(sides.x0 + 8, sides.x1 - 8);
      const float y = rng.range(10, c.y + R);
      a.polyline({{x, y},
                  {x + rng.range(-30, 30), y + rng.range(15, 45)},
                  {x + rng.range(-40, 40), y + rng.range(40, 80)}},
                 3, lighter(col, 0.2f));
    }
    for (int i = 0; i < 10; ++i) {
      // Between 20 and 160 degrees, so the tufts stick out from the crown and not from the sides
      // of the neck.
      const float deg = rng.range(20, 160);
      const Vec base = c + rotate({1.1f * R, 0}, deg);
      a.polyline({base, base + rotate({0.25f * R, 0}, deg + rng.range(-30, 30))}, 4, col);
    }
  }
  // Strand lines over the locks.
  for (int i = 0; i < 9; ++i) {
    // Nine strands in the middle of nine equal strips. Each leans outward by 0.1 R on its way up,
    // left or right according to its side of the face.
    const float x = sides.x0 + (sides.x1 - sides.x0) * (i + 0.5f) / 9;
    a.line({x, sides.y0 + 0.2f * R}, {x + (x < c.x ? -1 : 1) * 0.1f * R, c.y - 0.2f * R}, 2.5f,
           withAlpha(dark, 0.6f));
  }
  // All three updos share the long side braids and their bands; variants 2 and 3 add more on top
  // further down.
  if (variant == "1" || variant == "2" || variant == "3") {
    for (int s = -1; s <= 1; s += 2) {
      drawBraid(a, {{c.x + s * 0.95f * R, c.y - 0.2f * R}, {c.x + s * 1.0f * R, 20}}, 0.42f * R,
                col);
      a.outlinedRRect({c.x + s * 1.0f * R - 0.14f * R, 30, c.x + s * 1.0f * R + 0.14f * R, 55}, 6,
                      hex(0xff6fa8), 2);
    }
  }
  // The face opening, with a fringe left over the forehead.
  a.canvas().erase(
      boxAround({c.x, fcY}, frx, fry),
      [=](float x, float y) {
        const float fringe = fcY + 0.6f * R + 0.05f * R * std::sin((x - c.x) / R * 12);
        // Inside the oval and below the wavy fringe line: just that part is erased, so hair
        // remains over the forehead. The oval is a little narrower than the face, which lets the
        // hair overlap its edges.
        return std::max(sdEllipse({x, y}, {c.x, fcY}, frx * 0.94f, fry * 1.02f), y - fringe);
      },
      1, 1.5f);
  a.canvas().fill(
      boxAround({c.x, fcY + 0.6f * R}, frx, 0.1f * R),
      [=](float x, float y) {
        const float fringe = fcY + 0.6f * R + 0.05f * R * std::sin((x - c.x) / R * 12);
        return std::max(std::abs(y - fringe) - 1.5f,
                        sdEllipse({x, y}, {c.x, fcY}, frx * 0.94f, fry * 1.02f));
      },
      dark);
  if (variant == "2") {
    for (int i = 0; i < 6; ++i) {
      // Six short braids at 150, 126 and so on down to 30 degrees, fanned evenly over the crown
      // and pointing outward.
      const float deg = 150 - i * 24;
      const Vec base = c + rotate({1.02f * R, 0}, deg) + Vec{0, 0.12f * R};
      drawBraid(a, {base, base + rotate({0.32f * R, 0}, deg)}, 0.16f * R, lighter(col, 0.1f));
    }
  } else if (variant == "3") {
    // A single braid laid over the head as an arc, from 160 degrees in 12 steps of 11.7 to about
    // 20.
    std::vector<Vec> arc;
    for (int i = 0; i <= 12; ++i)
      arc.push_back(c + rotate({1.0f * R, 0}, 160 - i * 11.7f) + Vec{0, 0.1f * R});
    drawBraid(a, arc, 0.22f * R, lighter(col, 0.1f));
    for (int s = -1; s <= 1; s += 2) {
      // The two path points are just 0.014 R apart, far less than the width of 0.3 R, so this
      // forms a knot and not a strand.
      drawBraid(a, {c + Vec{s * 0.85f * R, 0.9f * R}, c + Vec{s * 0.86f * R, 0.91f * R}}, 0.3f * R,
                col);
    }
  }
  // Hair is drawn over the body, so it stays open below the chin where the
  // neck and the clothes are.
  const Box neck{c.x - 0.45f * R, -10, c.x + 0.45f * R, fcY - fry * 0.8f};
  // Its top reaches above the lower end of the face opening, so the two holes join with no bar of
  // hair under the chin.
  a.canvas().erase(
      neck,
      [=](float x, float y) {
        return sdRoundRect({x, y}, neck, 0.3f * R);
      },
      1, 1.5f);
  a.ellipse({c.x - 0.4f * R, c.y + 0.85f * R}, 0.3f * R, 0.08f * R, -20, Color{1, 1, 1, 0.22f});
  a.pillLabel(p.label, {sides.x0 + 6, sides.y0 + 4, sides.x1 - 6, sides.y0 + 20}, 2);
}

// Progress of a numbered frame within its family, 0..1.
float progress(const Picture& p) {
  // The first frame already shows some progress: with first=1 and last=10, frame 1 gives 0.1 and
  // frame 10 gives 1.
  const float first = p.params.number("first", 1), last = p.params.number("last", 1);
  const float n = static_cast<float>(p.number(static_cast<int>(last)));
  // A family of one frame counts as finished. This also keeps the divisor below from becoming zero
  // or negative.
  if (last <= first) return 1;
  return std::clamp((n - first + 1) / (last - first + 1), 0.f, 1.f);
}

void frameNumber(Art& a, const Picture& p) {
  drawText(a.canvas(), std::to_string(p.number(0)), {a.w() - 10, a.h() - 6}, 1,
           Color{1, 1, 1, 0.9f}, Color{0, 0, 0, 0.55f});
}

// at is the middle of the band. The tuft of loose hair hangs below it and widens downward,
// whatever direction the braid itself has.
void braidTie(Art& a, Vec at, float w) {
  a.outlinedRRect({at.x - w * 0.28f, at.y - w * 0.12f, at.x + w * 0.28f, at.y + w * 0.12f}, 4,
                  hex(0xff6fa8), 2);
  a.polygon({{at.x - w * 0.22f, at.y - w * 0.1f},
             {at.x + w * 0.22f, at.y - w * 0.1f},
             {at.x + w * 0.3f, at.y - w * 0.55f},
             {at.x - w * 0.3f, at.y - w * 0.55f}},
            kHair);
}

void sBraid(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = colorParam(p, "color", kHair);
  const float t = progress(p);
  const float width = W * 0.8f;
  const float top = H - width * 0.3f;
  // The braid grows downward from a fixed top. With W = 100 and H = 500 the top is at 476 and the
  // end at 262 for half progress, 48 when finished.
  const float end = top - (H - width * 0.9f) * t;
  // The end is kept at least 1 below the top, so the path has a direction even when progress is 0.
  drawBraid(a, {{W / 2, top}, {W / 2, std::min(top - 1, end)}}, width, col);
  braidTie(a, {W / 2, end - width * 0.15f}, width);
  frameNumber(a, p);
}

void sCurveBraid(Art& a, const Picture& p) {
  // Start, control point and end of a curve, two numbers each.
  const std::vector<float> b = req(p, "path", 6);
  const Vec p0{b[0], b[1]}, ctl{b[2], b[3]}, p1{b[4], b[5]};
  const float t = progress(p);
  const float width = p.params.number("width", 44);
  std::vector<Vec> path;
  // The number of steps grows with progress, so points stay about equally dense: half the curve
  // takes 15 steps. At least two are used, which also avoids dividing by zero for an empty braid.
  const int steps = std::max(2, static_cast<int>(30 * t));
  for (int i = 0; i <= steps; ++i) path.push_back(bezier(p0, ctl, p1, t * i / steps));
  drawBraid(a, path, width, colorParam(p, "color", kHair));
  braidTie(a, path.back(), width * 0.9f);
  frameNumber(a, p);
}

void sCoilBraid(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const float t = progress(p);
  const Vec c{W / 2, H / 2};
  const float r = std::min(W, H) * 0.3f;
  std::vector<Vec> path;
  const int steps = std::max(2, static_cast<int>(40 * t));
  // Starts at the top and turns clockwise by up to 330 degrees, so that a finished coil leaves a
  // gap of 30 and its band does not sit on the start. Half progress covers 165 degrees.
  for (int i = 0; i <= steps; ++i) path.push_back(c + rotate({0, r}, -330.f * t * i / steps));
  drawBraid(a, path, std::min(W, H) * 0.3f, colorParam(p, "color", kHair));
  a.outlinedCircle(path.back(), std::min(W, H) * 0.08f, hex(0xff6fa8), 1.5f);
  frameNumber(a, p);
}

// ---------------------------------------------------------------- tools

void sComb(Art& a, const Picture& p) {
  drawComb(a, {4, 10, a.w() - 4, a.h() - 4}, colorParam(p, "color", hex(0xe879a8)));
  const std::vector<float> hit = p.params.numbers("hit");
  // Marks the optional point hit= with a small star; without two numbers there is none.
  if (hit.size() >= 2) a.star({hit[0], hit[1]}, 9, 3, 4, 0, Color{1, 1, 0.7f, 0.9f});
  a.label(p.label, {20, a.h() * 0.62f, a.w() - 20, a.h() * 0.86f}, Color{1, 1, 1, 1}, hex(0x8a2c57),
          2);
}

void sScissors(Art& a, const Picture& p) {
  // Open unless open= is given with a value other than 1.
  drawScissors(a, {2, 2, a.w() - 2, a.h() - 2}, p.params.get("open", "1") == "1");
}

void sIcon(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  // Without color= the hue depends on the label's length, so labels of equal length share a
  // colour: five letters give palette entry 8.
  const Color col = colorParam(p, "color", palette(p.label.size() + 3));
  const std::string glyph = p.params.get("glyph", "grid");
  const bool tile = p.params.get("tile", "1") == "1";
  if (tile) {
    a.outlinedRRect({3, 3, W - 3, H - 3}, std::min(W, H) * 0.2f, lighter(col, 0.6f), 3);
    a.rrect({9, H * 0.3f, W - 9, H - 9}, std::min(W, H) * 0.14f, Color{1, 1, 1, 0.55f});
  }
  // At 0.6 H around a centre of 0.64 H the glyph spans 0.34 H to 0.94 H and so stays clear of the
  // label, which ends at 0.34 H.
  const float gs = std::min(W - 20, H * 0.6f);
  drawGlyph(a, glyph, {W / 2, H * 0.64f}, gs, col);
  a.label(p.label, {5, 4, W - 5, H * 0.34f}, Color{1, 1, 1, 1}, darker(col, 0.55f), 3);
}

void sFrame(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = colorParam(p, "color", hex(0xc98b57));
  a.outlinedRRect({3, 3, W - 3, H - 3}, 14, col, 3);
  // Leaves a border of 9 inside the outlined rectangle; the thin ring on top marks the middle.
  a.rrect({12, 12, W - 12, H - 12}, 10, lighter(col, 0.55f));
  a.ring({W / 2, H / 2}, std::min(W, H) * 0.33f, 2, withAlpha(col, 0.4f));
  placeholderMark(a);
}

void sBoard(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = colorParam(p, "color", hex(0xc98b57));
  a.outlinedRRect({2, 2, W - 2, H - 2}, std::min(W, H) * 0.25f, col, 3);
  a.rrectV({8, 8, W - 8, H - 8}, std::min(W, H) * 0.2f, lighter(col, 0.7f), lighter(col, 0.45f));
  // A board taller than wide is ruled across and labelled at its upper end; a wide or square one
  // has upright rules and its label at the upper left. Either way five lines make six equal parts.
  const bool vertical = H > W;
  for (int i = 1; i < 6; ++i) {
    if (vertical) {
      a.line({10, H * i / 6}, {W - 10, H * i / 6}, 2, withAlpha(col, 0.25f));
    } else {
      a.line({W * i / 6, 10}, {W * i / 6, H - 10}, 2, withAlpha(col, 0.25f));
    }
  }
  // showlabel=0 swaps the label for the corner mark, so the board can still be told from finished
  // art.
  if (p.params.get("showlabel", "1") == "0") {
    placeholderMark(a);
  } else if (vertical) {
    a.label(p.label, {8, H - 60, W - 8, H - 14}, Color{1, 1, 1, 1}, darker(col, 0.5f), 2);
  } else {
    a.label(p.label, {10, H - 22, 200, H - 8}, Color{1, 1, 1, 1}, darker(col, 0.5f), 2);
  }
}

void sCover(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = hex(0xd77aa8);
  a.outlinedRRect({3, 3, W - 3, H - 3}, 18, col, 3);
  for (float y = 150; y < H - 20; y += 28) a.line({14, y}, {W - 14, y}, 6, darker(col, 0.15f));
  const std::vector<float> b = p.params.numbers("button");
  // Draws a darker round well of radius 60 under the point button=, over the slats.
  if (b.size() >= 2) a.circle({b[0], b[1]}, 60, darker(col, 0.3f));
  a.label(p.label, {10, H - 80, W - 10, H - 20}, Color{1, 1, 1, 1}, darker(col, 0.5f), 3);
}

void sBar(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = itemColor(p);
  a.rrectV({1, 1, W - 1, H - 1}, H / 2, lighter(col, 0.3f), darker(col, 0.2f));
  // Starting one height to the left lets the first slanted stripes fill the rounded left end.
  for (float x = -H; x < W; x += H * 1.2f) {
    a.canvas().fill(
        {x, 0, x + H * 2, H},
        [=](float px, float py) {
          // A stripe 0.5 H wide that leans: its middle is at x + 0.3 H on the top edge and x + 1.1
          // H at the bottom, within the box of 2 H. The larger of the two distances clips it to
          // the bar's rounded shape.
          return std::max(std::abs((px - x) - (H - py) * 0.8f - H * 0.3f) - H * 0.25f,
                          sdRoundRect({px, py}, {1, 1, W - 1, H - 1}, H / 2));
        },
        Color{1, 1, 1, 0.25f});
  }
  a.rrect({H * 0.4f, H * 0.6f, W - H * 0.4f, H * 0.82f}, H * 0.1f, Color{1, 1, 1, 0.35f});
}

void sBarFrame(Art& a, const Picture&) {
  const float W = a.w(), H = a.h();
  a.rrect({1, 1, W - 1, H - 1}, H / 2, hex(0xffffff));
  // The radius shrinks by the same 4 as the inset, so the white border is equally thick around the
  // ends.
  a.rrect({5, 5, W - 5, H - 5}, H / 2 - 4, hex(0x5b3a6b));
  a.label("LOADING", {W * 0.3f, 6, W * 0.7f, H - 6}, Color{1, 1, 1, 0.35f}, Color{0, 0, 0, 0}, 3);
}

void sNet(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const std::string part = p.params.get("part", "back");
  const Color rope = hex(0xb98a4e);
  const float cell = 34;
  Box area{6, 6, W - 6, H - 6};
  // The region that clips the ropes: an oval for the back, a rounded rectangle for the other
  // parts. It is shared by the tinted filling and the mesh so that their edges agree.
  auto inside = [&](float x, float y) {
    if (part == "back") return sdEllipse({x, y}, {W / 2, H / 2}, W / 2 - 8, H / 2 - 8);
    return sdRoundRect({x, y}, area, 30);
  };
  if (part == "back") {
    a.canvas().fill({0, 0, W, H}, inside, hex(0x3d6b3a, 0.35f));
  }
  // Each k starts two ropes at the bottom edge, one leaning left and one right, both at 45
  // degrees. Going H beyond either side fills the corners, which ropes from 0 to W alone would
  // miss.
  for (float k = -H; k < W + H; k += cell) {
    for (int dir = -1; dir <= 1; dir += 2) {
      const Vec p0{k, 0}, p1{k + dir * H, H};
      a.canvas().fill(
          {0, 0, W, H},
          [=](float x, float y) {
            return std::max(sdSegment({x, y}, p0, p1, 1.6f), inside(x, y));
          },
          withAlpha(part == "back" ? darker(rope, 0.3f) : rope, 0.8f));
    }
  }
  // The edge rope is painted after the mesh to cover its cut ends.
  if (part == "top") {
    a.polyline({{8, H - 8}, {W / 2, H - 30}, {W - 8, H - 8}}, 6, darker(rope, 0.2f));
    a.outlinedCircle({W / 2, H - 22}, 14, rope, 2);
  } else if (part == "bottom") {
    a.polyline({{20, 40}, {W / 2, 8}, {W - 20, 40}}, 6, darker(rope, 0.2f));
  }
  placeholderMark(a);
}

void sRope(Art& a, const Picture&) {
  const float W = a.w(), H = a.h();
  const Color col = hex(0xb98a4e);
  a.rrect({1, 0, W - 1, H}, W / 2, darker(col, 0.35f));
  a.rrect({2.5f, 0, W - 2.5f, H}, W / 2, col);
  // Slanted strokes repeated every 0.9 of the width suggest the twist, at the same spacing for any
  // rope length.
  for (float y = 0; y < H; y += W * 0.9f)
    a.line({2, y}, {W - 2, y + W * 0.6f}, std::max(1.5f, W * 0.18f), darker(col, 0.25f));
}

void sRopeLoop(Art& a, const Picture&) {
  const float W = a.w(), H = a.h();
  const Color col = hex(0xb98a4e);
  a.outlinedRRect({3, H * 0.2f, W - 3, H * 0.8f}, H * 0.3f, col, 2);
  for (float x = 6; x < W - 6; x += 8)
    a.line({x, H * 0.25f}, {x + 5, H * 0.75f}, 2, darker(col, 0.3f));
  a.outlinedCircle({W * 0.75f, H * 0.5f}, H * 0.28f, darker(col, 0.1f), 2);
}

void sStone(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  Rng rng(p.path);
  std::vector<Vec> pts;
  for (int i = 0; i < 10; ++i) {
    const float t = 2 * kPi * i / 10;
    // Ten corners, 36 degrees apart, each pulled in to between 85 and 100 percent of an ellipse.
    // The outline is uneven but keeps its distance of 3 from the edges before the border is added.
    const float k = rng.range(0.85f, 1.0f);
    pts.push_back({W / 2 + std::cos(t) * (W / 2 - 3) * k, H / 2 + std::sin(t) * (H / 2 - 3) * k});
  }
  a.outlinedPolygon(pts, mix(hex(0x8d949c), hex(0xa9a08f), rng.next()), 2);
  a.ellipse({W * 0.4f, H * 0.62f}, W * 0.2f, H * 0.12f, Color{1, 1, 1, 0.25f});
  a.label(std::to_string(p.number(1)), {W * 0.3f, H * 0.2f, W * 0.7f, H * 0.8f}, Color{1, 1, 1, 1},
          hex(0x3b3f45), 4);
}

void sFoliage(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  Rng rng(p.path);
  for (int v = 0; v < 6; ++v) {
    const float x = rng.range(20, W - 20);
    // Vines hang from the top edge and reach down 40 to 95 percent of the height. Their sine is
    // shifted by v, so that they do not sway in step.
    const float len = rng.range(H * 0.4f, H * 0.95f);
    std::vector<Vec> vine;
    for (int i = 0; i <= 10; ++i)
      vine.push_back({x + std::sin(i * 0.8f + v) * 12, H - len * i / 10});
    a.polyline(vine, 3, hex(0x3f7a35));
    // Starts at 1 because point 0 is on the edge. Odd points carry a leaf to the right and even
    // ones to the left.
    for (size_t i = 1; i < vine.size(); ++i) {
      drawLeaf(a, vine[i] + Vec{(i % 2 ? 14.f : -14.f), 0}, rng.range(26, 40),
               i % 2 ? -30.f : 210.f, mix(hex(0x3f8f3a), hex(0x8bc34a), rng.next()));
    }
  }
  placeholderMark(a);
}

void sTrellis(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  Rng rng(p.path);
  a.outlinedRRect({6, 4, W - 6, H - 4}, 10, Color{0, 0, 0, 0}, 6);
  // Two sets of crossing slats, one per direction, each clipped to the inside of the frame. As in
  // sNet, k starts and ends a height outside so the corners are filled.
  for (float k = -H; k < W + H; k += 44) {
    a.canvas().fill(
        {0, 0, W, H},
        [=](float x, float y) {
          return std::max(sdSegment({x, y}, {k, 0}, {k + H, H}, 3),
                          sdRoundRect({x, y}, {10, 8, W - 10, H - 8}, 8));
        },
        hex(0xf6efe4));
    a.canvas().fill(
        {0, 0, W, H},
        [=](float x, float y) {
          return std::max(sdSegment({x, y}, {k, 0}, {k - H, H}, 3),
                          sdRoundRect({x, y}, {10, 8, W - 10, H - 8}, 8));
        },
        hex(0xf6efe4));
  }
  std::vector<Vec> vine;
  for (int i = 0; i <= 14; ++i)
    vine.push_back({W * 0.5f + std::sin(i * 0.9f) * W * 0.3f, H * i / 14});
  a.polyline(vine, 4, hex(0x3f7a35));
  for (size_t i = 0; i < vine.size(); ++i) {
    drawLeaf(a, vine[i] + Vec{12, 6}, rng.range(24, 34), rng.range(0, 360), hex(0x4f9e48));
    // Flowers sit on points 1, 4, 7, 10 and 13, on the other side of the vine from the leaf just
    // drawn.
    if (i % 3 == 1) drawFlower(a, vine[i] + Vec{-12, 0}, 11, hex(0xff8fb8), 5);
  }
}

void sTable(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  a.rrectV({0, 0, W, H}, 8, hex(0xd79a62), hex(0x9c6435));
  a.rrect({0, H - 10, W, H}, 5, hex(0xe8b07a));
  for (float x = 40; x < W; x += 120) a.line({x, 4}, {x + 30, H - 14}, 2, hex(0x8a552c, 0.5f));
  a.label(p.label, {W - 200, 4, W - 20, H - 14}, Color{1, 1, 1, 0.7f}, Color{0, 0, 0, 0}, 2);
}

void sShower(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const std::vector<float> n = req(p, "nozzle", 2);
  const Vec head{n[0], n[1]};
  // The pipe climbs the right edge, bends over the top and ends at the nozzle. It is drawn twice,
  // 14 and then 10 wide, and the head follows to cover its end.
  a.polyline({{W - 20, 0}, {W - 20, H - 30}, {W - 40, H - 8}, {head.x + 20, H - 8}, head}, 14,
             darker(kMetal, 0.4f));
  a.polyline({{W - 20, 0}, {W - 20, H - 30}, {W - 40, H - 8}, {head.x + 20, H - 8}, head}, 10,
             kMetal);
  drawShowerHead(a, head, 24);
  a.outlinedRRect({W - 34, 40, W - 6, 80}, 5, hex(0x5aa9e6), 2);
  a.label(p.label, {W - 70, 90, W - 4, 130}, Color{1, 1, 1, 1}, hex(0x2f5f88), 2);
}

void sBottle(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  // top= lowers the bottle's upper end within the picture and leaves the space above empty.
  const float top = p.params.number("top", H);
  drawBottle(a, {2, 0, W - 2, top - 1}, itemColor(p), p.label);
}

void sCap(Art& a, const Picture& p) { drawCap(a, {0, 0, a.w(), a.h()}, itemColor(p)); }

void sJar(Art& a, const Picture& p) {
  drawJar(a, {2, 2, a.w() - 2, a.h() - 2}, itemColor(p));
  a.label(p.label, {8, 8, a.w() - 8, a.h() * 0.45f}, Color{1, 1, 1, 1}, darker(itemColor(p), 0.5f),
          2);
}

void sSponge(Art& a, const Picture& p) {
  drawSponge(a, {3, 3, a.w() - 3, a.h() - 3}, colorParam(p, "color", hex(0xf7d154)));
  a.label(p.label, {8, a.h() * 0.3f, a.w() - 8, a.h() * 0.7f}, Color{1, 1, 1, 1}, hex(0x9a7b1c), 2);
}

void sDrop(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = itemColor(p);
  // Limited by width and by height, so that room for the tip is left above the round part.
  const float r = std::min(W * 0.45f, H * 0.32f);
  const Vec c{W / 2, r + 2};
  a.canvas().fill(
      {0, 0, W, H},
      [=](float x, float y) {
        const float circle = sdCircle({x, y}, c, r);
        const float cone = sdPolygon(
            {x, y},
            {{c.x - r * 0.92f, c.y + r * 0.4f}, {c.x, H - 2}, {c.x + r * 0.92f, c.y + r * 0.4f}});
        return std::min(circle, cone);
      },
      col);
  a.ellipse(c + Vec{-r * 0.35f, r * 0.2f}, r * 0.2f, r * 0.32f, Color{1, 1, 1, 0.6f});
}

void sSpeckles(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  Rng rng(p.path);
  const Color col = itemColor(p);
  const int count = static_cast<int>(p.params.number("count", 40));
  for (int i = 0; i < count; ++i) {
    // The square root spreads the dots evenly over the oval; a plain random radius would crowd
    // them in the middle.
    const float t = rng.range(0, 2 * kPi), rr = std::sqrt(rng.next());
    const Vec c{W / 2 + std::cos(t) * rr * W * 0.45f, H / 2 + std::sin(t) * rr * H * 0.45f};
    a.circle(c, rng.range(3, 9), withAlpha(col, rng.range(0.35f, 0.7f)), 2);
  }
}

// Small round things chosen by kind=, all kept around the centre and sized by r. Soap and foam
// look the same, and an unknown kind becomes dust.
void sBlob(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const std::string kind = p.params.get("kind", "soap");
  const Vec c{W / 2, H / 2};
  const float r = std::min(W, H) / 2 - 2;
  if (kind == "soap" || kind == "foam") {
    // Offsets in units of r. The farthest circle reaches about 0.97 r, so the cluster fits. All
    // circles are drawn before the first highlight, or a later circle would cover an earlier one's
    // highlight.
    const Vec offs[] = {{0, 0}, {-0.45f, -0.2f}, {0.45f, -0.15f}, {-0.2f, 0.4f}, {0.3f, 0.38f}};
    for (Vec o : offs) a.outlinedCircle(c + o * r, r * 0.48f, hex(0xffffff), 1);
    for (Vec o : offs) a.circle(c + o * r + Vec{-r * 0.12f, r * 0.14f}, r * 0.12f, hex(0xdff1ff));
  } else if (kind == "bubble") {
    a.circle(c, r, hex(0xbfe6ff, 0.35f));
    a.ring(c, r - 1.5f, 2.5f, hex(0x8fd0ff, 0.9f));
    a.ellipse(c + Vec{-r * 0.35f, r * 0.35f}, r * 0.25f, r * 0.15f, -40, Color{1, 1, 1, 0.9f});
  } else if (kind == "pimple") {
    a.glow(c, r, hex(0xe2504c, 0.8f));
    a.circle(c, r * 0.45f, hex(0xd9434a));
    a.circle(c + Vec{-r * 0.12f, r * 0.12f}, r * 0.15f, hex(0xffb0a8));
  } else if (kind == "dirt") {
    Rng rng(p.path);
    for (int i = 0; i < 6; ++i)
      a.circle(c + Vec{rng.range(-r, r) * 0.5f, rng.range(-r, r) * 0.5f}, r * rng.range(0.3f, 0.5f),
               hex(0x6b4a2f, 0.45f), 3);
  } else {  // dust
    Rng rng(p.path);
    for (int i = 0; i < 9; ++i)
      a.circle(c + Vec{rng.range(-r, r) * 0.6f, rng.range(-r, r) * 0.6f},
               r * rng.range(0.12f, 0.3f), hex(0x8a7f73, 0.7f), 2);
  }
}

void sCucumber(Art& a, const Picture&) {
  const float W = a.w(), H = a.h();
  drawCucumber(a, {W / 2, H / 2}, std::min(W, H) / 2 - 2);
}

void sBrush(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  drawBrush(a, {W / 2, 4}, {W / 2, H - 4}, std::min(W * 0.8f, H * 0.2f), itemColor(p));
}

// Each at= entry is an ellipse: centre, two half-sizes and an optional angle in degrees. All
// patches are painted before any hole= is cut, so a hole also clears patches that overlap it.
void sPaintLayer(Art& a, const Picture& p) {
  const Color col = itemColor(p);
  for (const std::string& entry : p.params.getAll("at")) {
    // A throwaway Params lets one entry be read by the same number parser as any other parameter.
    Params tmp;
    tmp.add("v", entry);
    const std::vector<float> v = tmp.numbers("v");
    if (v.size() < 4) continue;
    const float deg = v.size() >= 5 ? v[4] : 0;
    a.canvas().fill(
        boxAround({v[0], v[1]}, std::max(v[2], v[3]) + 4, std::max(v[2], v[3]) + 4),
        [&](float x, float y) {
          // Turns the point back by the angle instead of turning the ellipse, which lets the plain
          // upright formula be used.
          return sdEllipse(rotate(Vec{x - v[0], y - v[1]}, -deg), {0, 0}, v[2], v[3]);
        },
        col, 1, 4);
  }
  for (const std::string& entry : p.params.getAll("hole")) {
    Params tmp;
    tmp.add("v", entry);
    const std::vector<float> v = tmp.numbers("v");
    if (v.size() >= 4) a.eraseEllipse({v[0], v[1]}, v[2], v[3], 3);
  }
}

void sTweezer(Art& a, const Picture& p) {
  drawTweezer(a, {2, 2, a.w() - 2, a.h() - 2}, p.params.get("closed", "0") == "1");
}

void sStrayHair(Art& a, const Picture&) {
  const float W = a.w(), H = a.h();
  a.polyline({{W * 0.4f, 3}, {W * 0.6f, H * 0.5f}, {W * 0.45f, H - 3}}, 3, kHairDark);
}

void sInsect(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  // The picture's number selects the insect's frame.
  drawInsect(a, {W / 2, H * 0.45f}, std::min(W, H) * 0.85f, p.number(1));
}

void sSprayCan(Art& a, const Picture& p) {
  const float top = p.params.number("top", a.h());
  drawSprayCan(a, {2, 0, a.w() - 2, top});
}

void sSprayCap(Art& a, const Picture&) {
  const float W = a.w(), H = a.h();
  a.outlinedRRect({W * 0.2f, 2, W * 0.8f, H * 0.75f}, 5, hex(0xd84f4f), 2);
  a.outlinedRRect({W * 0.05f, H * 0.45f, W * 0.3f, H * 0.65f}, 3, hex(0xeeeeee), 1.5f);
  a.rrect({W * 0.25f, H * 0.75f, W * 0.75f, H - 2}, 4, hex(0xb83a3a));
}

void sLeaf(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const int n = p.number(1);
  const uint32_t cols[] = {0x6dbb4a, 0xd9a43a, 0xe07b39, 0x4f9e48, 0xc0392b, 0x8bc34a};
  // Each number turns the leaf 37 degrees further, so number 2 lies at 104, and the colours repeat
  // after six.
  drawLeaf(a, {W / 2, H / 2}, std::min(W, H) * 0.95f, 30.f + n * 37, hex(cols[n % 6]));
}

void sPicker(Art& a, const Picture&) {
  const float W = a.w(), H = a.h();
  // Both wooden tools are one bent line drawn dark and then narrower, so the two lists of points
  // must match.
  a.polyline({{W * 0.6f, H - 4}, {W * 0.55f, 40}, {W * 0.3f, 8}}, W * 0.38f, darker(kWood, 0.35f));
  a.polyline({{W * 0.6f, H - 4}, {W * 0.55f, 40}, {W * 0.3f, 8}}, W * 0.3f, kWood);
  for (float y = 60; y < H - 10; y += 40)
    a.line({W * 0.45f, y}, {W * 0.7f, y + 12}, 2, darker(kWood, 0.25f));
}

void sProng(Art& a, const Picture&) {
  const float W = a.w(), H = a.h();
  a.polyline({{W * 0.6f, H - 3}, {W * 0.5f, H * 0.4f}, {W * 0.25f, 4}}, W * 0.3f,
             darker(kWood, 0.3f));
  a.polyline({{W * 0.6f, H - 3}, {W * 0.5f, H * 0.4f}, {W * 0.25f, 4}}, W * 0.22f,
             lighter(kWood, 0.15f));
}

void sClipping(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  Rng rng(p.path);
  for (int i = 0; i < 5; ++i) {
    // A hair starts no higher than 0.4 H and rises by 0.55 H, which keeps its top at or below 0.95
    // H.
    const Vec s{rng.range(W * 0.2f, W * 0.8f), rng.range(H * 0.1f, H * 0.4f)};
    a.polyline({s, s + Vec{rng.range(-8, 8), H * 0.3f}, s + Vec{rng.range(-12, 12), H * 0.55f}},
               2.5f, i % 2 ? kHair : kHairDark);
  }
}

void sPointer(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color glove = hex(0xffffff);
  // The hand points down: the finger ends at y = 6 and the cuff is at the top. The fist comes
  // after the finger to hide where they join.
  a.outlinedRRect({W * 0.4f, 6, W * 0.6f, H * 0.62f}, W * 0.1f, glove, 2.5f);
  a.outlinedRRect({W * 0.18f, H * 0.45f, W * 0.9f, H * 0.9f}, W * 0.18f, glove, 2.5f);
  a.outlinedEllipse({W * 0.16f, H * 0.58f}, W * 0.1f, H * 0.12f, glove, 2.5f);
  a.rrect({W * 0.25f, H * 0.86f, W * 0.85f, H - 3}, 4, hex(0x7fc8f8));
  a.label(p.label, {W * 0.22f, H * 0.55f, W * 0.88f, H * 0.82f}, hex(0x5a6a7a), Color{0, 0, 0, 0},
          2);
}

void sArrow(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  std::vector<Vec> pts;
  // Collects the points of the dot= entries, in the order given, and skips any without two
  // numbers. With none left, a straight line down the middle is used.
  for (const std::string& d : p.params.getAll("dot")) {
    Params tmp;
    tmp.add("v", d);
    const std::vector<float> v = tmp.numbers("v");
    if (v.size() >= 2) pts.push_back({v[0], v[1]});
  }
  if (pts.empty()) pts = {{W / 2, H - 10}, {W / 2, 20}};
  // A point near the top edge, above the first dot, extends the shaft upward. The front() here and
  // the back() below rely on the fallback having filled an empty list.
  std::vector<Vec> shaft = {{pts.front().x, H - 4}};
  shaft.insert(shaft.end(), pts.begin(), pts.end());
  a.polyline(shaft, W * 0.42f, hex(0xffffff, 0.35f));
  a.polyline(shaft, W * 0.22f, hex(0xfff3a0, 0.55f));
  // The head points down at the bottom edge whatever the slope of the shaft; just its x follows
  // the last dot.
  const Vec tip{pts.back().x, 2};
  a.outlinedPolygon(
      {{tip.x - W * 0.45f, tip.y + W * 0.55f}, {tip.x + W * 0.45f, tip.y + W * 0.55f}, tip},
      hex(0xfff3a0, 0.8f), 2);
}

void sDot(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Vec c{W / 2, H / 2};
  const float r = std::min(W, H) / 2;
  a.glow(c, r, colorParam(p, "color", hex(0xfff07a)));
  a.outlinedCircle(c, r * 0.45f, hex(0xfff8c8), 2);
}

void sParticle(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Vec c{W / 2, H / 2};
  const float r = std::min(W, H) / 2;
  // All particles are white; no colour parameter is read. An unknown kind gives the plain glow.
  const std::string kind = p.params.get("kind", "dot");
  const Color white{1, 1, 1, 1};
  if (kind == "star") {
    a.glow(c, r, Color{1, 1, 1, 0.6f});
    a.star(c, r * 0.95f, r * 0.16f, 4, 0, white);
    a.circle(c, r * 0.2f, white);
  } else if (kind == "drop") {
    a.ellipse(c, r * 0.4f, r * 0.9f, Color{1, 1, 1, 0.9f}, 3);
  } else {
    a.glow(c, r, white);
  }
}

// ---------------------------------------------------------------- choice cards

void sCard(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const int n = p.number(1);
  const Color col = palette(n * 3);
  a.outlinedRRect({4, 4, W - 4, H - 4}, 24, lighter(col, 0.7f), 4);
  a.rrect({12, 12, W - 12, H - 12}, 18, lighter(col, 0.85f));
  // The girl takes the left part, about as wide as the card is high, and the label starts to the
  // right of that at H + 20.
  const Vec eye{H * 0.5f + 10, H * 0.5f};
  const float dx = H * 0.1f;
  girlHead(a, eye, dx, dx * 0.55f, dx * 0.38f, true);
  // Has to match the radius girlHead derives from dx, or the braids would float off the head. On a
  // card 200 high, dx is 20 and r is 54.
  const float r = dx * 2.7f;
  // The three hair styles match variants 1 to 3 of sHair in outline: side braids alone, a fan of
  // six small ones, or a braid across the crown. Numbers other than 1 and 2 show the last.
  if (n == 1) {
    for (int s = -1; s <= 1; s += 2)
      drawBraid(a, {{eye.x + s * r, eye.y}, {eye.x + s * r * 1.05f, 16}}, r * 0.4f, kHair);
  } else if (n == 2) {
    for (int i = 0; i < 6; ++i) {
      const Vec base = eye + rotate({r * 1.05f, 0}, 150 - i * 24.f) + Vec{0, r * 0.1f};
      drawBraid(a, {base, base + rotate({r * 0.3f, 0}, 150 - i * 24.f)}, r * 0.16f,
                lighter(kHair, 0.1f));
    }
    for (int s = -1; s <= 1; s += 2)
      drawBraid(a, {{eye.x + s * r, eye.y - r * 0.3f}, {eye.x + s * r, 16}}, r * 0.3f, kHair);
  } else {
    std::vector<Vec> arc;
    for (int i = 0; i <= 10; ++i)
      arc.push_back(eye + rotate({r * 1.05f, 0}, 160 - i * 14.f) + Vec{0, r * 0.1f});
    drawBraid(a, arc, r * 0.24f, lighter(kHair, 0.1f));
    for (int s = -1; s <= 1; s += 2)
      drawBraid(a, {{eye.x + s * r, eye.y - r * 0.2f}, {eye.x + s * r * 0.9f, 16}}, r * 0.36f,
                kHair);
  }
  a.label(p.label, {H + 20, H * 0.25f, W - 20, H * 0.75f}, Color{1, 1, 1, 1}, darker(col, 0.5f), 5);
}

// ---------------------------------------------------------------- decorations

void sHairPin(Art& a, const Picture& p) {
  drawHairPin(a, {2, 2, a.w() - 2, a.h() - 2}, itemColor(p), p.number(1));
  placeholderMark(a);
}

void sBunch(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  drawBunch(a, {W / 2, H / 2}, std::min(W, H) * 0.9f, itemColor(p), p.number(1));
}

void sBranch(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = itemColor(p);
  std::vector<Vec> stem = {
      {W * 0.5f, 4}, {W * 0.42f, H * 0.4f}, {W * 0.55f, H * 0.7f}, {W * 0.48f, H - 8}};
  a.polyline(stem, 3, hex(0x4f7a35));
  for (int i = 1; i < 4; ++i)
    drawLeaf(a, stem[i] + Vec{i % 2 ? 10.f : -10.f, -8}, W * 0.32f, i % 2 ? -20.f : 200.f,
             hex(0x5aa84f));
  // One flower at the tip and two lower down on opposite sides, painted after the leaves so that
  // they stay whole.
  drawFlower(a, stem[3], W * 0.2f, col, 5);
  drawFlower(a, stem[2] + Vec{-W * 0.18f, 0}, W * 0.16f, lighter(col, 0.3f), 5);
  drawFlower(a, stem[1] + Vec{W * 0.2f, 0}, W * 0.14f, col, 5);
}

void sFlower(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  // Four to seven petals, repeating every four numbers: number 1 has five.
  drawFlower(a, {W / 2, H / 2}, std::min(W, H) / 2 - 3, itemColor(p), 4 + p.number(1) % 4);
}

void sTileIcon(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = itemColor(p);
  a.outlinedCircle({W / 2, H * 0.6f}, std::min(W, H) * 0.38f, lighter(col, 0.55f), 3);
  drawGlyph(a, p.params.get("glyph", "grid"), {W / 2, H * 0.6f}, std::min(W, H) * 0.55f, col);
  a.label(p.label, {4, H * 0.03f, W - 4, H * 0.3f}, Color{1, 1, 1, 1}, darker(col, 0.55f), 3);
}

// Paints shadow above one eye and leaves the eye itself open. The half-sizes in eye= are optional,
// but the centre is required.
void sEyeShade(Art& a, const Picture& p) {
  const std::vector<float> e = req(p, "eye", 2);
  const Vec c{e[0], e[1]};
  const float hrx = e.size() > 2 ? e[2] : 30, hry = e.size() > 3 ? e[3] : 20;
  const Color col = itemColor(p);
  a.canvas().fill(
      boxAround(c, hrx * 1.4f, hry * 2.2f),
      [=](float x, float y) {
        // The part of the oval above a line slightly over the eye's centre, so no colour falls
        // below the eye.
        return std::max(sdEllipse({x, y}, c, hrx * 1.3f, hry * 1.9f), (c.y + hry * 0.2f) - y);
      },
      withAlpha(col, 0.8f), 1, 4);
  // Two wider than the eye each way, which leaves a narrow gap between it and the colour.
  a.eraseEllipse(c, hrx + 2, hry + 2, 2);
}

void sLashLayer(Art& a, const Picture& p) {
  const std::vector<float> e = req(p, "eye", 2);
  const Vec c{e[0], e[1]};
  const float rx = e.size() > 2 ? e[2] : 31, ry = e.size() > 3 ? e[3] : 21;
  // The side of the picture on which the outer corner lies; all lashes lean a little that way.
  const float outward = p.params.get("outer", "left") == "left" ? -1.f : 1.f;
  const int n = p.number(1);
  const Color col = n % 4 == 0 ? darker(palette(n), 0.4f) : kInk;
  std::vector<Vec> arc;
  for (int i = 0; i <= 20; ++i) {
    const float t = kPi * i / 20;
    arc.push_back({c.x - rx * std::cos(t), c.y + ry * std::sin(t)});
  }
  a.polyline(arc, 3 + n % 3, col);
  // Four to eight lashes, so the division by count - 1 is by three at least. Number 7 gives six
  // lashes of 0.46 ry. The cycles of 3, 5 and 6 for thickness, count and length make neighbouring
  // numbers look different.
  const int count = 4 + n % 5;
  const float len = ry * (0.4f + 0.06f * (n % 6));
  for (int k = 0; k < count; ++k) {
    const float t = kPi * (0.1f + 0.8f * k / (count - 1));
    const Vec base{c.x - rx * std::cos(t), c.y + ry * std::sin(t)};
    // From about -0.95 at the left lash to 0.95 at the right, so they fan out from the middle
    // before the push to the outer side is added.
    const float lean = (base.x - c.x) / rx;
    a.line(base, base + Vec{(lean * 0.6f + outward * 0.2f) * len, len}, 2, col);
  }
}

void sEarrings(Art& a, const Picture& p) {
  const std::vector<float> l = p.params.numbers("lobes");
  const float s = p.params.number("size", 90);
  const Color col = itemColor(p);
  // Reads lobes= as x, y pairs. An odd number at the end is ignored, and with no pairs the picture
  // stays empty.
  for (size_t i = 0; i + 1 < l.size(); i += 2)
    drawEarring(a, {l[i], l[i + 1]}, s, col, p.number(1));
}

void sTattoo(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  drawTattoo(a, {W / 2, H / 2}, std::min(W, H) * 0.9f, withAlpha(itemColor(p), 0.85f), p.number(1));
}

void sItemCard(Art& a, const Picture& p) {
  // A tray item: the thing itself over a soft round backing.
  const float W = a.w(), H = a.h();
  const Color col = itemColor(p);
  const std::string kind = p.params.get("kind", "gem");
  const int n = p.number(1);
  const Vec c{W / 2, H * 0.56f};
  const float s = std::min(W, H * 0.9f);
  // The pale backing is painted first, the item over it and the number badge last. An unknown kind
  // is shown as a gem.
  a.ellipse(c, W * 0.46f, H * 0.42f, Color{1, 1, 1, 0.55f});
  if (kind == "palette") {
    a.outlinedRRect({W * 0.1f, H * 0.12f, W * 0.9f, H * 0.92f}, 10, hex(0x3b3b48), 2);
    a.outlinedCircle(c, std::min(W, H) * 0.3f, col, 2);
    a.ellipse(c + Vec{-W * 0.1f, H * 0.1f}, W * 0.08f, H * 0.05f, Color{1, 1, 1, 0.5f});
  } else if (kind == "lashes") {
    std::vector<Vec> arc;
    for (int i = 0; i <= 16; ++i)
      arc.push_back(
          {W * 0.15f + W * 0.7f * i / 16, H * 0.35f + std::sin(kPi * i / 16) * H * 0.22f});
    a.polyline(arc, 4, kInk);
    // Every second point carries a lash. Those left of point 8 lean left and those right of it
    // lean right.
    for (int i = 1; i < 16; i += 2)
      a.line(arc[i], arc[i] + Vec{(i - 8) * 1.2f, H * (0.18f + 0.02f * (n % 5))}, 2,
             n % 4 == 0 ? darker(col, 0.3f) : kInk);
  } else if (kind == "earring") {
    drawEarring(a, {W * 0.33f, H * 0.85f}, H * 0.8f, col, n);
    drawEarring(a, {W * 0.67f, H * 0.85f}, H * 0.8f, col, n);
  } else if (kind == "tattoo") {
    drawTattoo(a, c, s * 0.75f, col, n);
  } else if (kind == "animal") {
    drawAnimal(a, c, std::min(W, H) * 0.36f, n);
  } else if (kind == "bunch") {
    for (int i = 0; i < 3; ++i)
      drawFlower(a, {W * (0.28f + 0.22f * i), H * (0.5f + 0.08f * (i % 2))}, H * 0.22f,
                 i == 1 ? lighter(col, 0.3f) : col, 5 + n % 3);
  } else if (kind == "feather") {
    drawFeather(a, {W * 0.25f, H * 0.15f}, {W * 0.75f, H * 0.92f}, H * 0.34f, col);
  } else {
    drawGem(a, c, std::min(W, H) * 0.34f, col, n);
  }
  a.pillLabel(std::to_string(n), {W * 0.7f, 2, W - 2, H * 0.3f}, 2);
}

void sAnimal(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  drawAnimal(a, {W / 2, H * 0.45f}, std::min(W, H) * 0.36f, p.number(1));
}

void sFlowerCrown(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = itemColor(p);
  const int n = p.number(1);
  // Five to seven flowers spaced along an arch from 10 to 90 percent of the width, so count - 1 is
  // at least four. All leaves are drawn in a loop of their own before the flowers; in one loop a
  // leaf could cover the flower before it.
  const int count = 5 + n % 3;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / (count - 1);
    const Vec c{W * 0.1f + W * 0.8f * t, H * 0.14f + std::sin(t * kPi) * H * 0.3f};
    drawLeaf(a, c + Vec{0, -H * 0.12f}, H * 0.3f, -90 + (t - 0.5f) * 80, hex(0x4f9e48));
  }
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / (count - 1);
    const Vec c{W * 0.1f + W * 0.8f * t, H * 0.14f + std::sin(t * kPi) * H * 0.3f};
    drawFlower(a, c, H * 0.17f, i % 2 ? lighter(col, 0.35f) : col, 5 + n % 2);
  }
}

void sFeather(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const float deg = p.params.number("lean", 0);
  // Both ends turn about the picture's centre, so lean= tilts the feather without shifting it; 0
  // is upright with the tip at the top.
  const Vec base = Vec{W / 2, H / 2} + rotate({0, -H * 0.46f}, deg);
  const Vec tip = Vec{W / 2, H / 2} + rotate({0, H * 0.46f}, deg);
  drawFeather(a, base, tip, std::min(W * 0.9f, H * 0.5f), itemColor(p));
}

void sGem(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  drawGem(a, {W / 2, H / 2}, std::min(W, H) / 2 - 4, itemColor(p), p.number(1));
}

void sMakeupBrush(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const std::string kind = p.params.get("kind", "brush");
  // Mascara and stamp are complete drawings and return early; any other kind is a brush with its
  // bristles up.
  if (kind == "mascara") {
    a.outlinedRRect({W * 0.3f, 4, W * 0.7f, H * 0.45f}, 6, hex(0x3b3b48), 2);
    a.line({W / 2, H * 0.45f}, {W / 2, H - 10}, 4, hex(0x9a9aa8));
    for (float y = H * 0.65f; y < H - 8; y += 5) a.line({W * 0.3f, y}, {W * 0.7f, y + 2}, 3, kInk);
    return;
  }
  if (kind == "stamp") {
    const Color col = itemColor(p);
    a.outlinedRRect({W * 0.12f, 4, W * 0.88f, H * 0.3f}, 6, hex(0xf3e6d6), 2);
    drawTattoo(a, {W / 2, H * 0.17f}, H * 0.24f, col, p.number(1));
    a.outlinedRRect({W * 0.38f, H * 0.3f, W * 0.62f, H * 0.7f}, 4, kWood, 2);
    a.outlinedCircle({W / 2, H * 0.8f}, W * 0.18f, col, 2);
    return;
  }
  drawBrush(a, {W / 2, 4}, {W / 2, H - 4}, W * 0.5f, itemColor(p));
}

void sLipstick(Art& a, const Picture& p) {
  drawLipstick(a, {2, 2, a.w() - 2, a.h() - 2}, itemColor(p));
  a.pillLabel(std::to_string(p.number(1)), {2, 4, a.w() - 2, a.h() * 0.2f}, 2);
}

// ---------------------------------------------------------------- dress-up

void sDress(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const Color col = itemColor(p);
  const float cx = p.params.number("cx", W / 2);
  // The widest box centred on cx that fits the picture. With W = 300 and cx = 120 it is 240 wide
  // and runs from 0 to 240.
  const float bw = std::min(W, (std::min(cx, W - cx)) * 2);
  // Dress kinds are counted from 0, so the number is lowered by one.
  drawDress(a, {cx - bw / 2, 0, cx + bw / 2, H}, col, p.number(1) - 1);
  a.pillLabel(p.label, {cx - bw * 0.3f, H * 0.2f, cx + bw * 0.3f, H * 0.3f}, 2);
}

void sNecklace(Art& a, const Picture& p) {
  drawNecklace(a, {2, 2, a.w() - 2, a.h() - 2}, itemColor(p), p.number(1));
}

void sStick(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const float x = p.params.number("x", W / 2);
  const Color col = itemColor(p);
  // The ornament sits at 90 percent of the height; the stripes stop below it.
  const float top = H * 0.9f;
  a.line({x, 6}, {x, top}, 10, darker(col, 0.45f));
  a.line({x, 6}, {x, top}, 7, col);
  for (float y = 20; y < top; y += 26) a.line({x - 3, y}, {x + 3, y + 8}, 2, lighter(col, 0.5f));
  a.outlinedEllipse({x, top}, 9, 5, hex(0xe6c25a), 2);
  a.outlinedCircle({x, 10}, 6, hex(0xe6c25a), 1.5f);
}

void sDiamond(Art& a, const Picture& p) {
  const std::vector<float> at = p.params.numbers("at");
  // Without at= the jewel sits at the top centre, 0.9 of the way up.
  const Vec c = at.size() >= 2 ? Vec{at[0], at[1]} : Vec{a.w() / 2, a.h() * 0.9f};
  const float r = p.params.number("r", 18);
  a.glow(c, r * 1.6f, Color{1, 1, 1, 0.6f});
  const int n = p.number(1);
  // Shapes repeat in threes: number 1 is a gem, 2 a star and 3 a heart.
  if (n % 3 == 2) {
    a.star(c, r, r * 0.45f, 5, 0, darker(itemColor(p), 0.3f));
    a.star(c, r * 0.85f, r * 0.38f, 5, 0, itemColor(p));
  } else if (n % 3 == 0) {
    a.heart(c, r * 1.8f, itemColor(p));
  } else {
    drawGem(a, c, r, itemColor(p), n);
  }
}

void sShoes(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const std::vector<float> f = p.params.numbers("feet");
  // feet= needs all four numbers, x and y for the left and then the right. With fewer, both shoes
  // go to default places, so one is not moved without the other.
  const Vec l = f.size() >= 4 ? Vec{f[0], f[1]} : Vec{W * 0.3f, H * 0.45f};
  const Vec r = f.size() >= 4 ? Vec{f[2], f[3]} : Vec{W * 0.7f, H * 0.45f};
  const float s = std::min(W * 0.45f, H * 0.9f);
  drawShoe(a, l, s, itemColor(p), true, p.number(1));
  drawShoe(a, r, s, itemColor(p), false, p.number(1));
}

void sWing(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  const float deg = p.params.number("dir", 0);
  const Color col = itemColor(p);
  const Vec c{W / 2, H / 2};
  // The root lies opposite to the direction the wing points in. Each offset below is turned by the
  // same deg, so dir= rotates the wing as a whole. Sizes use W for both axes, which keeps the
  // proportions on a canvas that is not square.
  const Vec base = c - rotate({W * 0.36f, 0}, deg);
  a.ellipse(c + rotate({W * 0.04f, W * 0.06f}, deg), W * 0.44f, W * 0.28f, deg + 12,
            withAlpha(darker(col, 0.3f), 0.85f));
  a.ellipse(c + rotate({W * 0.04f, W * 0.06f}, deg), W * 0.41f, W * 0.25f, deg + 12,
            withAlpha(lighter(col, 0.45f), 0.8f));
  a.ellipse(c + rotate({-W * 0.08f, -W * 0.16f}, deg), W * 0.28f, W * 0.16f, deg - 25,
            withAlpha(lighter(col, 0.25f), 0.8f));
  for (int i = 0; i < 5; ++i) {
    // Five veins spread from the root to points 0.1 W apart; they go over the coloured ovals and
    // under the white spots.
    a.line(base, c + rotate({W * 0.4f, (i - 2) * W * 0.1f}, deg), 2,
           withAlpha(darker(col, 0.3f), 0.7f));
  }
  for (int i = 0; i < 4; ++i)
    a.circle(c + rotate({W * (0.05f + 0.08f * i), W * 0.1f}, deg), W * 0.03f, Color{1, 1, 1, 0.8f});
}

void sFeatherWing(Art& a, const Picture& p) {
  const float W = a.w(), H = a.h();
  drawFeather(a, {W * 0.12f, H * 0.9f}, {W * 0.88f, H * 0.08f}, W * 0.55f, itemColor(p));
}

using StyleFn = std::function<void(Art&, const Picture&)>;

// Maps each style name to its function. A new style needs its function above and a row here, and
// the lookup, the name check and the list of names all follow. The table is built on first use and
// sorted by name.
const std::map<std::string, StyleFn>& styles() {
  static const std::map<std::string, StyleFn> s = {
      {"animal", sAnimal},
      {"arm", sArm},
      {"arrow", sArrow},
      {"backdrop", sBackdrop},
      {"bar", sBar},
      {"barframe", sBarFrame},
      {"blob", sBlob},
      {"board", sBoard},
      {"body", sBody},
      {"bottle", sBottle},
      {"braid", sBraid},
      {"branch", sBranch},
      {"brows", sBrows},
      {"brush", sBrush},
      {"bunch", sBunch},
      {"button", sButton},
      {"cap", sCap},
      {"card", sCard},
      {"clipping", sClipping},
      {"closedeyes", sClosedEyes},
      {"coilbraid", sCoilBraid},
      {"comb", sComb},
      {"cover", sCover},
      {"cucumber", sCucumber},
      {"curvebraid", sCurveBraid},
      {"diamond", sDiamond},
      {"dot", sDot},
      {"dress", sDress},
      {"drop", sDrop},
      {"earrings", sEarrings},
      {"eyes", sEyes},
      {"eyeshade", sEyeShade},
      {"face", sFace},
      {"feather", sFeather},
      {"featherwing", sFeatherWing},
      {"figure", sFigure},
      {"flower", sFlower},
      {"flowercrown", sFlowerCrown},
      {"foliage", sFoliage},
      {"frame", sFrame},
      {"gem", sGem},
      {"girl", sGirl},
      {"hair", sHair},
      {"hairpin", sHairPin},
      {"icon", sIcon},
      {"insect", sInsect},
      {"item", sItemCard},
      {"jar", sJar},
      {"lashlayer", sLashLayer},
      {"leaf", sLeaf},
      {"lips", sLips},
      {"lipstick", sLipstick},
      {"makeupbrush", sMakeupBrush},
      {"necklace", sNecklace},
      {"net", sNet},
      {"paintlayer", sPaintLayer},
      {"particle", sParticle},
      {"picker", sPicker},
      {"pointer", sPointer},
      {"prong", sProng},
      {"rope", sRope},
      {"ropeloop", sRopeLoop},
      {"scissors", sScissors},
      {"shoes", sShoes},
      {"shower", sShower},
      {"speckles", sSpeckles},
      {"sponge", sSponge},
      {"spraycan", sSprayCan},
      {"spraycap", sSprayCap},
      {"stick", sStick},
      {"stone", sStone},
      {"strayhair", sStrayHair},
      {"table", sTable},
      {"tattoo", sTattoo},
      {"tileicon", sTileIcon},
      {"title", sTitle},
      {"trellis", sTrellis},
      {"tweezer", sTweezer},
      {"wing", sWing},
  };
  return s;
}

}  // namespace

bool drawPicture(const Picture& picture, Canvas& canvas, std::string* error) {
  const auto& all = styles();
  auto it = all.find(picture.style);
  // Checked before the canvas is reset, so an unknown style leaves the old contents in place.
  if (it == all.end()) {
    if (error) *error = "unknown style \"" + picture.style + "\"";
    return false;
  }
  canvas.reset(picture.width, picture.height);
  Art art(canvas);
  try {
    it->second(art, picture);
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  return true;
}

// Tests the name alone; a known style can still fail in drawPicture when a parameter it needs is
// missing.
bool isKnownStyle(const std::string& style) { return styles().count(style) > 0; }

std::vector<std::string> pictureStyles() {
  std::vector<std::string> out;
  // Names come out in alphabetical order because the map keeps them sorted.
  for (const auto& [k, v] : styles()) out.push_back(k);
  return out;
}

}  // namespace placeholders
