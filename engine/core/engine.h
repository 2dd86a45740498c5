#pragma once
// The one engine context: made by the program or a test, reached by the game
// through engine::context() and the short accessors below.
#include <memory>

#include "audio.h"
#include "emitter.h"
#include "event.h"
#include "host_bridge.h"
#include "scene_runner.h"
#include "scheduler.h"
#include "texture_cache.h"

namespace engine {

class NullHost final : public HostBridge {
 public:
  bool callVoid(const HostMethod&) override { return false; }
  std::optional<bool> callBoolean(const HostMethod&) override { return std::nullopt; }
  bool callVoidWithString(const HostMethod&, std::string_view) override { return false; }
};

class EngineContext {
 public:
  EngineContext();
  ~EngineContext();
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  ResourceLocator resources;
  TextureCache textures{resources};
  EmitterDescriptions emitterDescriptions{resources};
  AudioSystem audio{resources};
  Scheduler scheduler;
  EventDispatcher events;
  SceneRunner runner;

  void setHost(HostBridge* host) { host_ = host ? host : &nullHost_; }
  HostBridge& host() { return *host_; }

 private:
  EngineContext* previous_;
  NullHost nullHost_;
  HostBridge* host_ = &nullHost_;
};

// The current context (the newest alive); only valid while one exists.
EngineContext& context();
bool hasContext();

inline SceneRunner& runner() { return context().runner; }
inline AudioSystem& audio() { return context().audio; }
inline HostBridge& host() { return context().host(); }

}  // namespace engine
