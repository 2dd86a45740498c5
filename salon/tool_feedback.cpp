/*
 * Starts the short animations and sounds that answer a touch, and tests touches on icons, tools
 * and buttons. The run functions hand an action to the node and return, so follow-up work belongs
 * in the callback at the end of the sequence, not after the call. Tool icons are gated by their
 * tag, tools and scene buttons by their visibility. Both scene buttons share tapSceneButton() and
 * differ only in whether sounds are stopped.
 */
#include "salon/tool_feedback.h"

#include "app/sounds.h"
#include "engine/core/action.h"
#include "engine/core/engine.h"

namespace velmora::salon {
namespace {

constexpr float kSquashStepSeconds = 0.1f;
constexpr float kPopDelaySeconds = 1;
constexpr float kPopOutSeconds = 0.1f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kFallDistance = 300;

}  // namespace

void runTapSquash(engine::Node* node, ScalePair first, ScalePair second, ScalePair last) {
  using namespace engine;
  auto step = [](ScalePair s) {
    return easeExponentialInOut(scaleTo(kSquashStepSeconds, s.x, s.y));
  };
  // The steps run one after another, 0.3 s in all; a `last` other than (1, 1) leaves the node at
  // that scale.
  node->runAction(sequence({step(first), step(second), step(last)}));
}

void runPopIn(engine::Node* node, float seconds, bool delayed, std::function<void()> then) {
  using namespace engine;
  // A null entry stands for a step left out: without a delay or callback, the sequence holds the
  // scaling alone.
  node->runAction(sequence({delayed ? delay(kPopDelaySeconds) : nullptr,
                            easeElasticInOut(scaleTo(seconds, 1), kElasticPeriod),
                            then ? callFunc(std::move(then)) : nullptr}));
}

void runPopOut(engine::Node* node, bool delayed, std::function<void()> then) {
  using namespace engine;
  node->runAction(sequence({delayed ? delay(kPopDelaySeconds) : nullptr,
                            easeElasticInOut(scaleTo(kPopOutSeconds, 0), kElasticPeriod),
                            then ? callFunc(std::move(then)) : nullptr}));
}

void runFallAway(engine::Node* node, float seconds) {
  using namespace engine;
  // The target is fixed from the position at the call: a node at y 500 falls to y 200.
  Vec2 from = node->getPosition();
  node->runAction(spawn({moveTo(seconds, {from.x, from.y - kFallDistance}), fadeOut(seconds)}));
}

void sparkleBurst(engine::Emitter* sparkle) {
  sparkle->resetSystem();
  playEffect(kSparkleSound);
}

bool tapToolIcon(engine::Node* icon, engine::Vec2 touch, engine::Node* tool) {
  if (!icon->getBoundingBox().containsPoint(touch) || icon->getTag() != kReadyTag) return false;
  playClick();
  runTapSquash(icon);
  // From here on further taps answer false until something sets the tag back to ready.
  icon->setTag(kUsedTag);
  if (tool) tool->setVisible(true);
  return true;
}

bool touchesTool(const engine::Node* tool, engine::Vec2 touch) {
  return tool->isVisible() && tool->getBoundingBox().containsPoint(touch);
}

void glideHome(engine::Node* tool, engine::Vec2 home, float seconds) {
  using namespace engine;
  tool->runAction(sequence({easeExponentialInOut(moveTo(seconds, home))}));
}

// Only builds the action; nothing moves until the caller runs it on a node, as returnHomeDone()
// does.
engine::Action* flightHome(engine::Vec2 home, float seconds, std::function<void()> arrived) {
  using namespace engine;
  return sequence({easeExponentialInOut(moveTo(seconds, home)), callFunc(std::move(arrived))});
}

void returnHomeDone(engine::Sprite* tool, const std::string& restingPicture, engine::Vec2 home,
                    float restingRotation, std::function<void()> arrived, float seconds) {
  using namespace engine;
  tool->setTexture(restingPicture);
  // The flight runs beside the lines around it: picture and rotation change at once, while
  // `arrived` waits until the move has ended.
  tool->runAction(flightHome(home, seconds, std::move(arrived)));
  tool->setRotation(restingRotation);
}

namespace {
bool tapSceneButton(const engine::Node* button, engine::Vec2 touch, bool stopsSounds,
                    const std::function<engine::Scene*()>& nextScene) {
  if (!button->isVisible() || !button->getBoundingBox().containsPoint(touch)) return false;
  // Stopping comes before the click, otherwise the click would be cut off with the other effects.
  if (stopsSounds) stopAllEffects();
  playClick();
  // `nextScene` is called only after a hit, so a missed touch never builds a scene.
  engine::runner().replaceScene(nextScene());
  return true;
}
}  // namespace

bool tapNextButton(const engine::Node* button, engine::Vec2 touch,
                   const std::function<engine::Scene*()>& nextScene) {
  return tapSceneButton(button, touch, false, nextScene);
}

bool tapLeaveButton(const engine::Node* button, engine::Vec2 touch,
                    const std::function<engine::Scene*()>& nextScene) {
  return tapSceneButton(button, touch, true, nextScene);
}

}  // namespace velmora::salon
