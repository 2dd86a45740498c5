/*
 * Runs the scissors' picture loop and keeps the ids of the cutting loops it starts, so that they
 * can be stopped one by one later.
 */
#include "salon/snip.h"

#include "app/sounds.h"
#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "salon/tool_feedback.h"

namespace velmora::salon {
namespace {
constexpr float kSnipHalfSeconds = 0.2f;
}  // namespace

void runSnipAnimation(engine::Sprite* scissors) {
  using namespace engine;
  auto snipFrame1 = [scissors] { scissors->setTexture(kScissorsOpenPicture); };
  auto snipFrame2 = [scissors] { scissors->setTexture(kScissorsClosedPicture); };
  scissors->runAction(repeatForever(sequence({callFunc(snipFrame1), delay(kSnipHalfSeconds),
                                              callFunc(snipFrame2), delay(kSnipHalfSeconds)})));
}

void putScissorsDown(engine::Sprite* scissors, engine::Vec2 home, float seconds,
                     float restingRotation) {
  // Must come first: it would cancel the glide too if called after it, and a snip still running
  // would bring back the open picture.
  scissors->stopAllActions();
  scissors->setTexture(kScissorsClosedPicture);
  glideHome(scissors, home, seconds);
  scissors->setRotation(restingRotation);
}

void CuttingSound::start() { loops_.push_back(playLoopedEffect(kCuttingSound)); }

void CuttingSound::stopAllEffects() {
  // The qualifier is needed: the bare name would find this method and call itself without end.
  velmora::stopAllEffects();
  loops_.clear();
}

void CuttingSound::stopLeftovers() {
  // With no engine context there is no audio to ask, so the ids are left as they are.
  if (!engine::hasContext()) return;
  for (unsigned id : loops_) engine::audio().stopEffect(id);
  loops_.clear();
}

}  // namespace velmora::salon
