/*
 * Turns a collider description and a pose into a world-space sphere or oriented box, and answers
 * static questions about the result: its bounds, its signed distance to a sphere, and whether two
 * shapes come within a skin of each other. Rotations must be unit length before a shape is built,
 * which is what normalizedQuat provides. Pairs with a sphere in them go through the separation
 * test; only box pairs need the separating-axis test. Nothing is kept between calls.
 */
#include "platform/physics/geometry.h"

#include <cmath>

#include "platform/physics/scalar.h"

namespace smash::physics::detail {
namespace {

float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
Vec3 absv(Vec3 v) { return {absf(v.x), absf(v.y), absf(v.z)}; }

bool finite(float v) { return std::isfinite(v); }

// Box-box separating-axis test; each axis gets the skin as extra room.
bool boxesOverlap(const WorldShape& a, const WorldShape& b, float skin) {
  // Everything is measured in a's frame: R[i][j] is b's axis j along a's axis i, so a box's reach
  // along an axis is a sum of half extents times entries of AR.
  float R[3][3], AR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = dot(a.axis[i], b.axis[j]);
      AR[i][j] = absf(R[i][j]) + 1e-6f;  // parallel edges make the cross axes vanish
    }
  Vec3 tw = b.center - a.center;
  float t[3] = {dot(tw, a.axis[0]), dot(tw, a.axis[1]), dot(tw, a.axis[2])};
  float ha[3] = {a.half.x, a.half.y, a.half.z};
  float hb[3] = {b.half.x, b.half.y, b.half.z};
  for (int i = 0; i < 3; ++i) {
    float rb = hb[0] * AR[i][0] + hb[1] * AR[i][1] + hb[2] * AR[i][2];
    if (absf(t[i]) > ha[i] + rb + skin) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ha[0] * AR[0][j] + ha[1] * AR[1][j] + ha[2] * AR[2][j];
    float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (absf(tj) > ra + hb[j] + skin) return false;
  }
  // Axes a_i x b_j (not normalised: the skin is compared on the same scale, which only errs
  // towards reporting an overlap a little early on slanted edges).
  for (int i = 0; i < 3; ++i) {
    // The cross product of a_i and b_j is perpendicular to both, so a_i adds nothing to a's reach
    // and b_j nothing to b's; only the other two half extents of each box count.
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ha[i1] * AR[i2][j] + ha[i2] * AR[i1][j];
      float rb = hb[j1] * AR[i][j2] + hb[j2] * AR[i][j1];
      float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
      if (absf(tl) > ra + rb + skin) return false;
    }
  }
  // Three face axes of each box and nine edge pairs make 15 axes; if none separates two boxes,
  // they overlap.
  return true;
}

}  // namespace

Aabb Aabb::merge(const Aabb& a, const Aabb& b) {
  return {{minf(a.min.x, b.min.x), minf(a.min.y, b.min.y), minf(a.min.z, b.min.z)},
          {maxf(a.max.x, b.max.x), maxf(a.max.y, b.max.y), maxf(a.max.z, b.max.z)}};
}

void Aabb::include(Vec3 p) {
  min = {minf(min.x, p.x), minf(min.y, p.y), minf(min.z, p.z)};
  max = {maxf(max.x, p.x), maxf(max.y, p.y), maxf(max.z, p.z)};
}

float WorldShape::boundingRadius() const {
  if (kind == Shape::Sphere) return radius;
  return std::sqrt(dot(half, half));
}

