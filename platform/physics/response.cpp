// What a hit does to a body's velocity: the speed-keeping mirror bounce, restitution and Coulomb
// friction against a possibly moving surface.
#include <cmath>

#include "platform/physics/solver.h"

namespace smash::physics::detail {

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

// Velocity of a body-less collider's surface at world point x over this step.
Vec3 surfaceVelocity(const Collider& c, Vec3 x, float dt) {
  if (!c.moved) return {};
  Vec3 l = c.shape.toLocal(x);
  Vec3 before = c.prevShape.center + c.prevShape.dirToWorld(l);
  Vec3 v = (x - before) / dt;
  v.z = 0;
  return v;
}

}  // namespace smash::physics::detail
