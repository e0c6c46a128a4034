// Shapes in world space and the static tests between them: bounds, separation of a sphere from a
// shape, overlap of two shapes. Only +, -, *, / and sqrt: the same bits on the desktop and the web.
#pragma once

#include "platform/math/vec.h"
#include "platform/physics/physics_world.h"

namespace smash::physics::detail {

struct Aabb {
  Vec3 min, max;
  bool overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
           min.z <= o.max.z && o.min.z <= max.z;
  }
  bool contains(const Aabb& o) const {
    return min.x <= o.min.x && min.y <= o.min.y && min.z <= o.min.z && o.max.x <= max.x &&
           o.max.y <= max.y && o.max.z <= max.z;
  }
  Aabb expanded(float r) const { return {min - Vec3{r, r, r}, max + Vec3{r, r, r}}; }
  static Aabb around(Vec3 c, float r) { return {c - Vec3{r, r, r}, c + Vec3{r, r, r}}; }
  static Aabb merge(const Aabb& a, const Aabb& b);
  void include(Vec3 p);
};

/// A sphere or an oriented box in world space. `axis` are the box's unit axes (also kept for
/// spheres, unused); `half` its half extents, scale applied.
struct WorldShape {
  Shape kind = Shape::Sphere;
  Vec3 center;
  Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 half;
  float radius = 0;

  Vec3 toLocal(Vec3 p) const {
    Vec3 d = p - center;
    return {dot(d, axis[0]), dot(d, axis[1]), dot(d, axis[2])};
  }
  Vec3 dirToLocal(Vec3 v) const { return {dot(v, axis[0]), dot(v, axis[1]), dot(v, axis[2])}; }
  Vec3 dirToWorld(Vec3 v) const { return axis[0] * v.x + axis[1] * v.y + axis[2] * v.z; }
  /// Radius of a sphere around `center` that holds the whole shape.
  float boundingRadius() const;
};

/// Unit quaternion to its three rotated axes (the columns of its rotation matrix).
void quatAxes(Quat q, Vec3 out[3]);
/// Quaternion scaled to unit length; false when it has no length or is not finite.
bool normalizedQuat(Quat q, Quat* out);
bool finitePose(const Pose& p);

/// World shape of a collider whose frame is at `pose` (rotation unit length).
WorldShape makeWorldShape(const ColliderDesc& d, const Pose& pose);
/// The same shape with its frame moved by `delta`.
inline WorldShape translated(WorldShape s, Vec3 delta) {
  s.center += delta;
  return s;
}
Aabb shapeAabb(const WorldShape& s);

/// Signed distance between the surface of a sphere (c, r) and the shape: negative when they
/// overlap. `normal` (unit, world) points from the shape towards the sphere's centre.
float sphereSeparation(const WorldShape& s, Vec3 c, float r, Vec3* normal);
/// The shapes overlap or are closer than `skin`.
bool shapesOverlap(const WorldShape& a, const WorldShape& b, float skin);

}  // namespace smash::physics::detail
