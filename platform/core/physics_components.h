// Physics components: a Rigidbody makes its object a dynamic body; a Collider gives an object a
// sphere or box, solid or trigger. A collider on an object with a Rigidbody (or under one) moves
// with that body; any other collider moves by its transform and is swept from its last pose.
#pragma once

#include "platform/core/object.h"
#include "platform/physics/physics_world.h"

namespace smash {

class PhysicsSystem;

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;

  /// Velocity in world axes (z is always 0: bodies stay in the play plane).
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  /// A force in the body's own axes, applied over the next physics step.
  void addRelativeForce(Vec3 localForce);
  /// A force in world axes, applied over the next physics step.
  void addForce(Vec3 force);
  void setMass(float m);
  physics::BodyId body() const { return body_; }

 private:
  friend class PhysicsSystem;
  void onAttach() override;
  void onDetach() override;
  void onActiveChanged(bool active) override;
  void onTransformSet() override;

  physics::BodyId body_;
  Vec3 pendingVelocity_;  // set before the body exists
  bool teleported_ = false;
};

class Collider : public Component {
 public:
  physics::Shape shape = physics::Shape::Box;
  Vec3 center;                  // in the object's own frame
  Vec3 size{1, 1, 1};           // box: full size in the object's own frame
  float radius = 0.5f;          // sphere
  bool isTrigger = false;
  float bounciness = 0.0f;
  float friction = 0.6f;

  static Collider& box(GameObject& o, Vec3 size, bool trigger = false, Vec3 center = {});
  static Collider& sphere(GameObject& o, float radius, bool trigger = false, Vec3 center = {});

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  void setTrigger(bool t);
  /// Object the collider's events go to besides its own: the body's object, if on a child of it.
  GameObject* bodyObject() const { return bodyObject_; }
  physics::ColliderId id() const { return id_; }

 private:
  friend class PhysicsSystem;
  void onAttach() override;
  void onDetach() override;
  void onActiveChanged(bool active) override;

  bool enabled_ = true;
  physics::ColliderId id_;
  GameObject* bodyObject_ = nullptr;
  uint32_t slot_ = 0;
};

}  // namespace smash
