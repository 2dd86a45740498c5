#pragma once
// Writes live input as a replay script that runScript plays back frame for
// frame. The front end reports each input as it hands it to the scene runner
// and each frame that ran:
//
//   recorder.touch(TouchPhase::Began, view->viewToDesign(pixel));
//   runner.queueTouch(TouchPhase::Began, 0, pixel);
//   ...
//   if (runner.mainLoop()) recorder.frameDone();
//
// A script command runs its own frame, so replay is exact when the runner gets
// at most one input per frame. A second input before the same frame is
// replayed one frame later; the next wait takes the frame back.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace headless {

class ScriptRecorder {
 public:
  // Writes the script's head: the screen size and the seed of the live run.
  ScriptRecorder(std::ostream& out, engine::Size screen, uint32_t seed);
  ~ScriptRecorder();
  ScriptRecorder(const ScriptRecorder&) = delete;
  ScriptRecorder& operator=(const ScriptRecorder&) = delete;

  // A touch queued for the next frame, at a design point; finger is its touch id.
  void touch(engine::TouchPhase phase, engine::Vec2 designPoint, int finger = 0);
  // A key queued for the next frame. Replay delivers press and release in one
  // frame, so report the release (what the game acts on).
  void key(int keyCode);
  // The app's background and foreground hooks ran (between frames).
  void background();
  void foreground();
  // Between frames: a choice variable was set, a scene class was opened at once.
  void set(std::string_view variable, int value);
  void goTo(std::string_view sceneClass);
  // A frame ran. Count every frame from start-up on, the first included:
  // replay's start-up runs that one before the script's first command.
  void frameDone();
  // Writes the frames since the last input and ends the script with quit;
  // the destructor does it too. Nothing is written after it.
  void finish();

  unsigned long liveFrames() const { return live_; }

 private:
  // Waits in the script until it has run as many frames as the live run.
  void catchUp();
  void line(const std::string& text);

  std::ostream& out_;
  unsigned long live_ = 0;  // frames the live run has completed
  // Frames the script written so far will have run: replay starts up with one.
  unsigned long script_ = 1;
  bool finished_ = false;
};

// The shortest text that reads back as the same float (what the script parser reads).
std::string formatCoordinate(float value);

}  // namespace headless
