// Steps per second of the brick-breaker workload on our physics and on Box2D 2.4.1, side by side,
// played two ways (brick_scene.h): "still" (the paddle still, the balls at the game's speeds: the
// fair comparison) and "sweeping" (a paddle that sweeps every step; Box2D's kicks its balls up to
// several times their speed, so the two engines no longer do the same work). After the timing of
// each row (not timed) the quality of the same scene over 10,000 steps:
//   speed drift   mean ball speed after / before - 1, no gravity, balls passing through each other
//                 (hits between balls share speed out anew, so the mean speed is only a fixed
//                 quantity without them)
//   energy drift  total energy after / before - 1, gravity -5, balls hitting each other
//   tunnelled     balls found inside a brick or the paddle or out of the arena (both runs)
//   missed        ball-brick hits whose brick trigger never saw the ball enter (both runs)
//   end speed     the balls' mean speed at the end of the energy run, u/s (what the engine has
//                 made of balls that started at the row's speeds)
// The run ends with the table as Markdown, ready for docs/physics.md.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string>
#include <tuple>

#include "brick_scene.h"

namespace smash::bench {
namespace {

enum Engine : int { kOurs = 0, kBox2d = 1 };
const char* kEngineName[] = {"ours", "Box2D 2.4.1"};
enum Play : int { kStill = 0, kSweeping = 1 };
const char* kPlayName[] = {"still", "sweeping"};

SceneSetup setupFor(Play p, int bricks, int balls) {
  return p == kStill ? stillSetup(bricks, balls) : sweepingSetup(bricks, balls);
}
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
  double speedDrift = 0, energyDrift = 0, endSpeed = 0;
  int tunnelled = 0, hits = 0, missed = 0;
};

struct Row {
  double usPerStep = 0;
  Quality q;
};

// By play, bricks, balls, engine.
std::map<std::tuple<int, int, int, int>, Row>& rows() {
  static std::map<std::tuple<int, int, int, int>, Row> r;
  return r;
}

Quality measure(Engine e, Play play, int bricks, int balls) {
  Quality q;
  std::vector<P2> pos;
  for (int run = 0; run < 2; ++run) {
    SceneSetup setup = setupFor(play, bricks, balls);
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
    if (run == 1) {
      q.energyDrift = scene->energy() / energy0 - 1;
      q.endSpeed = scene->meanSpeed();
    }
    q.tunnelled += watch.count();
    q.hits += scene->hits();
    q.missed += scene->missedEntries();
  }
  return q;
}

void BM_BrickBreaker(benchmark::State& state) {
  Play play = Play(state.range(0));
  Engine e = Engine(state.range(1));
  int bricks = int(state.range(2)), balls = int(state.range(3));
  auto scene = make(e, setupFor(play, bricks, balls));
  int n = 0;
  for (auto _ : state) scene->step(++n);
  state.counters["steps/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(std::string(kPlayName[play]) + ", " + kEngineName[e]);
  Row row;
  if (!std::getenv("SMASH_BENCH_NO_QUALITY")) {
    row.q = measure(e, play, bricks, balls);
    state.counters["speed_drift"] = row.q.speedDrift;
    state.counters["energy_drift"] = row.q.energyDrift;
    state.counters["tunnelled"] = row.q.tunnelled;
    state.counters["hits"] = row.q.hits;
    state.counters["missed"] = row.q.missed;
    state.counters["end_speed"] = row.q.endSpeed;
  }
  rows()[{int(play), bricks, balls, int(e)}] = row;
}

void registerAll() {
  std::vector<int64_t> engines{kOurs};
#ifdef SMASH_BENCH_BOX2D
  engines.push_back(kBox2d);
#endif
  // The sweeping play leaves out 100 balls: Box2D's kicked balls make those rows take minutes.
  benchmark::RegisterBenchmark("BrickBreaker", BM_BrickBreaker)
      ->ArgsProduct({{kStill}, engines, {49, 200}, {3, 20, 100}})
      ->ArgsProduct({{kSweeping}, engines, {49, 200}, {3, 20}})
      ->ArgNames({"play", "engine", "bricks", "balls"})
      ->Iterations(kTimedSteps)
      ->Unit(benchmark::kMicrosecond);
}

// Wall time per step comes from the reporter; kept here for the table.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      double us = r.GetAdjustedRealTime();  // in the benchmark's unit: microseconds
      int64_t play = 0, bricks = 0, balls = 0, engine = 0;
      std::sscanf(r.run_name.args.c_str(), "play:%ld/engine:%ld/bricks:%ld/balls:%ld", &play, &engine, &bricks, &balls);
      rows()[{int(play), int(bricks), int(balls), int(engine)}].usPerStep = us;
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
  std::printf("\n| play | bricks | balls | engine | us/step | steps/s | speed drift | energy drift | end speed | "
              "tunnelled | missed / hits |\n");
  std::printf("|---|---:|---:|---|---:|---:|---:|---:|---:|---:|---:|\n");
  for (const auto& [key, row] : rows()) {
    auto [play, bricks, balls, engine] = key;
    std::printf("| %s | %d | %d | %s | %.1f | %.0f | %s | %s | %.1f | %d | %d / %d |\n", kPlayName[play], bricks, balls,
                kEngineName[engine], row.usPerStep, row.usPerStep > 0 ? 1e6 / row.usPerStep : 0.0,
                pct(row.q.speedDrift).c_str(), pct(row.q.energyDrift).c_str(), row.q.endSpeed, row.q.tunnelled,
                row.q.missed, row.q.hits);
  }
  // Steps per second side by side: how many times as many steps ours makes as Box2D's.
  std::printf("\n| play | bricks | balls | ours steps/s | Box2D steps/s | ours / Box2D |\n|---|---:|---:|---:|---:|---:|\n");
  for (const auto& [key, row] : rows()) {
    auto [play, bricks, balls, engine] = key;
    if (engine != kOurs) continue;
    auto other = rows().find({play, bricks, balls, int(kBox2d)});
    if (other == rows().end() || row.usPerStep <= 0 || other->second.usPerStep <= 0) continue;
    std::printf("| %s | %d | %d | %.0f | %.0f | %.1f |\n", kPlayName[play], bricks, balls, 1e6 / row.usPerStep,
                1e6 / other->second.usPerStep, other->second.usPerStep / row.usPerStep);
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
