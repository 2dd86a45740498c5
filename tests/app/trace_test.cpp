// A scripted run of the real game through the headless runner, against its
// golden trace. Regenerate with VELMORA_UPDATE_GOLDEN=1 and review the diff.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "desktop/headless/headless.h"
#include "game_driver.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(GameTrace, TitleToPlayToLoadingToTheRescueScene) {
  const std::string data = APP_TEST_DATA_DIR;
  std::ifstream script(data + "/title_to_rescue.script");
  ASSERT_TRUE(script);
  headless::HeadlessOptions options;
  options.createApplication = [] { velmora_app_init(nullptr); };
  std::ostringstream trace;
  EXPECT_EQ(headless::runScript(script, trace, options), 0);
  if (std::getenv("VELMORA_UPDATE_GOLDEN"))
    std::ofstream(data + "/title_to_rescue.trace") << trace.str();
  EXPECT_EQ(trace.str(), readFile(data + "/title_to_rescue.trace"));
}

}  // namespace
