/*
 * Paints small props, such as bottles, tools, clothes, jewellery, animals and icons, by stacking
 * simple shapes on an Art that the caller passes in. Positions are derived as fractions of a box,
 * or of a centre and size, with y growing upward, so a prop scales with the space it is given.
 * Later shapes cover earlier ones, which makes the order of calls inside a function part of the
 * picture. Where a function takes a kind, a remainder turns it into one of a few variants, so
 * larger numbers wrap round. Bigger props reuse smaller ones, and drawGlyph at the end picks a
 * prop by name and fits it to a square icon. Apart from the colour constants nothing is kept
 * between calls.
 */
#include "objects.h"

#include <cmath>

#include "font.h"

namespace placeholders {

const Color kSkin = hex(0xf8d5bf);
const Color kSkinShade = hex(0xe9b497);
const Color kHair = hex(0x7a4526);
const Color kHairDark = hex(0x4f2c17);
const Color kInk = hex(0x3a2430);
// The second argument is the opacity: at 0.45 the fur colour still shows through the cheeks in
// drawAnimal.
const Color kBlush = hex(0xf28b9b, 0.45f);
const Color kWood = hex(0xb9804b);
const Color kMetal = hex(0xc9d2dc);

namespace {
constexpr float kPi = 3.14159265f;

// Turns an angle in degrees into a point at distance r from c. Since y grows upward, 0 is to the
// right and 90 is straight up, so polar({0, 0}, 10, 90) is about {0, 10}.
Vec polar(Vec c, float r, float deg) {
  const float t = deg * kPi / 180;
  return {c.x + r * std::cos(t), c.y + r * std::sin(t)};
}
}  // namespace

// The neck goes first because the body overlaps its foot: in a box 100 high the neck spans 70 to
// 100 and the body 2 to 76. The pale highlight precedes the label band for the same reason, so the
// band stays unbroken where they cross.
void drawBottle(Art& a, Box b, Color body, const std::string& text) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cx = (b.x0 + b.x1) / 2;
  const Box neck{cx - w * 0.18f, b.y0 + h * 0.7f, cx + w * 0.18f, b.y1};
  a.outlinedRRect(neck, w * 0.05f, lighter(body, 0.25f), 2);
  const Box main{b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y0 + h * 0.76f};
  a.outlinedRRect(main, w * 0.3f, body, 2);
  a.rrect({main.x0 + w * 0.12f, main.y0 + h * 0.2f, main.x0 + w * 0.24f, main.y1 - h * 0.08f},
          w * 0.06f, Color{1, 1, 1, 0.35f});
  const Box band{main.x0 + 3, main.y0 + h * 0.22f, main.x1 - 3, main.y0 + h * 0.48f};
  a.rrect(band, 3, Color{1, 1, 1, 0.85f});
  // The text colour is derived from the body colour, which ties the label to whatever bottle
  // colour the caller chose.
  a.label(text, {band.x0 + 1, band.y0 + 1, band.x1 - 1, band.y1 - 1}, darker(body, 0.35f),
          Color{0, 0, 0, 0}, 2);
}

// Two tiers, the wide base first and the narrower top after it. They share the strip from 0.6 to
// 0.7 of the height, so no gap opens between them.
void drawCap(Art& a, Box b, Color col) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  a.outlinedRRect({b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y0 + h * 0.7f}, 3, col, 2);
  a.outlinedRRect({b.x0 + w * 0.3f, b.y0 + h * 0.6f, b.x1 - w * 0.3f, b.y1 - 2}, 3,
                  lighter(col, 0.2f), 2);
}

void drawSponge(Art& a, Box b, Color col) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  a.outlinedRRect(b, std::min(w, h) * 0.3f, col, 2);
  // Hole centres are fractions of the box from 0 to 1, not pixels, so the pattern stretches with
  // the sponge: {0.5, 0.62} in a 200 by 100 box lands 100 across and 62 up.
  const Vec holes[] = {{0.22f, 0.3f},  {0.5f, 0.62f}, {0.75f, 0.35f}, {0.32f, 0.72f},
                       {0.62f, 0.22f}, {0.82f, 0.7f}, {0.15f, 0.55f}, {0.45f, 0.4f}};
  for (Vec v : holes) {
    a.ellipse({b.x0 + v.x * w, b.y0 + v.y * h}, w * 0.05f, h * 0.07f, darker(col, 0.25f));
  }
}

void drawCucumber(Art& a, Vec c, float r) {
  a.outlinedCircle(c, r, hex(0x3f8f3a), 2);
  a.circle(c, r * 0.86f, hex(0xa9dc7c));
  a.circle(c, r * 0.6f, hex(0xd6f0b4));
  for (int i = 0; i < 8; ++i) {
    // The extra 90 degrees turns the longer half-axis, 0.1 of r, to lie along the radius, so the
    // seeds point at the centre like spokes.
    a.ellipse(polar(c, r * 0.35f, i * 45.f), r * 0.06f, r * 0.1f, i * 45.f + 90, hex(0xf4f9e4));
  }
}

// The paste stops at 0.55 of the height while the glass runs to 0.72, which leaves a clear strip
// below the lid. The lid starts at 0.68 and is painted last to hide the rim of the glass.
void drawJar(Art& a, Box b, Color paste) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  a.outlinedRRect({b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y0 + h * 0.72f}, w * 0.12f, hex(0xeef3f8), 2);
  a.rrect({b.x0 + 6, b.y0 + 6, b.x1 - 6, b.y0 + h * 0.55f}, w * 0.1f, paste);
  a.outlinedRRect({b.x0 + w * 0.06f, b.y0 + h * 0.68f, b.x1 - w * 0.06f, b.y1 - 2}, 4,
                  darker(paste, 0.2f), 2);
}

