#pragma once
// The headless trace's lines for a windowed session ("FRAME KIND DETAIL"), so
// what the game did while played by hand can be read the same way.
#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/host_bridge.h"
#include "engine/core/log.h"

namespace desktop {

class LiveTrace {
 public:
  // Log lines are traced and still reach the sink that was set before.
  explicit LiveTrace(std::ostream& out);
  ~LiveTrace();
  LiveTrace(const LiveTrace&) = delete;
  LiveTrace& operator=(const LiveTrace&) = delete;

  // Traces the context's scenes, fades and sounds, and the calls through the
  // returned host (which forwards to `host`).
  engine::HostBridge& attach(engine::EngineContext& ctx, engine::HostBridge& host);
  void line(const std::string& kind, const std::string& detail);

 private:
  std::ostream& out_;
  engine::EngineContext* ctx_ = nullptr;
  engine::LogSink previous_;
  std::unique_ptr<engine::ObservedHostBridge> host_;
};

}  // namespace desktop
