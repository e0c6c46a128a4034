// Engine costs: one frame of a large scene, and the scene queries the game makes every frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/world.h"

// Counts heap allocations, to show that a warm frame allocates nothing. (GCC cannot see that the
// replaced new and delete pair up malloc and free.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_allocations{0};
void* operator new(size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace smash {
namespace {

class Ticker : public Behaviour {
  SMASH_BEHAVIOUR(Ticker)

 public:
  int frames = 0;
  void update() override { ++frames; }
  void Noop() {}
  static void describe(ClassBuilder<Ticker>& c) { c.op("Noop", &Ticker::Noop); }
};

void BM_FrameOf10000ObjectsWith1000PendingCalls(benchmark::State& state) {
  World w;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < 10000; ++i) tickers.push_back(&w.create("obj")->addComponent<Ticker>());
  // 1,000 calls that stay pending for the whole run.
  for (int i = 0; i < 1000; ++i) tickers[size_t(i)]->invoke("Noop", 1e6f);
  for (int i = 0; i < 5; ++i) w.frame();  // warm up
  long before = g_allocations.load();
  int64_t frames = 0;
  for (auto _ : state) {
    w.frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
}
BENCHMARK(BM_FrameOf10000ObjectsWith1000PendingCalls)->Unit(benchmark::kMicrosecond);

void BM_FindByNameAmong2000(benchmark::State& state) {
  World w;
  for (int i = 0; i < 2000; ++i) {
    GameObject* o = w.create(i % 4 == 0 ? "StaticBrick" : "Other" + std::to_string(i));
    o->setTag(i % 2 ? "Brick" : "Untagged");
  }
  for (auto _ : state) benchmark::DoNotOptimize(w.find("StaticBrick"));
}
BENCHMARK(BM_FindByNameAmong2000);

void BM_FindMissingNameAmong2000(benchmark::State& state) {
  World w;
  for (int i = 0; i < 2000; ++i) w.create("Other" + std::to_string(i));
  for (auto _ : state) benchmark::DoNotOptimize(w.find("FallingBrick"));
}
BENCHMARK(BM_FindMissingNameAmong2000);

void BM_TagCountAmong2000(benchmark::State& state) {
  World w;
  for (int i = 0; i < 2000; ++i) w.create("b")->setTag(i % 2 ? "Brick" : "Untagged");
  for (auto _ : state) benchmark::DoNotOptimize(w.countWithTag("Brick"));
}
BENCHMARK(BM_TagCountAmong2000);

}  // namespace
}  // namespace smash

BENCHMARK_MAIN();
