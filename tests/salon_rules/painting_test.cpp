// Opacity painting: the step, the ceiling and the centre-point rule.
#include "salon/painting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/sprite.h"
#include "tests/support/test_support.h"

namespace {

using engine::Sprite;
using velmora::salon::paintDone;
using velmora::salon::paintLayer;

class PaintingTest : public ::testing::Test {
 protected:
  testsupport::ScratchDir scratch_{"velmora-painting"};
  testsupport::HeadlessEngine engine_{{640, 960}, {640, 960}, scratch_.root().string()};
  engine::Layer* layer_ = engine_.runLayer();
};

TEST_F(PaintingTest, OpacityClimbsByTheStepUntilItPassesTheCeiling) {
  struct Case {
    uint8_t step;
    bool stopWhenDone;  // the spa ends its step on the done rule; the make-up scene never does
    int growingMoves;
    int finalOpacity;
  } cases[] = {
      {10, true, 25, 250},
      {10, false, 26, 255},  // 250 is still at the ceiling: one more step, held at 255
      {5, false, 51, 255},   // 0, 5, ..., 250, 255
  };
  for (const Case& c : cases) {
    auto* layer = Sprite::createWithRect({0, 0, 300, 200});
    layer->setPosition(232, 425);
    layer->setOpacity(0);
    layer_->addChild(layer, 9);
    auto* brush = Sprite::createWithRect({0, 0, 60, 60});
    brush->setPosition(240, 430);
    layer_->addChild(brush, 12);
    int grew = 0;
    for (int move = 0; move < 80; ++move) {
      if (c.stopWhenDone && paintDone(layer)) break;
      int before = layer->getOpacity();
      if (paintLayer(brush, layer, c.step)) {
        ++grew;
        EXPECT_EQ(layer->getOpacity(), std::min(255, before + c.step));
      }
    }
    EXPECT_EQ(grew, c.growingMoves) << int(c.step);
    EXPECT_EQ(layer->getOpacity(), c.finalOpacity) << int(c.step);
    EXPECT_TRUE(paintDone(layer));
  }
}

TEST_F(PaintingTest, TheBrushMustCoverTheLayersCentrePoint) {
  auto* layer = Sprite::createWithRect({0, 0, 300, 200});  // picture spans 82..382 x 325..525
  layer->setPosition(232, 425);
  layer->setOpacity(40);
  layer_->addChild(layer, 9);
  auto* brush = Sprite::createWithRect({0, 0, 60, 60});
  brush->setPosition(300, 480);  // over the picture, not over (232, 425)
  layer_->addChild(brush, 12);
  EXPECT_FALSE(paintLayer(brush, layer, 10));
  EXPECT_EQ(layer->getOpacity(), 40);
  brush->setPosition(250, 440);
  EXPECT_TRUE(paintLayer(brush, layer, 10));
  EXPECT_EQ(layer->getOpacity(), 50);
}

TEST_F(PaintingTest, ALayerNestedInTheCharacterIsComparedInWorldSpace) {
  auto* body = Sprite::createWithRect({0, 0, 400, 800});
  body->setPosition(320, 480);  // space from (120, 80)
  layer_->addChild(body);
  auto* face = Sprite::createWithRect({0, 0, 200, 200});
  face->setPosition(200, 600);  // space from world (220, 580)
  body->addChild(face);
  auto* shade = Sprite::createWithRect({0, 0, 50, 20});
  shade->setPosition(50, 100);  // world (270, 680)
  shade->setOpacity(0);
  face->addChild(shade);
  auto* brush = Sprite::createWithRect({0, 0, 30, 30});
  layer_->addChild(brush);
  brush->setPosition(50, 100);  // the layer's local numbers: nowhere near it on screen
  EXPECT_FALSE(paintLayer(brush, shade, 5));
  brush->setPosition(275, 685);
  EXPECT_TRUE(paintLayer(brush, shade, 5));
  EXPECT_EQ(shade->getOpacity(), 5);
}

}  // namespace
