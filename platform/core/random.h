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
  /// The generator's whole state, as a replay keeps it.
  static void getState(uint32_t out[4]);
  static void setState(const uint32_t in[4]);
};

}  // namespace smash
