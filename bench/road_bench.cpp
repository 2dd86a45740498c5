// The whole road headless, title to showcase and back, played as the road test
// plays it: game seconds run per second of wall time.
#include <benchmark/benchmark.h>

#include "road_round.h"

namespace {

void BM_WholeRoadHeadless(benchmark::State& state) {
  engine::setLogSink([](const engine::LogLine&) {});
  engine::Driver d = apptest::bootGame();
  d.boot();
  roadtest::RoadPlayer player{d};
  double gameSeconds = 0;
  int hairstyle = 0;
  for (auto _ : state) {
    double before = d.context().runner.runningTime();
    if (!gamebench::playRoad(player, hairstyle)) {
      state.SkipWithError("the road stopped short of the title");
      break;
    }
    gameSeconds += d.context().runner.runningTime() - before;
    d.clearRecords();
    ++hairstyle;
  }
  state.counters["game_seconds_per_second"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  engine::setLogSink(nullptr);
}
BENCHMARK(BM_WholeRoadHeadless)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
