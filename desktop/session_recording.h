#pragma once
// Writes a windowed session as a replay script: the player's input through the
// headless script recorder, plus what the host answered, so that a replay
// against the script driver's host takes the same road (the loading scene
// leaves when the live interstitial closed, not at the end of its count-down).
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "desktop/headless/script_recorder.h"
#include "engine/core/host_bridge.h"

namespace desktop {

// Passes the recorder's lines through, splitting its "frames N" waits where a
// host line has to go in at a given frame.
class ScriptSplicer final : public std::streambuf {
 public:
  explicit ScriptSplicer(std::ostream& out) : out_(out) {}
  // `line` goes into the script where `frame` frames have run.
  void insertAt(unsigned long frame, std::string line);
  unsigned long scriptFrames() const { return frames_; }

 protected:
  int overflow(int c) override;
  int sync() override;

 private:
  void handle(const std::string& line);
  void emit(const std::string& line);
  void emitDue();

  struct Pending {
    unsigned long frame;
    std::string line;
  };
  std::ostream& out_;
  std::string partial_;
  std::deque<Pending> pending_;
  unsigned long frames_ = 1;  // replay's start-up runs one frame before the first command
};

class SessionRecording {
 public:
  SessionRecording(std::ostream& out, engine::Size screen, uint32_t seed);
  ~SessionRecording();

  headless::ScriptRecorder& recorder() { return *recorder_; }
  // The host's answer to the interstitial question as the game saw it; only
  // changes are written.
  void interstitialAnswer(bool closed);
  // A host method the game called was missing.
  void hostMethodMissing(const std::string& method);
  void finish() { recorder_->finish(); }

 private:
  ScriptSplicer splicer_;
  std::ostream stream_;
  std::unique_ptr<headless::ScriptRecorder> recorder_;
  int lastAnswer_ = -1;
  std::set<std::string> missing_;
};

// Reports what the game got from the host to a recording, once there is one
// (the recording starts when the game opens its view and the screen is known).
class RecordingHostBridge final : public engine::HostBridge {
 public:
  explicit RecordingHostBridge(engine::HostBridge& inner) : inner_(inner) {}
  void setRecording(SessionRecording* recording) { recording_ = recording; }
  bool callVoid(const engine::HostMethod& m) override;
  std::optional<bool> callBoolean(const engine::HostMethod& m) override;
  bool callVoidWithString(const engine::HostMethod& m, std::string_view arg) override;

 private:
  bool seen(const engine::HostMethod& m, bool found);
  engine::HostBridge& inner_;
  SessionRecording* recording_ = nullptr;
};

}  // namespace desktop
