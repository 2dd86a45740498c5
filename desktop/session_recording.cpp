/*
 * Weaves host lines into the script while the recorder is still writing it. The recorder prints to
 * a stream whose buffer is the splicer, which gathers characters into lines, counts the frames
 * each line runs and passes them on to the real output. RecordingHostBridge forwards the game's
 * host calls and reports the outcome to SessionRecording, which queues a line under the recorder's
 * current frame count. A line has to be queued before the script text for its frame comes through,
 * as written text is not taken back.
 */
#include "desktop/session_recording.h"

#include <algorithm>
#include <charconv>

namespace desktop {
namespace {

bool startsWith(const std::string& s, std::string_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// Script commands that run one frame of their own.
bool runsAFrame(const std::string& line) {
  for (std::string_view c : {"down ", "move ", "up ", "cancel ", "key "})
    if (startsWith(line, c)) return true;
  return false;
}

}  // namespace

// A frame already written moves up to the present one: 7 becomes 10 when frames_ is 10. Only the
// front of the queue is ever examined, so callers must add lines in frame order.
void ScriptSplicer::insertAt(unsigned long frame, std::string line) {
  pending_.push_back({std::max(frame, frames_), std::move(line)});
}

int ScriptSplicer::overflow(int c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  if (c == '\n') {
    handle(partial_);
    partial_.clear();
  } else {
    partial_ += char(c);
  }
  return c;
}

int ScriptSplicer::sync() {
  out_.flush();
  return out_ ? 0 : -1;
}

void ScriptSplicer::emit(const std::string& line) { out_ << line << '\n'; }

void ScriptSplicer::emitDue() {
  while (!pending_.empty() && pending_.front().frame <= frames_) {
    emit(pending_.front().line);
    pending_.pop_front();
  }
}

void ScriptSplicer::handle(const std::string& line) {
  if (startsWith(line, "frames ")) {
    unsigned long n = 0;
    const char* b = line.data() + 7;
    std::from_chars(b, line.data() + line.size(), n);
    unsigned long end = frames_ + n;
    emitDue();
    // With frames_ at 1 and a host line due at 4, "frames 10" becomes "frames 3", the host line,
    // then "frames 7", and frames_ ends at 11.
    while (!pending_.empty() && pending_.front().frame <= end) {
      unsigned long k = pending_.front().frame - frames_;
      if (k > 0) emit("frames " + std::to_string(k));
      frames_ += k;
      emitDue();
    }
    if (end > frames_) emit("frames " + std::to_string(end - frames_));
    frames_ = end;
    return;
  }
  // Comments and the head come before anything that runs.
  if (!startsWith(line, "#") && !startsWith(line, "screen ") && !startsWith(line, "seed "))
    emitDue();
  emit(line);
  if (runsAFrame(line)) ++frames_;
}

SessionRecording::SessionRecording(std::ostream& out, engine::Size screen, uint32_t seed)
    : splicer_(out), stream_(&splicer_) {
  recorder_ = std::make_unique<headless::ScriptRecorder>(stream_, screen, seed);
}

SessionRecording::~SessionRecording() {
  recorder_->finish();
  recorder_.reset();
  stream_.flush();
}

void SessionRecording::interstitialAnswer(bool closed) {
  // The initial -1 equals neither answer, so the first one is always written.
  if (lastAnswer_ == int(closed)) return;
  lastAnswer_ = int(closed);
  // Asked during the frame after the ones completed: set before that frame.
  splicer_.insertAt(recorder_->liveFrames(),
                    std::string("host answer isInterstialClosed ") + (closed ? "true" : "false"));
}

void SessionRecording::hostMethodMissing(const std::string& method) {
  if (!missing_.insert(method).second) return;
  splicer_.insertAt(recorder_->liveFrames(), "host remove " + method);
}

bool RecordingHostBridge::seen(const engine::HostMethod& m, bool found) {
  // Calls made before a recording is set are forwarded but leave no trace in the script.
  if (!found && recording_) recording_->hostMethodMissing(std::string(m.name));
  return found;
}

bool RecordingHostBridge::callVoid(const engine::HostMethod& m) {
  return seen(m, inner_.callVoid(m));
}

std::optional<bool> RecordingHostBridge::callBoolean(const engine::HostMethod& m) {
  std::optional<bool> answer = inner_.callBoolean(m);
  seen(m, answer.has_value());
  if (answer && recording_ && m.name == "isInterstialClosed")
    recording_->interstitialAnswer(*answer);
  return answer;
}

bool RecordingHostBridge::callVoidWithString(const engine::HostMethod& m, std::string_view arg) {
  return seen(m, inner_.callVoidWithString(m, arg));
}

}  // namespace desktop
