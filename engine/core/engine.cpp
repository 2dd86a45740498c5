#include "engine.h"

#include "log.h"

namespace engine {
namespace {
EngineContext* g_context = nullptr;
}

EngineContext::EngineContext() : previous_(g_context) { g_context = this; }

EngineContext::~EngineContext() {
  // Free scenes while the scheduler and dispatcher still exist.
  ReleasePool::instance().drain();
  runner.shutdown();
  ReleasePool::instance().drain();
  // Contexts nest: the one made before this becomes current again.
  if (g_context == this) g_context = previous_;
}

EngineContext& context() { return *g_context; }
bool hasContext() { return g_context != nullptr; }

}  // namespace engine
