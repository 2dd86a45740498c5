#pragma once
// Salon scenery: the blocks the salon scenes lay out their screens with. Each
// builds one block on the scene's own layer (or the named parent) and returns
// the node the scene keeps. Values default to the ones every salon scene
// shares; a scene passes its own where its layout differs.
#include <string>

#include "engine/core/emitter.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace velmora::salon {

inline constexpr engine::Vec2 kToolTablePos{320, 27.89f};
inline constexpr int kToolTableZ = 10;
inline constexpr engine::Vec2 kNextButtonPos{570, 760.56f};
inline constexpr int kSparkleEmitterZ = 20;

// A picture created, placed and added to `parent` at `z`, in that order.
engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 position,
                          int z);

// "spa/bg.png" at the screen centre, then "spa/leaves.png" and "spa/grid tree.png", all at
// z0. Build it before any other z0 node, so that everything at z0 draws above it. Returns
// the backdrop picture; the leaves and the grid tree are not kept.
engine::Sprite* addSalonBackdrop(engine::Node* layer, engine::Size visibleSize);

// "spa/table.png". Tools resting on it are added later at the same z and draw above it.
engine::Sprite* addToolTable(engine::Node* layer, engine::Vec2 position = kToolTablePos,
                             int z = kToolTableZ);

// "spa/grid.png", the frame behind one icon at the right edge. The icon is a separate
// scene child added later at a higher z; the frame's visibility may gate the icon's taps.
engine::Sprite* addIconFrame(engine::Node* layer, engine::Vec2 position, int z, bool visible);

// A hit box: an empty sprite of `size` (box centred on its position), hidden at once and
// never drawn. Hidden, it keeps its position, world position and box, so it answers every
// test exactly as a visible node would.
engine::Sprite* addHitBox(engine::Node* parent, engine::Size size, engine::Vec2 position,
                          int z = 0);

// "spark3.plist" at the screen centre, stopped at once: nothing shows until
// sparkleBurst() (tool_feedback.h) restarts it. Never moved or removed.
engine::Emitter* addSparkleEmitter(engine::Node* layer, engine::Size visibleSize,
                                   int z = kSparkleEmitterZ);

// "next.png", a plain sprite (no menu item): the scene's touch-began handler tests it
// with tapNextButton() (tool_feedback.h).
engine::Sprite* addNextButton(engine::Node* layer, int z, bool visible,
                              engine::Vec2 position = kNextButtonPos);

}  // namespace velmora::salon