// Splits the line from handle to tip by fractions: wood up to 0.62, metal ferrule up to 0.74,
// bristles beyond. Each part is painted twice, first wider and darker, then at its real width,
// which leaves a dark rim.
void drawBrush(Art& a, Vec handle, Vec tip, float width, Color bristles) {
  const Vec d = tip - handle;
  const Vec ferrule = handle + d * 0.62f;
  a.line(handle, ferrule, width * 0.62f + 3, darker(kWood, 0.4f));
  a.line(handle, ferrule, width * 0.62f, kWood);
  const Vec ferruleEnd = handle + d * 0.74f;
  a.line(ferrule, ferruleEnd, width * 0.8f + 3, darker(kMetal, 0.4f));
  a.line(ferrule, ferruleEnd, width * 0.8f, kMetal);
  const Vec mid = handle + d * 0.86f;
  // Half the distance from ferrule to tip, used as the half-length of the bristle ellipse. For a
  // brush 100 long it is 13 around a centre at 86, so the bristles run from 73 to 99 and just
  // overlap the ferrule's end at 74.
  const float len = length(tip - ferruleEnd) * 0.5f;
  const float deg = std::atan2(d.y, d.x) * 180 / kPi;
  a.ellipse(mid, len + 2, width * 0.5f + 2, deg, darker(bristles, 0.4f));
  a.ellipse(mid, len, width * 0.5f, deg, bristles);
}

// The joint is at the bottom and the tips at the top of the box. Closing moves just the tips; the
// bulge at mid-height stays the same.
void drawTweezer(Art& a, Box b, bool closed) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cx = (b.x0 + b.x1) / 2;
  // Offset of a tip from the centre line. For a box 50 wide it is 2 when closed and 15 when open;
  // the arms are 8 thick, so the closed tips overlap and read as touching.
  const float spread = closed ? w * 0.04f : w * 0.3f;
  const Vec joint{cx, b.y0 + h * 0.06f};
  const Vec tipL{cx - spread, b.y1 - 4}, tipR{cx + spread, b.y1 - 4};
  const Vec midL{cx - w * 0.38f, b.y0 + h * 0.45f}, midR{cx + w * 0.38f, b.y0 + h * 0.45f};
  // Both arms get their dark, wider pass before either gets its metal pass. Finishing one arm at a
  // time would lay the second arm's dark rim across the first near the joint.
  for (int pass = 0; pass < 2; ++pass) {
    const Color col = pass == 0 ? darker(kMetal, 0.5f) : kMetal;
    const float extra = pass == 0 ? 3 : 0;
    a.polyline({joint, midL, tipL}, w * 0.16f + extra, col);
    a.polyline({joint, midR, tipR}, w * 0.16f + extra, col);
  }
  a.circle(joint, w * 0.14f, darker(kMetal, 0.2f));
}

void drawSprayCan(Art& a, Box b) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cx = (b.x0 + b.x1) / 2;
  const Box body{b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y0 + h * 0.86f};
  a.outlinedRRect(body, w * 0.18f, hex(0x49a86b), 2);
  a.outlinedEllipse({cx, body.y1}, w * 0.44f, h * 0.05f, hex(0x6cc48a), 2);
  a.outlinedRRect({cx - w * 0.16f, body.y1, cx + w * 0.16f, b.y1 - 1}, 3, kMetal, 2);
  a.rrect({body.x0 + w * 0.1f, body.y0 + h * 0.25f, body.x1 - w * 0.1f, body.y0 + h * 0.55f}, 4,
          Color{1, 1, 1, 0.9f});
  // The insect must come after the white panel and before the red stroke, so that the stroke
  // crosses it out. Frame 2 is the middle wing position.
  drawInsect(a, {cx, body.y0 + h * 0.46f}, w * 0.38f, 2);
  a.line({cx - w * 0.3f, body.y0 + h * 0.3f}, {cx + w * 0.3f, body.y0 + h * 0.62f}, 3,
         hex(0xd03c3c));
  a.label("BUG SPRAY", {body.x0 + 4, body.y0 + h * 0.06f, body.x1 - 4, body.y0 + h * 0.22f},
          Color{1, 1, 1, 1}, darker(hex(0x49a86b), 0.5f), 2);
}

// Centres the leaf on c with its long axis turned by deg. The half-width follows a sine, zero at
// both ends and 0.28 of len in the middle, so a leaf 100 long is 56 across.
void drawLeaf(Art& a, Vec c, float len, float deg, Color col) {
  std::vector<Vec> pts;
  for (int i = 0; i <= 16; ++i) {
    const float t = i / 16.f;
    pts.push_back(rotate({(t - 0.5f) * len, std::sin(t * kPi) * len * 0.28f}, deg) + c);
  }
  // Walks back along the other edge. It skips i = 16 and i = 0 because the two edges meet there
  // and the first loop has already added those points.
  for (int i = 15; i >= 1; --i) {
    const float t = i / 16.f;
    pts.push_back(rotate({(t - 0.5f) * len, -std::sin(t * kPi) * len * 0.28f}, deg) + c);
  }
  a.outlinedPolygon(pts, col, 1.5f);
  a.line(c + rotate({-len * 0.5f, 0}, deg), c + rotate({len * 0.45f, 0}, deg), 1.6f,
         darker(col, 0.35f));
}

// The finger rings sit at the bottom and the blades point up from a pivot at 0.45 of the height.
// Opening spreads the tips and moves the rings slightly apart.
void drawScissors(Art& a, Box b, bool open) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cx = (b.x0 + b.x1) / 2;
  const Vec pivot{cx, b.y0 + h * 0.45f};
  const float tipDx = open ? w * 0.32f : w * 0.05f;
  const Vec tipL{cx - tipDx, b.y1 - 3}, tipR{cx + tipDx, b.y1 - 3};
  const float bw = w * 0.14f;
  for (int side = -1; side <= 1; side += 2) {
    const Vec tip = side < 0 ? tipL : tipR;
    // The base lies on the opposite side of the pivot from the tip, so the two blades cross there
    // as on real scissors.
    const Vec base{pivot.x - side * bw * 0.6f, pivot.y - h * 0.04f};
    a.outlinedPolygon({base, {pivot.x + side * bw * 0.8f, pivot.y}, tip}, kMetal, 1.5f);
  }
  const float rr = w * 0.2f;
  for (int side = -1; side <= 1; side += 2) {
    const Vec ring{cx + side * w * 0.24f, b.y0 + rr + 3};
    const float open2 = open ? side * w * 0.03f : 0;
    a.line(pivot, {ring.x + open2, ring.y + rr}, w * 0.12f, darker(hex(0xe0457b), 0.3f));
    a.circle({ring.x + open2, ring.y}, rr, darker(hex(0xe0457b), 0.3f));
    a.circle({ring.x + open2, ring.y}, rr - 2, hex(0xe0457b));
    // Cutting the finger hole has to follow the handle line and both discs, since the line ends
    // within the disc. It cuts into what the Art already holds, so a backdrop painted earlier in
    // the same Art is affected too.
    a.eraseEllipse({ring.x + open2, ring.y}, rr * 0.55f, rr * 0.55f);
  }
  // Painted last to cover the place where blades and handles meet.
  a.outlinedCircle(pivot, w * 0.07f, hex(0x8a96a3), 1.5f);
}

