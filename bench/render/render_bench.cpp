// Frame times of the demo scene (headless: World::frame() only; windowed: World::frame(), the
// renderer and glFinish() at 540 x 960) and of the game scene's drawing on levels in play. Run as
// `xvfb-run -a render_bench` on a machine without a display: Mesa's llvmpipe then draws in
// software, with LP_NUM_THREADS rasteriser threads. Without a display the windowed cases are
// skipped.
#include <benchmark/benchmark.h>

#include <GLFW/glfw3.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include <sstream>
#include <string>

#include "platform/app/bench_run.h"
#include "platform/app/gles_window.h"
#include "platform/audio/audio.h"
#include "platform/harness/harness.h"
#include "platform/core/world.h"
#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/store/store.h"
#include "scenes/game_content.h"

// Every allocation of the process is counted, so the benchmarks can report allocations per frame.
// (GCC takes the replaced global operators' malloc and free for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> g_allocations{0};
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace smash {
namespace {

constexpr int kWidth = 540, kHeight = 960;

/// The game's content in a world of its own, with a memory store and silent audio.
struct BenchWorld {
  BenchWorld() : store(makeMemoryBackend()), device(audio::makeNullDevice()) {
    GameContent game = registerGameContent();
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    s.findClip = game.findClip;
    world = std::make_unique<World>(s);
  }
  KeyValueStore store;
  std::unique_ptr<audio::Device> device;
  std::unique_ptr<World> world;
};

struct Demo : BenchWorld {
  Demo() {
    world->loadScene("00-Demo");
    world->runFrames(45);  // past the cut-scene, with explosions in flight
  }
};

void BM_DemoFrameHeadless(benchmark::State& state) {
  Demo demo;
  long before = g_allocations.load();
  for (auto _ : state) demo.world->frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(double(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DemoFrameHeadless)->Unit(benchmark::kMicrosecond);

/// A 540 x 960 window as the desktop face makes it, current; null (with the benchmark skipped)
/// without a display.
GLFWwindow* openWindow(benchmark::State& state) {
  GLFWwindow* w = glfwInit() ? openGlesWindow(kWidth, kHeight, "render_bench", false) : nullptr;
  if (!w) {
    state.SkipWithError("no GLES 3.0 window (run under xvfb-run)");
    return nullptr;
  }
  glfwMakeContextCurrent(w);
  glfwSwapInterval(0);
  return w;
}

void closeWindow(GLFWwindow* w) {
  glfwDestroyWindow(w);
  glfwTerminate();
}

void reportStats(benchmark::State& state, const render::Renderer& renderer) {
  const render::FrameStats& s = renderer.stats();
  state.counters["meshes"] = s.meshes;
  state.counters["vertexLit"] = s.vertexLit;
  state.counters["rimLit"] = s.rimLit;
  state.counters["pools"] = s.pools;
  state.counters["lights"] = s.lights;
  state.counters["lightSets"] = s.lightSets;
  state.counters["draws"] = s.drawCalls;
  state.counters["quads"] = s.spriteQuads;
  state.counters["built"] = s.meshesBuilt;
}

void BM_DemoFrameRendered(benchmark::State& state) {
  GLFWwindow* window = openWindow(state);
  if (!window) return;
  {
    Demo demo;
    render::Renderer renderer;
    if (!renderer.init(SMASH_FONT_DIR)) {
      state.SkipWithError("the renderer did not start");
    } else {
      renderer.setSceneSamples(int(state.range(0)));
      int fw = 0, fh = 0;
      glfwGetFramebufferSize(window, &fw, &fh);
      for (int i = 0; i < 3; ++i) renderer.render(*demo.world, fw, fh);  // warm the caches
      long drawing = 0;
      for (auto _ : state) {
        demo.world->frame();
        long before = g_allocations.load();
        renderer.render(*demo.world, fw, fh);
        glFinish();
        glfwSwapBuffers(window);
        drawing += g_allocations.load() - before;
      }
      // The drawing's own allocations (the game's frame has its own benchmark above).
      state.counters["allocs/frame"] = benchmark::Counter(double(drawing), benchmark::Counter::kAvgIterations);
      reportStats(state, renderer);
    }
  }
  closeWindow(window);
}
// Argument: the 3D's multisampling (4 samples offscreen, as a GPU gets it, and none, as a software
// rasteriser gets it).
BENCHMARK(BM_DemoFrameRendered)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The game scene on a level in play: the bench mode's set-up (a returning player, the start and
/// the autopilot pressed), then `frames` frames played.
struct GameInPlay : BenchWorld {
  GameInPlay(int level, int frames) {
    std::ostringstream out, err;
    Harness h(*world, store, out, err);
    std::string script = "set PlayerPrefsManager.pp_firstRun 1\nset PlayerPrefsManager.pp_zoom 67\n"
                         "set PlayerPrefsManager.pp_updown 0.18\nset PlayerPrefsManager.pp_light 2.6\n"
                         "set PlayerPrefsManager.pp_difficulty 2\nset PlayerPrefsManager.pp_level " +
                         std::to_string(level) + "\nload 03-Game\nframes 1\ncall HowToCard.Close\nframes 2\npress startgamebtn\nframes 1\n" +
                         "press autopilotbtn\nframes " + std::to_string(frames) + "\n";
    std::istringstream in(script);
    h.run(in);
  }
};

/// Ten frames drawn and finished: a function of its own, so that an instruction count
/// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*drawTenFrames*', with
/// LP_NUM_THREADS=0 so that the software rasteriser runs on this thread) sees the drawing and
/// nothing else. Instructions, unlike times, do not depend on what else the machine is doing.
__attribute__((noinline)) void drawTenFrames(render::Renderer& renderer, const World& world, GLFWwindow* window,
                                             int fw, int fh) {
  for (int i = 0; i < 10; ++i) {
    renderer.render(world, fw, fh);
    glfwSwapBuffers(window);
    glFinish();
  }
}

/// Drawing alone: the same game state drawn again and again at 540 x 960, as the desktop draws it.
/// Reports the process's CPU time per frame, every thread counted (the software rasteriser's own
/// threads do most of the work).
void BM_GameFrameDrawn(benchmark::State& state) {
  GLFWwindow* window = openWindow(state);
  if (!window) return;
  {
    GameInPlay game(int(state.range(0)), int(state.range(1)));
    render::Renderer renderer;
    if (!renderer.init(SMASH_FONT_DIR)) {
      state.SkipWithError("the renderer did not start");
    } else {
      int fw = 0, fh = 0;
      glfwGetFramebufferSize(window, &fw, &fh);
      for (int i = 0; i < 3; ++i) renderer.render(*game.world, fw, fh);
      glFinish();
      double cpu0 = processCpuSeconds();
      int64_t n = 0;
      for (auto _ : state) {
        drawTenFrames(renderer, *game.world, window, fw, fh);
        n += 10;
      }
      state.counters["cpu_ms/frame"] = (processCpuSeconds() - cpu0) * 1000.0 / double(std::max<int64_t>(n, 1));
      reportStats(state, renderer);
    }
  }
  closeWindow(window);
}
// Arguments: level, frames played after the autopilot is on.
BENCHMARK(BM_GameFrameDrawn)->Args({1, 300})->Args({22, 300})->Args({40, 300})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace smash

BENCHMARK_MAIN();
