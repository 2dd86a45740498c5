/*
 * Writes live input as replay script commands, keeping two frame counts: live_ for frames really
 * run and script_ for frames the written commands will run. Each input first writes the frames the
 * script is behind, so it must be reported before the frame that delivers it, and frameDone called
 * after that frame.
 */
#include "desktop/headless/script_recorder.h"

#include <charconv>
#include <string>

namespace headless {

// Gives the shortest plain decimal that reads back as the same float. A number too long for the
// buffer becomes "0".
std::string formatCoordinate(float value) {
  if (value == 0) return "0";  // also for -0, which reads back equal
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

ScriptRecorder::ScriptRecorder(std::ostream& out, engine::Size screen, uint32_t seed) : out_(out) {
  line("# recorded input; replay with --headless --script FILE");
  // Has to be the first command, or the replay rejects it.
  line("screen " + std::to_string(static_cast<int>(screen.width)) + " " +
       std::to_string(static_cast<int>(screen.height)));
  line("seed " + std::to_string(seed));
}

ScriptRecorder::~ScriptRecorder() { finish(); }

void ScriptRecorder::line(const std::string& text) {
  if (finished_) return;
  out_ << text << '\n';
  out_.flush();
}

void ScriptRecorder::catchUp() {
  // With script_ at 11 and live_ at 16 this writes "frames 5". Two inputs before one frame put
  // script_ ahead, and nothing is written until live_ passes it.
  if (script_ < live_) {
    line("frames " + std::to_string(live_ - script_));
    script_ = live_;
  }
}

void ScriptRecorder::touch(engine::TouchPhase phase, engine::Vec2 p, int finger) {
  const char* name = "down";
  switch (phase) {
    case engine::TouchPhase::Began:
      name = "down";
      break;
    case engine::TouchPhase::Moved:
      name = "move";
      break;
    case engine::TouchPhase::Ended:
      name = "up";
      break;
    case engine::TouchPhase::Cancelled:
      name = "cancel";
      break;
  }
  catchUp();
  std::string text = std::string(name) + " " + formatCoordinate(p.x) + " " + formatCoordinate(p.y);
  if (finger != 0) text += " " + std::to_string(finger);
  line(text);
  ++script_;  // the command runs the frame that delivers it
}

void ScriptRecorder::key(int keyCode) {
  catchUp();
  line(keyCode == engine::kKeyBack ? "key back" : "key " + std::to_string(keyCode));
  ++script_;
}

// Runs no frame on replay, so script_ stays put.
void ScriptRecorder::background() {
  catchUp();
  line("background");
}

void ScriptRecorder::foreground() {
  catchUp();
  line("foreground");
}

void ScriptRecorder::set(std::string_view variable, int value) {
  catchUp();
  line("set " + std::string(variable) + " " + std::to_string(value));
}

void ScriptRecorder::goTo(std::string_view sceneClass) {
  catchUp();
  line("goto " + std::string(sceneClass));
}

void ScriptRecorder::frameDone() { ++live_; }

void ScriptRecorder::finish() {
  if (finished_) return;
  catchUp();
  line("quit");
  // Set last, because line() drops everything once it is true.
  finished_ = true;
}

}  // namespace headless
