/*
 * Steps the game frame by frame and carries out deferred scene changes at a fixed point in the
 * step, next to the view's mapping between pixels and design points. Input and deferred requests
 * wait in members until mainLoop, which delivers input, runs the scheduler, advances a cross-fade
 * and then switches scenes. A replaced scene gets onExit and then cleanup, at once on a plain
 * switch or from finishFade after a fade.
 */
#include "scene_runner.h"

#include <cmath>

#include "engine.h"
#include "node.h"

namespace engine {

// --- View ---
namespace {
View::Factory& viewFactory() {
  static View::Factory f;
  return f;
}
GLContextAttributes& glAttributes() {
  static GLContextAttributes a;
  return a;
}
}  // namespace

View* View::createWithName(const std::string& name) {
  // With no factory set, a plain 640 by 960 view is made. The pool drops this reference when
  // drained, so the view lasts only if something such as setView holds it.
  View* v = viewFactory() ? viewFactory()(name) : new View(name, {640, 960});
  if (v) v->autorelease();
  return v;
}
void View::setFactory(Factory factory) { viewFactory() = std::move(factory); }
void View::setGLContextAttributes(const GLContextAttributes& a) { glAttributes() = a; }
GLContextAttributes View::glContextAttributes() { return glAttributes(); }

Vec2 View::scale() const {
  if (design_.width <= 0 || design_.height <= 0) return {1, 1};
  return {frame_.width / design_.width, frame_.height / design_.height};
}

Vec2 View::viewToDesign(Vec2 p) const {
  // With a 1280x1920 frame and a 640x960 design the scale is 2, so pixel (200, 100) becomes (100,
  // 960 - 50) = (100, 910).
  Vec2 s = scale();
  Size d = design_.width > 0 ? design_ : frame_;
  return {p.x / s.x, d.height - p.y / s.y};
}

Vec2 View::designToView(Vec2 p) const {
  Vec2 s = scale();
  Size d = design_.width > 0 ? design_ : frame_;
  return {p.x * s.x, (d.height - p.y) * s.y};
}

Vec2 View::touchPixel(Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

// --- cross-fade ---
class CrossFade {
 public:
  CrossFade(Scene* from, float seconds) : from_(from), seconds_(seconds) {}
  Scene* from() const { return from_.get(); }
  void advance(double dt) { elapsed_ += dt; }
  // The small tolerance keeps rounding in the summed frame steps from costing an extra frame.
  bool done() const { return elapsed_ >= seconds_ - 1e-6; }
  float progress() const {
    return seconds_ <= 0 ? 1.0f : float(std::min(1.0, elapsed_ / seconds_));
  }

 private:
  RefPtr<Scene> from_;
  float seconds_;
  double elapsed_ = 0;
};

// --- runner ---
SceneRunner::SceneRunner() = default;

SceneRunner::~SceneRunner() { shutdown(); }

void SceneRunner::shutdown() {
  input_.clear();
  if (fade_) finishFade();
  // A request not yet carried out joins the superseded ones, so releaseUnrun cleans it up too.
  if (pending_) unrun_.push_back(pending_);
  pending_.reset();
  releaseUnrun(nullptr);
  if (running_) {
    running_->onExit();
    running_->cleanup();
    running_.reset();
  }
}

Size SceneRunner::getVisibleSize() const {
  if (!view_) return {640, 960};
  Size d = view_->designResolution();
  return d.width > 0 ? d : view_->frameSize();
}

Vec2 SceneRunner::convertToGL(Vec2 viewPoint) const {
  return view_ ? view_->viewToDesign(viewPoint) : viewPoint;
}

void SceneRunner::runWithScene(Scene* scene) {
  if (!scene || running_) return;
  running_ = scene;
  scene->onEnter();
  if (onSceneStarted) onSceneStarted(scene);
}

void SceneRunner::replaceScene(Scene* scene) { request(scene, 0); }

void SceneRunner::replaceSceneWithCrossFade(float seconds, Scene* scene) {
  request(scene, seconds);
}

void SceneRunner::request(Scene* scene, float fade) {
  if (!scene) return;
  // A second request in the same frame wins; the first is let go unrun at the switch.
  if (pending_ && pending_ != scene) unrun_.push_back(pending_);
  // Asking again for the scene already pending only changes the fade.
  pending_ = scene;
  pendingFade_ = fade;
}

void SceneRunner::releaseUnrun(const Scene* keep) {
  std::vector<RefPtr<Scene>> unrun = std::move(unrun_);
  unrun_.clear();
  for (auto& scene : unrun) {
    // What it started while it was built holds its nodes; stop it all.
    Scene* s = scene.get();
    // Requests for A, B and A again leave A both in this list and pending; `keep` spares it, and
    // only B is cleaned up.
    if (s != keep && s != running_.get() && s != fadingOutScene()) s->cleanup();
  }
}

void SceneRunner::replaceSceneNow(Scene* scene) {
  if (!scene) return;
  if (!running_) {
    pending_.reset();
    runWithScene(scene);
    return;
  }
  replaceScene(scene);
  switchScene();
}

Scene* SceneRunner::fadingOutScene() const { return fade_ ? fade_->from() : nullptr; }
float SceneRunner::fadeProgress() const { return fade_ ? fade_->progress() : 1.0f; }

void SceneRunner::queueTouch(TouchPhase phase, int id, Vec2 viewPoint) {
  if (!animating_) return;  // in the background, as on a phone, input is dropped
  input_.push_back({false, phase, id, viewPoint, false});
}

void SceneRunner::queueKey(int keyCode, bool pressed) {
  if (!animating_) return;
  input_.push_back({true, TouchPhase::Began, keyCode, {}, pressed});
}

void SceneRunner::deliverInput() {
  while (!input_.empty()) {
    QueuedInput in = input_.front();
    input_.pop_front();
    // Neither scene hears anything while a cross-fade runs.
    if (fade_ || !running_) continue;
    // Holds the scene through the dispatch, even if a handler makes the runner let go of it.
    RefPtr<Scene> scene = running_;
    if (in.isKey) {
      context().events.dispatchKey(scene.get(), in.id, in.pressed);
    } else {
      Touch touch(in.id, in.point, convertToGL(in.point));
      context().events.dispatchTouch(scene.get(), in.phase, touch);
    }
  }
}

void SceneRunner::switchScene() {
  if (!pending_) return;
  RefPtr<Scene> next = pending_;
  pending_.reset();
  float fade = pendingFade_;
  pendingFade_ = 0;
  releaseUnrun(next.get());
  // With A still fading into B, a switch to C makes A exit here, and B becomes the outgoing scene.
  if (fade_) finishFade();
  RefPtr<Scene> old = running_;
  running_ = next;
  if (fade > 0 && old) {
    // The new scene runs from the fade's start; the old one goes when it ends.
    fade_ = std::make_unique<CrossFade>(old.get(), fade);
    if (onFadeStarted) onFadeStarted(fade);
  } else if (old) {
    old->onExit();
    old->cleanup();
  }
  next->onEnter();
  if (onSceneStarted) onSceneStarted(next.get());
}

void SceneRunner::finishFade() {
  if (!fade_) return;
  // Resetting the fade drops its reference, so this one keeps the scene alive through onExit and
  // cleanup.
  RefPtr<Scene> old = fade_->from();
  fade_.reset();
  old->onExit();
  old->cleanup();
}

bool SceneRunner::mainLoop() {
  if (!animating_) return false;
  deliverInput();
  if (!paused_) {
    context().scheduler.update(interval_);
    time_ += interval_;
  }
  // Fades advance even while paused. One started by switchScene below takes its first step next
  // frame.
  if (fade_) {
    fade_->advance(interval_);
    if (fade_->done()) finishFade();
  }
  switchScene();
  ++frames_;
  // Drained last, so objects autoreleased during this frame's input, callbacks or scene switch
  // live until here.
  ReleasePool::instance().drain();
  return true;
}

}  // namespace engine
