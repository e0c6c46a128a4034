// Motion of dynamic bodies against body-less colliders: preparation, pushes by movers, the swept
// path through the step with bounces, and the write-back.
#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/physics/solver.h"
#include "platform/physics/sweep.h"

namespace smash::physics::detail {
namespace {

float minf(float a, float b) { return a < b ? a : b; }
float maxf(float a, float b) { return a > b ? a : b; }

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

// How much of `push` a sphere at c can travel before a solid (other than `skip`) stops it.
float pushLimit(World::Impl& w, const Collider& proxy, int64_t skip, Vec3 c, Vec3 push, float r) {
  Aabb box = Aabb::around(c, r + kTouch);
  box.include(c + push - Vec3{r + kTouch, r + kTouch, r + kTouch});
  box.include(c + push + Vec3{r + kTouch, r + kTouch, r + kTouch});
  w.nearB.clear();
  w.queryColliders(box, w.nearB);
  float limit = 1;
  for (uint32_t o : w.nearB) {
    const Collider& col = w.colliders[o];
    if (int64_t(o) == skip || !col.enabled || col.desc.trigger || sameGroup(proxy, col)) continue;
    float u;
    Vec3 n;
    ++w.stats.sweeps;
    if (!sweepSolid(col.shape, c, push, r, &u, &n)) continue;
    float dn = -dot(push, n);
    float back = dn > 0 ? u - kSlop / dn : 0;
    limit = minf(limit, maxf(back, 0));
  }
  return limit;
}

// The push a mover gives a sphere at c (radius r) this step, in world axes (z dropped).
bool moverPush(const Collider& m, Vec3 c, float r, Vec3* push) {
  const WorldShape& A = m.prevShape;
  const WorldShape& B = m.shape;
  // The sphere's motion relative to the mover, seen in the mover's own (unscaled) frame.
  Vec3 l0 = A.toLocal(c), l1 = B.toLocal(c);
  WorldShape local = B;
  local.center = {};
  local.axis[0] = {1, 0, 0};
  local.axis[1] = {0, 1, 0};
  local.axis[2] = {0, 0, 1};
  Vec3 d = l1 - l0;
  float u;
  Vec3 nl;
  if (!firstTouch(local, l0, d, r, &u, &nl)) return false;
  Vec3 out;
  Vec3 n;
  if (u <= 0) {
    // Overlapping from the start (a growing mover, or a ball squeezed last step): out by the
    // shortest way in the play plane.
    float sep = sphereSeparation(B, c, r, &n);
    n = planarNormal(n);
    if (sep >= kSlop || lengthSq(n) == 0) return false;
    out = n * (kSlop - sep);
  } else {
    float depth = (1 - u) * -dot(d, nl);
    if (depth <= 0) return false;
    out = B.dirToWorld(nl * (depth + kSlop));
    out.z = 0;
    // A corner can still hold part of the sphere: finish along the shortest way out.
    float sep = sphereSeparation(B, c + out, r, &n);
    n = planarNormal(n);
    if (sep < 0 && lengthSq(n) > 0) out += n * (kSlop - sep);
  }
  out.z = 0;
  if (lengthSq(out) == 0) return false;
  *push = out;
  return true;
}

// Velocity after a hit with unit normal n (pointing at the body). `keep2` is the squared speed a
// bounciness-1 hit must leave with; `pressImpulse` the normal impulse (per unit mass) the surface
// gives a resting body over the rest of the step, which friction works against too.
Vec3 bounce(Vec3 v, Vec3 n, float e, float mu, Vec3 surfaceVel, double keep2, float pressImpulse) {
  if (e >= 1 && mu <= 0) return elasticReflect(v, n, keep2);
  if (e >= 1) {
    float len = length(v);
    if (len > 0) v = v * float(std::sqrt(keep2) / double(len));
  }
  float vn = dot(v, n);
  if (vn >= 0 && pressImpulse <= 0) return v;
  if (vn > 0) vn = 0;
  Vec3 vt = v - n * dot(v, n);
  if (mu > 0) {
    // Coulomb friction against the surface's own motion (a moving platform carries what rests on it).
    Vec3 st = surfaceVel - n * dot(surfaceVel, n);
    Vec3 slip = vt - st;
    float sl = length(slip);
    float limit = mu * ((1 + e) * -vn + pressImpulse);
    vt = sl <= limit ? st : vt - slip * (limit / sl);
  }
  return vt - n * (e * vn);
}

// Moves body b to `to`. A speed-keeping body (bounciness 1, friction 0) keeps its energy through the
// move: lifted against the step's acceleration it slows a little, dropped it speeds up, so pushes
// by moving colliders never pump a ball's energy up or drain it away.
void keepEnergyThroughMove(const BodyStep& s, Body& b, Vec3 to) {
  Vec3 delta = to - b.position;
  b.position = to;
  if (!(s.bounciness >= 1 && s.friction <= 0)) return;
  double v2 = lengthSqD(b.velocity);
  double want = v2 + 2.0 * (double(s.acc.x) * delta.x + double(s.acc.y) * delta.y);
  if (v2 <= 0) return;
  double f = want > 0 ? std::sqrt(want / v2) : 0;
  b.velocity = {float(b.velocity.x * f), float(b.velocity.y * f), 0};
}

// Velocity of a body-less collider's surface at world point x over this step.
Vec3 surfaceVelocity(const Collider& c, Vec3 x, float dt) {
  if (!c.moved) return {};
  Vec3 l = c.shape.toLocal(x);
  Vec3 before = c.prevShape.center + c.prevShape.dirToWorld(l);
  Vec3 v = (x - before) / dt;
  v.z = 0;
  return v;
}

}  // namespace

double speedKeep2(Vec3 vAtHit, Vec3 a, float T, float u) {
  double t = T, f = u;
  return lengthSqD(vAtHit) + lengthSqD(a) * t * t * f * (1 - f);
}

Vec3 elasticReflect(Vec3 v, Vec3 n, double keep2) {
  double x = v.x, y = v.y, z = v.z;
  double vn = x * n.x + y * n.y + z * n.z;
  if (vn < 0) {
    x -= 2 * vn * n.x;
    y -= 2 * vn * n.y;
    z -= 2 * vn * n.z;
  }
  double l2 = x * x + y * y + z * z;
  if (l2 > 0) {
    double f = std::sqrt(keep2 / l2);
    x *= f;
    y *= f;
    z *= f;
  }
  return {float(x), float(y), float(z)};
}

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
  w.stepOfBody.assign(w.bodies.size(), -1);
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
        c.bodyShapeRot = b.rotation;
        c.bodyShapeDirty = false;
      }
      c.shape = translated(c.bodyShape, b.position);
      c.box = shapeAabb(c.shape);
      Vec3 off = c.shape.center - b.position;
      s.extent = maxf(s.extent, length(off) + c.shape.boundingRadius());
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
    w.stepOfBody[bi] = int32_t(w.steps.size());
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

