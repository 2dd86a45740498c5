#pragma once
// Input storms: seeded random players, as phones have for apps. A storm is a
// replay script written while it runs: taps and drags on what the running
// scene shows and anywhere (also just off the screen), down/move/up runs left
// unfinished or cancelled, the back key and other keys, trips to the
// background, waits, jumps to every scene class the game has, and now and
// then a frame drawn by the software renderer. Each part
// of a storm runs against a fresh game in a child process, so a crash, a
// sanitizer report or a hang is caught, and the script up to it is kept: it
// replays the failure with `velmora --headless --script FILE`.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Driver;
struct GameCatalog;
}  // namespace engine

namespace storm {

// Produces a storm's script a line at a time, looking at the running game to
// aim its touches.
class StormScript {
 public:
  // With a catalog the storm also jumps to its scene classes ("goto") and
  // sets its choice variables ("set"); without one it keeps to the road
  // from the title.
  StormScript(uint32_t seed, long events, const engine::GameCatalog* catalog = nullptr);
  // The game the storm plays (once it exists); touches aim at its nodes.
  void attach(const engine::Driver* driver) { driver_ = driver; }
  // The next script line; empty once every event has been written. The
  // first time a scene class runs, a "# reached CLASS" comment comes first.
  std::string next();
  long eventsWritten() const { return written_; }

 private:
  void plan();
  void gesture(bool aimed);
  int finger();
  void trip();
  std::string point(bool aimed);
  std::string anywhere();
  std::string aimed();
  int uniform(int lo, int hi);
  double unit();

  std::mt19937 rng_;
  long events_;
  long written_ = 0;
  const engine::GameCatalog* catalog_;
  const engine::Driver* driver_ = nullptr;
  std::vector<std::string> queue_;  // lines planned, not yet handed out
  size_t nextInQueue_ = 0;
  bool headerDone_ = false;
  uint32_t seed_;
  std::set<std::string> reached_;
};

// Every scene class of the game's catalog, in the order a player meets them.
std::vector<std::string> sceneClasses();
// Runs a new scene of that class in place of the running one, as "goto"
// does. False when the game has no such class.
bool openScene(engine::Driver& driver, const std::string& sceneClass);

// How one run of a script ended.
struct Outcome {
  // NotRun: the child could not be started (code: the errno of fork).
  enum class Kind { Passed, BadLine, Failed, Crashed, Hung, NotRun };
  Kind kind = Kind::Passed;
  int code = 0;  // exit status, signal or errno
  bool operator==(const Outcome&) const = default;
  bool ok() const { return kind == Kind::Passed; }
  std::string describe() const;
};

struct Settings {
  std::function<void()> createApplication;  // the game's start-up hook
  // Scene classes and choice variables to jump to; null: the road only.
  const engine::GameCatalog* catalog = nullptr;
  std::vector<std::string> resourceRoots;  // empty: the build's
  double timeoutSeconds = 120;             // a part running longer has hung
  // Starts a child process as fork() does (-1 with errno set when it cannot);
  // tests put one here that fails.
  std::function<pid_t()> startProcess;  // empty: fork()
};

// Runs a storm of `events` in a child process, writing its script to
// `scriptFile` as it goes (so the file holds the script up to a crash).
Outcome runStormPart(const Settings& settings, uint32_t seed, long events,
                     const std::string& scriptFile);
// Replays script lines in a child process.
Outcome replay(const Settings& settings, const std::vector<std::string>& lines);
// The shortest start of a failing script that fails the same way. When a
// replay cannot be started, the shortest start found so far is returned and
// `notRun` (if given) says why.
std::vector<std::string> shortestFailingStart(const Settings& settings,
                                              const std::vector<std::string>& lines,
                                              Outcome failure, std::string* notRun = nullptr);

struct StormOptions {
  uint32_t seed = 1;
  long events = 10000;
  long eventsPerPart = 5000;  // each part starts a fresh game
  int jobs = 1;               // parts run at once
  std::string failureDir = ".";
  bool shrink = true;        // cut a failing script down to the shortest start that fails
  bool keepScripts = false;  // keep the scripts of parts that passed too
};

struct StormReport {
  long events = 0, parts = 0;
  double seconds = 0;
  std::vector<std::string> failures;    // one line each: what happened and the script to replay it
  std::set<std::string> scenesReached;  // scene classes some part ran
  // What kept the tool itself from running every part (e.g. a fork that
  // failed); empty when nothing did.
  std::string toolError;
  bool ok() const { return failures.empty() && toolError.empty(); }
};

// The whole storm: parts seeded from `seed`, run `jobs` at a time. Progress
// and failures go to `log`.
StormReport runStorm(const Settings& settings, const StormOptions& options, std::ostream& log);

// The storm program's exit statuses.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusFailuresFound = 1;
inline constexpr int kStatusBadOption = 2;
inline constexpr int kStatusToolError = 3;  // the storm could not run every part

// The largest values the options take: beyond them counts and the alarm
// would overflow.
inline constexpr long long kMaxEvents = 1'000'000'000'000;  // --events and --part
inline constexpr int kMaxJobs = 1024;
inline constexpr int kMaxTimeoutSeconds = 86400;  // one day
inline constexpr long long kMaxSeed = 4294967295;

// The storm program's command line, without what only the game knows.
struct CommandLine {
  StormOptions options;
  double timeoutSeconds = 120;
  std::vector<std::string> resourceFolders;  // --resources, in the order given
  bool road = false;
  bool help = false;
  std::string error;  // one line naming the option and value; empty when good
};
// `jobs` is the default for --jobs.
CommandLine parseCommandLine(const std::vector<std::string>& args, int jobs);

// Makes the folder failing scripts go to and makes sure a file can be
// written there; empty when it can, else what is wrong.
std::string prepareOutputFolder(const std::string& dir);

}  // namespace storm
