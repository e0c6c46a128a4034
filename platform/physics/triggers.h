// Trigger tracking: which pairs (at least one a trigger) overlap at the end of the step or touched
// on the way, compared with the overlaps the last step ended with, gives the step's Enter and
// Leave events, sorted by collider pair.
//
// Pairs are looked at when one side is on a dynamic body, or is body-less and moved this step;
// a pair of two resting body-less colliders keeps whatever state it had. A dynamic sphere is
// tested along its whole path through the step, so an entry that starts and ends within the step
// (a touch and a bounce) is reported, Enter then Leave, in that same step. Dynamic boxes are
// tested at the corners of their path. Destroyed or disabled colliders drop their pairs silently.
#pragma once

#include "platform/physics/world_state.h"

namespace smash::physics::detail {

void updateTriggers(World::Impl& w);

}  // namespace smash::physics::detail
