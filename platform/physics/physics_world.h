// The game's own rigid-body physics: spheres and boxes, solid or trigger, continuous collision.
//
// A standalone library: it knows nothing of game objects. The engine's adapter creates one body per
// object with a Rigidbody and one collider per collider component, pushes poses in before a step
// (colliders without a dynamic body move by their transform) and reads dynamic poses and trigger
// events back after it.
//
// Units: scene units, seconds, kilograms. Dynamic bodies live in the plane z = 0 (the arena's play
// plane): their z position and z velocity are held at 0.
//
// How bodies collide: a dynamic body collides as a sphere, its first enabled solid collider (a box
// there counts as the sphere inside its smallest half extent; its other colliders take part in
// triggers only). It is swept through each step against body-less spheres and oriented boxes and
// against other bodies, so nothing is tunnelled at any speed. Two touching colliders bounce with the
// larger bounciness and the smaller friction of the two: a ball of bounciness 1 and friction 0
// keeps its speed (its energy, under gravity) off anything, exactly, bounce after bounce. A
// body-less collider that moves pushes bodies out of its way without changing their speed (a
// surface with friction also carries what rests on it), and never through another solid.
// Everything is deterministic: same calls, same bits, on the desktop and the web. See
// docs/physics.md.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vec.h"

namespace smash::physics {

/// Handle with a generation: a stale handle (destroyed body or collider) is refused, never dangling.
struct BodyId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = null handle
  bool valid() const { return generation != 0; }
  bool operator==(const BodyId&) const = default;
};

struct ColliderId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = null handle
  bool valid() const { return generation != 0; }
  bool operator==(const ColliderId&) const = default;
};

enum class Shape : uint8_t { Sphere, Box };

/// A dynamic body. Its pose is the world pose of the object that carries it.
struct BodyDesc {
  Vec3 position;
  Quat rotation;
  Vec3 velocity;
  float mass = 1.0f;
  bool useGravity = true;
  uint64_t user = 0;  // handed back in queries; the engine stores its object id here
};

/// A collider. `center` and `halfExtents`/`radius` are in the collider's own frame; its world pose is
/// the pose set with setColliderPose (rotation and a per-axis scale; a sphere takes the largest
/// absolute scale axis as its radius factor).
struct ColliderDesc {
  Shape shape = Shape::Box;
  Vec3 center;                       // offset in the collider's frame (before scale)
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
  float radius = 0.5f;               // sphere
  bool trigger = false;
  float bounciness = 0.0f;  // 1 = perfectly elastic
  float friction = 0.6f;    // 0 = frictionless
  uint64_t user = 0;        // handed back in events
  /// Colliders sharing a nonzero group never pair with each other: they pass through each other and
  /// report no events or contacts. The adapter passes one key per game object, so a brick's solid
  /// and its own trigger stay quiet while the container they sit in sinks. Colliders on the same
  /// body never pair anyway.
  uint64_t group = 0;
};

/// World pose of a collider frame: position, rotation and scale of the carrying object.
struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
};

/// a is the collider with the lower index. Events of one step are sorted by (a, b); for one pair an
/// Enter comes before a Leave. A pair that starts and stops overlapping inside one step (a ball that
/// touches a brick's trigger and bounces off its solid) reports Enter and then Leave in that step.
struct TriggerEvent {
  enum class Kind : uint8_t { Enter, Leave };
  Kind kind = Kind::Enter;
  ColliderId a, b;  // at least one of them is a trigger
  uint64_t userA = 0, userB = 0;
};

/// Two solid colliders that touched during the last step (a bounce or a push), once per pair,
/// sorted by (a, b) with a the lower index. Read-only information; the game reacts to triggers.
struct ContactEvent {
  ColliderId a, b;
  uint64_t userA = 0, userB = 0;
};

/// Debug counters of the last step.
struct StepStats {
  uint32_t bodies = 0;        // dynamic bodies simulated
  uint32_t sweeps = 0;        // narrow-phase sweep tests run
  uint32_t bounces = 0;       // hits against body-less colliders
  uint32_t bodyContacts = 0;  // hits between two dynamic bodies
  uint32_t pushes = 0;        // bodies pushed by a moving body-less collider
  uint32_t cappedBodies = 0;  // bodies that ran out of sweep iterations and held still for the rest
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void setGravity(Vec3 g);
  Vec3 gravity() const;

  /// Bad input (NaN or infinite pose or velocity, mass <= 0): logs nothing itself, returns a null
  /// handle; the adapter reports it with the object's name.
  BodyId createBody(const BodyDesc& desc);
  /// Also destroys the body's colliders (their handles go stale). A body with no enabled collider
  /// is left where it is by the step.
  void destroyBody(BodyId id);
  bool bodyValid(BodyId id) const;

  /// `body` may be null: the collider then moves only by setColliderPose (static or moved by its
  /// transform). With a body, `pose` is the collider frame relative to the body (local pose).
  /// Zero or negative sizes, or NaN: returns a null handle.
  ColliderId createCollider(const ColliderDesc& desc, BodyId body, const Pose& pose);
  void destroyCollider(ColliderId id);
  bool colliderValid(ColliderId id) const;
  /// A disabled collider takes part in nothing and ends its overlaps without leave events. A
  /// body-less one switched back on starts from its current pose, with no sweep.
  void setColliderEnabled(ColliderId id, bool enabled);
  /// Body-less colliders: the world pose for the next step. The motion since the previous pose is
  /// swept during the step, so a fast mover pushes a ball instead of jumping through it.
  /// Bodied colliders: the pose relative to the body.
  void setColliderPose(ColliderId id, const Pose& pose);
  /// Body-less colliders: a jump to `pose` with no sweep (the next step sees no motion, so it pushes
  /// nothing). Use it for spawns and resets; use setColliderPose for movement.
  void resetColliderPose(ColliderId id, const Pose& pose);
  void setColliderTrigger(ColliderId id, bool trigger);
  void setColliderMaterial(ColliderId id, float bounciness, float friction);

  Vec3 bodyPosition(BodyId id) const;
  Quat bodyRotation(BodyId id) const;
  void setBodyPosition(BodyId id, Vec3 p);  // a teleport: no sweep, no push
  void setBodyRotation(BodyId id, Quat q);
  Vec3 bodyVelocity(BodyId id) const;
  void setBodyVelocity(BodyId id, Vec3 v);
  float bodyMass(BodyId id) const;
  void setBodyMass(BodyId id, float mass);
  void setBodyUseGravity(BodyId id, bool useGravity);
  /// A force in world axes, applied over the next step (then cleared).
  void addForce(BodyId id, Vec3 force);

  /// Advances the world by dt seconds (dt <= 0 or not finite: refused, nothing moves). Trigger
  /// events and contacts of this step replace the previous ones.
  void step(float dt);
  const std::vector<TriggerEvent>& triggerEvents() const;
  /// Solid contacts of the last step (see ContactEvent).
  const std::vector<ContactEvent>& contacts() const;
  const StepStats& lastStepStats() const;
  /// Setter calls refused for bad input (NaN, infinite, non-positive mass, bad dt) since the world
  /// was made; the setter leaves the old value in place. Creation calls refuse with a null handle.
  uint32_t refusedCalls() const;

  struct Impl;

 private:
  Impl* impl_;
};

}  // namespace smash::physics
