#pragma once
// Opacity painting: a paint layer (the finished paste or make-up, placed over
// the face) starts fully transparent and grows more opaque by a fixed step on
// every touch move on which the dragged brush covers it.
//
// "Covers" is the cover test of placement.h: the brush's box must contain the
// layer's *position* (its centre point), not just overlap its picture. A layer
// nested in the character is compared through world space, so
// brush-on-the-scene over layer-in-the-face works unchanged.
//
// A layer gains only while its opacity is at most 250, so from 0 it climbs
// 0, 10, ..., 250 with step 10 (and stops there), or 0, 5, ..., 250, 255 with
// step 5. What the brush does (follow, rotation, flight home) is the scene's.
//
//   moved: brush->setPosition(touch);
//          salon::paintLayer(brush, facialLayer, 10);
//          if (salon::paintDone(facialLayer)) { ...the step is finished... }
#include <cstdint>

#include "engine/core/node.h"

namespace velmora::salon {

// A layer gains opacity only while its opacity is at most this.
inline constexpr uint8_t kPaintCeiling = 250;

// One move of the brush over `layer`: when the brush covers the layer's
// position and the layer's opacity is at most 250, the opacity grows by `step`
// (never past 255). True when it grew.
bool paintLayer(const engine::Node* brush, engine::Node* layer, uint8_t step);

// The done rule of a painting step: the layer's opacity is 250 or more.
bool paintDone(const engine::Node* layer);

}  // namespace velmora::salon
