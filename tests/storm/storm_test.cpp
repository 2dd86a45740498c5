// Input storms: a short one over every scene of the real game, and the storm
// machinery itself against a tiny game that crashes or hangs on purpose.
#include "tools/storm/storm.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>

#include "app/app_entry.h"
#include "app/game_catalog.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "tests/support/test_pictures.h"
#include "tests/support/test_support.h"

namespace {

storm::Settings gameSettings() {
  storm::Settings s;
  s.createApplication = [] { velmora_app_init(nullptr); };
  s.catalog = &velmora::gameCatalog();
  return s;
}

// A storm of the game in parts of 2,500 events, four at a time; every
// failure fails the test with the script that replays it.
storm::StormReport expectNoFailures(const storm::Settings& settings, uint32_t seed, long events) {
  testsupport::ScratchDir out("velmora-storm");
  storm::StormOptions o;
  o.seed = seed;
  o.events = events;
  o.eventsPerPart = 2500;
  o.jobs = 4;
  o.failureDir = out.root().string();
  storm::StormReport r = storm::runStorm(settings, o, std::cerr);
  EXPECT_GE(r.events, events);
  for (const std::string& f : r.failures) ADD_FAILURE() << f;
  return r;
}

// Tens of thousands of events over every scene class and the road: nothing
// crashes, no sanitizer speaks, nothing hangs, every line is taken.
// The storm says which scene classes it ran, and it ran them all.
TEST(Storm, EverySceneSurvivesAShortStorm) {
  storm::StormReport r = expectNoFailures(gameSettings(), 20261230, 50000);
  std::set<std::string> every;
  for (const auto& scene : velmora::gameCatalog().scenes) every.insert(std::string(scene.name));
  EXPECT_EQ(r.scenesReached, every);
}

// Without jumps the storm plays from the title: it reaches the rescue, and the
// scenes it names are those it really ran, not the game's catalog.
TEST(Storm, ARoadStormNamesTheScenesItReached) {
  storm::Settings s = gameSettings();
  s.catalog = nullptr;
  storm::StormReport r = expectNoFailures(s, 7, 5000);
  EXPECT_TRUE(r.scenesReached.count("MainScene"));
  EXPECT_TRUE(r.scenesReached.count("TrapScene"));
  EXPECT_FALSE(r.scenesReached.count("LastScene"));
}

// A studio's folder where every picture, sound and description is spoiled,
// in front of the shipped ones: placeholders and silence everywhere, and the
// storm still finds nothing.
TEST(Storm, WithEverythingSpoiledEverySceneStillSurvives) {
  testsupport::ScratchDir studio("velmora-storm-studio");
  std::vector<std::string> shipped = {VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR};
  ASSERT_GT(testsupport::spoilEverything(studio.root(), shipped), 100u);
  storm::Settings s = gameSettings();
  s.resourceRoots = {studio.root().string()};
  s.resourceRoots.insert(s.resourceRoots.end(), shipped.begin(), shipped.end());
  expectNoFailures(s, 4, 20000);
}

// A game whose layer crashes on the third back key and stops forever on key 99.
class TrapLayer : public engine::Layer {
 public:
  bool init() override {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
  }
  void onKeyReleased(int code) override {
    if (code == engine::kKeyBack && ++backs_ == 3) std::raise(SIGSEGV);
    if (code == 99)
      for (volatile bool forever = true; forever;) {
      }
  }

 private:
  int backs_ = 0;
};

class TrapApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    auto& runner = engine::runner();
    if (!runner.getView()) runner.setView(engine::View::createWithName("trap"));
    runner.getView()->setDesignResolution({640, 960}, engine::ResolutionPolicy::ExactFit);
    auto* scene = engine::Scene::create();
    scene->addChild(engine::makeNode<TrapLayer>());
    runner.runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { engine::runner().stopAnimation(); }
  void applicationWillEnterForeground() override { engine::runner().startAnimation(); }
};

storm::Settings trapSettings() {
  storm::Settings s;
  s.createApplication = [] { new TrapApp(); };
  s.timeoutSeconds = 3;
  return s;
}

