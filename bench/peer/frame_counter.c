// Preloaded into a program that draws with SDL 1.2 (LD_PRELOAD): counts the frames it shows and,
// when it is sent SIGTERM, prints its own CPU time a frame (every thread, the software
// rasteriser's too, as our bench mode counts it) as one JSON line on stderr. Counting starts at
// the first frame after SIGUSR1, so a script can leave the program's menus out of the figure.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static volatile sig_atomic_t asked, counting;
static long frames;
static struct timespec start;
static double startCpu;

static double cpuSeconds(void) {
  struct rusage r;
  getrusage(RUSAGE_SELF, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

static void report(int sig) {
  (void)sig;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  double seconds = (now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9;
  double cpu = cpuSeconds() - startCpu;
  char line[200];
  int n = snprintf(line, sizeof line, "{\"frames\":%ld,\"seconds\":%.3f,\"fps\":%.2f,\"cpu_ms_per_frame\":%.2f}\n",
                   frames, seconds, seconds > 0 ? frames / seconds : 0.0, frames ? cpu * 1000 / frames : 0.0);
  if (write(2, line, (size_t)n) < 0) _exit(1);
  _exit(0);
}

static void ask(int sig) {
  (void)sig;
  asked = 1;
}

__attribute__((constructor)) static void install(void) { signal(SIGUSR1, ask); }

void SDL_GL_SwapBuffers(void) {
  static void (*swap)(void);
  if (!swap) swap = (void (*)(void))dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers");
  swap();
  if (counting) {
    ++frames;
  } else if (asked) {
    counting = 1;
    clock_gettime(CLOCK_MONOTONIC, &start);
    startCpu = cpuSeconds();
    signal(SIGTERM, report);
  }
}
