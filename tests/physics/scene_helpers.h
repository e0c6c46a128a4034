// Small builders for test scenes: walls, bricks with their trigger, balls with theirs.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/physics_world.h"

namespace smash::physics {
/// The game's physics step, which the tests step by.
inline constexpr float kDt = 0.02f;
}  // namespace smash::physics

namespace smash::physics::test {

/// A body-less box (wall, brick solid, paddle) at `center`, optionally turned about z.
inline ColliderId addBox(World& w, Vec3 center, Vec3 half, float bounciness = 1, float friction = 0,
                         bool trigger = false, float zDegrees = 0, uint64_t user = 0) {
  ColliderDesc d;
  d.shape = Shape::Box;
  d.halfExtents = half;
  d.trigger = trigger;
  d.bounciness = bounciness;
  d.friction = friction;
  d.user = user;
  Pose p;
  p.position = center;
  p.rotation = Quat::axisAngle({0, 0, 1}, zDegrees);
  return w.createCollider(d, {}, p);
}

struct Ball {
  BodyId body;
  ColliderId solid, trigger;
};

/// A player ball: sphere of radius r, bounciness 1, friction 0, with a trigger sphere of the same
/// size when asked (as the game's balls carry).
inline Ball addBall(World& w, Vec3 pos, Vec3 vel, float r = 0.1f, bool withTrigger = false,
                    float bounciness = 1, float friction = 0, bool gravity = true, uint64_t group = 0) {
  BodyDesc bd;
  bd.position = pos;
  bd.velocity = vel;
  bd.useGravity = gravity;
  Ball b;
  b.body = w.createBody(bd);
  ColliderDesc d;
  d.shape = Shape::Sphere;
  d.radius = r;
  d.bounciness = bounciness;
  d.friction = friction;
  d.group = group;
  b.solid = w.createCollider(d, b.body, Pose{});
  if (withTrigger) {
    d.trigger = true;
    b.trigger = w.createCollider(d, b.body, Pose{});
  }
  return b;
}

/// Four walls of the given thickness whose inner faces bound [left, right] x [bottom, top].
inline void addArena(World& w, float left, float right, float bottom, float top, float thick = 0.2f) {
  float cx = (left + right) * 0.5f, cy = (bottom + top) * 0.5f;
  float hw = (right - left) * 0.5f + thick, hh = (top - bottom) * 0.5f + thick;
  addBox(w, {left - thick * 0.5f, cy, 0}, {thick * 0.5f, hh, 0.5f});
  addBox(w, {right + thick * 0.5f, cy, 0}, {thick * 0.5f, hh, 0.5f});
  addBox(w, {cx, bottom - thick * 0.5f, 0}, {hw, thick * 0.5f, 0.5f});
  addBox(w, {cx, top + thick * 0.5f, 0}, {hw, thick * 0.5f, 0.5f});
}

struct Brick {
  ColliderId solid, trigger;
  Vec3 center;
};

/// The game's brick: a 0.45 x 0.18 x 0.2 solid and a trigger 0.02 larger on each side.
inline Brick addBrick(World& w, Vec3 c, float zDegrees = 0) {
  Brick b;
  b.center = c;
  b.solid = addBox(w, c, {0.225f, 0.09f, 0.1f}, 1, 0, false, zDegrees);
  b.trigger = addBox(w, c, {0.245f, 0.11f, 0.12f}, 0, 0, true, zDegrees);
  return b;
}

/// cols x rows bricks on a 0.6 x 0.25 pitch, the top row at y = top.
inline std::vector<Brick> addBrickWall(World& w, int cols, int rows, float top) {
  std::vector<Brick> out;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      out.push_back(addBrick(w, {(float(c) - float(cols - 1) * 0.5f) * 0.6f, top - float(r) * 0.25f, 0}));
  return out;
}

/// Small deterministic generator for scene set-up (never from the library, so every platform agrees).
struct Lcg {
  uint32_t s;
  explicit Lcg(uint32_t seed) : s(seed) {}
  float next() {  // in [0, 1)
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) * (1.0f / 16777216.0f);
  }
  float range(float lo, float hi) { return lo + (hi - lo) * next(); }
};

}  // namespace smash::physics::test
