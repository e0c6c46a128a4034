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
#include <vector>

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
/// appending path segments after the ones it already has. `cause` is the collider whose hit sent
/// the body off at t0 (-1 for none); each segment records the hit that began it.
void moveBody(World::Impl& w, uint32_t si, float t0, Vec3 p, Vec3 v, int32_t cause = -1);
/// Solid contacts of the final paths (a hit later cut off by a body-body hit does not count).
void recordPathContacts(World::Impl& w);
/// Dynamic against dynamic: the earliest hit between any two paths is resolved and both bodies are
/// swept again from there, until no pair hits (or the step's budget of hits is spent).
void resolveBodyHits(World::Impl& w);
/// Writes end poses and velocities back to the bodies and moves their colliders' shapes.
void commitBodies(World::Impl& w);

/// Position of body `si`'s path at time t of the step.
Vec3 pathPoint(const World::Impl& w, uint32_t si, float t);

/// End time and end position of segment k of body `si`.
inline float segmentEndTime(const World::Impl& w, uint32_t si, uint32_t k) {
  return k + 1 < w.steps[si].segCount ? w.segsOf(si)[k + 1].t0 : w.dt;
}
inline Vec3 segmentEndPoint(const World::Impl& w, uint32_t si, uint32_t k) {
  return k + 1 < w.steps[si].segCount ? w.segsOf(si)[k + 1].p0 : w.steps[si].endPos;
}
/// Position at time t on segment k (t within the segment).
inline Vec3 segmentPoint(const World::Impl& w, uint32_t si, uint32_t k, float t) {
  const Segment& seg = w.segsOf(si)[k];
  float t1 = segmentEndTime(w, si, k);
  if (seg.still || !(t1 > seg.t0)) return seg.p0;
  if (t >= t1) return segmentEndPoint(w, si, k);
  float f = (t - seg.t0) / (t1 - seg.t0);
  if (!(f > 0)) return seg.p0;
  return seg.p0 + (segmentEndPoint(w, si, k) - seg.p0) * f;
}

/// Walks the pieces of time over which two bodies both move along one straight segment each:
/// calls f(t0, t1, pa0, pa1, pb0, pb1) with both bodies' positions at the piece's ends, until f
/// returns true (then true) or the step ends (false).
template <class F>
bool walkTogether(const World::Impl& w, uint32_t a, uint32_t b, F&& f) {
  uint32_t ka = 0, kb = 0;
  const uint32_t na = w.steps[a].segCount, nb = w.steps[b].segCount;
  float ta = 0;
  for (;;) {
    float ea = segmentEndTime(w, a, ka), eb = segmentEndTime(w, b, kb);
    float tb = ea < eb ? ea : eb;
    if (tb > ta && f(ta, tb, segmentPoint(w, a, ka, ta), segmentPoint(w, a, ka, tb), segmentPoint(w, b, kb, ta),
                     segmentPoint(w, b, kb, tb)))
      return true;
    if (!(tb < w.dt)) return false;
    if (ea <= tb && ka + 1 < na) ++ka;
    if (eb <= tb && kb + 1 < nb) ++kb;
    ta = tb;
  }
}

/// Squared speed a speed-keeping hit at fraction u of a chord (duration T, acceleration a) must
/// leave with: the arc's speed there plus the energy of the chord's shortfall below the arc.
double speedKeep2(Vec3 vAtHit, Vec3 a, float T, float u);
/// Mirror image of v about the plane of unit normal n, scaled to speed sqrt(keep2). Worked in
/// double so that rounding carries no bias: thousands of bounces leave the speed where it was.
Vec3 elasticReflect(Vec3 v, Vec3 n, double keep2);
/// Velocity after a hit with unit normal n (pointing at the body): bounciness e and friction mu
/// of the pair, `surfaceVel` the surface's own velocity (friction drags towards it), `keep2` the
/// squared speed a bounciness-1 hit leaves with, `pressImpulse` the normal impulse per unit mass a
/// surface gives a resting body over the rest of the step (friction works against it too).
Vec3 bounce(Vec3 v, Vec3 n, float e, float mu, Vec3 surfaceVel, double keep2, float pressImpulse);
/// Velocity of a body-less collider's surface at world point x over this step of dt.
Vec3 surfaceVelocity(const Collider& c, Vec3 x, float dt);
/// Squared length in double.
inline double lengthSqD(Vec3 v) { return double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z; }

/// Sorts `order` by key(i), ties by i, through the (key, index) scratch `keys`, which holds the
/// sorted keys afterwards. Insertion sort: `order` comes in already close to sorted (the bodies in
/// the order of their x at the start of the step), so this is about one pass.
template <class F>
void sortByKey(std::vector<SortKey>& keys, std::vector<uint32_t>& order, F key) {
  keys.clear();
  for (uint32_t i : order) keys.push_back({key(i), i});
  for (size_t k = 1; k < keys.size(); ++k) {
    SortKey v = keys[k];
    size_t j = k;
    for (; j > 0 && v < keys[j - 1]; --j) keys[j] = keys[j - 1];
    keys[j] = v;
  }
  for (size_t k = 0; k < keys.size(); ++k) order[k] = keys[k].i;
}

/// Step indices of the simulated bodies, by x at the start of the step (kept from step to step).
void orderByX(World::Impl& w);

bool sameGroup(const Collider& a, const Collider& b);
/// The in-plane part of a normal, unit length, or zero when the normal points along z.
Vec3 planarNormal(Vec3 n);
void recordContact(World::Impl& w, uint32_t a, uint32_t b);

}  // namespace smash::physics::detail
