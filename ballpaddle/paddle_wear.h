// The paddle's wear ladder, the same on both its bodies (the shape-shifting paddle and the gun):
// every 100 hits the parts show the next of five looks (a count below 0 shows the first); from 500 on the paddle is about to be
// destroyed and keeps its last look.
#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/core/render_components.h"

namespace smash::paddlewear {

constexpr int kHitsPerLook = 100;
constexpr int kLooks = 5;

/// Gives every part's renderer the look for `hits` (nothing past the ladder, or with that look
/// unset).
void show(int hits, const MaterialRef* const (&looks)[kLooks], const std::vector<ObjectRef>& parts);

}  // namespace smash::paddlewear