void drawComb(Art& a, Box b, Color col) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  const Box spine{b.x0 + 2, b.y0 + h * 0.58f, b.x1 - 2, b.y0 + h * 0.9f};
  // Teeth are at least 3 wide, with gaps of the same width. The dark rims take 1 from each side of
  // a gap, so at least 1 stays open even on a small comb.
  const float toothW = std::max(3.f, w * 0.028f);
  // A tooth and its gap take two tooth widths, and 10 is kept back for the ends. A box 200 wide
  // has a spine of 196 and teeth of 5.6, so 186 / 11.2 gives 16 teeth. On a very narrow box the
  // count is zero or negative and the loop draws none.
  const int teeth = static_cast<int>((spine.x1 - spine.x0 - 10) / (toothW * 2));
  for (int i = 0; i < teeth; ++i) {
    const float x = spine.x0 + 8 + i * toothW * 2 + toothW / 2;
    a.rrect({x - toothW / 2 - 1, b.y0 + h * 0.1f - 1, x + toothW / 2 + 1, spine.y0 + 2}, toothW / 2,
            darker(col, 0.45f));
    a.rrect({x - toothW / 2, b.y0 + h * 0.1f, x + toothW / 2, spine.y0 + 2}, toothW / 2, col);
  }
  // The spine follows the teeth because they run 2 into it; it hides their rounded ends.
  a.outlinedRRect(spine, (spine.y1 - spine.y0) * 0.45f, col, 2);
  a.rrect({spine.x0 + 8, spine.y1 - (spine.y1 - spine.y0) * 0.35f, spine.x1 - 8, spine.y1 - 3}, 4,
          Color{1, 1, 1, 0.35f});
}

void drawFlower(Art& a, Vec c, float r, Color col, int petals) {
  petals = std::max(4, petals);
  // The rims of the whole ring go down before the fills in the next loop. Neighbouring petals
  // overlap, and drawing rim and fill together would leave dark arcs across the petal before.
  for (int i = 0; i < petals; ++i) {
    const float deg = 90 + 360.f * i / petals;
    a.ellipse(polar(c, r * 0.55f, deg), r * 0.48f + 1.5f, r * 0.32f + 1.5f, deg, darker(col, 0.4f));
  }
  for (int i = 0; i < petals; ++i) {
    const float deg = 90 + 360.f * i / petals;
    a.ellipse(polar(c, r * 0.55f, deg), r * 0.48f, r * 0.32f, deg, col);
  }
  a.outlinedCircle(c, r * 0.26f, hex(0xf7d24a), 1.5f);
}

// Only the outline depends on kind; facets, edges and sparkle are built from its points and the
// centre. A new case must therefore supply at least two points, in order around the edge.
void drawGem(Art& a, Vec c, float r, Color col, int kind) {
  std::vector<Vec> pts;
  switch (kind % 4) {
    case 0:  // diamond cut: crown and pavilion
      pts = {{c.x - r, c.y + r * 0.2f},
             {c.x - r * 0.55f, c.y + r * 0.7f},
             {c.x + r * 0.55f, c.y + r * 0.7f},
             {c.x + r, c.y + r * 0.2f},
             {c.x, c.y - r}};
      break;
    case 1:  // hexagon
      for (int i = 0; i < 6; ++i) pts.push_back(polar(c, r, 90 + 60.f * i));
      break;
    case 2:  // rhombus
      pts = {{c.x, c.y + r}, {c.x + r * 0.7f, c.y}, {c.x, c.y - r}, {c.x - r * 0.7f, c.y}};
      break;
    default:  // octagon
      // Starting at 22.5 rather than 0 puts flat sides, not corners, at the top, bottom, left and
      // right.
      for (int i = 0; i < 8; ++i) pts.push_back(polar(c, r, 22.5f + 45.f * i));
      break;
  }
  a.outlinedPolygon(pts, col, 2);
  // Lightens the triangle between the first two outline points and the centre, so the order of the
  // points decides which facet looks lit. For the diamond cut it is the upper left one.
  a.polygon({pts[0], pts[1], c}, lighter(col, 0.35f));
  for (const Vec& p : pts) a.line(c, p, 1.2f, withAlpha(lighter(col, 0.6f), 0.7f));
  a.star(c + Vec{-r * 0.3f, r * 0.3f}, r * 0.28f, r * 0.08f, 4, 0, Color{1, 1, 1, 0.9f});
}

// Builds the outline along the x axis from base to tip, then turns it into place with deg. The
// shaft is painted last, over the inner ends of the barbs.
void drawFeather(Art& a, Vec base, Vec tip, float width, Color col) {
  const Vec d = tip - base;
  const float len = length(d);
  const float deg = std::atan2(d.y, d.x) * 180 / kPi;
  std::vector<Vec> pts;
  for (int i = 0; i <= 20; ++i) {
    const float t = i / 20.f;
    // The power and the second factor shift the bulge just past the middle, and their product
    // peaks near 0.68. The vane is thus narrower than width suggests: width 40 gives about 27 at
    // its widest. The return edge below repeats this formula and must match it to stay
    // symmetrical.
    const float half = width * 0.5f * std::sin(std::pow(t, 0.8f) * kPi) * (0.4f + 0.6f * t);
    pts.push_back(base + rotate({t * len, half}, deg));
  }
  for (int i = 19; i >= 1; --i) {
    const float t = i / 20.f;
    const float half = width * 0.5f * std::sin(std::pow(t, 0.8f) * kPi) * (0.4f + 0.6f * t);
    pts.push_back(base + rotate({t * len, -half}, deg));
  }
  a.outlinedPolygon(pts, col, 1.5f);
  for (int i = 2; i < 18; i += 2) {
    const float t = i / 20.f;
    // Same curve as the outline but with 0.45 in place of 0.5, so the barbs stop at 90 percent of
    // the half-width at their root.
    const float half = width * 0.45f * std::sin(std::pow(t, 0.8f) * kPi) * (0.4f + 0.6f * t);
    const Vec on = base + rotate({t * len, 0}, deg);
    a.line(on, base + rotate({t * len + len * 0.06f, half}, deg), 1.2f, darker(col, 0.25f));
    a.line(on, base + rotate({t * len + len * 0.06f, -half}, deg), 1.2f, darker(col, 0.25f));
  }
  // Starts 8 percent of the length before base, so the bare quill sticks out beyond the point the
  // caller gave.
  a.line(base - rotate({len * 0.08f, 0}, deg), tip, std::max(1.5f, width * 0.06f), hex(0xf3efe6));
}

