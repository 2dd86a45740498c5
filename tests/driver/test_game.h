#pragma once
// A tiny game for the driver's tests, shaped like the real one: an
// application whose launching makes the view and runs a title scene; the
// title's play button leads to a loading scene that polls the host and
// cross-fades to a play scene.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/game_catalog.h"
#include "engine/core/node.h"
#include "engine/core/sprite.h"

namespace drivertest {

inline constexpr engine::Vec2 kPlayButton{134.2f, 266.46f};
inline constexpr engine::Vec2 kMoreButton{520.48f, 40.54f};
inline constexpr const char* kMoreLink = "https://example.com/more games";

struct SeenTouch {
  engine::TouchPhase phase;
  int id;
  engine::Vec2 view, design;
};

// What the game saw and did, for the tests to check.
struct Seen {
  std::vector<std::string> calls;  // application hooks in order
  std::vector<SeenTouch> touches;
  std::vector<int> keysReleased;
  int loadingTicks = 0;
};
Seen& seen();

class TitleLayer : public engine::Layer {
 public:
  static engine::Scene* scene();
  bool init() override;
  void onKeyReleased(int keyCode) override;
  std::string describeKind() const override { return "TitleLayer"; }

 private:
  engine::Sprite* play_ = nullptr;
  engine::Sprite* more_ = nullptr;
};

class LoadingLayer : public engine::Layer {
 public:
  static engine::Scene* scene();
  bool init() override;
  std::string describeKind() const override { return "LoadingLayer"; }
};

class PlayLayer : public engine::Layer {
 public:
  static engine::Scene* scene();
  bool init() override;
  void onKeyReleased(int keyCode) override;
  std::string describeKind() const override { return "PlayLayer"; }
};

class TestApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void initGLContextAttrs() override;
};

// The game's initialisation hook.
void createTestApp();

// A choice variable of the tiny game, 1 to 3; starts at 1.
extern int chosenLevel;
// Its three scene classes and chosenLevel, as "TestGame::chosenLevel".
const engine::GameCatalog& testCatalog();

// Writes the pictures the game shows (every one but "loading/bar.png").
void writeTestPictures(const std::filesystem::path& root);
// A scratch folder for one test, removed on destruction.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace drivertest
