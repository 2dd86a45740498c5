#include "tools/storm/storm.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <streambuf>

#include "desktop/headless/headless.h"
#include "engine/core/event.h"
#include "engine/core/game_catalog.h"
#include "engine/core/node.h"
#include "engine/core/scene_runner.h"
#include "engine/driver/driver.h"
#include "engine/sdl/frame_capture.h"

namespace storm {
namespace {

// How often each kind of step comes up, out of their sum.
enum Step {
  AimedTap,
  StrayTap,
  AimedGesture,
  StrayGesture,
  ItemToTarget,
  LoneTouch,
  Back,
  OtherKey,
  Trip,
  Frames,
  Wait,
  Goto,
  SetChoice,
  HostAnswer,
  Draw,
  kSteps
};
constexpr double kWeights[kSteps] = {30, 10, 14, 6, 8, 5, 6, 3, 2, 12, 1, 3, 2, 1, 1.5};

// What a "shot" line draws into; the storm only draws, a replay saves the file.
constexpr const char* kShotFile = "storm-frame.png";

// Marks in a storm's script where it first ran a scene class, so the storm can
// say which scenes it played (and a reader of a failing script where it was).
constexpr const char* kReached = "# reached ";

// Touches land on the screen and a little beyond each edge.
constexpr float kWidth = 640, kHeight = 960, kOverhang = 40;

std::string format(const char* fmt, double a, double b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

}  // namespace

StormScript::StormScript(uint32_t seed, long events, const engine::GameCatalog* catalog)
    : rng_(seed), events_(events), catalog_(catalog), seed_(seed) {}

// Mostly the first finger; now and then a second or third one.
int StormScript::finger() {
  double r = unit();
  return r < 0.8 ? 0 : r < 0.95 ? 1 : 2;
}

int StormScript::uniform(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(rng_);
}
double StormScript::unit() { return std::uniform_real_distribution<double>(0, 1)(rng_); }

std::string StormScript::anywhere() {
  double x = -kOverhang + unit() * (kWidth + 2 * kOverhang);
  double y = -kOverhang + unit() * (kHeight + 2 * kOverhang);
  return format("%.2f %.2f", x, y);
}

// A point on something the running scene has (visible or not): buttons,
// items and tools are where the game's handlers are.
std::string StormScript::aimed() {
  std::vector<engine::Node*> nodes;
  if (driver_)
    driver_->walk([&](engine::Node* n, int depth) {
      engine::Size s = n->getContentSize();
      if (depth > 0 && s.width >= 1 && s.height >= 1) nodes.push_back(n);
    });
  if (nodes.empty()) return anywhere();
  engine::Node* n = nodes[size_t(uniform(0, int(nodes.size()) - 1))];
  engine::Size s = n->getContentSize();
  engine::Vec2 p = n->convertToWorldSpace({float(unit() * s.width), float(unit() * s.height)});
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e5f || std::fabs(p.y) > 1e5f)
    return anywhere();
  return format("%.2f %.2f", p.x, p.y);
}

std::string StormScript::point(bool aim) { return aim ? aimed() : anywhere(); }

// Down, a run of moves and an end: lifted, cancelled, or left down for the
// next down to replace. Now and then another finger taps in the middle of it.
void StormScript::gesture(bool aim) {
  std::string start = point(aim);
  float x = 0, y = 0;
  std::sscanf(start.c_str(), "%f %f", &x, &y);
  std::string f = " " + std::to_string(finger());
  queue_.push_back("down " + start + f);
  int moves = uniform(0, 12);
  for (int i = 0; i < moves; ++i) {
    bool jump = unit() < 0.1;
    x += float((unit() * 2 - 1) * (jump ? 400 : 40));
    y += float((unit() * 2 - 1) * (jump ? 400 : 40));
    queue_.push_back("move " + format("%.2f %.2f", x, y) + f);
    if (unit() < 0.03) queue_.push_back("tap " + aimed() + " " + std::to_string(uniform(3, 9)));
  }
  double end = unit();
  std::string at = format("%.2f %.2f", x, y) + f;
  if (end < 0.75)
    queue_.push_back("up " + at);
  else if (end < 0.9)
    queue_.push_back("cancel " + at);
}

// Into the background, some input that must be dropped, and back.
void StormScript::trip() {
  queue_.push_back("background");
  for (int i = uniform(0, 3); i > 0; --i)
    queue_.push_back(unit() < 0.5 ? "tap " + anywhere() : std::string("key back"));
  queue_.push_back("frames " + std::to_string(uniform(1, 30)));
  queue_.push_back("foreground");
}

void StormScript::plan() {
  std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
  int step = pick(rng_);
  if ((step == Goto || step == SetChoice) && !catalog_) step = AimedTap;
  switch (step) {
    case AimedTap:
    case StrayTap:
      queue_.push_back("tap " + point(step == AimedTap) + (unit() < 0.1 ? " 1" : ""));
      break;
    case AimedGesture:
    case StrayGesture:
      gesture(step == AimedGesture);
      break;
    case ItemToTarget: {
      // From one thing on the screen straight to another: items onto the girl, tools over her.
      std::string from = aimed(), to = aimed();
      int moves = uniform(2, 20);
      queue_.push_back("drag " + from + " " + to + " " + std::to_string(moves));
      written_ += moves + 1;  // the down and the moves; the up is counted as the line
      break;
    }
    case LoneTouch: {
      static const char* kinds[] = {"move ", "up ", "cancel "};
      queue_.push_back(kinds[uniform(0, 2)] + anywhere());
      break;
    }
    case Back:
      queue_.push_back("key back");
      break;
    case OtherKey:
      queue_.push_back("key " + std::to_string(uniform(0, 300)));
      break;
    case Trip:
      trip();
      break;
    case Frames:
      queue_.push_back("frames " + std::to_string(uniform(1, 30)));
      break;
    case Wait:
      queue_.push_back("wait " + std::to_string(uniform(1, 4)));
      break;
    case Goto: {
      const auto& scenes = catalog_->scenes;
      if (scenes.empty()) break;
      queue_.push_back("goto " +
                       std::string(scenes[size_t(uniform(0, int(scenes.size()) - 1))].name));
      break;
    }
    case SetChoice: {
      // Any value the game has pictures for, so later scenes show every variant.
      const auto& vars = catalog_->variables;
      if (vars.empty()) break;
      const engine::ChoiceVariable& v = vars[size_t(uniform(0, int(vars.size()) - 1))];
      queue_.push_back("set " + std::string(v.name) + " " + std::to_string(uniform(v.min, v.max)));
      break;
    }
    case HostAnswer:
      queue_.push_back(std::string("host answer isInterstialClosed ") +
                       (unit() < 0.5 ? "true" : "false"));
      break;
    case Draw:
      // The frame as it stands, through the software renderer.
      queue_.push_back(std::string("shot ") + kShotFile);
      break;
  }
}

std::string StormScript::next() {
  if (!headerDone_) {
    headerDone_ = true;
    return "seed " + std::to_string(seed_);
  }
  if (driver_) {
    std::string scene = driver_->runningSceneName();
    if (!scene.empty() && reached_.insert(scene).second) return std::string(kReached) + scene;
  }
  if (nextInQueue_ == queue_.size()) {
    queue_.clear();
    nextInQueue_ = 0;
    if (written_ >= events_) return {};
    while (queue_.empty()) plan();  // a catalog without scenes or choices plans nothing for them
  }
  const std::string& line = queue_[nextInQueue_++];
  // Waits, choices and drawing are not input; everything else is one event.
  if (line.rfind("frames", 0) != 0 && line.rfind("wait", 0) != 0 && line.rfind("set", 0) != 0 &&
      line.rfind("shot", 0) != 0)
    ++written_;
  return line;
}

std::string Outcome::describe() const {
  switch (kind) {
    case Kind::Passed:
      return "passed";
    case Kind::BadLine:
      return "a script line was refused";
    case Kind::Failed:
      return "exited with status " + std::to_string(code) + " (a sanitizer report or a failure)";
    case Kind::Crashed:
      return std::string("crashed (") + strsignal(code) + ")";
    case Kind::Hung:
      return "hung";
    case Kind::NotRun:
      return std::string("could not be run: fork failed (") + std::strerror(code) + ")";
  }
  return "?";
}

namespace {

constexpr int kBadLineStatus = 3;

// Hands the storm's lines to the script runner one at a time, writing each
// to the script file before it runs.
class LiveScript : public std::streambuf {
 public:
  LiveScript(StormScript& script, std::FILE* file) : script_(script), file_(file) {}

