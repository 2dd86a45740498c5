// A studio's folder of spoiled art, sound and particle descriptions put in
// front of the shipped resources: every bad file is named once, when it is
// loaded, and the game plays on with placeholders and silence.
#include <filesystem>
#include <map>
#include <regex>

#include "app/build_settings.h"
#include "app/game_catalog.h"
#include "app/main_scene.h"
#include "engine/core/scene_runner.h"
#include "engine/core/sprite.h"
#include "game_driver.h"
#include "tests/support/test_pictures.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::Driver;
using engine::DriverOptions;
using testsupport::Spoil;

const char* const kShippedRoots[] = {VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR};

// The shipped copy of a resource: the studio's file if there is one, else the placeholder.
fs::path shipped(const std::string& rel) {
  for (const char* root : kShippedRoots)
    if (fs::exists(fs::path(root) / rel)) return fs::path(root) / rel;
  ADD_FAILURE() << "not shipped: " << rel;
  return {};
}

class BadResourcesTest : public ::testing::Test {
 protected:
  DriverOptions options() const {
    DriverOptions o;
    o.resourceRoots = {studio.root().string()};
    for (const char* root : kShippedRoots) o.resourceRoots.push_back(root);
    return o;
  }
  // The studio's copy of a shipped file, to be spoiled.
  fs::path copy(const std::string& rel) const {
    fs::path to = studio.root() / rel;
    fs::create_directories(to.parent_path());
    fs::copy_file(shipped(rel), to, fs::copy_options::overwrite_existing);
    return to;
  }
  void spoil(const std::string& rel, Spoil how) const { testsupport::spoilPicture(copy(rel), how); }
  void write(const std::string& rel, const std::string& bytes) const {
    testsupport::writeBytes(studio.root() / rel, bytes);
  }

  // Log lines naming the file (as the game names it, in quotes).
  static int linesNaming(const Driver& d, const std::string& rel) {
    int n = 0;
    for (const std::string& line : d.logLines())
      if (line.find("\"" + rel + "\"") != std::string::npos) ++n;
    return n;
  }
  // Plays the title, then takes the road into the first scene.
  static void playToTheRescue(Driver& d) {
    d.run(3.2);
    d.tap(apptest::kPlay);
    d.setInterstitialClosed(true);
    EXPECT_TRUE(d.runUntilScene("TrapScene", 20));
    d.run(2);
  }

  testsupport::ScratchDir studio{"velmora-studio"};
};

// The more-games button's picture claims 16384 x 16384 over a small body, or
// is cut short, noise, or empty: it is a placeholder of the placeholder size
// from the start, said once at load, and play still opens the game, not the store.
TEST_F(BadResourcesTest, ASpoiledPictureIsNamedOnceAtLoadAndKeepsThePlaceholderSize) {
  for (Spoil how : {Spoil::HugeHeader, Spoil::Truncated, Spoil::Garbage, Spoil::Empty}) {
    SCOPED_TRACE(testsupport::spoilName(how));
    spoil("main/More-Games.png", how);
    spoil("main/bg.png", how);
    Driver d = apptest::bootGame(options());
    ASSERT_TRUE(d.boot());
    EXPECT_EQ(linesNaming(d, "main/More-Games.png"), 1);  // before any frame is drawn
    EXPECT_EQ(linesNaming(d, "main/bg.png"), 1);
    auto* title = d.scene<velmora::MainScene>();
    ASSERT_NE(title, nullptr);
    float side = engine::TextureCache::kPlaceholderSide;
    EXPECT_EQ(title->moreGamesItem->getContentSize(), engine::Size(side, side));
    EXPECT_EQ(title->backdrop->getContentSize(), engine::Size(side, side));
    playToTheRescue(d);
    EXPECT_EQ(
        apptest::count(d.hostCalls(), "openURL " + std::string(velmora::build::kMoreGamesLink)), 0);
    EXPECT_EQ(linesNaming(d, "main/More-Games.png"), 1);
    for (const std::string& line : d.logLines())
      EXPECT_EQ(line.find("libpng"), std::string::npos) << line;
  }
}

