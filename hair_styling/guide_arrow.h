#pragma once
// Guide arrows: where the comb is drawn. An "arrow.png" with four guide dots
// from its top to its bottom, a start box near its top and an end box near
// its bottom, all hidden children. A complete pass of the comb's hit point
// (start box, then end box, with all four dots lit) is one stroke; after an
// arrow's first stroke only its four dots are needed again.
#include <array>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "salon/scene_list.h"

namespace velmora {

struct GuideArrowPlace {
  engine::Vec2 position;
  int z;
  float rotation;
};

struct GuideArrow {
  engine::Sprite* arrow = nullptr;
  salon::SceneList<engine::Sprite> dots;  // dots 1 to 4, top to bottom
  engine::Sprite* startBox = nullptr;
  engine::Sprite* endBox = nullptr;
  bool startReached = false;  // never cleared
  bool endReached = false;    // never cleared
  int litDots = 0;            // since the arrow's last stroke
  int strokeCount = 0;        // braid strokes in the current pass (arrows of a set)
};

// Builds the arrow on `layer`, hidden, with its dots and boxes.
void buildGuideArrow(GuideArrow& arrow, engine::Node* layer, const GuideArrowPlace& place);

// The stroke test of a visible arrow, for the comb's hit point at `hitPointWorld`: marks
// the start box, then (once started) the end box, and lights every hidden dot under the
// point, logging "creating dots: N". True when the stroke is complete.
bool strokeTest(GuideArrow& arrow, engine::Vec2 hitPointWorld);

// Hides the four dots and resets the lit count, after a stroke.
void resetDots(GuideArrow& arrow);

}  // namespace velmora