TEST(Storm, ACrashIsCaughtAndCutDownToTheScriptThatReplaysIt) {
  testsupport::ScratchDir out("velmora-storm-crash");
  storm::StormOptions o;
  o.events = 400;
  o.eventsPerPart = 400;
  o.failureDir = out.root().string();
  std::ostringstream log;
  storm::StormReport r = storm::runStorm(trapSettings(), o, log);
  ASSERT_EQ(r.failures.size(), 1u) << log.str();
  std::string file = out.path("storm-1-part0-short.script");
  ASSERT_NE(r.failures[0].find(file), std::string::npos) << r.failures[0];
  std::vector<std::string> lines;
  std::istringstream in(testsupport::readFile(file));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "key back");  // the third one
  // A plain build dies of the signal; a sanitizer build reports it and exits.
  storm::Outcome::Kind failed = storm::replay(trapSettings(), lines).kind;
  EXPECT_TRUE(failed == storm::Outcome::Kind::Crashed || failed == storm::Outcome::Kind::Failed);
  lines.pop_back();
  EXPECT_TRUE(storm::replay(trapSettings(), lines).ok());
}

TEST(Storm, AHangIsCaughtByTheTimeout) {
  EXPECT_EQ(storm::replay(trapSettings(), {"seed 1", "frames 3", "key 99", "frames 3"}).kind,
            storm::Outcome::Kind::Hung);
  EXPECT_EQ(storm::replay(trapSettings(), {"seed 1", "no such command"}).kind,
            storm::Outcome::Kind::BadLine);
}

// A fork that fails ends the storm as a fault of the tool, not as a storm
// that found nothing: the parts already running are still waited for.
TEST(Storm, AForkThatFailsIsAToolErrorAndRunningPartsFinish) {
  testsupport::ScratchDir out("velmora-storm-fork");
  storm::StormOptions o;
  o.events = 60;
  o.eventsPerPart = 20;
  o.jobs = 1;
  o.shrink = false;
  o.failureDir = out.root().string();
  storm::Settings s = trapSettings();
  s.startProcess = [] {
    errno = EAGAIN;
    return pid_t(-1);
  };
  std::ostringstream log;
  storm::StormReport none = storm::runStorm(s, o, log);
  EXPECT_EQ(none.parts, 0);
  EXPECT_TRUE(none.failures.empty());
  EXPECT_FALSE(none.ok());
  EXPECT_EQ(none.toolError,
            "part 0 could not be run: fork failed (" + std::string(std::strerror(EAGAIN)) + ")");
  EXPECT_NE(log.str().find(none.toolError), std::string::npos) << log.str();

  int forks = 0;
  s.startProcess = [&forks] {
    if (++forks == 1) return fork();
    errno = ENOMEM;
    return pid_t(-1);
  };
  storm::StormReport one = storm::runStorm(s, o, log);
  EXPECT_EQ(one.parts, 1);
  EXPECT_EQ(one.toolError.rfind("part 1 could not be run: fork failed (", 0), 0u) << one.toolError;

  // A crash found, then no replay can be started to cut its script down: the
  // crash is still reported, with the shortest script known to fail, and so is the fork.
  o.events = o.eventsPerPart = 400;
  o.shrink = true;
  forks = 0;
  storm::StormReport crash = storm::runStorm(s, o, log);
  ASSERT_EQ(crash.failures.size(), 1u) << log.str();
  EXPECT_EQ(crash.toolError.rfind("cutting down part 0's script: a replay could not be run: fork "
                                  "failed (",
                                  0),
            0u)
      << crash.toolError;
}

