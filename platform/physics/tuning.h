// Distances and counts the solver is tuned with. Scene units: a ball is 0.1 in radius, a brick
// 0.45 wide, the arena about 7 across; positions stay below 10, where a float step is under 1e-6.
#pragma once

#include <cstdint>

namespace smash::physics::detail {

/// Gap a bounced sphere is left at from the surface it hit: well above float noise at arena
/// coordinates, far below anything visible.
constexpr float kSlop = 2e-5f;
/// A sphere that starts a sweep this close to a surface is in contact with it.
constexpr float kTouch = 1e-4f;
/// Shapes this close count as overlapping for triggers: a ball bounced off a solid (left kSlop
/// away) still touches a trigger of the same size as that solid.
constexpr float kTriggerSkin = 2e-4f;
/// Bounces one body may take in one step before it holds still for the rest of the step.
constexpr int kMaxBounces = 8;
/// Segments of one body's path in one step (bounces, plus restarts after body-body hits).
constexpr int kMaxSegments = 24;
/// Hits between dynamic bodies resolved in one step, beyond one each.
constexpr int kMaxBodyHitsExtra = 16;
/// Speeds are held below this (units per second) so a runaway value can never overflow positions.
constexpr float kMaxSpeed = 1000.0f;
/// A body-less collider that moved within this many steps stays in the moving set, so a paddle
/// moved on one step of two does not rebuild the resting grid every step.
constexpr uint32_t kMoverLinger = 16;

}  // namespace smash::physics::detail
