/*
 * Steps a SceneRunner frame by frame and checks how time, pauses and scene changes reach the
 * nodes. The scheduler tests put a Ticker in a running scene and compare counters or positions
 * after a known number of frames. The runner tests build scenes around a Probe, which writes its
 * entering and its destruction into a string list, so that the order and lifetime of scenes can be
 * read back. A scene asked for with replaceScene or a cross-fade takes over only when a frame
 * runs, so those tests step frames before they look.
 */
#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/scene_runner.h"
#include "fixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class SchedulerTest : public EngineTest {};

// Counts before it calls onUpdate, so the callback sees the current update included and may
// unschedule the node from inside it.
struct Ticker : Layer {
  int updates = 0;
  std::function<void(Ticker*)> onUpdate;
  void update(float) override {
    ++updates;
    // Tests that only use interval callbacks leave onUpdate unset, and calling an empty
    // std::function would throw.
    if (onUpdate) onUpdate(this);
  }
};

// Makes a scene holding one Ticker the running scene. The pointer returned is borrowed: the node
// belongs to its scene.
Ticker* runTicker(EngineTest*, SceneRunner& runner) {
  auto* scene = Scene::create();
  auto* t = makeNode<Ticker>();
  scene->addChild(t);
  runner.runWithScene(scene);
  return t;
}

TEST_F(SchedulerTest, IntervalTicksFollowRunningTimeWithCatchUp) {
  auto* t = runTicker(this, ctx->runner);
  int ticks = 0;
  t->schedule([&](float) { ++ticks; }, 0.01f, "tick");
  frames(60);  // 1 s at 1/60: 100 ticks, one or two a frame
  // Off by one is allowed because 60 float steps of 1/60 may add up to just under or just over the
  // last 0.01 s boundary.
  EXPECT_NEAR(ticks, 100, 1);
  ctx->runner.setAnimationInterval(0.1);  // a slow device: ten ticks a frame
  int before = ticks;
  frames(2);
  EXPECT_NEAR(ticks - before, 20, 1);
}

TEST_F(SchedulerTest, UnschedulingInsideATickCancelsTheRestOfTheCatchUp) {
  auto* t = runTicker(this, ctx->runner);
  ctx->runner.setAnimationInterval(0.1);
  int ticks = 0;
  t->schedule(
      [&](float) {
        // A 0.1 s frame owes a 0.01 s timer ten ticks, so the third comes with seven still due in
        // the same frame. Those must be dropped too, or the count would pass 3.
        if (++ticks == 3) t->unscheduleAllCallbacks();
      },
      0.01f, "tick");
  frames(3);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t->isScheduled("tick"));
}

TEST_F(SchedulerTest, PerFrameCallbackStopsFromInsideItselfAndRestarts) {
  auto* t = runTicker(this, ctx->runner);
  t->onUpdate = [](Ticker* self) {
    if (self->updates == 3) self->unscheduleUpdate();
  };
  t->scheduleUpdate();
  t->scheduleUpdate();  // twice is still once a frame
  frames(10);
  EXPECT_EQ(t->updates, 3);
  // The callback stops the node only at exactly 3, so after the restart the count runs on through
  // 4 to 5.
  t->scheduleUpdate();
  frames(2);
  EXPECT_EQ(t->updates, 5);
}

TEST_F(SchedulerTest, GlobalPauseFreezesCallbacksAndActionsButNotInput) {
  auto* t = runTicker(this, ctx->runner);
  int ticks = 0, touches = 0;
  t->schedule([&](float) { ++ticks; }, 0.01f, "tick");
  t->runAction(moveTo(1, {60, 0}));
  auto* l = TouchListener::create();
  l->onTouchBegan = [&](Touch*) { return ++touches, true; };
  ctx->events.addTouchListener(l, t);
  frames(30);
  ctx->runner.pause();
  int frozenTicks = ticks;
  float frozenX = t->getPositionX();
  // Queued while paused and delivered by the frames below: a paused runner still runs frames and
  // hands out input, and only scheduler time stands still.
  ctx->runner.queueTouch(TouchPhase::Began, 0, {10, 10});
  frames(120);
  EXPECT_EQ(ticks, frozenTicks);
  EXPECT_EQ(t->getPositionX(), frozenX);
  EXPECT_EQ(touches, 1);
  ctx->runner.resume();
  // The 30 frames before the pause were half of the one-second move. These are the other half, and
  // together they bring x to its target of 60.
  frames(30);
  EXPECT_EQ(t->getPositionX(), 60);
}

