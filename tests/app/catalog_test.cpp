// The game's scene classes and choice variables as replay scripts reach them.
#include <sstream>

#include "app/game_catalog.h"
#include "app/loading_scene.h"
#include "desktop/headless/headless.h"
#include "game_driver.h"

namespace {

// Checks the catalogue that scripts use to reach scenes and choice variables, partly through a
// driver and partly by feeding script text to the headless runner and searching its output. This
// list is the expected set of scene names. The choice variables live outside any single run, so
// the tests that change them put a value back afterwards.
const char* const kSceneClasses[] = {
    "MainScene",          "LoadingScene",    "TrapScene",       "SpaScene",
    "HairSelectionScene", "HairStyle1Scene", "HairStyle2Scene", "HairStyle3Scene",
    "MakeUpScene",        "DressUpScene",    "LastScene",
};

TEST(GameCatalog, GotoOpensEachSceneClassAtOnce) {
  for (const char* name : kSceneClasses) {
    SCOPED_TRACE(name);
    auto d = apptest::newGame();
    ASSERT_TRUE(d->boot());
    ASSERT_TRUE(apptest::openScene(*d, name));
    EXPECT_EQ(d->runningSceneName(), name);
    // Checked before any frame is run: the switch itself must be the last thing traced.
    EXPECT_EQ(d->trace().back().kind, "scene");
    EXPECT_EQ(d->trace().back().detail, name);
    d->frames(2);  // and it runs
    EXPECT_EQ(d->runningSceneName(), name);
  }
  // Each listed name has opened by now, so equal sizes mean the catalogue holds no scene beyond
  // this list.
  EXPECT_EQ(velmora::gameCatalog().scenes.size(), std::size(kSceneClasses));
}

std::string runScript(const std::string& text) {
  std::istringstream in(text);
  std::ostringstream out;
  headless::HeadlessOptions options;
  options.createApplication = [] { velmora_app_init(nullptr); };
  options.catalog = &velmora::gameCatalog();
  headless::runScript(in, out, options);
  return out.str();
}

TEST(GameCatalog, EveryChoiceTakesTheEndsOfItsRangeAndNothingBeyond) {
  for (const engine::ChoiceVariable& v : velmora::gameCatalog().variables) {
    SCOPED_TRACE(std::string(v.name));
    // Kept because the script writes to the game's own variable, which would carry the new value
    // into later tests.
    int before = *v.value;
    std::string name(v.name);
    std::string trace = runScript("set " + name + " " + std::to_string(v.min) + "\nget " + name +
                                  "\nset " + name + " " + std::to_string(v.max) + "\nget " + name +
                                  "\nset " + name + " " + std::to_string(v.min - 1) + "\nset " +
                                  name + " " + std::to_string(v.max + 1) + "\nget " + name + "\n");
    std::string var = "1 var " + name + " ";
    // The two readings must be neighbours in the output, so the accepted set between them prints
    // nothing.
    EXPECT_NE(trace.find(var + std::to_string(v.min) + "\n" + var + std::to_string(v.max) + "\n"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("error 5: set: " + name + " takes "), std::string::npos) << trace;
    EXPECT_NE(trace.find("error 6: set: " + name + " takes "), std::string::npos) << trace;
    EXPECT_EQ(*v.value, v.max);  // the bad values changed nothing
    *v.value = before;
  }
}

TEST(GameCatalog, TheLoadingSceneLeadsWhereSceneNumSays) {
  struct Case {
    int sceneNum;
    const char* next;
  };
  for (Case c : {Case{1, "TrapScene"}, Case{2, "HairSelectionScene"}, Case{3, "DressUpScene"}}) {
    // The host answers that the advert is closed, so the scene leaves at once and one second is
    // enough; otherwise the count-down would last about twelve.
    std::string trace = runScript("set LoadingScene::sceneNum " + std::to_string(c.sceneNum) +
                                  "\ngoto LoadingScene\nhost answer isInterstialClosed true\n"
                                  "wait 1\n");
    EXPECT_NE(trace.find(" scene " + std::string(c.next) + "\n"), std::string::npos) << trace;
  }
  // The cases end with 3 in this static, so it is set to 1 for whatever runs next.
  velmora::LoadingScene::sceneNum = 1;
}

}  // namespace
