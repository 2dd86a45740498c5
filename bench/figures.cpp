// Speed and memory of the real game in one run, side by side with their aims:
// the road headless, every scene's busiest moment (frame step and one
// software-drawn 640 x 960 frame), peak resident memory headless and with
// every picture decoded for drawing, how resident memory grows as the whole
// road is played over and over, and start-up to the first frame.
// Each figure is taken in a child process of its own, so that one's memory
// and caches do not colour the next, and the best of three runs is kept: what
// other processes take from a run is not the game's cost.
//
//   build/bench/figures [--program build/bin/velmora] [--only road|rounds|pictures|SCENE]
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_entry.h"
#include "engine/core/log.h"
#include "engine/core/scene_runner.h"
#include "engine/driver/driver.h"
#include "engine/sdl/frame_capture.h"
#include "road_round.h"
#include "tools/storm/storm.h"

namespace {

using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, double>;

double seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// The process's high-water mark of resident memory.
double peakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return -1;
}

// The process's resident memory now.
double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = -1;
  statm >> pages >> resident;
  return resident < 0 ? -1 : double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs `measure` in a child; what it puts into its values comes back.
Values inChild(const std::function<void(Values&)>& measure) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    engine::setLogSink([](const engine::LogLine&) {});
    Values v;
    measure(v);
    std::string out;
    for (const auto& [k, x] : v) out += k + "\t" + std::to_string(x) + "\n";
    if (write(fds[1], out.data(), out.size()) < 0) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Values v;
  std::istringstream in(text);
  for (std::string k, x; std::getline(in, k, '\t') && std::getline(in, x);) v[k] = std::stod(x);
  return v;
}

engine::DriverOptions quiet() {
  engine::DriverOptions o;
  o.seed = 7;
  return o;
}

std::unique_ptr<engine::Driver> newGame() {
  return std::make_unique<engine::Driver>([] { velmora_app_init(nullptr); }, quiet());
}

constexpr engine::Vec2 kPlay{134.2f, 266.46f};

// A player's hand on a scene: a tap on something it shows, a drag across it.
void handOnScene(engine::Driver& d, storm::StormScript& hand, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (i % 20 == 0) {
      std::string line = hand.next();
      float x = 0, y = 0;
      if (std::sscanf(line.c_str(), "tap %f %f", &x, &y) == 2) {
        d.tap({x, y});
        continue;
      }
    }
    d.frames(1);
  }
}

// Only taps: the hand's lines are aimed at what the scene shows.
storm::StormScript tapsOnly(uint32_t seed) { return storm::StormScript(seed, 1L << 30); }

// The title, play, the loading scene, then every scene class a while.
void road(Values& v) {
  auto began = Clock::now();
  auto d = newGame();
  d->boot();
  d->run(3.2);
  d->tap(kPlay);
  d->setInterstitialClosed(true);
  d->runUntilScene("TrapScene", 20);
  storm::StormScript hand = tapsOnly(3);
  hand.attach(d.get());
  handOnScene(*d, hand, 600);
  for (const std::string& scene : storm::sceneClasses()) {
    storm::openScene(*d, scene);
    handOnScene(*d, hand, 600);
  }
  double wall = seconds(began);
  double game = double(d->frame()) * d->context().runner.getAnimationInterval();
  v["road game seconds"] = game;
  v["road speed"] = game / wall;
  v["road pictures decoded"] = double(d->context().textures.decodes());
  v["road peak MB"] = peakResidentMegabytes();
}

// The three roads (one for each hairstyle) are a round, about ten minutes of
// game time. A long session plays round after round with nothing cleared in
// between: once the warm-up round has loaded every picture and sound of the
// road (and filled the driver's window of recent events), resident memory must
// stay flat. The driver is set up as the road test sets it, seed and all.
constexpr int kMemoryRounds = 20;

bool playRound(roadtest::RoadPlayer& player) {
  for (int n = 0; n < gamebench::kHairstyles; ++n)
    if (!gamebench::playRoad(player, n)) return false;
  return true;
}

void roadRounds(Values& v) {
  engine::Driver d([] { velmora_app_init(nullptr); });
  d.boot();
  roadtest::RoadPlayer player{d};
  bool played = playRound(player);
  double warm = residentMegabytes();
  for (int i = 0; played && i < kMemoryRounds; ++i) played = playRound(player);
  v["rounds played"] = played ? kMemoryRounds : 0;
  v["rounds growth MB"] = (residentMegabytes() - warm) / kMemoryRounds;
  v["rounds warm MB"] = warm;
}

