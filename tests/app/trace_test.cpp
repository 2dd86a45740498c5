// A scripted run of the real game through the headless runner, against its
// golden trace. Regenerate with VELMORA_UPDATE_GOLDEN=1 and review the diff.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "desktop/headless/headless.h"
#include "game_driver.h"
#include "tests/support/test_support.h"

namespace {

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
  EXPECT_EQ(trace.str(), testsupport::readFile(data + "/title_to_rescue.trace"));
}

}  // namespace
