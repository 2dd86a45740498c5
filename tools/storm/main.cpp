// tools/storm: a seeded input storm over every scene of the game, headless.
//   storm [--seed N] [--events M] [--part M] [--jobs J] [--out DIR] [--timeout S] [--road]
//         [--resources DIR] [--no-shrink] [--keep]
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "app/app_entry.h"
#include "app/game_catalog.h"
#include "tools/storm/storm.h"

namespace {

bool number(const std::string& text, long long& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

int usage(const char* why) {
  if (why) std::fprintf(stderr, "storm: %s\n", why);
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
               "--resources DIR (repeatable) puts a folder in front of the shipped files.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  storm::StormOptions o;
  o.jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  storm::Settings settings;
  settings.createApplication = [] { velmora_app_init(nullptr); };
  bool road = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](long long& out) { return i + 1 < argc && number(argv[++i], out); };
    long long n = 0;
    if (a == "--seed" && value(n) && n <= 0xFFFFFFFFLL) {
      o.seed = uint32_t(n);
    } else if (a == "--events" && value(n)) {
      o.events = long(n);
    } else if (a == "--part" && value(n) && n > 0) {
      o.eventsPerPart = long(n);
    } else if (a == "--jobs" && value(n) && n > 0) {
      o.jobs = int(n);
    } else if (a == "--timeout" && value(n) && n > 0) {
      settings.timeoutSeconds = double(n);
    } else if (a == "--out" && i + 1 < argc) {
      o.failureDir = argv[++i];
    } else if (a == "--resources" && i + 1 < argc) {
      // A studio's folder in front of the shipped resources, as the game's own option does.
      if (settings.resourceRoots.empty())
        settings.resourceRoots = {VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR};
      settings.resourceRoots.insert(settings.resourceRoots.end() - 2, argv[++i]);
    } else if (a == "--road") {
      road = true;
    } else if (a == "--keep") {
      o.keepScripts = true;
    } else if (a == "--no-shrink") {
      o.shrink = false;
    } else if (a == "--help" || a == "-h") {
      return usage(nullptr);
    } else {
      return usage(("bad option " + a).c_str());
    }
  }
  if (!road) settings.catalog = &velmora::gameCatalog();
  storm::StormReport r = storm::runStorm(settings, o, std::cout);
  std::string reached;
  for (const std::string& s : r.scenesReached) reached += " " + s;
  std::printf(
      "storm: %ld events in %ld parts, %.1f s (%.0f events/s): %zu failures\n"
      "storm: reached %zu scene classes:%s\n",
      r.events, r.parts, r.seconds, r.seconds > 0 ? double(r.events) / r.seconds : 0.0,
      r.failures.size(), r.scenesReached.size(), reached.c_str());
  return r.ok() ? 0 : 1;
}
