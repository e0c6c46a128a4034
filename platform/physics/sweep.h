// Moving-sphere tests: the time of impact of a sphere swept along a straight segment against a
// sphere or an oriented box. The solver bounces balls with these, the trigger tracker asks them
// whether a path touched a volume, and the kinematic pass uses them in a mover's own frame.
#pragma once

#include "platform/physics/geometry.h"

namespace smash::physics::detail {

/// First touch of a sphere of radius r moving from p to p + d against the shape, whatever the
/// direction: u in [0, 1] is the fraction of d; `normal` (world, unit) points from the shape to the
/// sphere at the touch. A sphere that already overlaps at p touches at u = 0.
bool firstTouch(const WorldShape& s, Vec3 p, Vec3 d, float r, float* u, Vec3* normal);

/// The solver's sweep: like firstTouch, but a sphere that starts touching (within kTouch) counts
/// only while it moves into the shape (d against the normal), so a ball leaving a surface, or
/// already inside a box and on its way out, is never held back.
bool sweepSolid(const WorldShape& s, Vec3 p, Vec3 d, float r, float* u, Vec3* normal);

/// Whether a sphere moving from p to p + d comes within `skin` of the shape anywhere on the way.
bool touchesAlong(const WorldShape& s, Vec3 p, Vec3 d, float r, float skin);

}  // namespace smash::physics::detail
