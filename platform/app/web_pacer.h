// Paces the web page's game frames to real time: exactly one game frame per 1/30 s of the page
// clock, whatever the display's refresh rate (the browser calls back once per displayed frame:
// 60, 90, 120, 144 Hz ...). A device too slow for 30 frames a second plays slower rather than
// differently: it gets one game frame per callback and never a burst of catch-up frames, and a page
// that was hidden resumes where it stopped.
#pragma once

namespace smash {

class WebFramePacer {
 public:
  static constexpr double kFrameMs = 1000.0 / 30.0;
  /// A callback this close before a frame falls due runs it: the browser's callbacks jitter by a
  /// fraction of a millisecond, and a frame taken early is made up on the next one.
  static constexpr double kEarlyMs = 2.0;

  /// Called once per browser callback with the page clock in milliseconds; true when a game frame
  /// is due now (run exactly one).
  bool due(double nowMs) {
    if (!started_) {
      started_ = true;
      nextMs_ = nowMs + kFrameMs;
      return true;
    }
    if (nowMs + kEarlyMs < nextMs_) return false;
    nextMs_ += kFrameMs;
    // More than a frame behind (slow device, hidden page, debugger): start the cadence afresh
    // from now instead of owing frames.
    if (nowMs - nextMs_ > kFrameMs) nextMs_ = nowMs + kFrameMs;
    return true;
  }

 private:
  bool started_ = false;
  double nextMs_ = 0;
};

}  // namespace smash
