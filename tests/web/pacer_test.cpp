// The web page's frame pacing: one game frame per 1/30 s of real time on any display, no catch-up
// bursts on a slow device or after the page was hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/app/web_pacer.h"

namespace smash {
namespace {

// Browser callbacks at `hz` with a little jitter, for `seconds`; returns the times of game frames.
std::vector<double> runDisplay(double hz, double seconds, double jitterMs, double startMs = 12345.0) {
  WebFramePacer pacer;
  std::vector<double> frames;
  uint32_t lcg = 1;
  const int callbacks = int(seconds * hz);
  for (int i = 0; i < callbacks; ++i) {
    lcg = lcg * 1664525u + 1013904223u;
    double jitter = (double(lcg >> 8) / double(1u << 24) - 0.5) * 2 * jitterMs;
    double now = startMs + i * 1000.0 / hz + jitter;
    if (pacer.due(now)) frames.push_back(now);
  }
  return frames;
}

// Most frames in any window of one second.
int busiestSecond(const std::vector<double>& t) {
  int best = 0;
  size_t lo = 0;
  for (size_t hi = 0; hi < t.size(); ++hi) {
    while (t[hi] - t[lo] >= 1000.0) ++lo;
    best = std::max(best, int(hi - lo + 1));
  }
  return best;
}

TEST(WebFramePacer, ThirtyGameFramesASecondOnEveryDisplay) {
  struct Case {
    double hz, jitterMs;
  };
  for (Case c : {Case{30, 0.3}, Case{45, 0.5}, Case{60, 0}, Case{60, 0.9}, Case{75, 0.5}, Case{90, 0.5},
                 Case{120, 0.5}, Case{144, 0.5}, Case{165, 0.4}, Case{240, 0.3}}) {
    SCOPED_TRACE(testing::Message() << c.hz << " Hz, jitter " << c.jitterMs << " ms");
    std::vector<double> frames = runDisplay(c.hz, 10.0, c.jitterMs);
    EXPECT_NEAR(double(frames.size()), 300.0, 1.0);
    EXPECT_LE(busiestSecond(frames), 31);
  }
}

TEST(WebFramePacer, SlowDeviceGetsOneFramePerCallbackAndPlaysSlower) {
  for (double hz : {10.0, 20.0, 25.0}) {
    SCOPED_TRACE(testing::Message() << hz << " Hz");
    std::vector<double> frames = runDisplay(hz, 10.0, 0.5);
    EXPECT_EQ(frames.size(), size_t(hz * 10));  // every callback, never more
  }
}

TEST(WebFramePacer, HiddenPageResumesWithoutABurst) {
  WebFramePacer pacer;
  double now = 0;
  int frames = 0;
  for (; now < 1000; now += 1000.0 / 60) frames += pacer.due(now);
  EXPECT_NEAR(frames, 30, 1);
  // Five seconds with no callbacks (hidden tab), then the display runs again.
  now += 5000;
  std::vector<bool> after;
  for (int i = 0; i < 6; ++i, now += 1000.0 / 60) after.push_back(pacer.due(now));
  EXPECT_EQ(after, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST(WebFramePacer, FirstCallbackRunsAFrame) {
  WebFramePacer pacer;
  EXPECT_TRUE(pacer.due(987.0));
  EXPECT_FALSE(pacer.due(987.0 + 16.7));
  EXPECT_TRUE(pacer.due(987.0 + 33.4));
}

}  // namespace
}  // namespace smash