 protected:
  int_type underflow() override {
    line_ = script_.next();
    if (line_.empty()) return traits_type::eof();
    line_ += '\n';
    std::fputs(line_.c_str(), file_);
    std::fflush(file_);
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  StormScript& script_;
  std::FILE* file_;
  std::string line_;
};

// The trace is not kept; only its error lines are said, on standard error.
class ErrorsOnly : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (c == '\n') {
      if (line_.find(" error ") != std::string::npos)
        std::fprintf(stderr, "storm: %s\n", line_.c_str());
      line_.clear();
    } else if (c != traits_type::eof()) {
      line_ += char(c);
    }
    return traits_type::not_eof(c);
  }

 private:
  std::string line_;
};

int runLines(const Settings& settings, std::istream& in,
             const std::function<void(engine::Driver&)>& prepare) {
  ErrorsOnly errors;
  std::ostream trace(&errors);
  headless::HeadlessOptions h;
  h.createApplication = settings.createApplication;
  h.resourceRoots = settings.resourceRoots;
  h.stopOnError = true;
  h.catalog = settings.catalog;
  h.prepare = prepare;
  // Drawn off-screen and not saved: the storm wants the drawing, not the file.
  std::unique_ptr<engine::sdl::OffscreenCanvas> canvas;
  h.screenshot = [&](engine::Driver& d, const std::string&) -> std::string {
    engine::SceneRunner& runner = d.context().runner;
    engine::Size screen = runner.getView() ? runner.getView()->frameSize() : d.options().screen;
    if (!canvas || canvas->pixels() != screen)
      canvas = std::make_unique<engine::sdl::OffscreenCanvas>(screen);
    if (!canvas->ok()) return canvas->error();
    canvas->render(runner);
    return {};
  };
  return headless::runScript(in, trace, h) == 0 ? 0 : kBadLineStatus;
}

Outcome outcomeOf(int status) {
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    return {sig == SIGALRM ? Outcome::Kind::Hung : Outcome::Kind::Crashed, sig};
  }
  int code = WEXITSTATUS(status);
  if (code == 0) return {};
  if (code == kBadLineStatus) return {Outcome::Kind::BadLine, code};
  return {Outcome::Kind::Failed, code};
}

