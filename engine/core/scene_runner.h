#pragma once
// The scene runner: the view, the frame loop and which scene is running.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "event.h"
#include "math.h"
#include "ref.h"

namespace engine {

class Scene;
class Node;

enum class ResolutionPolicy { ExactFit };
enum class Projection { TwoD };

struct GLContextAttributes {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// The surface the game draws to. Its frame size is the screen in pixels;
// the design resolution is what the game lays out in.
class View : public Ref {
 public:
  // Made by the platform's view factory (a window on the desktop, an
  // off-screen surface headless).
  static View* createWithName(const std::string& name);
  using Factory = std::function<View*(const std::string& name)>;
  static void setFactory(Factory factory);

  static void setGLContextAttributes(const GLContextAttributes& attributes);
  static GLContextAttributes glContextAttributes();

  explicit View(std::string name, Size frameSize) : name_(std::move(name)), frame_(frameSize) {}
  const std::string& name() const { return name_; }
  void setFrameSize(Size s) { frame_ = s; }
  Size frameSize() const { return frame_; }
  void setDesignResolution(Size design, ResolutionPolicy policy) {
    design_ = design;
    policy_ = policy;
  }
  Size designResolution() const { return design_; }
  // Exact fit stretches the design space over the whole frame.
  Vec2 scale() const;
  // Screen pixel (top-left origin, y down) to design point (bottom-left, y up).
  Vec2 viewToDesign(Vec2 viewPoint) const;
  Vec2 designToView(Vec2 designPoint) const;
  // A touch screen reports whole pixels: the one nearest to the point touched.
  static Vec2 touchPixel(Vec2 viewPoint);

 private:
  std::string name_;
  Size frame_;
  Size design_{0, 0};
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

// A scene that cross-fades from the old running scene to a new one.
class CrossFade;

class SceneRunner {
 public:
  SceneRunner();
  ~SceneRunner();
  // Ends and frees every scene (exit, cleanup, release).
  void shutdown();

  View* getView() const { return view_.get(); }
  void setView(View* view) { view_ = view; }
  void setAnimationInterval(double seconds) { interval_ = seconds; }
  double getAnimationInterval() const { return interval_; }
  void setProjection(Projection p) { projection_ = p; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const { return {0, 0}; }
  Vec2 convertToGL(Vec2 viewPoint) const;

  void runWithScene(Scene* scene);
  // Deferred to the end of the frame's step: the rest of the handler still
  // runs on the old scene. Of two requests in one frame the later wins.
  void replaceScene(Scene* scene);
  void replaceSceneWithCrossFade(float seconds, Scene* scene);
  // Between frames only (tools): the scene runs from now on, in place of the
  // running one, any cross-fade and any request not yet carried out.
  void replaceSceneNow(Scene* scene);
  Scene* getRunningScene() const { return running_.get(); }
  bool isInTransition() const { return fade_ != nullptr; }
  // During a cross-fade: the scene fading out, and how far the fade is (0..1).
  Scene* fadingOutScene() const;
  float fadeProgress() const;

  // Global pause: callbacks and actions of the running scene stop; drawing
  // and input go on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }
  // Frame loop (the app in the background): nothing advances while stopped.
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // Input from the platform, delivered at the start of the next frame, one
  // event at a time (moves are never merged). Dropped while the frame loop is
  // stopped: an app in the background hears nothing.
  void queueTouch(TouchPhase phase, int id, Vec2 viewPoint);
  void queueKey(int keyCode, bool pressed);

  // One frame: input, callbacks and actions, scene switch, release pool.
  // Returns false when the frame loop is stopped (nothing happened).
  bool mainLoop();
  unsigned long frameCount() const { return frames_; }
  // Seconds of running time advanced so far.
  double runningTime() const { return time_; }

  // Notified whenever a scene becomes the running one, and when a fade starts.
  std::function<void(Scene*)> onSceneStarted;
  std::function<void(float)> onFadeStarted;

 private:
  struct QueuedInput {
    bool isKey;
    TouchPhase phase;
    int id;
    Vec2 point;
    bool pressed;
  };
  void request(Scene* scene, float fade);
  // Stops what the scenes that lost a request started and lets them go
  // (all but `keep`, and the scenes still showing).
  void releaseUnrun(const Scene* keep);
  void deliverInput();
  void switchScene();
  void finishFade();

  RefPtr<View> view_;
  double interval_ = 1.0 / 60;
  Projection projection_ = Projection::TwoD;
  RefPtr<Scene> running_;
  RefPtr<Scene> pending_;
  std::vector<RefPtr<Scene>> unrun_;  // requested, then replaced by a later request
  float pendingFade_ = 0;
  std::unique_ptr<CrossFade> fade_;
  std::deque<QueuedInput> input_;
  bool paused_ = false, animating_ = true;
  unsigned long frames_ = 0;
  double time_ = 0;
};

}  // namespace engine
