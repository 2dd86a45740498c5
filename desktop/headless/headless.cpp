/*
 * Runs a script line by line: each line is parsed, executed against the driver and flushed to the
 * trace before the next is read. The driver is made late, by the first command other than screen,
 * seed or quit, so that a screen size or seed given before it can shape the start. Driver events
 * and the run's own lines share one stream, each led by a frame number. An error marks the run as
 * failed but does not end it, unless stopOnError is set or the game made no application object.
 * The finish call has to come last, because it boots a game that no command has booted and then
 * silences the trace.
 */
#include "desktop/headless/headless.h"

#include <istream>
#include <memory>
#include <ostream>

#include "desktop/headless/script.h"
#include "engine/core/random.h"
#include "engine/driver/driver.h"

namespace headless {
namespace {

using Kind = Command::Kind;

class ScriptRun {
 public:
  ScriptRun(std::ostream& trace, const HeadlessOptions& options)
      : trace_(trace), options_(options), screen_(options.screen), seed_(options.seed) {}

  bool failed() const { return failed_; }

  void error(int line, const std::string& message) {
    trace_ << frame() << " error " << line << ": " << message << '\n';
    failed_ = true;
  }

  // Returns false when the run should end.
  bool execute(const Command& c) {
    // Noted before the switch, so a seed counts too: "seed 5" followed by "screen 640 960" is an
    // error. Blank lines and lines that fail to parse do not reach this point and do not count.
    bool first = !seenCommand_;
    seenCommand_ = true;
    switch (c.kind) {
      case Kind::Screen:
        if (!first) {
          error(c.line, "screen must be the script's first command");
          // True although the line was bad: runScript decides whether an error ends the run, by
          // asking failed().
          return true;
        }
        screen_ = {float(c.count), float(c.height)};
        return true;
      case Kind::Seed:
        // Before start-up the driver seeds; afterwards the seed applies from here on.
        if (driver_)
          engine::seedRandom(c.seed);
        else
          seed_ = c.seed;
        return true;
      case Kind::Quit:
        return false;
      default:
        break;
    }
    // Boots the game the first time and merely checks it afterwards, so the commands below can use
    // driver_ without a null check.
    if (!boot(c.line)) return false;
    engine::Driver& d = *driver_;
    switch (c.kind) {
      case Kind::Frames:
        d.frames(c.count);
        break;
      case Kind::Wait:
        d.run(c.seconds);
        break;
      case Kind::Down:
        d.down(c.point, c.finger);
        break;
      case Kind::Move:
        d.move(c.point, c.finger);
        break;
      case Kind::Up:
        d.up(c.point, c.finger);
        break;
      case Kind::Cancel:
        d.cancel(c.point, c.finger);
        break;
      case Kind::Tap:
        d.tap(c.point, c.finger);
        break;
      case Kind::Drag:
        d.drag(c.point, c.to, c.count, c.finger);
        break;
      case Kind::Key:
        d.key(c.count);
        break;
      case Kind::Background:
        d.background();
        break;
      case Kind::Foreground:
        d.foreground();
        break;
      case Kind::HostAnswer:
        if (!d.functionHost())
          error(c.line, "host: this program's host takes no script changes");
        else
          d.setInterstitialClosed(c.answer);
        break;
      case Kind::HostRemove:
        if (!d.functionHost())
          error(c.line, "host: this program's host takes no script changes");
        else
          d.removeHostMethod(c.text);
        break;
      case Kind::Goto:
        goTo(c);
        break;
      case Kind::Set:
        setVariable(c);
        break;
      case Kind::Get:
        getVariable(c);
        break;
      case Kind::Dump:
        dump();
        break;
      case Kind::Shot:
        shot(c);
        break;
      // The first switch has already returned for these three.
      case Kind::Screen:
      case Kind::Seed:
      case Kind::Quit:
        break;
    }
    return true;
  }

  // Returns false when the game cannot start: nothing else can run then.
  bool boot(int line) {
    // A second call does not try again; it reports whether the first attempt produced an
    // application.
    if (driver_) return driver_->application() != nullptr;
    engine::DriverOptions o;
    o.screen = screen_;
    o.seed = seed_;
    o.resourceRoots = options_.resourceRoots;
    o.host = options_.host;
    o.echoLog = options_.echoLog;
    // Each event is written as it happens; the driver keeps none of a run
    // that may go on for hours.
    o.onEvent = [this](const engine::TraceEvent& e) {
      // The callback captures this, so the run must stay at one address while the driver lives.
      if (writing_) trace_ << engine::formatTraceEvent(e) << '\n';
    };
    o.keptEvents = 0;
    driver_ = std::make_unique<engine::Driver>(options_.createApplication, o);
    if (options_.prepare) options_.prepare(*driver_);
    bool launched = driver_->boot();
    // Checked before the launch result, because a missing application ends the run, while a failed
    // launch is reported and the commands still go on.
    if (!driver_->application()) {
      error(line, "the game made no application object; nothing can run");
      return false;
    }
    if (!launched) error(line, "the application did not finish launching");
    return true;
  }