// A scene under a hand for ten seconds: the time of every frame step and of
// every 30th frame drawn by the software renderer, leaving out frames that
// decoded or uploaded a picture (that is loading, not the moment).
constexpr int kSceneFrames = 600, kDrawEvery = 30;

void busiest(const std::string& scene, Values& v) {
  auto d = newGame();
  d->boot();
  storm::openScene(*d, scene);
  engine::sdl::OffscreenCanvas canvas({640, 960});
  engine::SceneRunner& runner = d->context().runner;
  storm::StormScript hand = tapsOnly(5);
  hand.attach(d.get());
  for (int i = 0; i < kSceneFrames; ++i) {
    if (i % 20 == 10) {
      std::string line = hand.next();
      float x = 0, y = 0;
      if (std::sscanf(line.c_str(), "tap %f %f", &x, &y) == 2)
        runner.queueTouch(engine::TouchPhase::Began, 0, d->designToView({x, y}));
    } else if (i % 20 == 12) {
      runner.queueTouch(engine::TouchPhase::Ended, 0, {0, 0});
    }
    size_t decodes = d->context().textures.decodes();
    auto t = Clock::now();
    runner.mainLoop();
    double s = seconds(t);
    if (d->context().textures.decodes() == decodes) v["step " + std::to_string(i)] = s * 1000;
    if (i % kDrawEvery == kDrawEvery - 1) {
      size_t uploads = canvas.scene().textures().size();
      t = Clock::now();
      canvas.render(runner);
      s = seconds(t);
      if (canvas.scene().textures().size() == uploads) v["draw " + std::to_string(i)] = s * 1000;
    }
  }
}

// The same deterministic run a few times: each frame's quickest time is its
// own cost, without what other processes took from it; the busiest moment is
// the frame whose cost is highest.
struct Busiest {
  double stepMs = 0, drawMs = 0;
};
Busiest busiestOf(const std::string& scene, int runs) {
  Values best;
  for (int r = 0; r < runs; ++r) {
    Values v = inChild([&](Values& out) { busiest(scene, out); });
    for (const auto& [k, x] : v) best[k] = best.count(k) ? std::min(best[k], x) : x;
  }
  Busiest b;
  for (const auto& [k, x] : best)
    (k.rfind("step", 0) == 0 ? b.stepMs : b.drawMs) =
        std::max(k.rfind("step", 0) == 0 ? b.stepMs : b.drawMs, x);
  return b;
}

// Every picture of the manifest decoded and made into a texture, as a
// window that had shown them all would hold them (the software renderer
// keeps its textures in memory, as a GPU's driver would).
void everyPicture(Values& v) {
  engine::EngineContext ctx;
  ctx.resources.setSearchRoots({VELMORA_RESOURCES_DIR, VELMORA_GENERATED_RESOURCES_DIR});
  ctx.textures.setKeepPixels(true);
  // A window's renderer, not the off-screen canvas: that one also keeps
  // pixels of its own for the turned pictures it fills.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  engine::sdl::SceneRenderer scene(renderer);
  std::ifstream manifest(std::string(VELMORA_RESOURCES_DIR) + "/manifest.txt");
  int pictures = 0;
  for (std::string line; std::getline(manifest, line);) {
    if (line.empty() || line[0] == '#') continue;
    const engine::Texture* t = ctx.textures.get(line.substr(0, line.find('\t')));
    scene.textures().get(*t);
    ++pictures;
  }
  v["all pictures"] = pictures;
  v["all pictures peak MB"] = peakResidentMegabytes();
}

void firstFrame(Values& v) {
  auto began = Clock::now();
  auto d = newGame();
  d->boot();
  engine::sdl::OffscreenCanvas canvas({640, 960});
  canvas.render(d->context().runner);
  v["first frame ms"] = seconds(began) * 1000;
}

double programFirstFrameMs(const std::string& program) {
  auto began = Clock::now();
  std::string cmd =
      "printf 'frames 1\\nquit\\n' | '" + program + "' --headless --script - >/dev/null 2>&1";
  if (std::system(cmd.c_str()) != 0) return -1;
  return seconds(began) * 1000;
}

