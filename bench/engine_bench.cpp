// Engine speed and memory: a frame step of a busy scene, hit tests, scene builds.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/action.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/sprite.h"

namespace {
// Only ever grows, since delete does not subtract, so only the difference between two readings
// means anything. It is atomic because any thread may allocate.
std::atomic<size_t> g_allocated{0};
}  // namespace

// Counts bytes allocated, for memory per sprite. new and delete both map onto
// malloc and free here, which GCC cannot see across the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
  g_allocated += n;
  // malloc(0) may return null, which would look like running out of memory, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// A running engine with one scene and one empty layer, made anew for each benchmark function.
// Logging is silenced while it lives, so that output does not enter the timings.
struct Bench {
  Bench() {
    setLogSink([](const LogLine&) {});
    auto* view = View::createWithName("bench");
    view->setDesignResolution({640, 960}, ResolutionPolicy::ExactFit);
    ctx.runner.setView(view);
    scene = Scene::create();
    layer = Layer::create();
    scene->addChild(layer);
    ctx.runner.runWithScene(scene);
  }
  ~Bench() { setLogSink(nullptr); }
  EngineContext ctx;
  Scene* scene;
  Layer* layer;
};

// Position and z-order follow from the index alone, so every run measures the same scene: sprite
// 700 stands at (60, 100) with z-order 0. Its actions repeat every 1.3 s and never finish, which
// keeps the load steady.
Sprite* busySprite(Layer* layer, int i) {
  auto* s = Sprite::createWithRect({0, 0, 40, 40});
  s->setPosition(float(i % 640), float((i * 7) % 960));
  layer->addChild(s, i % 5);
  s->runAction(repeatForever(sequence(
      {easeQuadraticInOut(scaleTo(0.5f, 0.8f)), scaleTo(0.5f, 1.0f), rotateBy(0.3f, 40)})));
  return s;
}

void BM_FrameStep1000AnimatedSprites(benchmark::State& state) {
  Bench b;
  for (int i = 0; i < 1000; ++i) busySprite(b.layer, i);
  // One loop runs before the clock starts, so that first-frame work is not counted.
  b.ctx.runner.mainLoop();
  for (auto _ : state) b.ctx.runner.mainLoop();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameStep1000AnimatedSprites)->Unit(benchmark::kMicrosecond);

void BM_BoundingBoxHitTest1000Nodes(benchmark::State& state) {
  Bench b;
  for (int i = 0; i < 1000; ++i) {
    auto* s = Sprite::createWithRect({0, 0, 30, 30});
    s->setPosition(float(i % 640), float((i * 13) % 960));
    s->setRotation(float(i % 90));
    s->setScale(0.5f + (i % 3) * 0.25f);
    b.layer->addChild(s);
  }
  Vec2 touch{320, 480};
  for (auto _ : state) {
    int hits = 0;
    // The sprites differ in rotation and scale (0.5, 0.75 or 1), so the boxes are not all plain
    // squares. Each hit adds 1.
    for (Node* n : b.layer->getChildren()) hits += n->getBoundingBox().containsPoint(touch);
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BoundingBoxHitTest1000Nodes)->Unit(benchmark::kMicrosecond);

void BM_SceneBuild500Sprites(benchmark::State& state) {
  Bench b;
  size_t bytes = 0;
  for (auto _ : state) {
    size_t before = g_allocated;
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 500; ++i) busySprite(layer, i);
    // Counts requested bytes, including those already freed again, such as outgrown lists. The
    // last iteration's value is the one reported, with the scene and layer spread over the 500
    // sprites.
    bytes = g_allocated - before;
    state.PauseTiming();
    // Teardown happens with the clock stopped, so only building is timed. Without it, the endless
    // actions of earlier rounds would pile up and slow the later ones.
    scene->cleanup();
    ReleasePool::instance().drain();
    b.ctx.runner.mainLoop();
    state.ResumeTiming();
  }
  // Everything one animated sprite costs: node, children slot, action tree, list entries.
  state.counters["bytes_per_sprite"] = double(bytes) / 500;
}
BENCHMARK(BM_SceneBuild500Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