// The kind, modulo 5, picks the variant: 0 has a flower at the waist, 1 tiers, 2 a narrow skirt
// with stars, 3 a wide scalloped hem, 4 a short skirt.
void drawDress(Art& a, Box b, Color col, int kind) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cx = (b.x0 + b.x1) / 2;
  const float top = b.y1 - h * 0.015f, waist = b.y0 + h * 0.71f;
  const float hemY = kind % 5 == 4 ? b.y0 + h * 0.36f : b.y0 + h * 0.02f;
  const float hemHalf = (kind % 5 == 2) ? w * 0.3f : (kind % 5 == 3 ? w * 0.49f : w * 0.44f);
  // Skirt first, bodice over it.
  std::vector<Vec> skirt;
  skirt.push_back({cx - w * 0.2f, waist});
  skirt.push_back({cx + w * 0.2f, waist});
  const int scallops = 6;
  for (int i = 0; i <= scallops * 4; ++i) {
    const float t = static_cast<float>(i) / (scallops * 4);
    // Runs from right to left. The waist points were added left to right, so this direction
    // carries on round the outline; the other way the skirt's sides would cross.
    const float x = cx + hemHalf - t * 2 * hemHalf;
    // Four steps make one scallop. The absolute sine is zero at the ends of a scallop and 1 at its
    // middle, which lifts the hem there by 0.02 of the height.
    const float wave = kind % 5 == 3 ? std::abs(std::sin(t * scallops * kPi)) * h * 0.02f : 0;
    skirt.push_back({x, hemY + wave});
  }
  a.outlinedPolygon(skirt, col, 2);
  for (int i = 1; i < 4; ++i) {
    const float t = i / 4.f;
    a.line({cx - w * 0.2f + w * 0.4f * t, waist - 4},
           {cx - hemHalf + 2 * hemHalf * t, hemY + h * 0.03f}, 2, darker(col, 0.18f));
  }
  if (kind % 5 == 1) {  // tiers
    for (int k = 1; k <= 2; ++k) {
      const float y = waist - (waist - hemY) * k / 3.f;
      // Widens in step with the slanted skirt sides so that a band ends at the edge. With w = 100
      // the waist half is 20 and the hem half 44, giving 28 and 36 for the two bands.
      const float half = w * 0.2f + (hemHalf - w * 0.2f) * k / 3.f;
      a.line({cx - half, y}, {cx + half, y}, 4, lighter(col, 0.35f));
    }
  }
  const std::vector<Vec> bodice = {{cx - w * 0.27f, top - h * 0.03f},
                                   {cx + w * 0.27f, top - h * 0.03f},
                                   {cx + w * 0.2f, waist},
                                   {cx - w * 0.2f, waist}};
  a.outlinedPolygon(bodice, lighter(col, 0.12f), 2);
  a.line({cx - w * 0.22f, top - h * 0.03f}, {cx - w * 0.22f, top}, 4, darker(col, 0.2f));
  a.line({cx + w * 0.22f, top - h * 0.03f}, {cx + w * 0.22f, top}, 4, darker(col, 0.2f));
  // The sash covers the seam, where bodice and skirt share the same half-width of 0.2 of w.
  a.rrect({cx - w * 0.21f, waist - h * 0.012f, cx + w * 0.21f, waist + h * 0.012f}, 3,
          darker(col, 0.3f));
  if (kind % 5 == 0) drawFlower(a, {cx, waist}, w * 0.06f, hex(0xfff3f8), 5);
  if (kind % 5 == 2) {
    for (int i = 0; i < 5; ++i) {
      a.star({cx - w * 0.2f + w * 0.1f * i, b.y0 + h * (0.15f + 0.08f * (i % 2))}, w * 0.03f,
             w * 0.012f, 5, 0, Color{1, 1, 1, 0.9f});
    }
  }
}

// Horizontal offsets are multiplied by m, so mirrored flips the shoe about c.x. Modulo 3, kind
// adds a round button for 0, a heel for 1 and a flower for 2.
void drawShoe(Art& a, Vec c, float s, Color col, bool mirrored, int kind) {
  const float m = mirrored ? -1.f : 1.f;
  a.outlinedEllipse({c.x + m * s * 0.08f, c.y - s * 0.05f}, s * 0.5f, s * 0.28f, col, 2);
  a.ellipse({c.x + m * s * 0.12f, c.y + s * 0.02f}, s * 0.3f, s * 0.13f, darker(col, 0.35f));
  if (kind % 3 == 1) {  // heel
    // The heel's centre is mirrored but its half-width of 0.06 is not multiplied by m; otherwise
    // the left and right edges of the box would swap on a mirrored shoe.
    a.outlinedRRect({c.x - m * s * 0.42f - s * 0.06f, c.y - s * 0.55f,
                     c.x - m * s * 0.42f + s * 0.06f, c.y - s * 0.1f},
                    2, darker(col, 0.2f), 1.5f);
  }
  if (kind % 3 == 2)
    drawFlower(a, {c.x + m * s * 0.35f, c.y + s * 0.05f}, s * 0.16f, hex(0xffffff), 5);
  if (kind % 3 == 0) a.circle({c.x + m * s * 0.35f, c.y + s * 0.05f}, s * 0.08f, hex(0xfff1a8));
}