// Runs body in a child that the alarm ends if it takes too long. -1 (errno
// set) when no child could be started.
pid_t spawn(const Settings& settings, const std::function<int()>& body) {
  std::fflush(nullptr);
  pid_t pid = settings.startProcess ? settings.startProcess() : fork();
  if (pid != 0) return pid;
  // The command line keeps to these; a timeout set in code is held to them too.
  double timeout = std::ceil(settings.timeoutSeconds);
  alarm(timeout >= 1 && timeout <= kMaxTimeoutSeconds ? unsigned(timeout) : kMaxTimeoutSeconds);
  int rc = body();
  std::fflush(nullptr);
  std::exit(rc);
}

Outcome waitFor(pid_t pid) {
  if (pid < 0) return {Outcome::Kind::NotRun, errno};
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return outcomeOf(status);
}

pid_t spawnPart(const Settings& settings, uint32_t seed, long events, const std::string& scriptFile,
                bool roadOnly) {
  return spawn(settings, [&] {
    std::FILE* file = std::fopen(scriptFile.c_str(), "w");
    if (!file) {
      std::fprintf(stderr, "storm: cannot write %s\n", scriptFile.c_str());
      return kBadLineStatus;
    }
    StormScript script(seed, events, roadOnly ? nullptr : settings.catalog);
    LiveScript live(script, file);
    std::istream in(&live);
    int rc = runLines(settings, in, [&](engine::Driver& d) { script.attach(&d); });
    std::fclose(file);
    return rc;
  });
}