TEST_F(BadResourcesTest, ASpoiledParticleDescriptionIsNamedWithItsKey) {
  std::string good = testsupport::readFile(shipped("spark1.plist").string());
  struct Case {
    const char* what;
    std::string text;
    const char* said;  // besides the file's name
  };
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  std::regex maxParticles("<key>maxParticles</key>\\s*<real>[^<]*</real>");
  const Case cases[] = {
      {"cut in half", good.substr(0, good.size() / 2), "unusable"},
      {"maxParticles as an array",
       std::regex_replace(good, maxParticles,
                          "<key>maxParticles</key><array><real>60</real></array>"),
       "key \"maxParticles\" is a <array>"},
      {"huge blend factor",
       replaced("<key>blendFuncSource</key>",
                "<key>blendFuncSource</key><real>1e30</real><key>x</key>"),
       "key \"blendFuncSource\" is 1e+30"},
      {"texture as a number",
       std::regex_replace(good, std::regex("<key>textureFileName</key>\\s*<string>[^<]*</string>"),
                          "<key>textureFileName</key><integer>7</integer>"),
       "key \"textureFileName\" is a <integer>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("spark1.plist", c.text);
    Driver d = apptest::bootGame(options());
    ASSERT_TRUE(d.boot());
    playToTheRescue(d);
    std::vector<std::string> said;
    for (const std::string& line : d.logLines())
      if (line.find("\"spark1.plist\"") != std::string::npos) said.push_back(line);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
    EXPECT_EQ(linesNaming(d, "7"), 0);
  }
}

// The title's sparkle as a sparse 1 GB file, or with every value that makes
// what it costs at the most the reader once took: refused unread in one line,
// or each such value named once and taken at its bound; the game plays on.
TEST_F(BadResourcesTest, AnOversizedOrHeavyParticleDescriptionIsNamedAndPlayGoesOn) {
  using testsupport::DescriptionSpoil;
  struct Case {
    DescriptionSpoil how;
    std::vector<std::string> said;  // one line each
  };
  const Case cases[] = {
      {DescriptionSpoil::Oversized, {"unusable (1073741824 bytes"}},
      {DescriptionSpoil::Heavy,
       {"key \"maxParticles\" is 100000", "key \"particleLifespan\" is 1e-30",
        "key \"startParticleSize\" is 2000", "key \"startParticleSizeVariance\" is 2000",
        "key \"finishParticleSize\" is 2000", "key \"finishParticleSizeVariance\" is 2000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said[0]);
    testsupport::spoilDescription(copy("spark1.plist"), c.how);
    Driver d = apptest::bootGame(options());
    ASSERT_TRUE(d.boot());
    playToTheRescue(d);
    ASSERT_EQ(linesNaming(d, "spark1.plist"), int(c.said.size()));
    for (const std::string& what : c.said) {
      int lines = 0;
      for (const std::string& line : d.logLines())
        lines += line.find("\"spark1.plist\"") != std::string::npos &&
                 line.find(what) != std::string::npos;
      EXPECT_EQ(lines, 1) << what;
    }
  }
}

TEST_F(BadResourcesTest, ASpoiledOrMissingSoundIsNamedOnceHoweverOftenItPlays) {
  write("bg.mp3", "");
  write("Fall And Splat.mp3", std::string(3000, '\x5a'));
  Driver d = apptest::bootGame(options());
  ASSERT_TRUE(d.boot());
  d.run(3);
  d.key(engine::kKeyBack);  // the title's music restarts on the way back in
  d.run(1);
  EXPECT_EQ(linesNaming(d, "bg.mp3"), 1);
  EXPECT_EQ(linesNaming(d, "Fall And Splat.mp3"), 1);
  playToTheRescue(d);
  EXPECT_EQ(linesNaming(d, "bg.mp3"), 1);
}

// Every shipped file spoiled one way or another (pictures, sounds and
// descriptions alike): the road runs, every scene class opens and plays, and
// no file (nor a key of a description) is named twice however often it is
// asked for.
TEST_F(BadResourcesTest, WithEverythingSpoiledEverySceneRunsAndEachFileIsNamedOnce) {
  ASSERT_GT(testsupport::spoilEverything(studio.root(),
                                         {std::begin(kShippedRoots), std::end(kShippedRoots)}),
            100u);
  Driver d = apptest::bootGame(options());
  ASSERT_TRUE(d.boot());
  playToTheRescue(d);
  for (int round = 0; round < 2; ++round) {
    for (const engine::SceneClass& scene : velmora::gameCatalog().scenes) {
      SCOPED_TRACE(std::string(scene.name));
      d.context().runner.replaceSceneNow(scene.createScene());
      for (engine::Vec2 p : {engine::Vec2{320, 480}, apptest::kPlay, engine::Vec2{100, 800}}) {
        d.tap(p);
        d.drag(p, {p.x + 200, p.y - 300}, 10);
      }
      d.key(engine::kKeyBack);
      d.run(1);
    }
  }
  std::map<std::string, int> named;
  std::regex quoted("\"([^\"]+)\"(: key \"[^\"]+\")?");
  for (const std::string& line : d.logLines()) {
    std::smatch m;
    if (std::regex_search(line, m, quoted)) ++named[m[1].str() + m[2].str()];
  }
  EXPECT_GT(named.size(), 50u);
  for (const auto& [file, lines] : named) EXPECT_EQ(lines, 1) << file;
}

}  // namespace
