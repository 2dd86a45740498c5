/*
 * Checks the drawing layer by probing the opacity of single points, from the bare canvas and its
 * distance functions up to finished pictures. The style tests turn one manifest line into a
 * Picture, let drawPicture size and fill the canvas, then sample points worked out from that
 * line's own parameters. Coordinates grow upward, so a larger y is higher in the picture.
 * Thresholds such as 0.95 and 0.05 leave room for soft edges.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include "font.h"
#include "manifest.h"
#include "styles.h"

namespace placeholders {
namespace {

// Parses one tab-separated manifest line. A bad line marks the test as failed but still returns an
// empty Picture, so pics[0] is never read from an empty list.
Picture picture(const std::string& line) {
  std::vector<ManifestError> errors;
  auto pics = parsePictureManifest(line + "\n", &errors);
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].message);
  EXPECT_EQ(pics.size(), 1u);
  return pics.empty() ? Picture{} : pics[0];
}

TEST(Canvas, YGrowsUpward) {
  Canvas c;
  c.reset(10, 20);
  // The shape function is a signed distance, negative inside: y - 5 fills the bottom five of the
  // twenty rows.
  c.fill(
      {0, 0, 10, 5}, [](float, float y) { return y - 5; }, Color{1, 0, 0, 1});
  EXPECT_GT(c.alphaAt(5, 1), 0.99f);
  EXPECT_LT(c.alphaAt(5, 18), 0.01f);
  std::vector<uint8_t> rgba;
  c.toRgba8(rgba);
  // PNG rows run from the top, so the filled rows are the last ones.
  EXPECT_EQ(rgba[(19 * 10 + 5) * 4 + 3], 255);
  EXPECT_EQ(rgba[(0 * 10 + 5) * 4 + 3], 0);
  EXPECT_EQ(rgba[(19 * 10 + 5) * 4 + 0], 255);
}

TEST(Canvas, EllipseCoverageAndErase) {
  Canvas c;
  c.reset(100, 100);
  c.fill(
      boxAround({50, 50}, 40, 20),
      [](float x, float y) {
        return sdEllipse({x, y}, {50, 50}, 40, 20);
      },
      Color{0, 0, 1, 1});
  // With half-axes 40 and 20, x=85 is 35 from the centre and inside, while y=75 is 25 away and
  // outside.
  EXPECT_GT(c.alphaAt(50, 50), 0.99f);
  EXPECT_GT(c.alphaAt(85, 50), 0.99f);
  EXPECT_LT(c.alphaAt(50, 75), 0.01f);
  c.erase(boxAround({50, 50}, 10, 10), [](float x, float y) {
    return sdCircle({x, y}, {50, 50}, 10);
  });
  EXPECT_LT(c.alphaAt(50, 50), 0.01f);
  // This point lies 20 from the centre, beyond the erased radius of 10, so erasing must leave it
  // filled.
  EXPECT_GT(c.alphaAt(70, 50), 0.99f);
}

TEST(Canvas, PolygonHandlesConcaveShapes) {
  // An L shape: the inner corner must stay empty.
  const std::vector<Vec> l = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
  EXPECT_LT(sdPolygon({5, 5}, l), 0);
  EXPECT_LT(sdPolygon({5, 25}, l), 0);
  EXPECT_GT(sdPolygon({20, 20}, l), 0);
}

TEST(Font, WidthsAndWrapping) {
  EXPECT_EQ(textWidth("NEXT", 1), 23);
  // Width scales linearly: 23 at scale 1 gives 3 * 23 = 69.
  EXPECT_EQ(textWidth("NEXT", 3), 69);
  EXPECT_EQ(textWidth("", 2), 0);
  const auto lines = wrapLabel("CHOOSE A HAIRSTYLE", 2);
  ASSERT_EQ(lines.size(), 2u);
  std::vector<std::string> fitted;
  EXPECT_GE(fitLabel("NEXT", 100, 30, fitted), 2);
  // Zero is the result when no scale fits the box.
  EXPECT_EQ(fitLabel("A VERY LONG LABEL INDEED", 10, 5, fitted), 0);
}

TEST(Styles, HairLeavesTheFaceOpen) {
  Canvas c;
  const Picture p =
      picture("spa/ch/hairs.png\t560\t860\thair\told hair\tface=299,521.06,195 variant=messy");
  std::string error;
  ASSERT_TRUE(drawPicture(p, c, &error)) << error;
  // The eyes and the mouth of the face beneath must show through...
  EXPECT_LT(c.alphaAt(299 - 78, 521 + 14), 0.05f);
  EXPECT_LT(c.alphaAt(299 + 78, 521 + 14), 0.05f);
  EXPECT_LT(c.alphaAt(299, 521 - 120), 0.05f);
  // ...while the crown and the sides are hair.
  EXPECT_GT(c.alphaAt(299, 521 + 230), 0.95f);
  EXPECT_GT(c.alphaAt(299 - 200, 300), 0.95f);
}

TEST(Styles, FaceHasEyeOpeningsForTheEyeballsBehindIt) {
  Canvas c;
  const Picture p = picture("spa/ch/face.png\t390\t390\tface\tface\teyes=195,208.73,78,30,20");
  std::string error;
  ASSERT_TRUE(drawPicture(p, c, &error)) << error;
  EXPECT_LT(c.alphaAt(195 - 78, 208), 0.05f);
  EXPECT_LT(c.alphaAt(195 + 78, 208), 0.05f);
  EXPECT_GT(c.alphaAt(195, 208), 0.95f);  // between the eyes
  EXPECT_GT(c.alphaAt(195, 100), 0.95f);  // cheeks and chin
  EXPECT_LT(c.alphaAt(2, 385), 0.05f);    // outside the head
}

TEST(Styles, ClosedEyesCoverTheirLids) {
  Canvas c;
  const Picture p =
      picture("e.png\t260\t80\tclosedeyes\tx\tlid=41.7,42.3,41,31 lid=209.7,42.3,37,31");
  std::string error;
  ASSERT_TRUE(drawPicture(p, c, &error)) << error;
  // The first lid spans x 0.7 to 82.7 and the second 172.7 to 246.7, so 125 falls in the gap
  // between them.
  EXPECT_GT(c.alphaAt(42, 42), 0.95f);
  EXPECT_GT(c.alphaAt(10, 42), 0.95f);
  EXPECT_GT(c.alphaAt(240, 42), 0.95f);
  EXPECT_LT(c.alphaAt(125, 42), 0.05f);
}

TEST(Styles, BraidFramesGrowWithTheirNumber) {
  // Counts the rows of column 50 that are more than half opaque, as a measure of braid length.
  auto coverage = [](const std::string& line) {
    Canvas c;
    std::string error;
    EXPECT_TRUE(drawPicture(picture(line), c, &error)) << error;
    int n = 0;
    for (int y = 0; y < c.height(); ++y) n += c.alphaAt(50, y) > 0.5f;
    return n;
  };
  // The two lines differ only in the path, so the frame number has to come from the file name.
  const int early = coverage("hairstyle/1/braids/45.png\t100\t380\tbraid\tb\tfirst=41 last=128");
  const int late = coverage("hairstyle/1/braids/120.png\t100\t380\tbraid\tb\tfirst=41 last=128");
  EXPECT_GT(late, early + 100);
}

TEST(Styles, UnknownStyleOrMissingParamIsAnError) {
  Canvas c;
  std::string error;
  // The parser lets an unknown style through, since picture() expects no errors; drawPicture is
  // what rejects it.
  EXPECT_FALSE(drawPicture(picture("x.png\t10\t10\tnosuchstyle\tx"), c, &error));
  EXPECT_NE(error.find("nosuchstyle"), std::string::npos);
  EXPECT_FALSE(drawPicture(picture("x.png\t100\t100\tface\tx"), c, &error));
  EXPECT_NE(error.find("eyes"), std::string::npos);
}

}  // namespace
}  // namespace placeholders
