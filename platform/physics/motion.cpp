// Motion of dynamic bodies against body-less colliders: preparation, the swept path through the
// step with its bounces, and the write-back.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/physics/solver.h"
#include "platform/physics/scalar.h"
#include "platform/physics/sweep.h"

namespace smash::physics::detail {
namespace {

// A collider's frame on a body turned by q, relative to the body's position.
Pose composePose(Quat q, const Pose& local) { return {q.rotate(local.position), q * local.rotation, local.scale}; }

// The sphere a dynamic collider collides as.
float proxyRadiusOf(const WorldShape& s) {
  if (s.kind == Shape::Sphere) return s.radius;
  return minf(s.half.x, minf(s.half.y, s.half.z));
}

void sortRange(std::vector<uint32_t>& v, size_t from) { std::sort(v.begin() + long(from), v.end()); }

// How far body `s` can get in time T from speed |v|: the box its neighbours are gathered over.
Aabb reachBox(const BodyStep& s, Vec3 p, Vec3 v, float T) {
  float reach = length(v) * T + 0.5f * length(s.acc) * T * T + s.extent + 1e-3f;
  return Aabb::around(p, reach);
}

// Makes sure body `si`'s candidates cover what it can reach from p in the rest of the step;
// a bounce off a conveyor or a hit by a faster body may carry it further than first thought.
void coverReach(World::Impl& w, uint32_t si, Vec3 p, Vec3 v, float T) {
  BodyStep& s = w.steps[si];
  Aabb need = reachBox(s, p, v, T);
  if (s.candBox.contains(need)) return;
  s.candBox = Aabb::merge(s.candBox, need);
  size_t from = w.cand.size();
  w.queryColliders(s.candBox, w.cand);
  sortRange(w.cand, from);
  s.candBegin = uint32_t(from);
  s.candCount = uint32_t(w.cand.size() - from);
}

}  // namespace

bool sameGroup(const Collider& a, const Collider& b) { return a.desc.group != 0 && a.desc.group == b.desc.group; }

Vec3 planarNormal(Vec3 n) {
  Vec3 p{n.x, n.y, 0};
  float l2 = dot(p, p);
  if (l2 < 1e-12f) return {};
  // Unit normals already in the plane keep their bits.
  if (n.z == 0 && std::fabs(l2 - 1.0f) < 1e-6f) return p;
  return p / std::sqrt(l2);
}

void recordContact(World::Impl& w, uint32_t a, uint32_t b) {
  w.contactPairs.push_back(a < b ? PairKey{a, b} : PairKey{b, a});
}

Vec3 pathPoint(const World::Impl& w, uint32_t si, float t) {
  const BodyStep& s = w.steps[si];
  const Segment* sg = w.segsOf(si);
  uint32_t k = 0;
  while (k + 1 < s.segCount && sg[k + 1].t0 <= t) ++k;
  return segmentPoint(w, si, k, t);
}

void prepareBodies(World::Impl& w) {
  w.steps.clear();
  for (uint32_t bi = 0; bi < w.bodies.size(); ++bi) {
    Body& b = w.bodies[bi];
    if (!b.alive) continue;
    BodyStep s;
    s.body = bi;
    s.shapePos = b.position;
    bool any = false;
    for (uint32_t ci : b.colliders) {
      Collider& c = w.colliders[ci];
      if (!c.enabled) continue;
      any = true;
      if (c.bodyShapeDirty || !(c.bodyShapeRot == b.rotation)) {
        c.bodyShape = makeWorldShape(c.desc, composePose(b.rotation, c.pose));
        c.bodyReach = length(c.bodyShape.center) + c.bodyShape.boundingRadius();
        c.bodyShapeRot = b.rotation;
        c.bodyShapeDirty = false;
      }
      c.shape = translated(c.bodyShape, b.position);
      c.box = shapeAabb(c.shape);
      Vec3 off = c.shape.center - b.position;
      s.extent = maxf(s.extent, c.bodyReach);
      if (s.proxy < 0 && !c.desc.trigger) {
        s.proxy = int32_t(ci);
        s.proxyOffset = off;
        s.proxyRadius = proxyRadiusOf(c.shape);
        s.bounciness = c.desc.bounciness;
        s.friction = c.desc.friction;
      }
    }
    // A body with no collider switched on is left where it is.
    if (!any) continue;
    Vec3 a = b.force * (1.0f / b.mass);
    if (b.useGravity) a += w.gravity;
    a.z = 0;
    s.acc = a;
    w.steps.push_back(s);
  }
  if (w.segs.size() < w.steps.size() * size_t(kMaxSegments)) w.segs.resize(w.steps.size() * size_t(kMaxSegments));
  w.stats.bodies = uint32_t(w.steps.size());
}

void orderByX(World::Impl& w) {
  // Same bodies as last step: start from last step's order, nearly sorted already.
  bool same = w.xOrderBodies.size() == w.steps.size();
  for (size_t i = 0; same && i < w.steps.size(); ++i) same = w.xOrderBodies[i] == w.steps[i].body;
  if (!same) {
    w.xOrder.clear();
    w.xOrderBodies.clear();
    for (uint32_t si = 0; si < w.steps.size(); ++si) {
      w.xOrder.push_back(si);
      w.xOrderBodies.push_back(w.steps[si].body);
    }
  }
  sortByKey(w.keys, w.xOrder, [&](uint32_t si) { return w.bodies[w.steps[si].body].position.x; });
}

void gatherCandidates(World::Impl& w) {
  w.cand.clear();
  for (BodyStep& s : w.steps) {
    const Body& b = w.bodies[s.body];
    s.candBox = reachBox(s, b.position, b.velocity, w.dt);
    size_t from = w.cand.size();
    w.queryColliders(s.candBox, w.cand);
    sortRange(w.cand, from);
    s.candBegin = uint32_t(from);
    s.candCount = uint32_t(w.cand.size() - from);
  }
}

void moveBody(World::Impl& w, uint32_t si, float t0, Vec3 p, Vec3 v, int32_t cause) {
  const float dt = w.dt;
  BodyStep& s = w.steps[si];
  Segment* sg = w.segsOf(si);
  Vec3 a = s.acc;
  float t = t0;
  const bool solid = s.proxy >= 0;
  const Collider* proxy = solid ? &w.colliders[uint32_t(s.proxy)] : nullptr;
  const float r = s.proxyRadius;
  if (t0 > 0) coverReach(w, si, p, v, dt - t0);  // sent off anew by a hit with another body
  for (;;) {
    assert(s.segCount < uint32_t(kMaxSegments));
    Segment& seg = sg[s.segCount++];
    seg = {t, p, v, a, false, cause};
    float T = dt - t;
    Vec3 d = v * T + a * (0.5f * T * T);
    d.z = 0;
    if (!solid || !(T > 0)) {
      s.endPos = p + d;
      s.endVel = v + a * T;
      return;
    }
    if (s.bounces >= kMaxBounces || s.segCount >= uint32_t(kMaxSegments)) {
      // Trapped (a tight corner, a squeeze): hold still for the rest of the step rather than guess.
      seg.still = true;
      s.capped = true;
      s.endPos = p;
      s.endVel = v;
      return;
    }
    Vec3 c = p + s.proxyOffset;
    Aabb path = Aabb::around(c, r + kTouch);
    path.include(c + d - Vec3{r + kTouch, r + kTouch, r + kTouch});
    path.include(c + d + Vec3{r + kTouch, r + kTouch, r + kTouch});
    float bestU = 2;
    Vec3 bestN;
    int64_t best = -1;
    for (uint32_t k = 0; k < s.candCount; ++k) {
      uint32_t o = w.cand[s.candBegin + k];
      const Collider& col = w.colliders[o];
      if (!col.enabled || col.desc.trigger || !col.box.overlaps(path) || sameGroup(*proxy, col)) continue;
      ++w.stats.sweeps;
      float u;
      Vec3 n;
      if (!sweepSolid(col.shape, c, d, r, &u, &n)) continue;
      n = planarNormal(n);
      if (lengthSq(n) == 0) continue;
      if (u < bestU) {
        bestU = u;
        bestN = n;
        best = o;
      }
    }
    if (best < 0) {
      s.endPos = p + d;
      s.endVel = v + a * T;
      return;
    }
    // Stop kSlop short of the surface along the path, and take the arc's velocity at that time.
    float dn = -dot(d, bestN);
    float u = dn > 0 ? bestU - kSlop / dn : 0;
    if (u < 0) u = 0;
    float tau = u * T;
    Vec3 hitPos = p + d * u;
    Vec3 hitVel = v + a * tau;
    const Collider& col = w.colliders[uint32_t(best)];
    float e = maxf(s.bounciness, col.desc.bounciness);
    float mu = minf(s.friction, col.desc.friction);
    // The chord point lies below the true arc by a*T^2*u(1-u)/2; its speed pays that back.
    double keep2 = speedKeep2(hitVel, a, T, u);
    // Resting contact: when the body would be pressed back into the surface within the step,
    // the surface holds that acceleration off for the rest of the step (and friction feels it).
    float an = dot(a, bestN);
    float vnAfter = -e * minf(dot(hitVel, bestN), 0);
    bool resting = e < 1 && an < 0 && vnAfter <= -an * (T - tau);
    float press = resting ? -an * (T - tau) : 0;
    Vec3 sv = mu > 0 ? surfaceVelocity(col, hitPos + s.proxyOffset - bestN * r, dt) : Vec3{};
    Vec3 nv = bounce(hitVel, bestN, e, mu, sv, keep2, press);
    nv.z = 0;
    if (resting) a = a - bestN * an;
    cause = int32_t(best);
    ++s.bounces;
    p = hitPos;
    v = nv;
    t += tau;
    coverReach(w, si, p, v, dt - t);
  }
}

void recordPathContacts(World::Impl& w) {
  for (uint32_t si = 0; si < w.steps.size(); ++si) {
    const BodyStep& s = w.steps[si];
    const Segment* sg = w.segsOf(si);
    for (uint32_t k = 0; k < s.segCount; ++k) {
      if (sg[k].hit < 0) continue;
      recordContact(w, uint32_t(s.proxy), uint32_t(sg[k].hit));
      if (w.colliders[uint32_t(sg[k].hit)].body < 0) ++w.stats.bounces;
    }
  }
}

void commitBodies(World::Impl& w) {
  for (BodyStep& s : w.steps) {
    Body& b = w.bodies[s.body];
    Vec3 start = b.position;
    Vec3 p = s.endPos, v = s.endVel;
    p.z = 0;
    v.z = 0;
    float sp2 = lengthSq(v);
    if (sp2 > kMaxSpeed * kMaxSpeed) v = v * (kMaxSpeed / std::sqrt(sp2));
    if (!isFinite(p) || !isFinite(v)) {
      // Cannot come from checked input; kept as a last guard so one body never poisons a scene.
      p = start;
      v = {};
    }
    b.position = p;
    b.velocity = v;
    Vec3 moved = p - s.shapePos;
    for (uint32_t ci : b.colliders) {
      Collider& c = w.colliders[ci];
      if (!c.enabled) continue;
      c.shape = translated(c.shape, moved);
      c.box = shapeAabb(c.shape);
    }
  }
  for (Body& b : w.bodies) b.force = {};
}

}  // namespace smash::physics::detail
