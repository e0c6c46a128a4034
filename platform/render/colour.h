// Colours on their way to the shaders: the game's colours are sRGB, lighting adds up in linear.
#pragma once

#include <algorithm>
#include <cmath>

namespace smash::render {

inline float toLinear(float c) { return std::pow(std::max(c, 0.0f), 2.2f); }

}  // namespace smash::render