void pushByMovers(World::Impl& w) {
  if (w.movingGrid.empty()) return;
  for (BodyStep& s : w.steps) {
    if (s.proxy < 0) continue;
    Body& b = w.bodies[s.body];
    const Collider& proxy = w.colliders[uint32_t(s.proxy)];
    Vec3 c = b.position + s.proxyOffset;
    float r = s.proxyRadius;
    w.nearA.clear();
    w.movingGrid.query(Aabb::around(c, r + kTouch), w.nearA);
    if (w.nearA.empty()) continue;
    std::sort(w.nearA.begin(), w.nearA.end());
    bool pushed = false;
    for (uint32_t o : w.nearA) {
      const Collider& m = w.colliders[o];
      if (!m.moved || !m.enabled || m.desc.trigger || sameGroup(proxy, m)) continue;
      Vec3 push;
      if (!moverPush(m, c, r, &push)) continue;
      float limit = pushLimit(w, proxy, o, c, push, r);
      c += push * limit;
      recordContact(w, uint32_t(s.proxy), o);
      pushed = true;
    }
    if (pushed) {
      ++w.stats.pushes;
      Vec3 to = c - s.proxyOffset;
      to.z = 0;
      keepEnergyThroughMove(s, b, to);
    }
  }
}

void separateBodies(World::Impl& w) {
  // Sort-and-sweep on x over the proxies at their start positions.
  w.order.clear();
  for (uint32_t si : w.xOrder)
    if (w.steps[si].proxy >= 0) w.order.push_back(si);
  if (w.order.size() < 2) return;
  auto minX = [&](uint32_t si) {
    const BodyStep& s = w.steps[si];
    return w.bodies[s.body].position.x + s.proxyOffset.x - s.proxyRadius;
  };
  sortByKey(w.keys, w.order, minX);
  for (size_t i = 0; i < w.order.size(); ++i) {
    BodyStep& si = w.steps[w.order[i]];
    for (size_t j = i + 1; j < w.order.size(); ++j) {
      BodyStep& sj = w.steps[w.order[j]];
      Body& bi = w.bodies[si.body];
      Body& bj = w.bodies[sj.body];
      Vec3 ci = bi.position + si.proxyOffset, cj = bj.position + sj.proxyOffset;
      if (minX(w.order[j]) > ci.x + si.proxyRadius) break;
      const Collider& pi = w.colliders[uint32_t(si.proxy)];
      const Collider& pj = w.colliders[uint32_t(sj.proxy)];
      if (sameGroup(pi, pj)) continue;
      float R = si.proxyRadius + sj.proxyRadius;
      Vec3 d = cj - ci;
      d.z = 0;
      float dist = length(d);
      if (dist >= R - kTouch) continue;
      // Apart along the line of centres, shared by inverse mass; coincident centres split on x.
      Vec3 n = dist > 0 ? d / dist : Vec3{si.body < sj.body ? 1.0f : -1.0f, 0, 0};
      float wi = 1.0f / bi.mass, wj = 1.0f / bj.mass;
      float total = R + kSlop - dist;
      Vec3 pushI = n * (-total * wi / (wi + wj));
      Vec3 pushJ = n * (total * wj / (wi + wj));
      ci += pushI * pushLimit(w, pi, -1, ci, pushI, si.proxyRadius);
      cj += pushJ * pushLimit(w, pj, -1, cj, pushJ, sj.proxyRadius);
      Vec3 toI = ci - si.proxyOffset, toJ = cj - sj.proxyOffset;
      toI.z = toJ.z = 0;
      keepEnergyThroughMove(si, bi, toI);
      keepEnergyThroughMove(sj, bj, toJ);
      recordContact(w, uint32_t(si.proxy), uint32_t(sj.proxy));
    }
  }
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