  // Takes the number of the last line read, under which errors from a late boot are reported (0
  // for an empty script). A script holding nothing but "quit" also boots the game here.
  void finish(int line) {
    if (!driver_) boot(line);
    flush();
    // What the game says while it is taken down is not part of the run.
    writing_ = false;
  }

  void flush() { trace_.flush(); }

 private:
  // Lines rejected before the driver exists are traced as frame 0.
  unsigned long frame() const { return driver_ ? driver_->frame() : 0; }

  // Cuts the tree at its newlines so that each node's line gets its own frame prefix. "a\nb\n"
  // gives two lines, not three, as the loop stops once start reaches the end.
  void dump() {
    std::string tree = driver_->dump();
    size_t start = 0;
    while (start < tree.size()) {
      size_t end = tree.find('\n', start);
      if (end == std::string::npos) end = tree.size();
      trace_ << frame() << " dump " << std::string_view(tree).substr(start, end - start) << '\n';
      start = end + 1;
    }
  }

  // The game's catalog, or null after reporting that there is none.
  const engine::GameCatalog* catalog(const Command& c, const char* command) {
    if (!options_.catalog)
      error(c.line, std::string(command) + ": this program has no scene or variable names");
    return options_.catalog;
  }

  void goTo(const Command& c) {
    const engine::GameCatalog* game = catalog(c, "goto");
    if (!game) return;
    const engine::SceneClass* scene = game->findScene(c.text);
    if (!scene) {
      error(c.line, "goto: " + game->sceneProblem(c.text));
      return;
    }
    driver_->context().runner.replaceSceneNow(scene->createScene());
  }

  void setVariable(const Command& c) {
    const engine::GameCatalog* game = catalog(c, "set");
    if (!game) return;
    // An empty problem must also mean that the name is known, since the assignment below
    // dereferences what findVariable returns.
    if (std::string problem = game->valueProblem(c.text, c.count); !problem.empty()) {
      error(c.line, "set: " + problem);
      return;
    }
    *game->findVariable(c.text)->value = c.count;
  }

  void getVariable(const Command& c) {
    const engine::GameCatalog* game = catalog(c, "get");
    if (!game) return;
    const engine::ChoiceVariable* v = game->findVariable(c.text);
    if (!v) {
      error(c.line, "get: " + game->variableProblem(c.text));
      return;
    }
    trace_ << frame() << " var " << v->name << ' ' << *v->value << '\n';
  }

  void shot(const Command& c) {
    if (!options_.screenshot) {
      error(c.line, "shot: this program has no renderer to take screenshots with");
      return;
    }
    std::string problem = options_.screenshot(*driver_, c.text);
    if (!problem.empty()) error(c.line, "shot " + c.text + ": " + problem);
  }

  std::ostream& trace_;
  const HeadlessOptions& options_;
  engine::Size screen_;
  uint32_t seed_;
  bool writing_ = true;  // outlives the driver, which still logs while it goes
  // Null until boot, which is how a seed command tells a start-up setting from a live change.
  std::unique_ptr<engine::Driver> driver_;
  bool seenCommand_ = false;
  bool failed_ = false;
};

}  // namespace

int runScript(std::istream& script, std::ostream& trace, const HeadlessOptions& options) {
  ScriptRun run(trace, options);
  std::string text;
  int line = 0;
  bool going = true;
  while (going && std::getline(script, text)) {
    ++line;
    ParsedLine parsed = parseScriptLine(text, line);
    if (!parsed.error.empty()) {
      run.error(line, parsed.error);
      going = !options.stopOnError;
    } else if (parsed.command) {
      // A command that went wrong still returns true from execute, so stopOnError has to look at
      // failed() as well.
      going = run.execute(*parsed.command) && !(options.stopOnError && run.failed());
    }
    run.flush();
  }
  // Runs after a quit or an early stop too, and before the result is taken, because a boot made
  // here can still fail the run.
  run.finish(line);
  return run.failed() ? 1 : 0;
}

}  // namespace headless
