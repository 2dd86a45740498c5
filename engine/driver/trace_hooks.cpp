/*
 * Translates engine callbacks into trace events of a kind and a detail. traceContext and traceHost
 * install lambdas that each hold their own copy of emit, so whatever emit refers to must outlive
 * the context's callbacks and the returned bridge. traceDetail is separate: emit receives raw
 * text, and the receiver applies it when building an event.
 */
#include "engine/driver/trace_hooks.h"

#include "engine/driver/driver.h"

namespace engine {

void traceContext(EngineContext& ctx, TraceEmit emit) {
  ctx.audio.setObserver([emit](const AudioEvent& e) {
    switch (e.kind) {
      case AudioEvent::Kind::Music:
        emit("music", e.path);
        break;
      case AudioEvent::Kind::MusicStop:
        emit("music-stop", {});
        break;
      case AudioEvent::Kind::Effect:
        emit("sound", e.path);
        break;
      case AudioEvent::Kind::EffectLoop:
        emit("sound-loop", e.path);
        break;
      case AudioEvent::Kind::EffectStopAll:
        emit("sound-stop-all", {});
        break;
      // Only an effect that was still playing: stopping nothing leaves no line.
      case AudioEvent::Kind::EffectStop:
        if (!e.path.empty()) emit("sound-stop", e.path);
        break;
    }
  });
  // A null scene is still reported, with an empty detail.
  ctx.runner.onSceneStarted = [emit](Scene* s) { emit("scene", s ? s->sceneName() : ""); };
  ctx.runner.onFadeStarted = [emit](float seconds) { emit("fade", formatTraceNumber(seconds)); };
}

std::unique_ptr<ObservedHostBridge> traceHost(HostBridge& host, TraceEmit emit) {
  return std::make_unique<ObservedHostBridge>(host, [emit](const HostCallRecord& r) {
    if (r.found)
      emit("host", r.argument.empty() ? r.method : r.method + " " + r.argument);
    else
      emit("host-missing", r.method);
  });
}

// Existing backslashes are left as they are, so a real line break and a typed backslash-n look
// alike afterwards and the text cannot be turned back with certainty.
std::string traceDetail(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

}  // namespace engine
