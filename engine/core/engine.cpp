#include "engine.h"

#include "log.h"

namespace engine {
namespace {
EngineContext* g_context = nullptr;
}

EngineContext::EngineContext() {
  if (g_context)
    platformLog(LogPriority::Warn, "engine", "a second engine context replaces the first");
  g_context = this;
}

EngineContext::~EngineContext() {
  // Free scenes while the scheduler and dispatcher still exist.
  ReleasePool::instance().drain();
  runner.shutdown();
  ReleasePool::instance().drain();
  if (g_context == this) g_context = nullptr;
}

EngineContext& context() { return *g_context; }
bool hasContext() { return g_context != nullptr; }

}  // namespace engine
