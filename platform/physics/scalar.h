// Small float helpers the physics files share. Plain comparisons rather than std::min and
// std::max, so that a NaN on either side takes the same branch in every build and on every face.
#pragma once

#include "platform/math/vec.h"

namespace smash::physics::detail {

inline float minf(float a, float b) { return a < b ? a : b; }
inline float maxf(float a, float b) { return a > b ? a : b; }
inline float absf(float v) { return v < 0 ? -v : v; }
/// Component i (0 x, 1 y, 2 z) of v.
inline float comp(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

}  // namespace smash::physics::detail
