// Moving body-less colliders pushing bodies out of their way, and bodies that start a step
// overlapping each other moved apart; neither push ever goes through another solid.
#include <algorithm>
#include <cmath>

#include "platform/physics/solver.h"
#include "platform/physics/scalar.h"
#include "platform/physics/sweep.h"

namespace smash::physics::detail {
namespace {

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

}  // namespace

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
      if (w.keys[j].x > ci.x + si.proxyRadius) break;
      float R = si.proxyRadius + sj.proxyRadius;
      Vec3 d = cj - ci;
      d.z = 0;
      if (d.y > R || d.y < -R || lengthSq(d) >= (R - kTouch) * (R - kTouch)) continue;
      const Collider& pi = w.colliders[uint32_t(si.proxy)];
      const Collider& pj = w.colliders[uint32_t(sj.proxy)];
      if (sameGroup(pi, pj)) continue;
      float dist = length(d);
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

}  // namespace smash::physics::detail
