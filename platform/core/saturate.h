// Integer arithmetic that stops at the type's limits instead of wrapping: a stored or scripted
// value near INT_MAX must not turn a score or a count negative (signed overflow is undefined
// behaviour, and a wrapped score is a lost one). Nothing here caps a value below the limits.
#pragma once

#include <limits>

namespace smash {

/// a + b, held at the int limits.
constexpr int satAdd(int a, int b) {
  int r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

/// a - b, held at the int limits.
constexpr int satSub(int a, int b) {
  int r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace smash