// Colour and shape repeat at different rates, 11 and 6, so the same shape returns in another
// colour: kind 1 and kind 7 are both cats, with fur entries 0 and 6.
void drawAnimal(Art& a, Vec c, float r, int kind) {
  static const uint32_t fur[] = {0xf4a460, 0xffffff, 0x9b7653, 0xf8f8f8, 0xe07b39, 0xcfcfcf,
                                 0xf2c6de, 0xffd966, 0x88c9f2, 0x7d6b5d, 0xa3d977};
  // Kinds count from 1. Adding 11 before the remainder keeps the index from going negative for
  // kind 0, which takes the last colour.
  const Color col = hex(fur[(kind - 1 + 11) % 11]);
  const int shape = (kind - 1 + 6) % 6;
  // Ears, by kind: cat, bunny, bear, panda, fox, chick.
  if (shape == 0 || shape == 4) {
    for (int s = -1; s <= 1; s += 2) {
      a.outlinedPolygon({{c.x + s * r * 0.85f, c.y + r * 0.2f},
                         {c.x + s * r * 0.7f, c.y + r * 1.05f},
                         {c.x + s * r * 0.2f, c.y + r * 0.65f}},
                        col, 2);
    }
  } else if (shape == 1) {
    for (int s = -1; s <= 1; s += 2) {
      a.outlinedEllipse({c.x + s * r * 0.4f, c.y + r * 0.95f}, r * 0.2f, r * 0.5f, col, 2);
      a.ellipse({c.x + s * r * 0.4f, c.y + r * 0.95f}, r * 0.09f, r * 0.35f, hex(0xf6b8c8));
    }
  } else if (shape == 2 || shape == 3) {
    const Color ear = shape == 3 ? hex(0x2b2b2b) : col;
    for (int s = -1; s <= 1; s += 2)
      a.outlinedCircle({c.x + s * r * 0.7f, c.y + r * 0.7f}, r * 0.3f, ear, 2);
  }
  // The head comes after the ears to hide their lower parts. Shape 5 has no ears and a slightly
  // smaller head.
  a.outlinedCircle(c, r * (shape == 5 ? 0.85f : 0.9f), col, 2);
  if (shape == 3) {
    for (int s = -1; s <= 1; s += 2)
      a.ellipse({c.x + s * r * 0.33f, c.y + r * 0.05f}, r * 0.2f, r * 0.26f, s * 20.f,
                hex(0x2b2b2b));
  }
  if (shape == 4) a.ellipse({c.x, c.y - r * 0.35f}, r * 0.5f, r * 0.35f, hex(0xffffff));
  for (int s = -1; s <= 1; s += 2) {
    const Vec e{c.x + s * r * 0.33f, c.y + r * 0.08f};
    a.circle(e, r * 0.11f, shape == 3 ? Color{1, 1, 1, 1} : kInk);
    // This offset is not multiplied by s, so both eyes catch the light on the same side. Shape 3
    // swaps the two colours, because its eyes lie on dark patches.
    a.circle(e + Vec{r * 0.03f, r * 0.04f}, r * 0.04f, shape == 3 ? kInk : Color{1, 1, 1, 1});
    a.ellipse({c.x + s * r * 0.55f, c.y - r * 0.25f}, r * 0.13f, r * 0.08f, kBlush);
  }
  if (shape == 5) {
    a.outlinedPolygon({{c.x - r * 0.15f, c.y - r * 0.15f},
                       {c.x + r * 0.15f, c.y - r * 0.15f},
                       {c.x, c.y - r * 0.42f}},
                      hex(0xf39c3c), 1.5f);
  } else {
    a.ellipse({c.x, c.y - r * 0.2f}, r * 0.12f, r * 0.08f, kInk);
    a.polyline({{c.x - r * 0.15f, c.y - r * 0.38f},
                {c.x, c.y - r * 0.3f},
                {c.x + r * 0.15f, c.y - r * 0.38f}},
               2, kInk);
  }
}

void drawHairPin(Art& a, Box b, Color col, int kind) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cy = (b.y0 + b.y1) / 2;
  a.outlinedRRect({b.x0 + w * 0.2f, cy - h * 0.08f, b.x1 - 3, cy + h * 0.08f}, h * 0.08f, kMetal,
                  1.5f);
  const Vec orn{b.x0 + w * 0.26f, cy};
  // The smaller limit wins, so the ornament fits both ways: in a 100 by 50 box it is min(22, 21) =
  // 21. It is centred at 26, which keeps it near the left end over the start of the pin.
  const float r = std::min(w * 0.22f, h * 0.42f);
  switch (kind % 3) {
    case 0:
      drawFlower(a, orn, r, col, 5 + kind % 3);
      break;
    case 1:
      // The full kind is passed on, so the gem's cut varies as well: kind 1 gives a hexagon, 4 a
      // diamond cut and 7 an octagon.
      drawGem(a, orn, r * 0.9f, col, kind);
      break;
    default:  // bow
      a.outlinedPolygon({orn, {orn.x - r, orn.y + r * 0.7f}, {orn.x - r, orn.y - r * 0.7f}}, col,
                        1.5f);
      a.outlinedPolygon({orn, {orn.x + r, orn.y + r * 0.7f}, {orn.x + r, orn.y - r * 0.7f}}, col,
                        1.5f);
      a.outlinedCircle(orn, r * 0.25f, darker(col, 0.15f), 1.5f);
      break;
  }
}

// Hangs downward from top, the point where it meets the ear, and reaches at most about 0.83 of s
// below it. The wires run slightly into the pendant, which is painted after them and covers their
// ends.
void drawEarring(Art& a, Vec top, float s, Color col, int kind) {
  a.outlinedCircle(top, s * 0.08f, hex(0xf2c94c), 1.2f);
  switch (kind % 5) {
    case 0:
      a.ring({top.x, top.y - s * 0.35f}, s * 0.3f, s * 0.07f, hex(0xe0b43a));
      break;
    case 1:
      a.line(top, {top.x, top.y - s * 0.45f}, s * 0.04f, hex(0xe0b43a));
      drawGem(a, {top.x, top.y - s * 0.62f}, s * 0.2f, col, 2);
      break;
    case 2:
      a.line(top, {top.x, top.y - s * 0.4f}, s * 0.04f, hex(0xe0b43a));
      a.star({top.x, top.y - s * 0.58f}, s * 0.25f, s * 0.1f, 5, 0, col);
      break;
    case 3:
      a.line(top, {top.x, top.y - s * 0.4f}, s * 0.04f, hex(0xe0b43a));
      a.heart({top.x, top.y - s * 0.58f}, s * 0.45f, col);
      break;
    default:
      for (int i = 0; i < 3; ++i) {
        // Discs grow as they go down. With s = 100 their centres lie 22, 44 and 66 below top with
        // radii 8, 11 and 14, so the third slightly overlaps the second.
        a.outlinedCircle({top.x, top.y - s * (0.22f + 0.22f * i)}, s * (0.08f + 0.03f * i), col,
                         1.2f);
      }
      break;
  }
}

