// tools/storm: a seeded input storm over every scene of the game, headless.
//   storm [--seed N] [--events M] [--part M] [--jobs J] [--out DIR] [--timeout S] [--road]
//         [--resources DIR] [--no-shrink] [--keep]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/app_entry.h"
#include "app/game_catalog.h"
#include "tools/storm/storm.h"

namespace {

int usage(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "storm: %s\n", why.c_str());
  std::fprintf(stderr,
               "Usage: storm [--seed N] [--events M] [--part M] [--jobs J] [--out DIR]\n"
               "             [--timeout S] [--resources DIR] [--road] [--no-shrink] [--keep]\n"
               "Plays M random inputs (default 10000) into the game headless, in parts of\n"
               "--part events (default 5000), each a fresh game in a child process, J at a\n"
               "time (default: one a core). A crash, sanitizer report, refused line or hang\n"
               "(a part running over S seconds, default 120) is reported with the script\n"
               "that replays it, cut down to the shortest start that still fails, written\n"
               "to DIR (default .). --road keeps to the road from the title (no goto);\n"
               "--keep keeps every part's script in DIR, not only those that failed;\n"
               "--resources DIR (repeatable) puts a folder in front of the shipped files.\n"
               "Exit status: 0 nothing found, 1 failures found, 2 a bad option,\n"
               "3 the storm itself could not run (e.g. a fork failed).\n");
  return storm::kStatusBadOption;
}

}  // namespace

int main(int argc, char** argv) {
  storm::CommandLine c = storm::parseCommandLine(
      {argv + 1, argv + argc}, int(std::max(1u, std::thread::hardware_concurrency())));
  if (!c.error.empty()) return usage(c.error);
  if (c.help) return usage({});
  // Checked before any part runs: otherwise every part would fail to write its script.
  if (std::string problem = storm::prepareOutputFolder(c.options.failureDir); !problem.empty()) {
    std::fprintf(stderr, "storm: --out: cannot use '%s': %s\n", c.options.failureDir.c_str(),
                 problem.c_str());
    return storm::kStatusBadOption;
  }
  // A folder that is not there would storm the shipped files alone, as if it had been tried.
  for (const std::string& folder : c.resourceFolders) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      std::fprintf(stderr, "storm: --resources: not a folder: '%s'\n", folder.c_str());
      return storm::kStatusBadOption;
    }
  }
  storm::Settings settings;
  settings.createApplication = [] { velmora_app_init(nullptr); };
  settings.timeoutSeconds = c.timeoutSeconds;
  if (!c.road) settings.catalog = &velmora::gameCatalog();
  // A studio's folders in front of the shipped resources, as the game's own option does.
  if (!c.resourceFolders.empty()) {
    settings.resourceRoots = c.resourceFolders;
    settings.resourceRoots.push_back(VELMORA_RESOURCES_DIR);
    settings.resourceRoots.push_back(VELMORA_GENERATED_RESOURCES_DIR);
  }
  storm::StormReport r = storm::runStorm(settings, c.options, std::cout);
  std::string reached;
  for (const std::string& s : r.scenesReached) reached += " " + s;
  std::printf(
      "storm: %ld events in %ld parts, %.1f s (%.0f events/s): %zu failures\n"
      "storm: reached %zu scene classes:%s\n",
      r.events, r.parts, r.seconds, r.seconds > 0 ? double(r.events) / r.seconds : 0.0,
      r.failures.size(), r.scenesReached.size(), reached.c_str());
  if (!r.toolError.empty()) {
    std::fprintf(stderr, "storm: the storm did not finish: %s\n", r.toolError.c_str());
    return storm::kStatusToolError;
  }
  return r.failures.empty() ? storm::kStatusOk : storm::kStatusFailuresFound;
}
