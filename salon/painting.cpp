/*
 * Raises a layer's opacity while a brush covers it and tells when the layer counts as painted.
 */
#include "salon/painting.h"

#include <algorithm>

#include "salon/placement.h"

namespace velmora::salon {

bool paintLayer(const engine::Node* brush, engine::Node* layer, uint8_t step) {
  if (!brush || !layer || layer->getOpacity() > kPaintCeiling) return false;
  if (!coversTarget(brush, layer)) return false;
  // The sum is an int, so 250 + 10 is capped from 260 to 255 instead of wrapping to 4.
  layer->setOpacity(uint8_t(std::min(255, layer->getOpacity() + step)));
  return true;
}

bool paintDone(const engine::Node* layer) { return layer && layer->getOpacity() >= kPaintCeiling; }

}  // namespace velmora::salon
