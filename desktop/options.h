#pragma once
// The velmora program's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_catalog.h"
#include "engine/core/math.h"

namespace desktop {

struct Options {
  engine::Size size{640, 960};  // the screen shape, in pixels
  bool sizeGiven = false;
  bool headless = false;
  std::string script;  // file, or "-" for standard input
  std::string trace;   // file; empty: standard output (headless) or none (window)
  std::string record;  // file for the replay script of a windowed session
  bool javaHost = false;
  // Folders searched before the shipped resources, in the order given.
  std::vector<std::string> resourceFolders;
  uint32_t seed = 1;
  // Window only: save the window's frame after this much game time, then end.
  std::string shot;
  double shotAfter = 3;
  // Window only: the scene class to open straight after start-up, and the
  // choice variables set before it, in the order given.
  std::string start;
  struct Setting {
    std::string variable;
    int value = 0;
  };
  std::vector<Setting> sets;
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line was good
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
// "WxH" with both sides positive.
std::optional<engine::Size> parseSize(const std::string& text);
std::string usage(const std::string& program);
// Whether the game knows the --start class and the --set variables and values:
// empty when it does, else what is wrong.
std::string checkAgainst(const Options& options, const engine::GameCatalog& catalog);

}  // namespace desktop
