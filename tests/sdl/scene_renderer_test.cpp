/*
 * Draws small node trees with a software renderer and checks the result by reading single pixels
 * back. Most tests write their pictures to a scratch directory, build nodes under a layer, call
 * draw(), and then probe points inside and just outside the place where each picture should land.
 * Design space has its origin at the bottom left, while pictures and canvas pixels count rows from
 * the top; the fixture's at() converts between the two. The renderer's statistics tell drawn items
 * from skipped ones where colour alone could not. Blend mode choice and the clipping of particle
 * quads are also tested directly, without a scene.
 */
#include "engine/sdl/scene_renderer.h"

#include "engine/core/emitter.h"
#include "engine/core/scroll_panel.h"
#include "render_fixture.h"

using namespace engine;
using sdltest::kBlue;
using sdltest::kGreen;
using sdltest::kRed;
using sdltest::kWhite;
using sdltest::RenderTest;
using sdltest::str;

namespace {

TEST_F(RenderTest, ASpritesPixelsLandWhereItsBoxSays) {
  solid("red.png", 20, 10, kRed);
  auto* layer = runLayer();
  auto* s = Sprite::create("red.png");
  s->setPosition(50, 50);
  layer->addChild(s);
  draw();
  // Box x 40..60, y 45..55.
  EXPECT_TRUE(is(41, 46, 255, 0, 0)) << str(at(41, 46));
  EXPECT_TRUE(is(59, 54, 255, 0, 0)) << str(at(59, 54));
  EXPECT_TRUE(is(50, 50, 255, 0, 0));
  EXPECT_TRUE(is(38, 50, 0, 0, 0)) << str(at(38, 50));
  EXPECT_TRUE(is(62, 50, 0, 0, 0));
  EXPECT_TRUE(is(50, 57, 0, 0, 0));
  EXPECT_TRUE(is(50, 43, 0, 0, 0));
  // The layer is a node too, but has no picture and so is not counted.
  EXPECT_EQ(canvas->scene().stats().sprites, 1);
}

TEST_F(RenderTest, TheAnchorPointIsWhereThePositionLies) {
  solid("red.png", 20, 10, kRed);
  auto* layer = runLayer();
  auto* s = Sprite::create("red.png");
  // With the anchor at the bottom-left corner the 20 x 10 picture covers x 10..30 and y 80..90.
  // Centred on its position it would cover x 0..20 and y 75..85, and the probe at (29, 89) would
  // miss it.
  s->setAnchorPoint({0, 0});
  s->setPosition(10, 80);
  layer->addChild(s);
  draw();
  EXPECT_TRUE(is(11, 81, 255, 0, 0));
  EXPECT_TRUE(is(29, 89, 255, 0, 0));
  EXPECT_TRUE(is(9, 79, 0, 0, 0));
  EXPECT_TRUE(is(31, 85, 0, 0, 0));
}

class StretchTest : public RenderTest {
 protected:
  void SetUp() override {
    // The size must be set before the base SetUp runs, because that passes it to the view and
    // makes the canvas from it. Set afterwards, the canvas would stay 100 wide.
    screen = {200, 100};
    RenderTest::SetUp();
  }
};

// The probes read canvas pixels by their own coordinates, because at() applies the stretch itself
// and would hide it from the reader.
TEST_F(StretchTest, ExactFitStretchesTheDesignSpaceOverTheScreen) {
  solid("red.png", 10, 10, kRed);
  auto* layer = runLayer();
  auto* s = Sprite::create("red.png");
  s->setPosition(25, 75);  // box x 20..30, y 70..80
  layer->addChild(s);
  draw();
  // Pixels: x 40..60 (twice as wide), y 20..30 from the top.
  EXPECT_TRUE(sdltest::near(canvas->pixel(41, 21), 255, 0, 0)) << str(canvas->pixel(41, 21));
  EXPECT_TRUE(sdltest::near(canvas->pixel(58, 28), 255, 0, 0));
  EXPECT_TRUE(sdltest::near(canvas->pixel(38, 25), 0, 0, 0));
  EXPECT_TRUE(sdltest::near(canvas->pixel(62, 25), 0, 0, 0));
  EXPECT_TRUE(sdltest::near(canvas->pixel(50, 18), 0, 0, 0));
  EXPECT_TRUE(sdltest::near(canvas->pixel(50, 32), 0, 0, 0));
}

TEST_F(RenderTest, RotationTurnsThePictureClockwise) {
  // Left half red, right half blue; turned 90 degrees clockwise the red half is on top.
  picture("halves.png", 40, 10, [](int x, int) { return x < 20 ? kRed : kBlue; });
  auto* layer = runLayer();
  auto* s = Sprite::create("halves.png");
  s->setPosition(50, 50);
  s->setRotation(90);
  layer->addChild(s);
  draw();
  // Box now x 45..55, y 30..70.
  EXPECT_TRUE(is(50, 65, 255, 0, 0)) << str(at(50, 65));
  EXPECT_TRUE(is(50, 35, 0, 0, 255)) << str(at(50, 35));
  // This probe and the next lie inside the unturned box, x 30..70, so they fail if the picture is
  // recoloured but its box is not turned.
  EXPECT_TRUE(is(43, 50, 0, 0, 0));
  EXPECT_TRUE(is(57, 50, 0, 0, 0));
  EXPECT_TRUE(is(50, 72, 0, 0, 0));
}

TEST_F(RenderTest, EveryQuarterTurnKeepsThePicturesOrientation) {
  // Red on the left, blue on the right, a green stripe along the top edge.
  picture("marked.png", 40, 20, [](int x, int y) {
    // The stripe takes the top 4 of 20 rows, which is 6 to 10 above the sprite's centre, so the
    // green probe at 9 above falls in it. Red and blue are probed 2 below the centre, clear of the
    // stripe.
    if (y < 4) return kGreen;
    return x < 20 ? kRed : kBlue;
  });
  auto* layer = runLayer();
  struct Case {
    float rotation;
    bool flipX;
    Vec2 red, blue, green;  // where each part lands, relative to the centre
  };
  // A clockwise quarter turn takes an offset (x, y) to (y, -x): red at (-10, -2) goes to (-2, 10)
  // and green at (0, 9) to (9, 0). A flip negates x before the turn, so flipped red starts at (10,
  // -2) and ends at (-2, -10). Turns of -90 and 270 must give the same result.
  const Case cases[] = {
      {0, false, {-10, -2}, {10, -2}, {0, 9}},  {90, false, {-2, 10}, {-2, -10}, {9, 0}},
      {180, false, {10, 2}, {-10, 2}, {0, -9}}, {270, false, {2, -10}, {2, 10}, {-9, 0}},
      {90, true, {-2, -10}, {-2, 10}, {9, 0}},  {-90, false, {2, -10}, {2, 10}, {-9, 0}},
  };
  for (const Case& c : cases) {
    // The layer is shared by the cases; without this the sprites of earlier cases would stay in
    // the picture.
    layer->removeAllChildren();
    auto* s = Sprite::create("marked.png");
    s->setPosition(50, 50);
    s->setRotation(c.rotation);
    s->setFlippedX(c.flipX);
    layer->addChild(s);
    draw();
    std::string what = "rotation " + std::to_string(c.rotation) + (c.flipX ? " flipped" : "");
    EXPECT_TRUE(is(50 + c.red.x, 50 + c.red.y, 255, 0, 0))
        << what << str(at(50 + c.red.x, 50 + c.red.y));
    EXPECT_TRUE(is(50 + c.blue.x, 50 + c.blue.y, 0, 0, 255)) << what;
    EXPECT_TRUE(is(50 + c.green.x, 50 + c.green.y, 0, 255, 0)) << what;
  }
}

TEST_F(RenderTest, ScaleXAndYStretchTheBoxAroundTheAnchor) {
  solid("red.png", 20, 20, kRed);
  auto* layer = runLayer();
  auto* s = Sprite::create("red.png");
  s->setPosition(50, 50);
  s->setScale(2, 0.5f);  // box x 30..70, y 45..55
  layer->addChild(s);
  draw();
  EXPECT_TRUE(is(31, 46, 255, 0, 0));
  EXPECT_TRUE(is(69, 54, 255, 0, 0));
  EXPECT_TRUE(is(28, 50, 0, 0, 0));
  EXPECT_TRUE(is(72, 50, 0, 0, 0));
  // Both this point and the next are inside the unscaled box, y 40..60, so they show that the
  // height really was halved.
  EXPECT_TRUE(is(50, 57, 0, 0, 0));
  EXPECT_TRUE(is(50, 43, 0, 0, 0));
}

TEST_F(RenderTest, SkewSlantsThePicture) {
  solid("red.png", 20, 20, kRed);
  auto* layer = runLayer();
  auto* s = Sprite::create("red.png");
  s->setAnchorPoint({0, 0});
  s->setPosition(20, 20);
  s->setSkewX(45);  // the top edge moves 20 to the right
  layer->addChild(s);
  draw();
  // At 45 degrees a row moves right by its own height above the anchor. At y 21 the picture covers
  // about x 21..41, at y 38 about x 38..58, so the points at x 22 and x 55 swap between red and
  // clear.
  EXPECT_TRUE(is(22, 21, 255, 0, 0));
  EXPECT_TRUE(is(22, 38, 0, 0, 0)) << str(at(22, 38));  // left of the slanted edge
  EXPECT_TRUE(is(55, 38, 255, 0, 0)) << str(at(55, 38));
  EXPECT_TRUE(is(55, 21, 0, 0, 0));
}

TEST_F(RenderTest, FlipsMirrorThePictureButNotTheBox) {
  // One picture split left/right, one split top/bottom.
  picture("lr.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
  picture("tb.png", 40, 20, [](int, int y) { return y < 10 ? kGreen : kWhite; });
  auto* layer = runLayer();
  auto* lr = Sprite::create("lr.png");
  lr->setPosition(30, 75);
  lr->setFlippedX(true);
  layer->addChild(lr);
  auto* tb = Sprite::create("tb.png");
  tb->setPosition(30, 25);
  tb->setFlippedY(true);
  layer->addChild(tb);
  // An unflipped copy of the same picture stands beside the flipped one, so a renderer that had
  // top and bottom swapped for every picture would fail here.
  auto* plain = Sprite::create("tb.png");
  plain->setPosition(75, 25);
  layer->addChild(plain);
  draw();
  EXPECT_TRUE(is(15, 75, 0, 0, 255)) << str(at(15, 75));
  EXPECT_TRUE(is(45, 75, 255, 0, 0)) << str(at(45, 75));
  // Flipped vertically the white half is on top; unflipped the green one.
  EXPECT_TRUE(is(30, 32, 255, 255, 255)) << str(at(30, 32));
  EXPECT_TRUE(is(30, 18, 0, 255, 0)) << str(at(30, 18));
  EXPECT_TRUE(is(75, 32, 0, 255, 0));
  EXPECT_TRUE(is(75, 18, 255, 255, 255));
  // The box is where it was.
  EXPECT_TRUE(is(8, 75, 0, 0, 0));
}

// A texture holds only the part of a picture that shows; that part must still
// land where it is in the picture, mirrored, turned or not.
TEST_F(RenderTest, APictureWithClearMarginsShowsItsVisiblePartWhereItWas) {
  // Clear but for a red block at x 40..50, y 5..15 (top-left origin).
  picture("block.png", 60, 40, [](int x, int y) {
    // The block's middle is (45, 10) in a picture whose middle is (30, 20): 15 to the right and,
    // as rows count downwards, 10 up. Around a sprite at (50, 50) that gives (65, 60). A mirror
    // negates one offset, a half turn both, and the clockwise quarter turn makes (15, 10) into
    // (10, -15), which is (60, 35).
    return x >= 40 && x < 50 && y >= 5 && y < 15 ? kRed : SDL_Color{0, 0, 0, 0};
  });
  struct Case {
    const char* what;
    bool flipX, flipY;
    float rotation;
    engine::Vec2 red;  // where the block's middle lands, the sprite's middle at (50, 50)
  };
  const Case cases[] = {
      {"plain", false, false, 0, {65, 60}},         {"mirrored", true, false, 0, {35, 60}},
      {"upside down", false, true, 0, {65, 40}},    {"half turn", false, false, 180, {35, 40}},
      {"quarter turn", false, false, 90, {60, 35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* layer = runLayer();
    auto* s = Sprite::create("block.png");
    s->setPosition(50, 50);
    s->setFlippedX(c.flipX);
    s->setFlippedY(c.flipY);
    s->setRotation(c.rotation);
    layer->addChild(s);
    draw();
    EXPECT_TRUE(is(c.red.x, c.red.y, 255, 0, 0)) << str(at(c.red.x, c.red.y));
    // Reflecting the expected point through the sprite's middle gives the place where the block
    // would appear if both directions were wrong.
    EXPECT_TRUE(is(100 - c.red.x, 100 - c.red.y, 0, 0, 0));  // the opposite corner is clear
    EXPECT_TRUE(is(50, 50, 0, 0, 0));
    SDL_FRect part =
        canvas->scene().textures().shownPart(canvas->scene().textures().get(*s->getTexture()));
    // The part is measured as a share of the picture, so a texture kept whole would give 1. The
    // block is 100 of 2400 pixels, about 0.04; the limit of 0.2 leaves room for a border around it
    // but not for the clear margins.
    EXPECT_LT(part.w * part.h, 0.2f);
    // The next case runs a new layer of its own, so this one's scene is ended first.
    ctx->runner.shutdown();
  }
}

// Unturned pictures take a faster copy; it must mirror, fade and tint exactly as the
// general path does, also for pictures without any transparent pixel.
TEST_F(RenderTest, UnturnedPicturesMirrorUnderNegativeScaleAndFadeEvenWhenOpaque) {
  picture("lr.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
  solid("blue.png", 100, 40, kBlue);
  solid("red.png", 20, 20, kRed);
  auto* layer = runLayer();
  auto* mirrored = Sprite::create("lr.png");
  mirrored->setPosition(30, 75);
  // The anchor is the centre, so a negative scale swaps left and right but leaves the box at x
  // 10..50. The result must match that of a flip.
  mirrored->setScaleX(-1);
  layer->addChild(mirrored);
  auto* twice = Sprite::create("lr.png");  // a flip and a negative scale cancel out
  twice->setPosition(75, 75);
  twice->setScaleX(-1);
  twice->setFlippedX(true);
  layer->addChild(twice);
  auto* back = Sprite::create("blue.png");
  back->setPosition(50, 25);
  layer->addChild(back);
  auto* faded = Sprite::create("red.png");
  faded->setPosition(30, 25);
  faded->setOpacity(128);
  layer->addChild(faded);
  // Uses the same file as the faded sprite and is drawn after it. If the opacity stayed behind on
  // the shared texture, this one would let the blue through as well.
  auto* full = Sprite::create("red.png");
  full->setPosition(70, 25);
  layer->addChild(full);
  draw();
  EXPECT_TRUE(is(15, 75, 0, 0, 255)) << str(at(15, 75));
  EXPECT_TRUE(is(45, 75, 255, 0, 0)) << str(at(45, 75));
  EXPECT_TRUE(is(60, 75, 255, 0, 0)) << str(at(60, 75));
  EXPECT_TRUE(is(90, 75, 0, 0, 255)) << str(at(90, 75));
  // Opacity 128 of 255 keeps 128 of the red and leaves 255 - 128 = 127 of the blue beneath. The
  // wider tolerance absorbs rounding.
  EXPECT_TRUE(is(30, 25, 128, 0, 127, 8)) << str(at(30, 25));
  EXPECT_TRUE(is(70, 25, 255, 0, 0)) << str(at(70, 25));
}

TEST_F(RenderTest, ChildrenFollowTheirParentsTransform) {
  solid("big.png", 40, 40, kBlue);
  solid("small.png", 10, 10, kRed);
  auto* layer = runLayer();
  auto* parent = Sprite::create("big.png");
  parent->setPosition(50, 50);
  parent->setScale(0.5f);  // box 40..60
  layer->addChild(parent);
  auto* child = Sprite::create("small.png");
  // A child's position counts from the bottom-left corner of its parent's unscaled 40 x 40 box.
  // The parent's corner is drawn at 40 and its scale is 0.5, so 40 becomes 40 + 40 * 0.5 = 60.
  child->setPosition(40, 40);  // the parent's top-right corner
  parent->addChild(child);
  draw();
  // Child centre at (60, 60), scaled to 5x5.
  EXPECT_TRUE(is(61, 61, 255, 0, 0)) << str(at(61, 61));
  EXPECT_TRUE(is(59, 59, 255, 0, 0));
  // The child covers 57.5..62.5 when it takes on the parent's scale. Left at full size it would
  // cover 55..65 and this point would be red.
  EXPECT_TRUE(is(63.5f, 63.5f, 0, 0, 0)) << str(at(63.5f, 63.5f));
  EXPECT_TRUE(is(45, 45, 0, 0, 255));
}

TEST_F(RenderTest, HigherZDrawsOnTopAndEqualZKeepsTheOrderOfArrival) {
  solid("red.png", 20, 20, kRed);
  solid("blue.png", 20, 20, kBlue);
  solid("green.png", 20, 20, kGreen);
  auto* layer = runLayer();
  auto* a = Sprite::create("red.png");
  a->setPosition(30, 50);
  // Red covers x 20..40 and blue, added after it with a lower z, x 30..50. At x 38 they overlap,
  // so z must win over the order of adding.
  layer->addChild(a, 5);
  auto* b = Sprite::create("blue.png");
  b->setPosition(40, 50);
  layer->addChild(b, 1);
  // Same z as the red one but added later: on top of it.
  auto* c = Sprite::create("green.png");
  c->setPosition(70, 50);
  // Green covers x 60..80 and the red added next x 70..90, both with z 0. The point at x 75 is in
  // the overlap, the one at x 62 in green alone.
  layer->addChild(c, 0);
  auto* d = Sprite::create("red.png");
  d->setPosition(80, 50);
  layer->addChild(d, 0);
  draw();
  EXPECT_TRUE(is(38, 50, 255, 0, 0)) << str(at(38, 50));  // red (z 5) over blue (z 1)
  EXPECT_TRUE(is(45, 50, 0, 0, 255));
  EXPECT_TRUE(is(75, 50, 255, 0, 0)) << str(at(75, 50));  // the later of equal z on top
  EXPECT_TRUE(is(62, 50, 0, 255, 0));
}

TEST_F(RenderTest, NegativeZChildrenDrawBeneathTheirParentsPicture) {
  solid("parent.png", 40, 40, kBlue);
  solid("child.png", 10, 10, kRed);
  auto* layer = runLayer();
  auto* parent = Sprite::create("parent.png");
  parent->setPosition(50, 50);
  layer->addChild(parent);
  auto* below = Sprite::create("child.png");
  // The parent's box starts at (30, 30), so the two children are centred at (40, 50) and (60, 50),
  // both fully inside it. Only the sign of their z decides which one shows.
  below->setPosition(10, 20);
  parent->addChild(below, -1);
  auto* above = Sprite::create("child.png");
  above->setPosition(30, 20);
  parent->addChild(above, 1);
  draw();
  EXPECT_TRUE(is(40, 50, 0, 0, 255)) << str(at(40, 50));  // hidden under the parent
  EXPECT_TRUE(is(60, 50, 255, 0, 0)) << str(at(60, 50));
}

TEST_F(RenderTest, ReorderingAChildMovesItInTheDrawOrder) {
  solid("red.png", 20, 20, kRed);
  solid("blue.png", 20, 20, kBlue);
  auto* layer = runLayer();
  auto* a = Sprite::create("red.png");
  a->setPosition(50, 50);
  layer->addChild(a);
  auto* b = Sprite::create("blue.png");
  b->setPosition(50, 50);
  layer->addChild(b);
  draw();
  EXPECT_TRUE(is(50, 50, 0, 0, 255));
  // Changed after a draw on purpose of the check: the next draw must use the new order and not one
  // kept from the last.
  a->setLocalZOrder(3);
  draw();
  EXPECT_TRUE(is(50, 50, 255, 0, 0));
}

TEST_F(RenderTest, OpacityCascadesDownTheTree) {
  solid("white.png", 20, 20, kWhite);
  auto* layer = runLayer();
  auto* parent = Sprite::create("white.png");
  parent->setPosition(20, 50);
  parent->setOpacity(128);
  layer->addChild(parent);
  auto* child = Sprite::create("white.png");
  child->setPosition(50, 10);  // world (60, 50)
  parent->addChild(child);
  auto* grandchild = Sprite::create("white.png");
  grandchild->setPosition(30, 10);  // world (80, 50)
  // Opacities multiply along the path from the root: 128 * 128 / 255 is about 64, which over black
  // is also the grey that white turns into. The child sets none of its own and so shows its
  // parent's 128.
  grandchild->setOpacity(128);
  child->addChild(grandchild);
  draw();
  EXPECT_TRUE(is(20, 50, 128, 128, 128, 8)) << str(at(20, 50));
  EXPECT_TRUE(is(55, 50, 128, 128, 128, 8)) << str(at(55, 50));
  EXPECT_TRUE(is(85, 50, 64, 64, 64, 8)) << str(at(85, 50));
}

TEST_F(RenderTest, ZeroOpacityDrawsNothing) {
  solid("white.png", 20, 20, kWhite);
  auto* layer = runLayer();
  auto* s = Sprite::create("white.png");
  s->setPosition(50, 50);
  s->setOpacity(0);
  layer->addChild(s);
  draw();
  EXPECT_TRUE(is(50, 50, 0, 0, 0)) << str(at(50, 50));
}

TEST_F(RenderTest, ColourTintMultipliesThePicture) {
  solid("white.png", 20, 20, kWhite);
  auto* layer = runLayer();
  auto* s = Sprite::create("white.png");
  s->setPosition(50, 50);
  // Tinting white gives the tint itself, since 255 * 153 / 255 = 153, so the probe can compare
  // with these numbers directly. The zero checks that a channel can be removed entirely.
  s->setColor({153, 0, 76});
  layer->addChild(s);
  draw();
  EXPECT_TRUE(is(50, 50, 153, 0, 76)) << str(at(50, 50));
}

TEST_F(RenderTest, PictureTransparencyShowsWhatIsBeneath) {
  solid("blue.png", 40, 40, kBlue);
  solid("half.png", 20, 20, {255, 0, 0, 128});
  auto* layer = runLayer();
  auto* back = Sprite::create("blue.png");
  back->setPosition(50, 50);
  layer->addChild(back);
  auto* front = Sprite::create("half.png");
  front->setPosition(50, 50);
  layer->addChild(front);
  draw();
  // The same sum as for a faded sprite, but here the alpha of 128 comes from the picture's own
  // pixels while the sprite's opacity is left alone.
  EXPECT_TRUE(is(50, 50, 128, 0, 127, 8)) << str(at(50, 50));
}

TEST_F(RenderTest, HiddenSubtreesAreSkipped) {
  solid("red.png", 20, 20, kRed);
  auto* layer = runLayer();
  auto* parent = Sprite::create("red.png");
  parent->setPosition(25, 50);
  parent->setVisible(false);
  layer->addChild(parent);
  auto* child = Sprite::create("red.png");
  child->setPosition(60, 10);  // world (75, 50)
  parent->addChild(child);
  draw();
  EXPECT_TRUE(is(25, 50, 0, 0, 0));
  EXPECT_TRUE(is(75, 50, 0, 0, 0));
  // The child is visible in its own right, so a count of 0 shows that hiding a node takes
  // everything below it out of the draw.
  EXPECT_EQ(canvas->scene().stats().sprites, 0);
  parent->setVisible(true);
  // The other direction: hiding a child must leave its parent in the picture.
  child->setVisible(false);
  draw();
  EXPECT_TRUE(is(25, 50, 255, 0, 0));
  EXPECT_TRUE(is(75, 50, 0, 0, 0));
}

TEST_F(RenderTest, PicturelessSpritesAreNeverDrawnButTheirChildrenAre) {
  solid("red.png", 10, 10, kRed);
  auto* layer = runLayer();
  // Gives the sprite a size but no picture. Its box, 20..80 both ways, still places the child:
  // (30, 30) within it is (50, 50) on the canvas. The count of 1 below is the child alone.
  auto* box = Sprite::createWithRect({0, 0, 60, 60});
  box->setPosition(50, 50);
  layer->addChild(box);
  auto* child = Sprite::create("red.png");
  child->setPosition(30, 30);  // the box's centre
  box->addChild(child);
  draw();
  EXPECT_TRUE(is(30, 30, 0, 0, 0));
  EXPECT_TRUE(is(50, 50, 255, 0, 0));
  EXPECT_EQ(canvas->scene().stats().sprites, 1);
}

TEST_F(RenderTest, AMissingPictureShowsAMagentaAndBlackChecker) {
  auto* layer = runLayer();
  auto* s = Sprite::create("nowhere.png");
  s->setAnchorPoint({0, 0});
  s->setPosition(10, 10);
  layer->addChild(s);
  draw();
  EXPECT_EQ(canvas->scene().stats().placeholders, 1);
  int magenta = 0, black = 0;
  for (int y = 12; y < 72; y += 2)
    for (int x = 12; x < 72; x += 2) {
      if (is(float(x), float(y), 255, 0, 255)) ++magenta;
      if (is(float(x), float(y), 0, 0, 0)) ++black;
    }
  // The grid takes 30 x 30 = 900 samples and each colour must fill more than a third of them. An
  // empty canvas would fail for want of magenta, a plain magenta square for want of black.
  EXPECT_GT(magenta, 300);
  EXPECT_GT(black, 300);
}

TEST_F(RenderTest, AFileThatCannotBeDecodedAlsoShowsTheChecker) {
  // A PNG header with no picture behind it.
  static const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x20\0\0\0\x20\x08\x06\0\0\0";
  // The length is passed because the header holds zero bytes, at the first of which a plain C
  // string would end. The 1 taken off is the terminator the compiler adds to the literal.
  file("broken.png", std::string(header, sizeof header - 1));
  auto* layer = runLayer();
  auto* s = Sprite::create("broken.png");
  s->setPosition(50, 50);
  layer->addChild(s);
  draw();
  EXPECT_EQ(canvas->scene().stats().placeholders, 1);
  bool said = false;
  // Any log line that names the file will do; the wording of the message is left open.
  for (auto& l : log) said = said || l.text.find("broken.png") != std::string::npos;
  EXPECT_TRUE(said);
}

// Upright items are copied and turned ones filled; the clip holds for both.
TEST_F(RenderTest, AScrollPanelClipsItsInnerAreaToThePanel) {
  solid("big.png", 100, 100, kGreen);
  for (float turn : {0.0f, 30.0f}) {
    SCOPED_TRACE(turn);
    auto* layer = runLayer();
    auto* panel = ScrollPanel::create();
    panel->setContentSize({40, 40});
    panel->setInnerContainerSize({40, 200});
    panel->setPosition(30, 30);  // its bottom-left corner: the window is x 30..70, y 30..70
    panel->setScrollBarEnabled(false);
    layer->addChild(panel);
    auto* item = Sprite::create("big.png");
    // Turned by 30 degrees the item still fills the window: the window's corners are about 28 from
    // the item's middle, less than half its side, 50.
    item->setPosition(20, 20);  // covers inner x and y -30..70, turned or not
    item->setRotation(turn);
    panel->addToInner(item);
    // The inner area is 200 high and the window 40, so which part shows depends on the scroll
    // position. The item sits at the low end.
    panel->jumpToBottom();
    frames(1);
    draw();
    EXPECT_TRUE(is(32, 32, 0, 255, 0)) << str(at(32, 32));
    EXPECT_TRUE(is(68, 68, 0, 255, 0)) << str(at(68, 68));
    // The item's middle is at (50, 50) on the canvas and it reaches well past the window on each
    // side, so the four points outside would be green if nothing were clipped.
    EXPECT_TRUE(is(28, 50, 0, 0, 0)) << str(at(28, 50));
    EXPECT_TRUE(is(72, 50, 0, 0, 0));
    EXPECT_TRUE(is(50, 28, 0, 0, 0));
    EXPECT_TRUE(is(50, 72, 0, 0, 0));
    EXPECT_EQ(canvas->scene().stats().clippedPanels, 1);
    EXPECT_EQ(canvas->scene().stats().scrollBars, 0);
    ctx->runner.shutdown();
  }
}

TEST_F(RenderTest, AScrollPanelsClipDoesNotLeakToWhatFollows) {
  solid("big.png", 100, 100, kGreen);
  solid("red.png", 10, 10, kRed);
  auto* layer = runLayer();
  auto* panel = ScrollPanel::create();
  panel->setContentSize({20, 20});
  panel->setInnerContainerSize({20, 20});
  panel->setPosition(10, 10);
  layer->addChild(panel);
  panel->addToInner(Sprite::create("big.png"));
  // Added after the panel and far from its window, x and y 10..30. If the clip were still in force
  // when this sprite's turn came, it would vanish.
  auto* after = Sprite::create("red.png");
  after->setPosition(80, 80);
  layer->addChild(after);
  draw();
  EXPECT_TRUE(is(80, 80, 255, 0, 0));
}

TEST_F(RenderTest, AnEnabledScrollBarShowsWhereTheInnerAreaIs) {
  // The picture is dark grey, whatever its file name says, and fills the inner area from corner to
  // corner. At any scroll position a pixel that differs from 40 must therefore come from the bar.
  solid("white.png", 40, 200, {40, 40, 40, 255});
  auto* layer = runLayer();
  auto* panel = ScrollPanel::create();
  panel->setContentSize({40, 40});
  panel->setInnerContainerSize({40, 200});
  panel->setPosition(30, 30);
  panel->setScrollBarEnabled(true);
  layer->addChild(panel);
  auto* item = Sprite::create("white.png");
  item->setAnchorPoint({0, 0});
  panel->addToInner(item);
  panel->jumpToTop();
  frames(1);
  draw();
  EXPECT_EQ(canvas->scene().stats().scrollBars, 1);
  // At the top the bar sits at the top of the track, at the right edge.
  SDL_Color top = at(66, 66), bottom = at(66, 34);
  // The tolerance is 3 rather than the usual 6, so even a faint, see-through bar counts as a
  // difference.
  EXPECT_FALSE(sdltest::near(top, 40, 40, 40, 3)) << str(top);
  EXPECT_TRUE(sdltest::near(bottom, 40, 40, 40, 3)) << str(bottom);
  EXPECT_TRUE(is(50, 50, 40, 40, 40, 3));
}

TEST_F(RenderTest, AnEmitterDrawsItsParticles) {
  solid("dot.png", 8, 8, kWhite);
  file("burst.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>duration</key><real>-1</real>
<key>maxParticles</key><integer>50</integer>
<key>particleLifespan</key><real>1</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>180</real>
<key>speed</key><real>10</real>
<key>startParticleSize</key><real>12</real>
<key>finishParticleSize</key><real>12</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
<key>finishColorBlue</key><real>0</real><key>finishColorAlpha</key><real>1</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>1</integer>
<key>textureFileName</key><string>dot.png</string>
</dict></plist>)");
  auto* layer = runLayer();
  auto* e = Emitter::create("burst.plist");
  ASSERT_TRUE(e->isValid());
  e->setPosition(50, 50);
  layer->addChild(e);
  frames(20);
  // Checked before drawing, so that a zero count afterwards points to the renderer and not to an
  // emitter that made no particles.
  ASSERT_FALSE(e->particles().empty());
  draw();
  EXPECT_GT(canvas->scene().stats().particles, 0);
  int lit = 0;
  for (int y = 30; y <= 70; y += 2)
    for (int x = 30; x <= 70; x += 2)
      if (at(float(x), float(y)).r > 100) ++lit;
  // With speed 10 and a life of 1 the particles stay near the emitter, well within the sampled
  // square of 441 points. Their places vary, so only a low minimum of lit points is asked for.
  EXPECT_GT(lit, 5);
  // Yellow particles on black: the blue channel stays dark.
  EXPECT_LT(at(50, 50).b, 40);
}

TEST_F(RenderTest, AnInvisibleEmitterDrawsNothing) {
  file("burst.plist", R"(<plist><dict>
<key>maxParticles</key><integer>20</integer>
<key>particleLifespan</key><real>1</real>
<key>startParticleSize</key><real>20</real>
</dict></plist>)");
  auto* layer = runLayer();
  auto* e = Emitter::create("burst.plist");
  e->setPosition(50, 50);
  e->setVisible(false);
  layer->addChild(e);
  frames(10);
  draw();
  EXPECT_EQ(canvas->scene().stats().particles, 0);
}

// The numbers are a source and a destination factor. Null stands for the renderer and texture, so
// no custom mode can be tried out on them.
TEST(BlendModes, DescriptionsMapOntoSdlModes) {
  EXPECT_EQ(sdl::blendModeFor(nullptr, nullptr, 770, 771), SDL_BLENDMODE_BLEND);
  EXPECT_EQ(sdl::blendModeFor(nullptr, nullptr, 770, 1), SDL_BLENDMODE_ADD);
  // Without a renderer to ask, the nearest built-in mode.
  EXPECT_EQ(sdl::blendModeFor(nullptr, nullptr, 1, 1), SDL_BLENDMODE_ADD);
  EXPECT_EQ(sdl::blendModeFor(nullptr, nullptr, 1, 771), SDL_BLENDMODE_BLEND);
  // A source factor it doesn't know is no error: as in the two cases above, the destination
  // settles the nearest mode, 771 giving BLEND and 1 giving ADD.
  EXPECT_EQ(sdl::blendModeFor(nullptr, nullptr, 12345, 771), SDL_BLENDMODE_BLEND);
}

TEST_F(RenderTest, TheSoftwareRendererFallsBackToTheNearestBlendMode) {
  SDL_Texture* tex = canvas->scene().textures().softDot();
  ASSERT_NE(tex, nullptr);
  SDL_BlendMode m = sdl::blendModeFor(canvas->renderer(), tex, 1, 1);
  SDL_BlendMode custom =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  EXPECT_TRUE(m == SDL_BLENDMODE_ADD || m == custom);
}

// The old scene fades as a whole, pictures the renderer fills itself (nearly
// opaque, turned, mirrored) as much as those SDL copies.
TEST_F(RenderTest, ACrossFadeLaysTheOldSceneOverTheNewOneFading) {
  solid("red.png", 100, 100, kRed);
  solid("blue.png", 100, 100, kBlue);
  // An alpha of 254 is just short of opaque, so these pictures can't be treated as having no
  // transparency, yet look the same as plain red to the probes.
  solid("nearly.png", 20, 20, {255, 0, 0, 254});
  auto* first = Scene::create();
  auto* a = Sprite::create("red.png");
  a->setPosition(50, 50);
  first->addChild(a);
  struct Spot {
    const char* what;
    Vec2 at;
    float rotation;
    bool flipX;
  };
  const Spot spots[] = {
      {"nearly opaque", {20, 20}, 0, false},
      {"turned", {80, 20}, 30, false},
      {"mirrored", {20, 80}, 0, true},
  };
  for (const Spot& spot : spots) {
    auto* s = Sprite::create("nearly.png");
    s->setPosition(spot.at.x, spot.at.y);
    s->setRotation(spot.rotation);
    s->setFlippedX(spot.flipX);
    first->addChild(s);
  }
  ctx->runner.runWithScene(first);
  frames(1);
  draw();
  EXPECT_TRUE(is(50, 50, 255, 0, 0));

  auto* second = Scene::create();
  auto* b = Sprite::create("blue.png");
  b->setPosition(50, 50);
  second->addChild(b);
  ctx->runner.replaceSceneWithCrossFade(1.0f, second);
  frames(1);  // the fade starts at the switch
  ASSERT_TRUE(ctx->runner.isInTransition());
  // The fade lasts 1 second, so 30 frames at 60 a second leave half of each scene: about 128 red
  // and 128 blue. The tolerance of 16 allows for a few frames either way.
  frames(30);  // half way
  draw();
  SDL_Color mid = at(50, 50);
  EXPECT_NEAR(mid.r, 128, 16) << str(mid);
  EXPECT_NEAR(mid.b, 128, 16) << str(mid);
  // Each spot lies on the red backdrop of its own scene. If sprites were faded one by one, the
  // spot would cover half of an already half-faded backdrop, giving about 191 red and 64 blue,
  // outside the tolerance. Fading the scene as a whole makes spot and backdrop equal.
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.what);
    SDL_Color c = at(spot.at.x, spot.at.y);
    EXPECT_NEAR(c.r, 128, 16) << str(c);
    EXPECT_NEAR(c.b, 128, 16) << str(c);
  }
  // Takes the fade past its end: 30 + 40 frames are more than the 60 it lasts.
  frames(40);
  ASSERT_FALSE(ctx->runner.isInTransition());
  draw();
  EXPECT_TRUE(is(50, 50, 0, 0, 255));
}

TEST_F(RenderTest, NothingRunningDrawsTheClearColour) {
  // No scene is run in this test, but draw() must still fill the canvas. The colour is plain fill
  // without blending, hence the tolerance of 1.
  canvas->scene().setClearColor({10, 20, 30, 255});
  draw();
  EXPECT_TRUE(is(50, 50, 10, 20, 30, 1));
}

TEST_F(RenderTest, TexturesAreLoadedOncePerFile) {
  solid("red.png", 10, 10, kRed);
  auto* layer = runLayer();
  for (int i = 0; i < 5; ++i) {
    auto* s = Sprite::create("red.png");
    s->setPosition(10.0f + 15 * i, 50);
    layer->addChild(s);
  }
  draw();
  draw();
  EXPECT_EQ(canvas->scene().textures().size(), 1u);
  // Two draws still give 5 and not 10, so the statistics cover the latest draw only.
  EXPECT_EQ(canvas->scene().stats().sprites, 5);
}

// What of a particle's quad lies in the drawable area decides whether it is
// skipped, drawn with the others, or drawn alone clipped to the box of its part.
TEST(QuadReach, SaysWhetherAQuadIsOutsideInsideOrCutAndWhereItsPartLies) {
  const SDL_Rect area{0, 0, 100, 80};
  struct Case {
    const char* what;
    SDL_FPoint quad[4];
    sdl::QuadReach reach;
    SDL_Rect box;  // for a cut quad
  };
  // For the quad across the right edge, x 80..130 and y 30..50 are widened by one pixel on each
  // side to 79..131 and 29..51, then cut at the area's edge at 100: 21 wide and 22 high. The quad
  // around it all has no corner inside the area and must still count as cut. The diamond reaches
  // 50 from its middle at (-40, -40), counted as x plus y distance, while the area's corner is 80
  // away.
  const Case cases[] = {
      {"inside", {{10, 70}, {40, 70}, {40, 20}, {10, 20}}, sdl::QuadReach::Inside, {}},
      {"left of it", {{-50, 70}, {-5, 70}, {-5, 20}, {-50, 20}}, sdl::QuadReach::Outside, {}},
      // A diamond whose box overlaps the area's corner, while the diamond itself misses it.
      {"a diamond beside the corner",
       {{-90, -40}, {-40, -90}, {10, -40}, {-40, 10}},
       sdl::QuadReach::Outside,
       {}},
      {"across the right edge",
       {{80, 50}, {130, 50}, {130, 30}, {80, 30}},
       sdl::QuadReach::Cut,
       {79, 29, 21, 22}},
      {"around it all",
       {{-500, 500}, {500, 500}, {500, -500}, {-500, -500}},
       sdl::QuadReach::Cut,
       {0, 0, 100, 80}},
      {"not a number", {{NAN, 0}, {10, 0}, {10, 10}, {0, 10}}, sdl::QuadReach::Outside, {}},
      {"corners past float precision",
       {{-1e30f, 1e30f}, {1e30f, 1e30f}, {1e30f, -1e30f}, {-1e30f, -1e30f}},
       sdl::QuadReach::Cut,
       {0, 0, 100, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts with values no expected box has, so a cut quad whose box was never filled in fails
    // the comparison.
    SDL_Rect box{-1, -1, -1, -1};
    EXPECT_EQ(sdl::quadReach(c.quad, area, &box), c.reach);
    // The box is given meaning only by a cut quad; for the other two answers its content is left
    // unchecked.
    if (c.reach != sdl::QuadReach::Cut) continue;
    EXPECT_EQ(box.x, c.box.x);
    EXPECT_EQ(box.y, c.box.y);
    EXPECT_EQ(box.w, c.box.w);
    EXPECT_EQ(box.h, c.box.h);
  }
}

}  // namespace