TEST(Storm, CommandLineTakesEachOptionWithinItsLimits) {
  storm::CommandLine c = storm::parseCommandLine(
      {"--seed", "4294967295", "--events", "1000000000000", "--part", "1", "--jobs", "1024",
       "--timeout", "86400", "--out", "dir", "--resources", "a", "--resources", "b", "--road",
       "--keep", "--no-shrink"},
      6);
  EXPECT_EQ(c.error, "");
  EXPECT_EQ(c.options.seed, 4294967295u);
  EXPECT_EQ(c.options.events, 1000000000000L);
  EXPECT_EQ(c.options.eventsPerPart, 1);
  EXPECT_EQ(c.options.jobs, 1024);
  EXPECT_EQ(c.timeoutSeconds, 86400);
  EXPECT_EQ(c.options.failureDir, "dir");
  EXPECT_EQ(c.resourceFolders, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(c.road && c.options.keepScripts && !c.options.shrink);
  EXPECT_EQ(storm::parseCommandLine({}, 6).options.jobs, 6);

  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case bad[] = {
      {{"--timeout", "86401"}, "--timeout: not a whole number from 1 to 86400: '86401'"},
      {{"--timeout", "4294967296"}, "--timeout: not a whole number from 1 to 86400: '4294967296'"},
      {{"--timeout", "0"}, "--timeout: not a whole number from 1 to 86400: '0'"},
      {{"--events", "9223372036854775807"},
       "--events: not a whole number from 0 to 1000000000000: '9223372036854775807'"},
      {{"--events", "99999999999999999999"},
       "--events: not a whole number from 0 to 1000000000000: '99999999999999999999'"},
      {{"--part", "9223372036854775807"},
       "--part: not a whole number from 1 to 1000000000000: '9223372036854775807'"},
      {{"--part", "0"}, "--part: not a whole number from 1 to 1000000000000: '0'"},
      {{"--jobs", "2147483648"}, "--jobs: not a whole number from 1 to 1024: '2147483648'"},
      {{"--jobs", "0"}, "--jobs: not a whole number from 1 to 1024: '0'"},
      {{"--seed", "4294967296"}, "--seed: not a whole number from 0 to 4294967295: '4294967296'"},
      {{"--seed", "-1"}, "--seed: not a whole number from 0 to 4294967295: '-1'"},
      {{"--events", "1e3"}, "--events: not a whole number from 0 to 1000000000000: '1e3'"},
      {{"--events"}, "--events needs a number"},
      {{"--out"}, "--out needs a folder"},
      {{"--storm"}, "bad option --storm"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(storm::parseCommandLine(c.args, 1).error, c.error);
  }
}

TEST(Storm, TheOutputFolderMustTakeFiles) {
  testsupport::ScratchDir dir("velmora-storm-out");
  dir.write("file", "x");
  // Run as root, permissions would not stop a write: a regular file in the way does.
  EXPECT_EQ(storm::prepareOutputFolder(dir.path("file")), "not a folder");
  EXPECT_EQ(storm::prepareOutputFolder(dir.path("file/sub")).rfind("cannot make the folder (", 0),
            0u);
  EXPECT_EQ(storm::prepareOutputFolder(dir.path("new/deeper")), "");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("new/deeper")));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path("new/deeper")));  // the probe is gone
}

// The program refuses a bad option or output folder before any part runs.
TEST(Storm, TheProgramRefusesBadOptionsWithStatusTwo) {
  testsupport::ScratchDir dir("velmora-storm-program");
  dir.write("file", "x");
  struct Case {
    std::string args;
    const char* line;
  };
  const Case cases[] = {
      {"--timeout 99999999999", "storm: --timeout: not a whole number from 1 to 86400"},
      {"--out '" + dir.path("file") + "'", "storm: --out: cannot use '"},
      {"--out '" + dir.path("file/sub") + "'", "storm: --out: cannot use '"},
      {"--resources '" + dir.path("missing") + "'", "storm: --resources: not a folder: '"},
      {"--resources '" + dir.path("file") + "'", "storm: --resources: not a folder: '"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::string cmd = std::string("'") + VELMORA_STORM_PROGRAM + "' --events 10 " + c.args + " >'" +
                      dir.path("out.txt") + "' 2>'" + dir.path("err.txt") + "'";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), storm::kStatusBadOption);
    std::string err = dir.read("err.txt");
    EXPECT_EQ(err.rfind(c.line, 0), 0u) << err;
    EXPECT_EQ(dir.read("out.txt"), "");  // no part ran
  }
}

}  // namespace
