/*
 * Turns one shared 128-bit state into integers and floats. Both float functions and range() draw
 * through next(), which advances that state, so an added or reordered call changes every later
 * result. Saving with getState() and restoring with setState() replays the same sequence.
 */
#include "platform/core/random.h"

#include <utility>

namespace smash {
namespace {
uint32_t s_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x71374491u};

uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::seed(uint64_t s) {
  uint64_t a = splitmix(s), b = splitmix(s);
  s_state[0] = uint32_t(a);
  s_state[1] = uint32_t(a >> 32);
  s_state[2] = uint32_t(b);
  s_state[3] = uint32_t(b >> 32);
  // All-zero words would stay zero through next()'s shifts and xors, giving 0 forever.
  if ((s_state[0] | s_state[1] | s_state[2] | s_state[3]) == 0) s_state[0] = 1;
}

void Random::getState(uint32_t out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = s_state[i];
}

void Random::setState(const uint32_t in[4]) {
  for (int i = 0; i < 4; ++i) s_state[i] = in[i];
  if ((s_state[0] | s_state[1] | s_state[2] | s_state[3]) == 0) s_state[0] = 1;
}

uint32_t Random::next() {
  uint32_t* s = s_state;
  const uint32_t result = rotl(s[1] * 5, 7) * 9;
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 11);
  return result;
}

int Random::range(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  // Computed in 64 bits because the full int range spans 2^32. For range(0, 5) the span is 6 and
  // limit 4294967292, so the top four draws are retried.
  uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
  uint64_t r;
  do {
    r = next();
  } while (span < (uint64_t(1) << 32) && r >= limit);
  return int(int64_t(lo) + int64_t(r % span));
}

// 24 bits fit a float exactly, so the largest result stays below 1.
float Random::value() { return float(next() >> 8) * (1.0f / 16777216.0f); }

float Random::rangef(float lo, float hi) {
  float u = float(next() >> 8) * (1.0f / 16777215.0f);  // [0, 1]
  return lo + (hi - lo) * u;
}

}  // namespace smash
