// Steps per second of the brick-breaker workload on our physics and on Box2D 2.4.1, side by side,
// and after the timing of each row (not timed) the quality of the same scene over 10,000 steps:
//   speed drift   mean ball speed after / before - 1, no gravity, balls passing through each other
//                 (hits between balls share speed out anew, so the mean speed is only a fixed
//                 quantity without them)
//   energy drift  total energy after / before - 1, gravity -5, balls hitting each other
//   tunnelled     balls found inside a brick or the paddle or out of the arena (both runs)
//   missed        ball-brick hits whose brick trigger never saw the ball enter (both runs)
// The run ends with the table as Markdown, ready for docs/physics.md.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>

#include "brick_scene.h"

namespace smash::bench {
namespace {

enum Engine : int { kOurs = 0, kBox2d = 1 };
const char* kEngineName[] = {"ours", "Box2D 2.4.1"};
constexpr int kTimedSteps = 15000;   // 300 s of game time
constexpr int kQualitySteps = 10000;

std::unique_ptr<BrickScene> make(Engine e, const SceneSetup& setup) {
#ifdef SMASH_BENCH_BOX2D
  if (e == kBox2d) return makeBox2dScene(setup);
#endif
  (void)e;
  return makeOurScene(setup);
}

struct Quality {
  double speedDrift = 0, energyDrift = 0;
  int tunnelled = 0, hits = 0, missed = 0;
};

struct Row {
  double usPerStep = 0;
  Quality q;
};

std::map<std::tuple<int, int, int>, Row>& rows() {
  static std::map<std::tuple<int, int, int>, Row> r;
  return r;
}

Quality measure(Engine e, int bricks, int balls) {
  Quality q;
  std::vector<P2> pos;
  for (int run = 0; run < 2; ++run) {
    SceneSetup setup;
    setup.bricks = bricks;
    setup.balls = balls;
    setup.gravity = run == 0 ? 0.0f : -5.0f;
    setup.ballsCollide = run == 1;
    setup.track = true;
    auto scene = make(e, setup);
    TunnelWatch watch(setup, balls);
    double speed0 = scene->meanSpeed(), energy0 = scene->energy();
    for (int n = 1; n <= kQualitySteps; ++n) {
      scene->step(n);
      scene->ballPositions(pos);
      watch.check(n, pos);
    }
    if (run == 0) q.speedDrift = scene->meanSpeed() / speed0 - 1;
    if (run == 1) q.energyDrift = scene->energy() / energy0 - 1;
    q.tunnelled += watch.count();
    q.hits += scene->hits();
    q.missed += scene->missedEntries();
  }
  return q;
}

void BM_BrickBreaker(benchmark::State& state) {
  Engine e = Engine(state.range(0));
  int bricks = int(state.range(1)), balls = int(state.range(2));
  SceneSetup setup;
  setup.bricks = bricks;
  setup.balls = balls;
  auto scene = make(e, setup);
  int n = 0;
  for (auto _ : state) scene->step(++n);
  state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(kEngineName[e]);
  Row row;
  if (!std::getenv("SMASH_BENCH_NO_QUALITY")) {
    row.q = measure(e, bricks, balls);
    state.counters["speed_drift"] = row.q.speedDrift;
    state.counters["energy_drift"] = row.q.energyDrift;
    state.counters["tunnelled"] = row.q.tunnelled;
    state.counters["hits"] = row.q.hits;
    state.counters["missed"] = row.q.missed;
  }
  rows()[{bricks, balls, int(e)}] = row;
}

void registerAll() {
  std::vector<int64_t> engines{kOurs};
#ifdef SMASH_BENCH_BOX2D
  engines.push_back(kBox2d);
#endif
  benchmark::RegisterBenchmark("BrickBreaker", BM_BrickBreaker)
      ->ArgsProduct({engines, {49, 200}, {3, 20, 100}})
      ->ArgNames({"engine", "bricks", "balls"})
      ->Iterations(kTimedSteps)
      ->Unit(benchmark::kMicrosecond);
}

// Wall time per step comes from the reporter; kept here for the table.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      double us = r.GetAdjustedRealTime();  // in the benchmark's unit: microseconds
      int64_t bricks = 0, balls = 0, engine = 0;
      std::sscanf(r.run_name.args.c_str(), "engine:%ld/bricks:%ld/balls:%ld", &engine, &bricks, &balls);
      rows()[{int(bricks), int(balls), int(engine)}].usPerStep = us;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

std::string pct(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%+.2g", v);
  return b;
}

void printTable() {
  std::printf("\n| bricks | balls | engine | us/step | steps/s | speed drift | energy drift | tunnelled | missed / hits |\n");
  std::printf("|---:|---:|---|---:|---:|---:|---:|---:|---:|\n");
  for (const auto& [key, row] : rows()) {
    auto [bricks, balls, engine] = key;
    std::printf("| %d | %d | %s | %.1f | %.0f | %s | %s | %d | %d / %d |\n", bricks, balls, kEngineName[engine],
                row.usPerStep, row.usPerStep > 0 ? 1e6 / row.usPerStep : 0.0, pct(row.q.speedDrift).c_str(),
                pct(row.q.energyDrift).c_str(), row.q.tunnelled, row.q.missed, row.q.hits);
  }
}

}  // namespace
}  // namespace smash::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  smash::bench::registerAll();
  smash::bench::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  smash::bench::printTable();
  benchmark::Shutdown();
  return 0;
}