void row(const std::string& what, double value, const char* unit, const std::string& aim,
         bool met) {
  std::printf("%-44s %10.2f %-4s %-12s %s\n", what.c_str(), value, unit, aim.c_str(),
              met ? "" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  std::string program = VELMORA_PROGRAM;
  std::string only;  // one figure in this process, e.g. to profile it: road, pictures, a scene
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::fprintf(stderr, "usage: figures [--program FILE] [--only road|rounds|pictures|SCENE]\n");
      return 2;
    }
  }
  if (!only.empty()) {
    // A misspelt name would otherwise measure some other scene and look like a figure.
    std::vector<std::string> scenes = storm::sceneClasses();
    if (only != "road" && only != "rounds" && only != "pictures" &&
        std::find(scenes.begin(), scenes.end(), only) == scenes.end()) {
      std::string known;
      for (const std::string& sc : scenes) known += " " + sc;
      std::fprintf(stderr,
                   "figures: no figure \"%s\" (road, rounds, pictures or a scene class:%s)\n",
                   only.c_str(), known.c_str());
      return 2;
    }
    engine::setLogSink([](const engine::LogLine&) {});
    Values v;
    if (only == "road")
      road(v);
    else if (only == "rounds")
      roadRounds(v);
    else if (only == "pictures")
      everyPicture(v);
    else
      busiest(only, v);
    double step = 0, draw = 0;
    for (const auto& [k, x] : v)
      (k[0] == 's' ? step : draw) = std::max(k[0] == 's' ? step : draw, x);
    if (step > 0) v = {{"busiest step ms", step}, {"busiest draw ms", draw}};
    for (const auto& [k, x] : v) std::printf("%s: %.2f\n", k.c_str(), x);
    return 0;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);

  // Other processes slow every figure down; say how busy the machine was.
  double load[1] = {0};
  if (getloadavg(load, 1) == 1)
    std::printf("load average %.1f on %ld cores\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));
  std::printf("%-44s %10s %-4s %-12s\n", "figure", "value", "", "aim");
  constexpr int kRuns = 3;
  Values r;
  for (int i = 0; i < kRuns; ++i) {
    Values v = inChild(road);
    if (v["road speed"] > r["road speed"]) r = v;
  }
  row("road headless: game seconds per wall second", r["road speed"], "x", ">= 1000",
      r["road speed"] >= 1000);
  row("  (game seconds; pictures decoded)", r["road game seconds"], "s",
      std::to_string(int(r["road pictures decoded"])) + " pics", true);
  row("road peak resident memory, headless", r["road peak MB"], "MB", "< 50",
      r["road peak MB"] < 50);
  Values rounds = inChild(roadRounds);
  bool roundsPlayed = rounds["rounds played"] > 0;
  row("road memory growth per round, headless", roundsPlayed ? rounds["rounds growth MB"] : -1,
      "MB", "< 0.25", roundsPlayed && rounds["rounds growth MB"] < 0.25);
  row("  (resident after the warm-up round)", rounds["rounds warm MB"], "MB",
      std::to_string(kMemoryRounds) + " rounds", roundsPlayed);
  Values all = inChild(everyPicture);
  row("peak memory, all " + std::to_string(int(all["all pictures"])) + " pictures decoded",
      all["all pictures peak MB"], "MB", "< 200", all["all pictures peak MB"] < 200);
  Values f;
  for (int i = 0; i < kRuns; ++i) {
    Values v = inChild(firstFrame);
    if (f.empty() || v["first frame ms"] < f["first frame ms"]) f = v;
  }
  row("start-up to first drawn frame (in process)", f["first frame ms"], "ms", "< 100",
      f["first frame ms"] < 100);
  double exec = -1;
  for (int i = 0; i < kRuns; ++i) {
    double ms = programFirstFrameMs(program);
    if (ms >= 0 && (exec < 0 || ms < exec)) exec = ms;
  }
  row("program start to first frame, headless", exec, "ms", "< 100", exec >= 0 && exec < 100);
  for (const std::string& s : storm::sceneClasses()) {
    Busiest b = busiestOf(s, kRuns);
    row(s + ": busiest frame step", b.stepMs, "ms", "< 1", b.stepMs < 1);
    row(s + ": software frame 640x960", b.drawMs, "ms", "< 4", b.drawMs < 4);
  }
  return 0;
}
