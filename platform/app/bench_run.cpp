#include "platform/app/bench_run.h"

#include <sys/resource.h>

#include <cstdio>
#include <iostream>

#include "platform/app/launch.h"
#include "platform/app/pointer_input.h"
#include "platform/harness/harness.h"

namespace smash {
namespace {

// Frames after the scene's load: the card a new player gets is closed (a returning player has seen
// it), the start button pressed once the game menu has set its buttons up, the autopilot the frame
// after the start.
constexpr int64_t kCardFrame = 1;
constexpr int64_t kStartFrame = 3;
constexpr int64_t kAutopilotFrame = kStartFrame + 1;

}  // namespace

double processCpuSeconds() {
  rusage u{};
  if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
  auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

double peakResidentMb() {
  rusage u{};
  if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
  return double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

BenchRun::BenchRun(const LaunchOptions& opts)
    : level_(opts.benchLevel),
      difficulty_(opts.benchDifficulty),
      intro_(opts.benchIntro),
      seconds_(opts.benchSeconds),
      measure_(opts.screenshot.empty()) {}

BenchRun::~BenchRun() = default;

bool BenchRun::prepare(World& world, KeyValueStore& store) {
  harness_ = std::make_unique<Harness>(world, store, out_, err_);
  // A returning player with the first run's default options (camera, light, volumes).
  const std::string lines[] = {
      "set PlayerPrefsManager.pp_firstRun 1",
      "set PlayerPrefsManager.pp_zoom 67",
      "set PlayerPrefsManager.pp_updown 0.18",
      "set PlayerPrefsManager.pp_rotate 0",
      "set PlayerPrefsManager.pp_light 2.6",
      "set PlayerPrefsManager.pp_volume 0.5",
      "set PlayerPrefsManager.pp_volumesound 0.5",
      "set PlayerPrefsManager.pp_level " + std::to_string(level_),
      "set PlayerPrefsManager.pp_lives 3",
      "set PlayerPrefsManager.pp_difficulty " + std::to_string(difficulty_),
      "load 03-Game",
  };
  for (const std::string& line : lines)
    if (!harness_->runLine(line)) {
      std::cerr << "smash3d: --bench could not set up the game (" << line << "): " << err_.str();
      return false;
    }
  return true;
}

void BenchRun::frameDone(UiInput& input, int fbWidth, int fbHeight) {
  ++framesSeen_;
  width_ = fbWidth;
  height_ = fbHeight;
  // A game without the card has nothing to close: its refusal is no fault of the bench's.
  if (framesSeen_ == kCardFrame) harness_->runLine("call HowToCard.Close");
  // The light show plays until Play is pressed: its bench presses nothing.
  if (framesSeen_ == kStartFrame && !intro_ && !input.pressNamed("startgamebtn"))
    std::cerr << "smash3d: --bench found no start button to press\n";
  if (framesSeen_ == kAutopilotFrame) {
    if (!intro_ && !input.pressNamed("autopilotbtn"))
      std::cerr << "smash3d: --bench found no autopilot button to press\n";
    // The measured seconds start now, with the level under way.
    timing_ = true;
    start_ = end_ = Clock::now();
    cpuStart_ = cpuEnd_ = processCpuSeconds();
    return;
  }
  if (!timing_ || finished_ || !measure_) return;
  ++framesTimed_;
  end_ = Clock::now();
  cpuEnd_ = processCpuSeconds();
  if (std::chrono::duration<double>(end_ - start_).count() >= seconds_) finished_ = true;
}

std::string BenchRun::report() const {
  double seconds = std::chrono::duration<double>(end_ - start_).count();
  double fps = seconds > 0 ? double(framesTimed_) / seconds : 0;
  double cpuMs = framesTimed_ > 0 ? (cpuEnd_ - cpuStart_) * 1000.0 / double(framesTimed_) : 0;
  char line[320];
  std::snprintf(line, sizeof line,
                "{\"level\":%d,\"difficulty\":%d,\"width\":%d,\"height\":%d,\"frames\":%lld,\"seconds\":%.3f,"
                "\"fps\":%.2f,\"cpu_ms_per_frame\":%.2f,\"peak_rss_mb\":%.1f%s}",
                level_, difficulty_, width_, height_, static_cast<long long>(framesTimed_), seconds, fps, cpuMs,
                peakResidentMb(), intro_ ? ",\"intro\":true" : "");
  return line;
}

}  // namespace smash