void drawTattoo(Art& a, Vec c, float s, Color col, int kind) {
  switch (kind % 6) {
    case 0:
      a.heart(c, s * 0.7f, col);
      break;
    case 1:
      a.star(c, s * 0.42f, s * 0.18f, 5, 0, col);
      break;
    case 2:  // butterfly
      for (int side = -1; side <= 1; side += 2) {
        a.ellipse({c.x + side * s * 0.2f, c.y + s * 0.12f}, s * 0.2f, s * 0.16f, side * 30.f, col);
        a.ellipse({c.x + side * s * 0.16f, c.y - s * 0.14f}, s * 0.14f, s * 0.11f, side * -30.f,
                  col);
      }
      a.line({c.x, c.y - s * 0.25f}, {c.x, c.y + s * 0.25f}, s * 0.05f, darker(col, 0.4f));
      break;
    case 3:
      drawFlower(a, c, s * 0.35f, col, 6);
      break;
    case 4: {  // moon
      a.circle(c, s * 0.38f, col);
      // Cuts a smaller circle, shifted up and right, out of the disc, leaving a crescent that is
      // thickest at the lower left, about 0.29 of s. Like any erase it affects what was already in
      // the Art under that circle.
      a.canvas().erase(boxAround(c, s, s), [=](float x, float y) {
        return sdCircle({x, y}, c + Vec{s * 0.2f, s * 0.12f}, s * 0.32f);
      });
      break;
    }
    default: {  // swirl
      std::vector<Vec> pts;
      for (int i = 0; i <= 60; ++i) {
        const float t = i / 60.f;
        // Angle and radius grow together: two full turns in 60 steps of 12 degrees, ending 0.45 of
        // s from the centre.
        pts.push_back(polar(c, s * 0.45f * t, 720 * t));
      }
      a.polyline(pts, s * 0.07f, col);
      break;
    }
  }
}

// Two remainders of kind work independently: even kinds get beads, and modulo 3 chooses gem, heart
// or star. Kind 0 is a beaded chain with a gem, kind 3 a plain one with a gem of another cut.
void drawNecklace(Art& a, Box b, Color col, int kind) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cx = (b.x0 + b.x1) / 2;
  std::vector<Vec> arc;
  for (int i = 0; i <= 24; ++i) {
    const float t = i / 24.f;
    // The sine makes the chain sag: its ends are 0.08 of the height below the top and its middle
    // 0.7. The pendant's centre is 0.12 lower still.
    arc.push_back(
        {b.x0 + w * 0.1f + w * 0.8f * t, b.y1 - h * 0.08f - h * 0.62f * std::sin(t * kPi)});
  }
  a.polyline(arc, 2.5f, hex(0xe0b43a));
  if (kind % 2 == 0) {
    // Beads go on the odd points, so the two ends of the chain stay bare.
    for (size_t i = 1; i + 1 < arc.size(); i += 2)
      a.outlinedCircle(arc[i], w * 0.035f, lighter(col, 0.3f), 1);
  }
  const Vec pend{cx, b.y1 - h * 0.7f - h * 0.12f};
  switch (kind % 3) {
    case 0:
      drawGem(a, pend, h * 0.16f, col, kind);
      break;
    case 1:
      a.heart(pend, h * 0.32f, col);
      break;
    default:
      a.star(pend, h * 0.18f, h * 0.08f, 5, 0, col);
      break;
  }
}

void drawLipstick(Art& a, Box b, Color col) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0, cx = (b.x0 + b.x1) / 2;
  a.outlinedRRect({b.x0 + w * 0.12f, b.y0 + 2, b.x1 - w * 0.12f, b.y0 + h * 0.48f}, 4,
                  hex(0x3b3b48), 2);
  a.outlinedRRect({b.x0 + w * 0.18f, b.y0 + h * 0.46f, b.x1 - w * 0.18f, b.y0 + h * 0.6f}, 2,
                  hex(0xe6c25a), 2);
  // The top edge is slanted like a worn lipstick: in a box 100 high the left corner is 3 below the
  // top and the right corner 14.
  a.outlinedPolygon({{cx - w * 0.25f, b.y0 + h * 0.6f},
                     {cx + w * 0.25f, b.y0 + h * 0.6f},
                     {cx + w * 0.25f, b.y1 - h * 0.14f},
                     {cx - w * 0.25f, b.y1 - 3}},
                    col, 2);
  a.rrect({b.x0 + w * 0.2f, b.y0 + h * 0.1f, b.x0 + w * 0.32f, b.y0 + h * 0.4f}, 2,
          Color{1, 1, 1, 0.3f});
}

void drawShowerHead(Art& a, Vec c, float r) {
  a.outlinedCircle(c, r, kMetal, 2);
  a.circle(c, r * 0.75f, darker(kMetal, 0.12f));
  // Seven holes at 51.4 degrees, close to a seventh of a turn, form an even ring.
  for (int i = 0; i < 7; ++i) a.circle(polar(c, r * 0.45f, i * 51.4f), r * 0.08f, hex(0x5a6a7a));
  a.circle(c, r * 0.08f, hex(0x5a6a7a));
}

void drawInsect(Art& a, Vec c, float s, int frame) {
  const float spread[] = {20, 55, 85};
  // Frames count from 1 and wrap, so a running counter works: 1, 2 and 3 give 20, 55 and 85
  // degrees, and 4 starts again at 20. Adding 3 lets frame 0 act as frame 3.
  const float deg = spread[(frame - 1 + 3) % 3];
  for (int side = -1; side <= 1; side += 2) {
    // The wings come before the body, which covers their inner ends. Multiplying the angle by side
    // mirrors the pair.
    a.ellipse(c + Vec{side * s * 0.25f, s * 0.2f}, s * 0.38f, s * 0.18f, side * deg,
              Color{0.9f, 0.97f, 1, 0.75f});
  }
  a.outlinedEllipse(c + Vec{0, -s * 0.1f}, s * 0.2f, s * 0.32f, hex(0x5b4a3a), 1.5f);
  for (int i = -1; i <= 1; ++i)
    a.line(c + Vec{-s * 0.18f, -s * 0.1f + i * s * 0.12f},
           c + Vec{s * 0.18f, -s * 0.1f + i * s * 0.12f}, 2, hex(0xf2c230));
  a.outlinedCircle(c + Vec{0, s * 0.28f}, s * 0.14f, hex(0x3a2e24), 1.5f);
  for (int side = -1; side <= 1; side += 2) {
    a.line(c + Vec{side * s * 0.05f, s * 0.38f}, c + Vec{side * s * 0.2f, s * 0.55f}, 1.5f,
           hex(0x3a2e24));
    a.circle(c + Vec{side * s * 0.2f, s * 0.55f}, s * 0.04f, hex(0x3a2e24));
    a.circle(c + Vec{side * s * 0.06f, s * 0.3f}, s * 0.035f, Color{1, 1, 1, 1});
  }
}