void quatAxes(Quat q, Vec3 out[3]) {
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  // Holds for unit quaternions only. A quarter turn about z has w*z and z*z both 0.5, which sends
  // the x axis to (0, 1, 0).
  out[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
  out[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
  out[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
}

bool normalizedQuat(Quat q, Quat* out) {
  float l2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  // NaN would slip past the length comparison alone, hence the finite test, which also rejects
  // squares that overflow. On failure *out is left untouched.
  if (!finite(l2) || l2 < 1e-12f) return false;
  // Already unit length (the common case): keep the caller's bits.
  if (absf(l2 - 1.0f) < 1e-6f) {
    *out = q;
    return true;
  }
  float inv = 1.0f / std::sqrt(l2);
  *out = {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
  return true;
}

bool finitePose(const Pose& p) {
  return isFinite(p.position) && isFinite(p.scale) && finite(p.rotation.x) && finite(p.rotation.y) &&
         finite(p.rotation.z) && finite(p.rotation.w);
}

WorldShape makeWorldShape(const ColliderDesc& d, const Pose& pose) {
  WorldShape s;
  s.kind = d.shape;
  quatAxes(pose.rotation, s.axis);
  // Sizes use the absolute scale and the centre offset the signed one: at scale -2, an offset of 1
  // goes to -2 while a half extent of 0.5 becomes 1.
  Vec3 sc = absv(pose.scale);
  Vec3 c = mul(d.center, pose.scale);
  s.center = pose.position + s.axis[0] * c.x + s.axis[1] * c.y + s.axis[2] * c.z;
  if (d.shape == Shape::Sphere) {
    // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 at scale
    // (1, 3, 2) becomes 1.5.
    s.radius = d.radius * maxf(sc.x, maxf(sc.y, sc.z));
  } else {
    s.half = mul(d.halfExtents, sc);
  }
  return s;
}

Aabb shapeAabb(const WorldShape& s) {
  if (s.kind == Shape::Sphere) return Aabb::around(s.center, s.radius);
  // Each box axis adds its absolute components times its half extent, so a square of half extent 1
  // turned 45 degrees reaches about 1.414 in x and y.
  Vec3 e = absv(s.axis[0]) * s.half.x + absv(s.axis[1]) * s.half.y + absv(s.axis[2]) * s.half.z;
  return {s.center - e, s.center + e};
}

float sphereSeparation(const WorldShape& s, Vec3 c, float r, Vec3* normal) {
  if (s.kind == Shape::Sphere) {
    Vec3 d = c - s.center;
    float l2 = dot(d, d);
    if (l2 > 0) {
      float l = std::sqrt(l2);
      *normal = d / l;
      return l - s.radius - r;
    }
    *normal = {0, 1, 0};  // concentric: any way out will do, up is as good as any
    return -s.radius - r;
  }
  // Clamping the local centre to the box gives the nearest box point; no difference means the
  // centre is inside or on the surface. With half extents 1, a centre at (3, 0.5, 0) is 2 away
  // from (1, 0.5, 0).
  Vec3 l = s.toLocal(c);
  Vec3 q{clampf(l.x, -s.half.x, s.half.x), clampf(l.y, -s.half.y, s.half.y), clampf(l.z, -s.half.z, s.half.z)};
  Vec3 diff = l - q;
  float d2 = dot(diff, diff);
  if (d2 > 0) {
    float dist = std::sqrt(d2);
    *normal = s.dirToWorld(diff / dist);
    return dist - r;
  }
  // Centre inside the box: leave through the nearest face (lowest axis on a tie).
  int best = 0;
  float bestPen = s.half.x - absf(l.x);
  for (int i = 1; i < 3; ++i) {
    float pen = comp(s.half, i) - absf(comp(l, i));
    if (pen < bestPen) {
      bestPen = pen;
      best = i;
    }
  }
  float sign = comp(l, best) < 0 ? -1.0f : 1.0f;
  *normal = s.axis[best] * sign;
  // The centre must first travel bestPen to the face, then the sphere its own radius: 0.5 deep
  // with radius 0.25 gives -0.75.
  return -bestPen - r;
}

bool shapesOverlap(const WorldShape& a, const WorldShape& b, float skin) {
  Vec3 n;
  if (a.kind == Shape::Sphere) return sphereSeparation(b, a.center, a.radius, &n) <= skin;
  if (b.kind == Shape::Sphere) return sphereSeparation(a, b.center, b.radius, &n) <= skin;
  return boxesOverlap(a, b, skin);
}

}  // namespace smash::physics::detail
