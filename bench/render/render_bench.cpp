// Demo scene frame times. Headless: World::frame() only. Windowed: World::frame(), the renderer
// and glFinish() at 540 x 960 (run as `xvfb-run -a render_bench` on a machine without a display:
// Mesa's llvmpipe then draws in software). Without a display the windowed cases are skipped.
#include <benchmark/benchmark.h>

#include <GLFW/glfw3.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/audio/audio.h"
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

struct Demo {
  Demo() : store(makeMemoryBackend()), device(audio::makeNullDevice()) {
    GameContent game = registerGameContent();
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    s.findClip = game.findClip;
    world = std::make_unique<World>(s);
    world->loadScene("00-Demo");
    world->runFrames(45);  // past the cut-scene, with explosions in flight
  }
  KeyValueStore store;
  std::unique_ptr<audio::Device> device;
  std::unique_ptr<World> world;
};

void BM_DemoFrameHeadless(benchmark::State& state) {
  Demo demo;
  long before = g_allocations.load();
  for (auto _ : state) demo.world->frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(double(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DemoFrameHeadless)->Unit(benchmark::kMicrosecond);

/// A hidden-free 540 x 960 GLES 3.0 window, as the desktop face makes it.
GLFWwindow* openWindow(int samples) {
  if (!glfwInit()) return nullptr;
  for (int api : {GLFW_EGL_CONTEXT_API, GLFW_NATIVE_CONTEXT_API}) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
    glfwWindowHint(GLFW_SAMPLES, samples);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    if (GLFWwindow* w = glfwCreateWindow(kWidth, kHeight, "render_bench", nullptr, nullptr)) return w;
  }
  return nullptr;
}

void BM_DemoFrameRendered(benchmark::State& state) {
  GLFWwindow* window = openWindow(int(state.range(0)));
  if (!window) {
    state.SkipWithError("no GLES 3.0 window (run under xvfb-run)");
    return;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(0);
  {
    Demo demo;
    render::Renderer renderer;
    if (!renderer.init(SMASH_FONT_DIR)) {
      state.SkipWithError("the renderer did not start");
    } else {
      int fw = 0, fh = 0;
      glfwGetFramebufferSize(window, &fw, &fh);
      for (int i = 0; i < 3; ++i) renderer.render(*demo.world, fw, fh);  // warm the caches
      long before = g_allocations.load();
      for (auto _ : state) {
        demo.world->frame();
        renderer.render(*demo.world, fw, fh);
        glFinish();
        glfwSwapBuffers(window);
      }
      // Mesa's own allocations count too (its driver runs in this process).
      state.counters["allocs/frame"] =
          benchmark::Counter(double(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
      state.counters["meshes"] = renderer.stats().meshes;
      state.counters["lights"] = renderer.stats().lights;
      state.counters["draws"] = renderer.stats().drawCalls;
      state.counters["quads"] = renderer.stats().spriteQuads;
    }
  }
  glfwDestroyWindow(window);
  glfwTerminate();
}
// Argument: multisampling (4 samples, as the game asks for, and none).
BENCHMARK(BM_DemoFrameRendered)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace smash

BENCHMARK_MAIN();
