// Input storms: a short one over every scene of the real game, and the storm
// machinery itself against a tiny game that crashes or hangs on purpose.
#include "tools/storm/storm.h"

#include <gtest/gtest.h>

#include <csignal>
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

}  // namespace
