// The engine's one random generator (xoshiro128**), seeded at start-up. Our own generator rather
// than <random>'s distributions, so that the desktop and the web draw the same numbers.
#pragma once

#include <cstdint>

namespace smash {

class Random {
 public:
  static void seed(uint64_t s);
  /// Uniform integer in [lo, hi], both ends inclusive (lo > hi swaps them).
  static int range(int lo, int hi);
  /// Uniform float in [lo, hi].
  static float rangef(float lo, float hi);
  /// Uniform float in [0, 1).
  static float value();
  static uint32_t next();
};

}  // namespace smash
