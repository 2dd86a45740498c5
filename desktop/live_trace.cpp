/*
 * Sends log lines and the engine's traced events through line(), which flushes each one. The
 * callbacks hold this object's address, and the constructor's log sink stays in place until the
 * destructor puts the earlier one back.
 */
#include "desktop/live_trace.h"

#include "engine/driver/driver.h"
#include "engine/driver/trace_hooks.h"

namespace desktop {

LiveTrace::LiveTrace(std::ostream& out) : out_(out) {
  previous_ = engine::setLogSink([this](const engine::LogLine& l) {
    line("log", l.tag + " " + l.text);
    if (previous_) previous_(l);
  });
}

LiveTrace::~LiveTrace() { engine::setLogSink(std::move(previous_)); }

void LiveTrace::line(const std::string& kind, const std::string& detail) {
  // Lines written before attach(), or while no engine context exists, carry frame 0.
  unsigned long frame = ctx_ && engine::hasContext() ? ctx_->runner.frameCount() : 0;
  out_ << engine::formatTraceEvent({frame, kind, engine::traceDetail(detail)}) << std::endl;
}

engine::HostBridge& LiveTrace::attach(engine::EngineContext& ctx, engine::HostBridge& host) {
  ctx_ = &ctx;
  engine::TraceEmit emit = [this](const std::string& kind, const std::string& detail) {
    line(kind, detail);
  };
  engine::traceContext(ctx, emit);
  host_ = engine::traceHost(host, emit);
  return *host_;
}

}  // namespace desktop
