#include "platform/physics/sweep.h"

#include <cmath>

#include "platform/physics/scalar.h"
#include "platform/physics/tuning.h"

namespace smash::physics::detail {
namespace {

void setComp(Vec3& v, int i, float x) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = x; }
Vec3 axisVec(int i, float sign) {
  Vec3 v;
  setComp(v, i, sign);
  return v;
}

// Ray p + t d, t in [0, 1], against a sphere (c, R). A start inside touches at t = 0.
bool raySphere(Vec3 p, Vec3 d, Vec3 c, float R, float* t, Vec3* n) {
  Vec3 m = p - c;
  float cc = dot(m, m) - R * R;
  float b = dot(m, d);
  if (cc > 0 && b >= 0) return false;
  float a = dot(d, d);
  float tt = 0;
  if (cc > 0) {
    if (a <= 0) return false;
    float disc = b * b - a * cc;
    if (disc < 0) return false;
    tt = (-b - std::sqrt(disc)) / a;
    if (tt > 1) return false;
    if (tt < 0) tt = 0;
  }
  Vec3 hit = m + d * tt;
  float l = length(hit);
  *n = l > 0 ? hit / l : Vec3{0, 1, 0};
  *t = tt;
  return true;
}

// Ray against a capsule whose axis runs along local axis k through the point `a` (its k
// coordinate ignored), from k = lo to k = hi, radius r. The start is outside the capsule.
bool rayCapsule(Vec3 p, Vec3 d, int k, Vec3 a, float lo, float hi, float r, float* t, Vec3* n) {
  int i = (k + 1) % 3, j = (k + 2) % 3;
  float mi = comp(p, i) - comp(a, i), mj = comp(p, j) - comp(a, j);
  float di = comp(d, i), dj = comp(d, j);
  float A = di * di + dj * dj;
  float B = mi * di + mj * dj;
  float C = mi * mi + mj * mj - r * r;
  if (A > 0) {
    float disc = B * B - A * C;
    if (disc < 0) return false;  // misses the infinite cylinder, so the capsule too
    if (C > 0) {
      float tc = (-B - std::sqrt(disc)) / A;
      if (tc > 1) return false;
      if (tc >= 0) {
        float z = comp(p, k) + comp(d, k) * tc;
        if (z >= lo && z <= hi) {
          Vec3 nn;
          setComp(nn, i, mi + di * tc);
          setComp(nn, j, mj + dj * tc);
          float l = length(nn);
          *n = l > 0 ? nn / l : axisVec(i, 1);
          *t = tc;
          return true;
        }
      } else {
        return false;  // both crossings lie behind the start: moving away
      }
    }
  } else if (C > 0) {
    return false;  // parallel to the axis and outside the cylinder
  }
  // The side was missed within the edge: try the spheres that round its two ends.
  bool found = false;
  float best = 2;
  for (float end : {lo, hi}) {
    Vec3 c = a;
    setComp(c, k, end);
    float tt;
    Vec3 nn;
    if (raySphere(p, d, c, r, &tt, &nn) && tt < best) {
      best = tt;
      *n = nn;
      found = true;
    }
  }
  if (found) *t = best;
  return found;
}

// Ray against the box of half extents h rounded by r, in the box's frame, the start outside the
// rounded box. Slab test on the box grown by r, then the edge or corner the entry point lies
// beyond decides whether the hit is on a face, an edge capsule or a corner.
bool castLocalBox(Vec3 p, Vec3 d, Vec3 h, float r, float* u, Vec3* n) {
  float tmin = 0, tmax = 1;
  int entryAxis = -1;
  for (int i = 0; i < 3; ++i) {
    float pi = comp(p, i), di = comp(d, i), ei = comp(h, i) + r;
    if (absf(di) < 1e-20f) {
      if (pi < -ei || pi > ei) return false;
      continue;
    }
    float inv = 1.0f / di;
    float t1 = (-ei - pi) * inv, t2 = (ei - pi) * inv;
    if (t1 > t2) {
      float s = t1;
      t1 = t2;
      t2 = s;
    }
    if (t1 > tmin) {
      tmin = t1;
      entryAxis = i;
    }
    if (t2 < tmax) tmax = t2;
    if (tmin > tmax) return false;
  }
  Vec3 q = p + d * tmin;
  int below = 0, above = 0;
  for (int i = 0; i < 3; ++i) {
    if (comp(q, i) < -comp(h, i)) below |= 1 << i;
    if (comp(q, i) > comp(h, i)) above |= 1 << i;
  }
  int mask = below | above;
  int count = (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1);
  if (count <= 1) {
    int axis = entryAxis;
    if (count == 1) axis = (mask & 1) ? 0 : ((mask & 2) ? 1 : 2);
    if (axis < 0) axis = 0;
    float sign = comp(q, axis) < 0 ? -1.0f : 1.0f;
    *u = tmin;
    *n = axisVec(axis, sign);
    return true;
  }
  Vec3 corner;
  for (int i = 0; i < 3; ++i) setComp(corner, i, (above >> i) & 1 ? comp(h, i) : -comp(h, i));
  if (count == 2) {
    int k = (mask & 1) == 0 ? 0 : ((mask & 2) == 0 ? 1 : 2);
    return rayCapsule(p, d, k, corner, -comp(h, k), comp(h, k), r, u, n);
  }
  bool found = false;
  float best = 2;
  for (int k = 0; k < 3; ++k) {
    float tt;
    Vec3 nn;
    if (rayCapsule(p, d, k, corner, -comp(h, k), comp(h, k), r, &tt, &nn) && tt < best) {
      best = tt;
      *n = nn;
      found = true;
    }
  }
  if (found) *u = best;
  return found;
}

// Cast of a sphere known to start clear of the shape.
bool castOutside(const WorldShape& s, Vec3 p, Vec3 d, float r, float* u, Vec3* normal) {
  if (dot(d, d) <= 0) return false;
  if (s.kind == Shape::Sphere) return raySphere(p, d, s.center, s.radius + r, u, normal);
  Vec3 nl;
  if (!castLocalBox(s.toLocal(p), s.dirToLocal(d), s.half, r, u, &nl)) return false;
  *normal = s.dirToWorld(nl);
  return true;
}

}  // namespace

bool firstTouch(const WorldShape& s, Vec3 p, Vec3 d, float r, float* u, Vec3* normal) {
  if (sphereSeparation(s, p, r, normal) <= 0) {
    *u = 0;
    return true;
  }
  return castOutside(s, p, d, r, u, normal);
}

bool sweepSolid(const WorldShape& s, Vec3 p, Vec3 d, float r, float* u, Vec3* normal) {
  if (sphereSeparation(s, p, r, normal) < kTouch) {
    // In contact already: a convex shape can only be entered by moving against its normal.
    if (dot(d, *normal) >= 0) return false;
    *u = 0;
    return true;
  }
  if (!castOutside(s, p, d, r, u, normal)) return false;
  return dot(d, *normal) < 0;
}

bool touchesAlong(const WorldShape& s, Vec3 p, Vec3 d, float r, float skin) {
  Vec3 n;
  if (sphereSeparation(s, p, r, &n) <= skin) return true;
  float u;
  return castOutside(s, p, d, r + skin, &u, &n);
}

}  // namespace smash::physics::detail