TEST_F(SchedulerTest, StoppedFrameLoopAdvancesNothingAndResumesWithoutAJump) {
  auto* t = runTicker(this, ctx->runner);
  t->runAction(moveTo(1, {60, 0}));
  frames(15);
  ctx->runner.stopAnimation();
  unsigned long f = ctx->runner.frameCount();
  EXPECT_FALSE(ctx->runner.mainLoop());
  frames(100);
  EXPECT_EQ(ctx->runner.frameCount(), f);
  // Sixty units in 60 frames is one unit a frame, so 15 frames give 15. The single frame after the
  // restart must give 16; had the 100 stopped frames been made up for, the move would be at its
  // end.
  EXPECT_NEAR(t->getPositionX(), 15, 0.01);
  ctx->runner.startAnimation();
  frames(1);
  EXPECT_NEAR(t->getPositionX(), 16, 0.01);
}

class RunnerTest : public EngineTest {
 protected:
  std::vector<std::string> ev;  // outlives the scenes, which are freed at tear-down
};

// Writes through `events` on entering and again in the destructor, so the pointer and the name
// must be set before the scene runs or is released, and the list must outlive the node.
struct Probe : Layer {
  std::vector<std::string>* events;
  std::string name;
  void onEnter() override {
    Layer::onEnter();
    events->push_back("enter " + name);
  }
  ~Probe() override { events->push_back("freed " + name); }
  // The tests expect sceneName() of the scene that holds this layer to give this same string.
  std::string describeKind() const override { return name; }
};

Scene* probeScene(std::vector<std::string>& ev, const std::string& name) {
  auto* s = Scene::create();
  auto* p = makeNode<Probe>();
  p->events = &ev;
  p->name = name;
  s->addChild(p);
  return s;
}

TEST_F(RunnerTest, ReplaceIsDeferredAndTheLaterOfTwoRequestsWins) {
  std::vector<std::string> started;
  ctx->runner.onSceneStarted = [&](Scene* s) { started.push_back(s->sceneName()); };
  ctx->runner.runWithScene(probeScene(ev, "A"));
  ctx->runner.replaceScene(probeScene(ev, "B"));
  ctx->runner.replaceScene(probeScene(ev, "C"));
  EXPECT_EQ(ctx->runner.getRunningScene()->sceneName(), "A");  // still the old scene
  frames(1);
  EXPECT_EQ(ctx->runner.getRunningScene()->sceneName(), "C");
  // The first two entries keep their recorded order, so C has to enter before anything is freed.
  // Just the two frees are sorted, as their order is left open.
  std::sort(ev.begin() + 2, ev.end());
  EXPECT_EQ(ev, (std::vector<std::string>{"enter A", "enter C", "freed A", "freed B"}));
  EXPECT_EQ(started, (std::vector<std::string>{"A", "C"}));
}

// A scene that lost to a later request never runs, and nothing it set going
// while it was built keeps it alive.
TEST_F(RunnerTest, AReplacementThatNeverRanIsReleasedWithWhatItScheduled) {
  ctx->runner.runWithScene(probeScene(ev, "A"));
  frames(1);
  size_t actionsBefore = ctx->scheduler.actionCount();
  for (bool crossFade : {false, true}) {
    SCOPED_TRACE(crossFade);
    // In the second round the running scene is the first round's "won", whose own freeing lands in
    // this list too. That is why entries are counted by exact text below and the list is not
    // compared whole.
    ev.clear();
    auto* lost = probeScene(ev, "lost");
    Node* probe = lost->getChildren().front();
    int ticks = 0;
    probe->runAction(repeatForever(rotateBy(1, 90)));
    lost->runAction(sequence({delay(0.1f), callFunc([&] { ++ticks; })}));
    probe->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    if (crossFade)
      ctx->runner.replaceSceneWithCrossFade(0.2f, lost);
    else
      ctx->runner.replaceScene(lost);
    ctx->runner.replaceScene(probeScene(ev, "won"));
    // Half a second outlasts the 0.1 s delay, the 0.1 s interval and the 0.2 s fade, so a tick
    // count of 0 means nothing was left running.
    frames(30);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(ctx->runner.getRunningScene()->sceneName(), "won");
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "enter lost"), 0);
    EXPECT_EQ(std::count(ev.begin(), ev.end(), "freed lost"), 1);
    EXPECT_EQ(ctx->scheduler.actionCount(), actionsBefore);
  }
}

