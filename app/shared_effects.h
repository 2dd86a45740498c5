#pragma once
// Effects the title defines and later scenes reuse.
#include "engine/core/action.h"
#include "engine/core/emitter.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace velmora {

// The closed-eyes picture: hidden at once for 3 s, shown at once for 0.3 s, forever.
void runEyeBlink(engine::Node* closedEyes);
// Skews to 5 and then -5 degrees on X, 0.5 s each, forever.
void runTitleWobble(engine::Node* title);
// A new emitter from "spark1.plist" at (W/2, H/2 - 100), z-order 20, scale 2.5.
engine::Emitter* addGrandSparkle(engine::Node* layer, engine::Size visibleSize);
// A full-screen picture at the screen centre, z-order 0.
engine::Sprite* addScreenBackdrop(engine::Node* layer, const char* picture,
                                  engine::Size visibleSize);
// "main/bg.png" as the screen backdrop.
engine::Sprite* addTitleBackdrop(engine::Node* layer, engine::Size visibleSize);

}  // namespace velmora
