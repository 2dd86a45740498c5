#pragma once
// Runs a replay script against the game with no window and no audio device,
// writing the trace as it goes.
//
// Trace: one line an event, "FRAME KIND DETAIL", flushed after every script
// line. FRAME is the number of frames completed when the event happened (0
// during start-up and the first frame). Kinds:
//   scene NAME              a scene becomes the running one
//   fade SECONDS            a cross-fade starts
//   sound PATH | sound-loop PATH | sound-stop PATH | sound-stop-all
//                           (sound-stop: that one effect was stopped while playing)
//   music PATH | music-stop
//   host METHOD [ARG]       a host call that found its method
//   host-missing METHOD     a host call whose method was missing
//   log TAG TEXT            a log line
//   dump TREE-LINE          one line a node for "dump": two spaces of indentation
//                           per depth after "dump ", then the node (engine::describeNode)
//   var VARIABLE VALUE      the value "get" asked for
//   error LINE: MESSAGE     a script line that could not be run
// Numbers in details are engine::formatTraceNumber's: at most two decimals.
//
// A bad line is reported and skipped; the run goes on (or stops, with
// stopOnError) and its result is 1 if any line was bad, 0 otherwise.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/game_catalog.h"
#include "engine/core/host_bridge.h"
#include "engine/core/math.h"

namespace engine {
class Driver;
}

namespace headless {

// Saves the current frame as a PNG; returns an empty string on success or
// what went wrong.
using ScreenshotHook = std::function<std::string(engine::Driver& driver, const std::string& path)>;

struct HeadlessOptions {
  // The game's initialisation hook: creates the application object with new.
  std::function<void()> createApplication;
  // Used unless the script's first command is "screen".
  engine::Size screen{640, 960};
  uint32_t seed = 1;
  // Resource roots in search order; empty = the build's defaults.
  std::vector<std::string> resourceRoots;
  // The host the game talks to; null = the driver's own in-process host.
  engine::HostBridge* host = nullptr;
  ScreenshotHook screenshot;
  // The game's scene classes and choice variables for goto, set and get;
  // null: those commands are errors.
  const engine::GameCatalog* catalog = nullptr;
  // Called once the driver exists, before the game boots (e.g. to attach a renderer).
  std::function<void(engine::Driver&)> prepare;
  // Also send log lines to stderr, besides the trace.
  bool echoLog = false;
  // End the run at the first bad line instead of skipping it.
  bool stopOnError = false;
};

// Boots the game at the first command that needs it (or at the end of a
// script that has none) and runs the script. Returns 0 when every line ran.
int runScript(std::istream& script, std::ostream& trace, const HeadlessOptions& options);

}  // namespace headless
