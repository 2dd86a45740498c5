#pragma once
// The replay script: one command a line, '#' starts a comment, blank lines
// are ignored. Coordinates are design points (bottom-left origin, y up).
//
//   screen W H                 emulated screen in pixels (first command only)
//   seed N                     seed of the engine's random integers
//   frames N | wait S          run N frames | S seconds of frames
//   down|move|up|cancel X Y [FINGER]   one touch event, then one frame
//   tap X Y [FINGER]           down, one frame, up, one frame
//   drag X1 Y1 X2 Y2 N [FINGER]   down, N evenly spaced moves one a frame, up
//                              (FINGER: 0 to 9, default 0; each finger is its own touch)
//   key back | key CODE        press and release of a key, then one frame
//   background | foreground    the app leaves | returns to the foreground
//   host answer isInterstialClosed true|false
//   host remove METHOD
//   goto CLASS                 a new scene of that class runs at once, in place of the running one
//   set VARIABLE VALUE | get VARIABLE   a shared choice variable, by its full name
//   dump | shot FILE.png | quit
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace headless {

struct Command {
  enum class Kind {
    Screen,
    Seed,
    Frames,
    Wait,
    Down,
    Move,
    Up,
    Cancel,
    Tap,
    Drag,
    Key,
    Background,
    Foreground,
    HostAnswer,
    HostRemove,
    Goto,
    Set,
    Get,
    Dump,
    Shot,
    Quit,
  };
  Kind kind = Kind::Quit;
  int line = 0;
  engine::Vec2 point;   // touches, tap, the start of a drag
  engine::Vec2 to;      // the end of a drag
  int finger = 0;       // touches, tap, drag
  int count = 0;        // frames, drag moves, key code, screen width, set value
  int height = 0;       // screen height
  uint32_t seed = 0;    // seed
  double seconds = 0;   // wait
  bool answer = false;  // host answer
  std::string text;     // host method, shot file, scene class, variable name
};

// One line read: a command, nothing (blank or comment), or an error message.
struct ParsedLine {
  std::optional<Command> command;
  std::string error;
};

// Names (of scene classes and variables) are only read here; whether the game
// has them is for the run to say.
ParsedLine parseScriptLine(std::string_view line, int lineNumber);

// The largest values the commands take. A frame count is an int; a wait is
// held to what that many frames last at 1/60 s.
inline constexpr int kMaxFinger = 9;  // touches, tap, drag
inline constexpr int kMaxFrames = std::numeric_limits<int>::max();
inline constexpr int kFramesPerSecond = 60;
inline constexpr int kMaxWaitSeconds = kMaxFrames / kFramesPerSecond;  // 35791394
inline constexpr int kMaxDragMoves = kMaxFrames;
inline constexpr int kMaxScreenSide = 16384;  // screen W and H, in pixels
inline constexpr long long kMaxSeed = std::numeric_limits<uint32_t>::max();
inline constexpr int kMaxKeyCode = std::numeric_limits<int>::max();
inline constexpr int kMaxSetValue = std::numeric_limits<int>::max();  // and its negative
// Design points either way from the origin: far beyond any screen, and small
// enough that their pixel on the largest screen is a whole number a float holds exactly.
inline constexpr int kMaxCoordinate = 100000;

}  // namespace headless
