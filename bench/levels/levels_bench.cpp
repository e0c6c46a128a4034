// Headless play of whole levels, from the start button on with the autopilot, as the harness
// plays them: the game's frame with its physics, no drawing, null audio. Each iteration plays a
// fresh scene for up to `seconds` of game time (less if the level ends first); the counter
// `x_realtime` is game time over wall time, the target is at least 500.
//
//   build/release/bench/levels/levels_bench
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "shared/player_prefs_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "scenes/game_content.h"

namespace smash {
namespace {

struct Play {
  KeyValueStore store{makeMemoryBackend()};
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  std::unique_ptr<World> world;

  Play(int level, float difficulty, uint64_t seed) {
    const GameContent content = registerGameContent();
    Random::seed(seed);
    store.setInt("Master_FirstRun", 1);
    store.setInt("Master_Level", level);
    store.setInt("Master_Lives", 3);
    store.setFloat("Master_Difficulty", difficulty);
    store.setFloat("Master_Zoom", 67);
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    s.findClip = content.findClip;
    world = std::make_unique<World>(s);
    world->loadScene("03-Game");
    world->runFrames(2);
    world->findObjectOfType<LevelCycle>()->StartGame();
    world->frame();
    world->findObjectOfType<GameMenu>()->AutopilotOnOff();
  }
};

/// Plays `level` at `difficulty` for up to `seconds` of game time a run.
void playLevel(benchmark::State& state, int level, float difficulty, double seconds) {
  double played = 0;
  uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto play = std::make_unique<Play>(level, difficulty, seed++);
    state.ResumeTiming();
    const int frames = int(seconds * World::kFramesPerSecond);
    int n = 0;
    while (n < frames && PlayerPrefsManager::pp_level == level) {
      play->world->frame();
      ++n;
    }
    played += double(n) / World::kFramesPerSecond;
    state.PauseTiming();
    play.reset();
    state.ResumeTiming();
  }
  state.counters["x_realtime"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  state.counters["game_s"] = played / double(state.iterations());
}

void BM_Level40Difficulty2(benchmark::State& state) { playLevel(state, 40, 2, 180); }
BENCHMARK(BM_Level40Difficulty2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Invasion31Difficulty2(benchmark::State& state) { playLevel(state, 31, 2, 180); }
BENCHMARK(BM_Invasion31Difficulty2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_Invasion39Difficulty2(benchmark::State& state) { playLevel(state, 39, 2, 180); }
BENCHMARK(BM_Invasion39Difficulty2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_AirRaid29Difficulty2(benchmark::State& state) { playLevel(state, 29, 2, 180); }
BENCHMARK(BM_AirRaid29Difficulty2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace smash

BENCHMARK_MAIN();
