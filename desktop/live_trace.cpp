#include "desktop/live_trace.h"

#include "engine/driver/driver.h"

namespace desktop {

LiveTrace::LiveTrace(std::ostream& out) : out_(out) {
  previous_ = engine::setLogSink([this](const engine::LogLine& l) {
    line("log", l.tag + " " + l.text);
    if (previous_) previous_(l);
  });
}

LiveTrace::~LiveTrace() { engine::setLogSink(std::move(previous_)); }

void LiveTrace::line(const std::string& kind, const std::string& detail) {
  unsigned long frame = ctx_ && engine::hasContext() ? ctx_->runner.frameCount() : 0;
  std::string text = std::to_string(frame) + " " + kind;
  if (!detail.empty()) text += " ";
  // One event, one line: line breaks inside a detail are spelled out.
  for (char c : detail) {
    if (c == '\n')
      text += "\\n";
    else if (c == '\r')
      text += "\\r";
    else
      text += c;
  }
  out_ << text << std::endl;
}

engine::HostBridge& LiveTrace::attach(engine::EngineContext& ctx, engine::HostBridge& host) {
  ctx_ = &ctx;
  ctx.runner.onSceneStarted = [this](engine::Scene* s) { line("scene", s ? s->sceneName() : ""); };
  ctx.runner.onFadeStarted = [this](float seconds) {
    line("fade", engine::formatTraceNumber(seconds));
  };
  ctx.audio.setObserver([this](const engine::AudioEvent& e) {
    using K = engine::AudioEvent::Kind;
    switch (e.kind) {
      case K::Music:
        line("music", e.path);
        break;
      case K::MusicStop:
        line("music-stop", {});
        break;
      case K::Effect:
        line("sound", e.path);
        break;
      case K::EffectLoop:
        line("sound-loop", e.path);
        break;
      case K::EffectStopAll:
        line("sound-stop-all", {});
        break;
      case K::EffectStop:
        break;
    }
  });
  host_ =
      std::make_unique<engine::ObservedHostBridge>(host, [this](const engine::HostCallRecord& r) {
        if (r.found)
          line("host", r.argument.empty() ? r.method : r.method + " " + r.argument);
        else
          line("host-missing", r.method);
      });
  return *host_;
}

}  // namespace desktop
