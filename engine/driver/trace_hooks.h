#pragma once
// What a trace hears of a game, in the trace's terms: shared by the headless
// driver and the desktop's live trace, so both write the same lines.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/host_bridge.h"

namespace engine {

// Receives one event: its kind ("scene", "sound", "host", ...) and its detail.
using TraceEmit = std::function<void(const std::string& kind, const std::string& detail)>;

// Sends the context's scene starts, cross-fades, music and sound effects to emit.
void traceContext(EngineContext& ctx, TraceEmit emit);

// A host that forwards every call to `host` and reports it to emit
// ("host METHOD [ARG]" or "host-missing METHOD").
std::unique_ptr<ObservedHostBridge> traceHost(HostBridge& host, TraceEmit emit);

// A detail as one line: line breaks inside it are spelled out as \n and \r.
std::string traceDetail(std::string_view text);

}  // namespace engine
