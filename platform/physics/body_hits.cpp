// Dynamic against dynamic: balls bouncing off each other. Each body already has its path through
// the step; the earliest hit between two paths is resolved with an impulse along the line of
// centres, the two bodies are swept again from that moment, and the search repeats.
#include <algorithm>
#include <cmath>

#include "platform/physics/solver.h"
#include "platform/physics/scalar.h"
#include "platform/physics/sweep.h"

namespace smash::physics::detail {
namespace {

Aabb proxyPathBox(const World::Impl& w, uint32_t si) {
  const BodyStep& s = w.steps[si];
  const Segment* sg = w.segsOf(si);
  float r = s.proxyRadius + kTouch;
  Aabb box = Aabb::around(sg[0].p0 + s.proxyOffset, r);
  for (uint32_t k = 1; k < s.segCount; ++k) box = Aabb::merge(box, Aabb::around(sg[k].p0 + s.proxyOffset, r));
  return Aabb::merge(box, Aabb::around(s.endPos + s.proxyOffset, r));
}

struct Hit {
  float t = 0;
  Vec3 n;  // from the first body towards the second, in the plane
};

// Earliest moment the proxies of bodies a and b meet while closing in.
bool firstPathHit(const World::Impl& w, uint32_t a, uint32_t b, Hit* hit) {
  const BodyStep& sa = w.steps[a];
  const BodyStep& sb = w.steps[b];
  WorldShape meet;
  meet.kind = Shape::Sphere;
  meet.radius = sa.proxyRadius + sb.proxyRadius;
  return walkTogether(w, a, b, [&](float t0, float t1, Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    Vec3 r0 = (b0 + sb.proxyOffset) - (a0 + sa.proxyOffset);
    Vec3 r1 = (b1 + sb.proxyOffset) - (a1 + sa.proxyOffset);
    r0.z = r1.z = 0;
    Vec3 d = r1 - r0;
    float u;
    Vec3 n;
    if (!sweepSolid(meet, r0, d, 0, &u, &n)) return false;
    hit->n = planarNormal(n);
    if (lengthSq(hit->n) == 0) return false;
    float dn = -dot(d, n);
    float ub = dn > 0 ? u - kSlop / dn : 0;
    hit->t = t0 + maxf(ub, 0) * (t1 - t0);
    return true;
  });
}

// Cuts body si's path at time t: returns its position and arc velocity there, with the squared
// speed a speed-keeping hit must keep (the chord's shortfall paid back, as for a bounce).
void cutPath(World::Impl& w, uint32_t si, float t, Vec3* p, Vec3* v, double* keep2) {
  BodyStep& s = w.steps[si];
  const Segment* sg = w.segsOf(si);
  uint32_t k = 0;
  while (k + 1 < s.segCount && sg[k + 1].t0 <= t) ++k;
  *p = pathPoint(w, si, t);
  const Segment& seg = sg[k];
  float T = segmentEndTime(w, si, k) - seg.t0;
  float u = T > 0 ? (t - seg.t0) / T : 0;
  u = u < 0 ? 0 : (u > 1 ? 1 : u);
  *v = seg.still ? seg.v0 : seg.v0 + seg.acc * (t - seg.t0);
  *keep2 = seg.still ? lengthSqD(*v) : speedKeep2(*v, seg.acc, T, u);
  s.segCount = t > seg.t0 ? k + 1 : k;
  s.capped = false;
}

// Equal-and-opposite impulse along n for a bounciness-1, frictionless pair, in double: the pair
// leaves with exactly the energy it brought (keepA2, keepB2: each side's squared speed).
void elasticPair(Vec3& va, Vec3& vb, Vec3 n, double ma, double mb, double keepA2, double keepB2) {
  double a[3] = {va.x, va.y, va.z}, b[3] = {vb.x, vb.y, vb.z}, nn[3] = {n.x, n.y, n.z};
  double la = std::sqrt(lengthSqD(va)), lb = std::sqrt(lengthSqD(vb));
  double fa = la > 0 ? std::sqrt(keepA2) / la : 1, fb = lb > 0 ? std::sqrt(keepB2) / lb : 1;
  for (int i = 0; i < 3; ++i) {
    a[i] *= fa;
    b[i] *= fb;
  }
  double closing = (b[0] - a[0]) * nn[0] + (b[1] - a[1]) * nn[1] + (b[2] - a[2]) * nn[2];
  if (closing < 0) {
    double j = -2 * closing / (1 / ma + 1 / mb);
    double after = 0;
    for (int i = 0; i < 3; ++i) {
      a[i] -= nn[i] * j / ma;
      b[i] += nn[i] * j / mb;
      after += ma * a[i] * a[i] + mb * b[i] * b[i];
    }
    double before = ma * keepA2 + mb * keepB2;
    if (after > 0) {
      double f = std::sqrt(before / after);
      for (int i = 0; i < 3; ++i) {
        a[i] *= f;
        b[i] *= f;
      }
    }
  }
  va = {float(a[0]), float(a[1]), float(a[2])};
  vb = {float(b[0]), float(b[1]), float(b[2])};
}

}  // namespace

void resolveBodyHits(World::Impl& w) {
  if (w.steps.size() < 2) return;
  std::vector<Aabb>& boxes = w.pathBoxes;
  boxes.resize(w.steps.size());
  w.order.clear();
  for (uint32_t si : w.xOrder) {
    if (w.steps[si].proxy < 0) continue;
    boxes[si] = proxyPathBox(w, si);
    w.order.push_back(si);
  }
  if (w.order.size() < 2) return;

  // Every pair whose paths come near gets its first hit worked out once; after a hit only the
  // pairs of the two bodies involved are worked out again (no other path changed).
  std::vector<PairHit>& hits = w.pairHits;
  hits.clear();
  auto consider = [&](uint32_t a, uint32_t b) {
    uint32_t lo = a < b ? a : b, hi = a < b ? b : a;
    if (!boxes[lo].overlaps(boxes[hi])) return;
    if (sameGroup(w.colliders[uint32_t(w.steps[lo].proxy)], w.colliders[uint32_t(w.steps[hi].proxy)])) return;
    Hit h;
    ++w.stats.sweeps;
    if (firstPathHit(w, lo, hi, &h)) hits.push_back({h.t, h.n, lo, hi});
  };
  sortByKey(w.keys, w.order, [&](uint32_t i) { return boxes[i].min.x; });
  float widest = 0;
  for (uint32_t i : w.order) widest = maxf(widest, boxes[i].max.x - boxes[i].min.x);
  for (size_t i = 0; i < w.order.size(); ++i)
    for (size_t j = i + 1; j < w.order.size() && boxes[w.order[j]].min.x <= boxes[w.order[i]].max.x; ++j)
      consider(w.order[i], w.order[j]);
  // Bodies swept again keep their place in the sorted keys under their old box, so they are
  // also checked by name.
  w.repathed.assign(w.steps.size(), 0);
  w.repathedList.clear();
  auto considerAround = [&](uint32_t a, uint32_t skip) {
    float lo = boxes[a].min.x - widest;
    auto it = std::lower_bound(w.keys.begin(), w.keys.end(), SortKey{lo, 0});
    for (; it != w.keys.end() && it->x <= boxes[a].max.x; ++it)
      if (!w.repathed[it->i]) consider(a, it->i);
    for (uint32_t k : w.repathedList)
      if (k != a && k != skip) consider(a, k);
  };

  int budget = int(w.steps.size()) + kMaxBodyHitsExtra;
  while (budget-- > 0 && !hits.empty()) {
    size_t bi = 0;
    for (size_t i = 1; i < hits.size(); ++i) {
      const PairHit& h = hits[i];
      const PairHit& b = hits[bi];
      if (h.t < b.t || (h.t == b.t && (h.a < b.a || (h.a == b.a && h.b < b.b)))) bi = i;
    }
    Hit best{hits[bi].t, hits[bi].n};
    uint32_t bestA = hits[bi].a, bestB = hits[bi].b;
    BodyStep& sa = w.steps[bestA];
    BodyStep& sb = w.steps[bestB];
    // Room to sweep both again; a path this broken up is left as it is.
    if (sa.segCount + 2 > uint32_t(kMaxSegments) || sb.segCount + 2 > uint32_t(kMaxSegments)) {
      hits.erase(hits.begin() + long(bi));
      continue;
    }
    Vec3 pa, pb, va, vb;
    double ka2, kb2;
    cutPath(w, bestA, best.t, &pa, &va, &ka2);
    cutPath(w, bestB, best.t, &pb, &vb, &kb2);
    const Collider& ca = w.colliders[uint32_t(sa.proxy)];
    const Collider& cb = w.colliders[uint32_t(sb.proxy)];
    float e = maxf(ca.desc.bounciness, cb.desc.bounciness);
    float mu = minf(ca.desc.friction, cb.desc.friction);
    float ma = w.bodies[sa.body].mass, mb = w.bodies[sb.body].mass;
    float ia = 1.0f / ma, ib = 1.0f / mb;
    Vec3 n = best.n;
    if (e >= 1 && mu <= 0) {
      elasticPair(va, vb, n, ma, mb, ka2, kb2);
    } else {
      float closing = dot(vb - va, n);
      if (closing < 0) {
        float j = -(1 + e) * closing / (ia + ib);
        va -= n * (j * ia);
        vb += n * (j * ib);
        Vec3 rel = vb - va;
        Vec3 tang = rel - n * dot(rel, n);
        float tl = length(tang);
        if (mu > 0 && tl > 0) {
          float jt = minf(mu * j, tl / (ia + ib));
          Vec3 dir = tang / tl;
          va += dir * (jt * ia);
          vb -= dir * (jt * ib);
        }
      }
    }
    va.z = vb.z = 0;
    ++w.stats.bodyContacts;
    moveBody(w, bestA, best.t, pa, va, sb.proxy);
    moveBody(w, bestB, best.t, pb, vb, sa.proxy);
    boxes[bestA] = proxyPathBox(w, bestA);
    boxes[bestB] = proxyPathBox(w, bestB);
    size_t keep = 0;
    for (const PairHit& h : hits)
      if (h.a != bestA && h.a != bestB && h.b != bestA && h.b != bestB) hits[keep++] = h;
    hits.resize(keep);
    for (uint32_t k : {bestA, bestB}) {
      if (!w.repathed[k]) {
        w.repathed[k] = 1;
        w.repathedList.push_back(k);
      }
    }
    considerAround(bestA, bestA);
    considerAround(bestB, bestA);  // the pair itself was looked at from bestA's side
  }
}

}  // namespace smash::physics::detail