std::vector<std::string> readLines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

void writeLines(const std::string& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const std::string& l : lines) out << l << '\n';
}

}  // namespace

Outcome runStormPart(const Settings& settings, uint32_t seed, long events,
                     const std::string& scriptFile) {
  return waitFor(spawnPart(settings, seed, events, scriptFile, false));
}

Outcome replay(const Settings& settings, const std::vector<std::string>& lines) {
  return waitFor(spawn(settings, [&] {
    std::stringstream in;
    for (const std::string& l : lines) in << l << '\n';
    return runLines(settings, in, {});
  }));
}

std::vector<std::string> shortestFailingStart(const Settings& settings,
                                              const std::vector<std::string>& lines,
                                              Outcome failure, std::string* notRun) {
  // The game only ever sees a start of the script, so failing is monotonic in
  // its length: halve the interval between a start that passes and one that fails.
  size_t lo = 1, hi = lines.size();
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    std::vector<std::string> start(lines.begin(), lines.begin() + long(mid));
    Outcome outcome = replay(settings, start);
    if (outcome.kind == Outcome::Kind::NotRun) {
      if (notRun) *notRun = outcome.describe();
      break;
    }
    if (outcome.kind == failure.kind)
      hi = mid;
    else
      lo = mid + 1;
  }
  return {lines.begin(), lines.begin() + long(hi)};
}

StormReport runStorm(const Settings& settings, const StormOptions& o, std::ostream& log) {
  namespace fs = std::filesystem;
  auto began = std::chrono::steady_clock::now();
  StormReport report;
  long per = std::max(1L, o.eventsPerPart);
  long parts = (o.events + per - 1) / per;
  struct Running {
    long part;
    uint32_t seed;
    std::string file;
  };
  std::map<pid_t, Running> running;
  long nextPart = 0;
  std::error_code ec;
  fs::create_directories(o.failureDir, ec);
  auto finish = [&](const Running& r, Outcome outcome) {
    for (const std::string& l : readLines(r.file))
      if (l.rfind(kReached, 0) == 0) report.scenesReached.insert(l.substr(strlen(kReached)));
    if (outcome.ok()) {
      if (!o.keepScripts) fs::remove(r.file, ec);
      return;
    }
    std::string file = r.file;
    std::vector<std::string> lines = readLines(file);
    size_t full = lines.size();
    // A hang costs the whole timeout a try; it is kept as it came.
    if (o.shrink && outcome.kind != Outcome::Kind::Hung && lines.size() > 1) {
      std::string notRun;
      lines = shortestFailingStart(settings, lines, outcome, &notRun);
      if (!notRun.empty() && report.toolError.empty())
        report.toolError =
            "cutting down part " + std::to_string(r.part) + "'s script: a replay " + notRun;
      file = r.file.substr(0, r.file.size() - 7) + "-short.script";
      writeLines(file, lines);
    }
    std::string line = "part " + std::to_string(r.part) + " (seed " + std::to_string(r.seed) +
                       ") " + outcome.describe() + " after " + std::to_string(lines.size()) +
                       " of " + std::to_string(full) +
                       " script lines; replay it with: velmora --headless --script " + file;
    log << "storm: " << line << '\n';
    if (lines.size() <= 60) {
      for (const std::string& l : lines) log << "  " << l << '\n';
    }
    report.failures.push_back(line);
  };
  while (nextPart < parts || !running.empty()) {
    while (nextPart < parts && long(running.size()) < std::max(1, o.jobs)) {
      long events = std::min(per, o.events - nextPart * per);
      uint32_t seed = o.seed * 1000003u + uint32_t(nextPart);
      std::string file = (fs::path(o.failureDir) / ("storm-" + std::to_string(o.seed) + "-part" +
                                                    std::to_string(nextPart) + ".script"))
                             .string();
      // Every fourth part keeps to the road from the title, as a player would go.
      pid_t pid = spawnPart(settings, seed, events, file, nextPart % 4 == 3);
      if (pid < 0) {
        // No more parts start; those running are still waited for.
        report.toolError = "part " + std::to_string(nextPart) + " " + waitFor(pid).describe();
        log << "storm: " << report.toolError << '\n';
        nextPart = parts;
        break;
      }
      running[pid] = {nextPart, seed, file};
      report.events += events;
      ++nextPart;
    }
    if (running.empty()) continue;
    int status = 0;
    pid_t done = waitpid(-1, &status, 0);
    if (done < 0) {
      if (errno == EINTR) continue;
      break;
    }
    auto it = running.find(done);
    if (it == running.end()) continue;
    Running r = it->second;
    running.erase(it);
    finish(r, outcomeOf(status));
    ++report.parts;
  }
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return report;
}