// Places lobes at equal distances along the path, measured over its whole length instead of per
// segment, so the spacing carries on across corners. A path with fewer than two points draws
// nothing.
void drawBraid(Art& a, const std::vector<Vec>& path, float width, Color col) {
  if (path.size() < 2) return;
  // Lay overlapping lobes along the path, alternating sides, like a
  // three-strand plait seen from the front.
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += length(path[i] - path[i - 1]);
  // The walk advances by this step, so width must be above zero for the loop to end. Lobes are
  // about 0.84 of width long and therefore overlap. A path 100 long with width 20 gets lobes at 0,
  // 11 and so on to 99, ten in all.
  const float step = width * 0.55f;
  int k = 0;
  float walked = 0;
  size_t seg = 1;
  float segStart = 0;
  while (walked <= total && seg < path.size()) {
    const float segLen = length(path[seg] - path[seg - 1]);
    // Moves to the next segment without drawing or changing walked. Several short segments may be
    // passed this way before the next lobe is due.
    if (walked > segStart + segLen) {
      segStart += segLen;
      ++seg;
      continue;
    }
    // Repeated points give a segment of zero length; the check avoids dividing by it.
    const float t = segLen > 0 ? (walked - segStart) / segLen : 0;
    const Vec p = path[seg - 1] + (path[seg] - path[seg - 1]) * t;
    const Vec d = path[seg] - path[seg - 1];
    const float deg = std::atan2(d.y, d.x) * 180 / kPi;
    const float side = (k % 2 == 0) ? 1.f : -1.f;
    const Vec off = rotate({0, side * width * 0.16f}, deg);
    const float lobeDeg = deg + side * 35;
    a.ellipse(p + off, width * 0.42f + 1.5f, width * 0.26f + 1.5f, lobeDeg, darker(col, 0.45f));
    a.ellipse(p + off, width * 0.42f, width * 0.26f, lobeDeg, col);
    a.ellipse(p + off + rotate({-width * 0.08f, width * 0.06f}, lobeDeg), width * 0.22f,
              width * 0.07f, lobeDeg, lighter(col, 0.25f));
    walked += step;
    ++k;
  }
}

// Leaves first, then a ring of three to five flowers, then one in the middle that covers where
// they meet.
void drawBunch(Art& a, Vec c, float s, Color col, int kind) {
  for (int i = 0; i < 3; ++i) {
    // Position and leaf angle turn by the same 60 degrees for each leaf, so the leaves fan out and
    // point away from c. Change both together.
    drawLeaf(a, c + rotate({0, -s * 0.3f}, -60.f + 60 * i), s * 0.45f, -90.f - 60 + 60 * i,
             hex(0x4f9e48));
  }
  const int n = 3 + kind % 3;
  for (int i = 0; i < n; ++i) {
    const Vec p = c + rotate({0, s * 0.22f}, 360.f * i / n);
    drawFlower(a, p, s * 0.2f, i % 2 ? lighter(col, 0.3f) : col, 5);
  }
  drawFlower(a, c, s * 0.2f, lighter(col, 0.5f), 6);
}

// The iris radius comes from ry alone, so rx should be at least 0.9 of ry or the iris spills over
// the white at the sides.
void drawOpenEye(Art& a, Vec c, float rx, float ry, Color iris) {
  a.ellipse(c, rx + 1.5f, ry + 1.5f, hex(0xcfc6d0));
  a.ellipse(c, rx, ry, Color{1, 1, 1, 1});
  const float r = ry * 0.9f;
  a.circle(c, r, darker(iris, 0.3f));
  a.circle(c, r * 0.82f, iris);
  a.circle(c, r * 0.45f, hex(0x1d1420));
  a.circle(c + Vec{r * 0.3f, r * 0.35f}, r * 0.2f, Color{1, 1, 1, 0.95f});
  std::vector<Vec> lash;
  for (int i = 0; i <= 16; ++i) {
    const float t = kPi * i / 16;
    // Traces the upper half of the eye's ellipse from left to right, so the lash line sits on the
    // edge of the white.
    lash.push_back({c.x - rx * std::cos(t), c.y + ry * std::sin(t)});
  }
  a.polyline(lash, std::max(1.5f, ry * 0.22f), kInk);
}