TEST_F(RunnerTest, CrossFadeRunsTheNewSceneAtOnceAndBlocksInput) {
  ctx->runner.runWithScene(probeScene(ev, "A"));
  float fade = 0;
  ctx->runner.onFadeStarted = [&](float s) { fade = s; };
  auto* b = probeScene(ev, "B");
  auto* bLayer = b->getChildren().front();
  int touches = 0;
  auto* l = TouchListener::create();
  l->onTouchBegan = [&](Touch*) { return ++touches, true; };
  ctx->events.addTouchListener(l, bLayer);
  bLayer->runAction(moveTo(0.5f, {30, 0}));
  ctx->runner.replaceSceneWithCrossFade(0.5f, b);
  frames(1);
  EXPECT_EQ(fade, 0.5f);
  EXPECT_TRUE(ctx->runner.isInTransition());
  ctx->runner.queueTouch(TouchPhase::Began, 0, {1, 1});
  ctx->runner.queueKey(kKeyBack, false);
  frames(29);
  EXPECT_EQ(touches, 0);
  // Frame 30 falls exactly on the end of the 0.5 s fade, and rounding may finish it here or one
  // frame later. Either state passes, and the next frame settles it.
  EXPECT_TRUE(std::count(ev.begin(), ev.end(), "freed A") == 1 || ctx->runner.isInTransition());
  frames(1);
  EXPECT_FALSE(ctx->runner.isInTransition());
  EXPECT_EQ(bLayer->getPositionX(), 30);  // its actions ran from the fade's start
  EXPECT_EQ(std::count(ev.begin(), ev.end(), "freed A"), 1);
  // Only this touch may count. The one queued during the fade was discarded and not held back, or
  // the total would be 2.
  ctx->runner.queueTouch(TouchPhase::Began, 0, {1, 1});
  frames(1);
  EXPECT_EQ(touches, 1);
}

TEST_F(RunnerTest, ReplaceNowEndsAFadeAndDropsTheRequestNotYetCarriedOut) {
  std::vector<std::string> started;
  ctx->runner.onSceneStarted = [&](Scene* s) { started.push_back(s->sceneName()); };
  ctx->runner.replaceSceneNow(probeScene(ev, "A"));  // nothing running yet: runs it
  ctx->runner.replaceSceneWithCrossFade(0.5f, probeScene(ev, "B"));
  frames(1);
  ASSERT_TRUE(ctx->runner.isInTransition());
  ctx->runner.replaceScene(probeScene(ev, "C"));
  // Called with B fading in over A and C still waiting. D takes over within the call, and C is
  // freed without ever entering or being reported as started.
  ctx->runner.replaceSceneNow(probeScene(ev, "D"));
  EXPECT_EQ(ctx->runner.getRunningScene()->sceneName(), "D");  // before any frame
  EXPECT_FALSE(ctx->runner.isInTransition());
  frames(1);
  EXPECT_EQ(ctx->runner.getRunningScene()->sceneName(), "D");
  EXPECT_EQ(started, (std::vector<std::string>{"A", "B", "D"}));
  std::sort(ev.begin(), ev.end());
  EXPECT_EQ(ev, (std::vector<std::string>{"enter A", "enter B", "enter D", "freed A", "freed B",
                                          "freed C"}));
}

TEST_F(RunnerTest, ViewConversionMapsAnyScreenOntoTheDesignSpace) {
  // Each axis is scaled by itself and y is turned over. On a 1080 x 2340 screen (540, 1170) gives
  // x = 540 / 1080 * 640 = 320 and y = (2340 - 1170) / 2340 * 960 = 480.
  struct Case {
    Size screen;
    Vec2 view, design;
  } cases[] = {
      {{1080, 2340}, {1080, 0}, {640, 960}},
      {{1080, 2340}, {0, 2340}, {0, 0}},
      {{1080, 2340}, {540, 1170}, {320, 480}},
      {{640, 960}, {134.2f, 960 - 266.46f}, {134.2f, 266.46f}},
      {{320, 480}, {160, 0}, {320, 960}},
  };
  for (auto& c : cases) {
    ctx->runner.getView()->setFrameSize(c.screen);
    Vec2 d = ctx->runner.convertToGL(c.view);
    EXPECT_NEAR(d.x, c.design.x, 1e-3);
    EXPECT_NEAR(d.y, c.design.y, 1e-3);
    Vec2 back = ctx->runner.getView()->designToView(c.design);
    EXPECT_NEAR(back.x, c.view.x, 1e-2);
    EXPECT_NEAR(back.y, c.view.y, 1e-2);
  }
  // The visible size is the design size whatever the screen; the last case left the frame at 320 x
  // 480.
  EXPECT_EQ(ctx->runner.getVisibleSize(), Size(640, 960));
}

}  // namespace
