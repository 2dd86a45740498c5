// Hairstyles 2 and 3 reached and left by replay script, as a studio replays a bug: one
// straight in by goto, one from the choice with the cards tapped, each leaving through
// next while the scissors are held.
#include <sstream>
#include <string>
#include <vector>

#include "app/game_catalog.h"
#include "desktop/headless/headless.h"
#include "game_driver.h"

namespace {

std::vector<std::string> traceLines(const std::string& script) {
  headless::HeadlessOptions options;
  options.createApplication = [] { velmora_app_init(nullptr); };
  options.catalog = &velmora::gameCatalog();
  std::istringstream in(script);
  std::ostringstream out;
  EXPECT_EQ(headless::runScript(in, out, options), 0) << out.str();
  std::vector<std::string> lines;
  std::istringstream trace(out.str());
  for (std::string line; std::getline(trace, line);)
    lines.push_back(line.substr(line.find(' ') + 1));
  return lines;
}

size_t indexOf(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i] == line) return i;
  return lines.size();
}

TEST(HairStyleReplay, ReachedByScriptAndLeftWithTheScissorsHeld) {
  // The scissors picked up and rubbed twice over the hair, then next with a second finger.
  const std::string cut =
      "tap 575 445\n"
      "down 267 38.87\n"
      "move 236 520\n"
      "move 240 520\n"
      "down 570 760.56 1\n"
      "frames 2\n";
  struct Road {
    const char* scene;
    std::string reach;
    const char* alsoSeen;  // a line the road itself leaves in the trace
  };
  const Road roads[] = {
      {"HairStyle2Scene", "goto HairStyle2Scene\n", "scene HairStyle2Scene"},
      {"HairStyle3Scene",
       "set HairSelectionScene::HairSelected 1\n"
       "goto HairSelectionScene\n"
       "wait 6.1\n"
       "tap 220 217.75\n"
       "get HairSelectionScene::HairSelected\n",
       "var HairSelectionScene::HairSelected 3"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.scene);
    std::vector<std::string> lines = traceLines(road.reach + cut + "quit\n");
    EXPECT_LT(indexOf(lines, road.alsoSeen), lines.size());
    size_t opened = indexOf(lines, std::string("scene ") + road.scene);
    size_t loop = indexOf(lines, "sound-loop sounds/scissor cutting sound.mp3", opened);
    size_t callout = indexOf(lines, "sound callouts/5 makeup.mp3", loop);
    ASSERT_LT(indexOf(lines, "scene MakeUpScene", callout), lines.size());
    // The loop starts before the click, and ends by its own stop when the scene is left,
    // after the make-up scene's callout has started, which plays on.
    EXPECT_EQ(lines[loop + 1], "sound sounds/click - button.mp3");
    EXPECT_LT(indexOf(lines, "sound-stop sounds/scissor cutting sound.mp3", callout), lines.size());
    EXPECT_EQ(indexOf(lines, "sound-stop-all", callout), lines.size());
  }
}

}  // namespace