// Fits the prop named by g into a square of side s around c; h is half that side. A name that
// matches no branch shows a question mark. Some glyphs, such as sponge, comb and star, have fixed
// colours and ignore col.
void drawGlyph(Art& a, const std::string& g, Vec c, float s, Color col) {
  const float h = s / 2;
  const Box box{c.x - h, c.y - h, c.x + h, c.y + h};
  if (g == "bottle" || g == "lotion" || g == "shampoo") {
    const Color body =
        g == "bottle" ? hex(0x5aa9e6) : (g == "lotion" ? hex(0xf08fb0) : hex(0xb57fe0));
    drawBottle(a, {c.x - s * 0.22f, c.y - h, c.x + s * 0.22f, c.y + h * 0.8f}, body, "");
    drawCap(a, {c.x - s * 0.12f, c.y + h * 0.7f, c.x + s * 0.12f, c.y + h}, darker(body, 0.2f));
  } else if (g == "sponge") {
    drawSponge(a, {c.x - h, c.y - h * 0.6f, c.x + h, c.y + h * 0.6f}, hex(0xf7d154));
  } else if (g == "shower") {
    drawShowerHead(a, c + Vec{-h * 0.2f, h * 0.25f}, h * 0.55f);
    for (int i = 0; i < 4; ++i) {
      a.line(c + Vec{-h * 0.5f + i * h * 0.3f, -h * 0.4f}, c + Vec{-h * 0.7f + i * h * 0.3f, -h}, 3,
             hex(0x5ab4f0));
    }
  } else if (g == "cucumber") {
    drawCucumber(a, c + Vec{-h * 0.3f, -h * 0.2f}, h * 0.55f);
    drawCucumber(a, c + Vec{h * 0.35f, h * 0.25f}, h * 0.5f);
  } else if (g == "jar") {
    drawJar(a, {c.x - h * 0.8f, c.y - h * 0.7f, c.x + h * 0.8f, c.y + h * 0.7f}, col);
  } else if (g == "brush") {
    drawBrush(a, c + Vec{-h * 0.7f, -h * 0.7f}, c + Vec{h * 0.7f, h * 0.8f}, s * 0.18f, col);
  } else if (g == "tweezer") {
    drawTweezer(a, {c.x - h * 0.3f, c.y - h, c.x + h * 0.3f, c.y + h}, false);
  } else if (g == "spray") {
    drawSprayCan(a, {c.x - h * 0.45f, c.y - h, c.x + h * 0.45f, c.y + h});
  } else if (g == "leaf") {
    drawLeaf(a, c + Vec{-h * 0.1f, h * 0.1f}, s * 0.8f, 40, hex(0x6dbb4a));
    drawLeaf(a, c + Vec{h * 0.2f, -h * 0.3f}, s * 0.55f, -20, hex(0xd9a43a));
  } else if (g == "scissors") {
    drawScissors(a, {c.x - h * 0.45f, c.y - h, c.x + h * 0.45f, c.y + h}, true);
  } else if (g == "comb") {
    drawComb(a, {c.x - h, c.y - h * 0.5f, c.x + h, c.y + h * 0.5f}, hex(0xe879a8));
  } else if (g == "hairpin") {
    drawHairPin(a, {c.x - h, c.y - h * 0.5f, c.x + h, c.y + h * 0.5f}, col, 1);
  } else if (g == "bunch" || g == "flower") {
    if (g == "bunch") {
      drawBunch(a, c, s * 0.9f, col, 1);
    } else {
      drawFlower(a, c, h * 0.8f, col, 6);
    }
  } else if (g == "eye") {
    drawOpenEye(a, c, h * 0.8f, h * 0.45f, hex(0x6d5bd0));
    // A translucent patch of col over the upper part of the eye, painted after it so that it tints
    // the lid.
    a.ellipse(c + Vec{0, h * 0.5f}, h * 0.85f, h * 0.3f, withAlpha(col, 0.6f));
  } else if (g == "lashes") {
    for (int i = 0; i < 7; ++i) {
      const float t = i / 6.f;
      const Vec base{c.x - h * 0.8f + t * h * 1.6f, c.y - h * 0.1f + std::sin(t * kPi) * h * 0.25f};
      // The lean grows with the distance from the middle: the outer lashes tilt outward by 0.25 of
      // h and the fourth stands upright. The ellipse below follows and hides the roots.
      a.line(base, base + Vec{(t - 0.5f) * h * 0.5f, h * 0.55f}, 3, kInk);
    }
    a.ellipse({c.x, c.y - h * 0.2f}, h * 0.85f, h * 0.18f, kInk);
  } else if (g == "lips") {
    drawLipstick(a, {c.x - h * 0.35f, c.y - h, c.x + h * 0.35f, c.y + h}, col);
  } else if (g == "earring") {
    drawEarring(a, c + Vec{0, h * 0.8f}, s * 0.9f, col, 1);
  } else if (g == "tattoo") {
    drawTattoo(a, c, s * 0.9f, col, 2);
  } else if (g == "animal") {
    drawAnimal(a, c, h * 0.7f, 1);
  } else if (g == "feather") {
    drawFeather(a, c + Vec{-h * 0.7f, -h * 0.8f}, c + Vec{h * 0.7f, h * 0.9f}, s * 0.4f, col);
  } else if (g == "gem") {
    drawGem(a, c, h * 0.8f, col, 0);
  } else if (g == "dress") {
    drawDress(a, box, col, 1);
  } else if (g == "shoe") {
    drawShoe(a, c + Vec{-h * 0.4f, 0}, s * 0.55f, col, false, 1);
    drawShoe(a, c + Vec{h * 0.4f, -h * 0.1f}, s * 0.55f, col, true, 1);
  } else if (g == "necklace") {
    drawNecklace(a, box, col, 0);
  } else if (g == "play") {
    a.outlinedPolygon(
        {c + Vec{-h * 0.45f, h * 0.6f}, c + Vec{h * 0.65f, 0}, c + Vec{-h * 0.45f, -h * 0.6f}},
        Color{1, 1, 1, 1}, 3);
  } else if (g == "next") {
    a.outlinedPolygon({c + Vec{-h * 0.7f, h * 0.22f}, c + Vec{0, h * 0.22f}, c + Vec{0, h * 0.6f},
                       c + Vec{h * 0.7f, 0}, c + Vec{0, -h * 0.6f}, c + Vec{0, -h * 0.22f},
                       c + Vec{-h * 0.7f, -h * 0.22f}},
                      Color{1, 1, 1, 1}, 3);
  } else if (g == "home") {
    a.outlinedPolygon(
        {c + Vec{-h * 0.75f, 0}, c + Vec{0, h * 0.7f}, c + Vec{h * 0.75f, 0}, c + Vec{h * 0.5f, 0},
         c + Vec{h * 0.5f, -h * 0.65f}, c + Vec{-h * 0.5f, -h * 0.65f}, c + Vec{-h * 0.5f, 0}},
        Color{1, 1, 1, 1}, 3);
    // The door uses col while the house is white, so passing the button's own colour makes it look
    // like an opening.
    a.rrect({c.x - h * 0.15f, c.y - h * 0.65f, c.x + h * 0.15f, c.y - h * 0.15f}, 2, col);
  } else if (g == "star") {
    a.star(c, h * 0.9f, h * 0.4f, 5, 0, hex(0xffe066));
  } else if (g == "grid") {
    for (int i = 0; i < 4; ++i) {
      a.outlinedRRect(
          {c.x - h * 0.8f + (i % 2) * h * 0.85f, c.y - h * 0.8f + (i / 2) * h * 0.85f,
           c.x - h * 0.05f + (i % 2) * h * 0.85f, c.y - h * 0.05f + (i / 2) * h * 0.85f},
          4, palette(i + 1), 2);
    }
  } else if (g == "open") {
    a.outlinedPolygon(
        {c + Vec{-h * 0.5f, h * 0.7f}, c + Vec{h * 0.45f, 0}, c + Vec{-h * 0.5f, -h * 0.7f}},
        Color{1, 1, 1, 1}, 3);
  } else {
    a.label("?", box, Color{1, 1, 1, 1}, kInk, 8);
  }
}

}  // namespace placeholders
