// The step's motion phases, in the order World::step runs them. Dynamic bodies collide as spheres
// (their first solid collider; a box counts as the sphere inside its smallest half extent) with
// body-less spheres and oriented boxes and with each other.
//
// Within a step a body follows the exact constant-acceleration arc between hits; each hit is
// found as a swept sphere's time of impact along the arc's chord, the body is left kSlop short of
// the surface, its velocity reflected, and the rest of the step continues from there. A
// speed-keeping bounce (bounciness 1, friction 0) keeps the body's mechanical energy exactly: the
// small gap between the chord and the arc is paid back in speed, so neither speed (no gravity) nor
// total energy (gravity) drifts however many bounces there are.
#pragma once

#include <cstdint>

#include "platform/physics/world_state.h"

namespace smash::physics::detail {

/// Lists the bodies to simulate (alive, with an enabled collider), their accelerations, proxies and
/// collider shapes at the start pose.
void prepareBodies(World::Impl& w);
/// Body-less colliders that moved push the bodies in their way, sweeping the relative motion in
/// the mover's frame; each push is itself swept against the other solids, so it stops at a wall.
void pushByMovers(World::Impl& w);
/// Bodies that start the step overlapping each other are moved apart (the same wall-safe push).
void separateBodies(World::Impl& w);
/// Gathers each body's body-less neighbours for the step (grid query over its reach).
void gatherCandidates(World::Impl& w);
/// Sweeps body `si` from time t0 at (p, v) to the end of the step against body-less solids,
/// appending path segments after the ones it already has.
void moveBody(World::Impl& w, uint32_t si, float t0, Vec3 p, Vec3 v);
/// Dynamic against dynamic: the earliest hit between any two paths is resolved and both bodies are
/// swept again from there, until no pair hits (or the step's budget of hits is spent).
void resolveBodyHits(World::Impl& w);
/// Writes end poses and velocities back to the bodies and moves their colliders' shapes.
void commitBodies(World::Impl& w);

/// Position of body `si`'s path at time t of the step.
Vec3 pathPoint(const World::Impl& w, uint32_t si, float t);
/// End time and end position of segment k of body `si`.
float segmentEndTime(const World::Impl& w, uint32_t si, uint32_t k);
Vec3 segmentEndPoint(const World::Impl& w, uint32_t si, uint32_t k);

/// Squared speed a speed-keeping hit at fraction u of a chord (duration T, acceleration a) must
/// leave with: the arc's speed there plus the energy of the chord's shortfall below the arc.
double speedKeep2(Vec3 vAtHit, Vec3 a, float T, float u);
/// Mirror image of v about the plane of unit normal n, scaled to speed sqrt(keep2). Worked in
/// double so that rounding carries no bias: thousands of bounces leave the speed where it was.
Vec3 elasticReflect(Vec3 v, Vec3 n, double keep2);
/// Squared length in double.
inline double lengthSqD(Vec3 v) { return double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z; }

bool sameGroup(const Collider& a, const Collider& b);
/// The in-plane part of a normal, unit length, or zero when the normal points along z.
Vec3 planarNormal(Vec3 n);
void recordContact(World::Impl& w, uint32_t a, uint32_t b);

}  // namespace smash::physics::detail
