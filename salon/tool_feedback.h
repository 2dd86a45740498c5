#pragma once
// Feedback and drag rules the play scenes share. Every operation only starts
// engine actions on the node it is given and returns at once. Points are
// design points in the scene's space: the icons, tools and buttons these
// rules test are direct children of the scene layer, so a touch location
// from the scene frame compares with their boxes unchanged.
#include <functional>
#include <string>

#include "engine/core/action.h"
#include "engine/core/emitter.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace velmora::salon {

// Tool-icon tags: a tool icon reacts only while it is ready.
inline constexpr int kReadyTag = 1;
inline constexpr int kUsedTag = 2;

struct ScalePair {
  float x, y;
};

// Tap squash: three 0.1 s scale steps, each with exponential in-out easing, to the three
// pairs (by default (0.9, 1), (1, 0.9), (1, 1)). Leaves other running actions alone.
void runTapSquash(engine::Node* node, ScalePair first = {0.9f, 1}, ScalePair second = {1, 0.9f},
                  ScalePair last = {1, 1});

// Pop-in: from scale 0 to 1 over `seconds` with elastic in-out easing (period 0.3), after a
// 1 s wait when `delayed`, then `then` (if given) in the same sequence. The node should
// start at scale 0.
void runPopIn(engine::Node* node, float seconds, bool delayed, std::function<void()> then = {});

// Pop-out: to scale 0 over 0.1 s with elastic in-out easing (period 0.3), after a 1 s wait
// when `delayed`, then `then` (if given). The node stays in the scene at scale 0.
void runPopOut(engine::Node* node, bool delayed, std::function<void()> then = {});

// Fall away: 300 points down while fading out, both over `seconds`, no easing. The node
// stays in the scene, transparent.
void runFallAway(engine::Node* node, float seconds);

// Sparkle burst: restarts the scene's stopped sparkle emitter from the beginning of its
// description (one burst), then plays "sounds/sparkle.mp3".
void sparkleBurst(engine::Emitter* sparkle);

// Tool icon tap: when the icon's box contains the touch and its tag is ready: click sound,
// tap squash, tag used, and `tool` (if any) shown. The icon's visibility and scale are not
// tested (an icon at scale 0 has no area and is never hit). True when it was tapped.
bool tapToolIcon(engine::Node* icon, engine::Vec2 touch, engine::Node* tool);

// Pick-up test: the tool is visible and its box contains the touch. The pick-up sounds
// and the held flag are the scene's.
bool touchesTool(const engine::Node* tool, engine::Vec2 touch);

// Unfinished release: glide to `home` as a one-step sequence of a move over `seconds` with
// exponential in-out easing. Rotation is the caller's.
void glideHome(engine::Node* tool, engine::Vec2 home, float seconds);

// The flight home as one action: a move to `home` over `seconds` with exponential in-out
// easing, then `arrived`.
engine::Action* flightHome(engine::Vec2 home, float seconds, std::function<void()> arrived);

// Done return, once the tool's work is done (the caller sets its done flag first): the
// resting picture, then the flight home over `seconds` (exponential in-out) followed by
// `arrived`, and the resting rotation at once.
void returnHomeDone(engine::Sprite* tool, const std::string& restingPicture, engine::Vec2 home,
                    float restingRotation, std::function<void()> arrived, float seconds = 1);

// Next-button tap: when the button is visible and its box contains the touch, the click
// sound and the running scene replaced by `nextScene()` without a transition. True when it
// was tapped. Stops no sound.
bool tapNextButton(const engine::Node* button, engine::Vec2 touch,
                   const std::function<engine::Scene*()>& nextScene);

// Leave-button tap: the next-button tap, with every sound effect stopped before the click.
bool tapLeaveButton(const engine::Node* button, engine::Vec2 touch,
                    const std::function<engine::Scene*()>& nextScene);

}  // namespace velmora::salon