namespace {

// A whole number from low to high, or an error naming the option and value.
bool wholeNumber(const std::string& option, const std::string& text, long long low, long long high,
                 long long& out, std::string& error) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high)
    return true;
  error = option + ": not a whole number from " + std::to_string(low) + " to " +
          std::to_string(high) + ": '" + text + "'";
  return false;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args, int jobs) {
  CommandLine c;
  StormOptions& o = c.options;
  o.jobs = std::clamp(jobs, 1, kMaxJobs);
  for (size_t i = 0; i < args.size() && c.error.empty(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 < args.size()) return &args[++i];
      c.error = a + " needs " + what;
      return nullptr;
    };
    // A whole number from low to high for the option, or false with the error set.
    auto number = [&](long long low, long long high, long long& out) {
      const std::string* text = value("a number");
      return text && wholeNumber(a, *text, low, high, out, c.error);
    };
    long long n = 0;
    if (a == "--seed") {
      if (number(0, kMaxSeed, n)) o.seed = uint32_t(n);
    } else if (a == "--events") {
      if (number(0, kMaxEvents, n)) o.events = long(n);
    } else if (a == "--part") {
      if (number(1, kMaxEvents, n)) o.eventsPerPart = long(n);
    } else if (a == "--jobs") {
      if (number(1, kMaxJobs, n)) o.jobs = int(n);
    } else if (a == "--timeout") {
      if (number(1, kMaxTimeoutSeconds, n)) c.timeoutSeconds = double(n);
    } else if (a == "--out") {
      if (const std::string* dir = value("a folder")) o.failureDir = *dir;
    } else if (a == "--resources") {
      if (const std::string* dir = value("a folder")) c.resourceFolders.push_back(*dir);
    } else if (a == "--road") {
      c.road = true;
    } else if (a == "--keep") {
      o.keepScripts = true;
    } else if (a == "--no-shrink") {
      o.shrink = false;
    } else if (a == "--help" || a == "-h") {
      c.help = true;
    } else {
      c.error = "bad option " + a;
    }
  }
  return c;
}

std::string prepareOutputFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (dir.empty()) return "no folder named";
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return "not a folder";
  fs::create_directories(dir, ec);
  if (ec) return "cannot make the folder (" + ec.message() + ")";
  // Permissions alone do not tell (root writes anywhere, a read-only mount
  // refuses everyone): a file is written and removed.
  fs::path probe = fs::path(dir) / (".storm-probe-" + std::to_string(getpid()));
  std::FILE* file = std::fopen(probe.c_str(), "w");
  if (!file) return std::string("cannot write files in it (") + std::strerror(errno) + ")";
  std::fclose(file);
  fs::remove(probe, ec);
  return {};
}

}  // namespace storm
