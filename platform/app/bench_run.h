// Bench mode of the windowed faces: the real window plays one level with the autopilot on, at the
// game's own pacing, and the run is measured as a player's machine would feel it.
//
// Before the first frame the store (a memory one) is set up as a returning player on LEVEL at
// difficulty D; the game scene loads, the start button and the autopilot button are pressed as a
// player would press them, and from then on S seconds of real time are counted: frames drawn,
// process CPU (every thread: the software rasteriser's too) and peak resident memory. At the end
// one JSON line goes to standard output (with --screenshot the run only sets the level up, and
// the picture of frame N is written instead):
//   {"level":1,"difficulty":2,"width":540,"height":960,"frames":600,"seconds":20.0,"fps":30.0,
//    "cpu_ms_per_frame":8.1,"peak_rss_mb":92.4}
// With --bench intro the start button is never pressed: the seconds measure level 1's light show,
// which plays until Play is pressed, and the line ends with "intro":true.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace smash {

class Harness;
class KeyValueStore;
class UiInput;
class World;
struct LaunchOptions;

class BenchRun {
 public:
  explicit BenchRun(const LaunchOptions& opts);
  ~BenchRun();

  /// Before the first frame: the returning player's store and the game scene's load, through a
  /// harness of the run's own on `world` and `store` (both must outlive the run). False, with one
  /// line on stderr, when the game does not take them.
  bool prepare(World& world, KeyValueStore& store);
  /// After each rendered frame: closes the new player's card and presses the buttons on their
  /// frames, then counts the frame.
  void frameDone(UiInput& input, int fbWidth, int fbHeight);
  /// True once the measured seconds are over (the face closes its window).
  bool finished() const { return finished_; }
  /// The JSON line of the run so far (the measured part; zeros before it began).
  std::string report() const;

 private:
  using Clock = std::chrono::steady_clock;
  std::ostringstream out_, err_;  // the harness's; its dump is never asked for
  std::unique_ptr<Harness> harness_;
  int level_;
  int difficulty_;
  bool intro_;  // the light show: nothing is pressed
  double seconds_;
  bool measure_;             // false with --screenshot: the bench only sets the level up
  int64_t framesSeen_ = 0;   // every frame since start-up
  int64_t framesTimed_ = 0;  // frames inside the measured seconds
  bool timing_ = false;
  bool finished_ = false;
  Clock::time_point start_, end_;
  double cpuStart_ = 0, cpuEnd_ = 0;
  int width_ = 0, height_ = 0;
};

/// This process's CPU time so far, user and system, every thread, in seconds.
double processCpuSeconds();
/// This process's largest resident set so far, in MB.
double peakResidentMb();

}  // namespace smash
