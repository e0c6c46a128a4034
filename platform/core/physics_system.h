// Bridges game objects and the physics world: creates bodies and colliders for live, active
// objects, pushes transforms in before each step, writes dynamic poses back after it, and delivers
// trigger events to the behaviours of both objects after the step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/physics/physics_world.h"

namespace smash {

class World;
class Rigidbody;
class Collider;

class PhysicsSystem {
 public:
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem();

  physics::World& raw() { return physics_; }
  void setGravity(Vec3 g) { physics_.setGravity(g); }
  Vec3 gravity() const { return physics_.gravity(); }

  /// One fixed step: poses in, simulate, poses out. Events are kept for deliverEvents.
  void step(float dt);
  /// Trigger enter and leave, in the physics world's order.
  void deliverEvents();
  /// Drops every body and collider (scene unload).
  void clear();

  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  void addCollider(Collider& c);
  void removeCollider(Collider& c);

 private:
  struct Pending {
    bool enter;
    uint64_t a, b;
  };
  Collider* colliderFor(uint64_t user) const;
  /// A collider's pose: in the world, or relative to `bodyObj`, the object of the body it is on.
  static physics::Pose poseOf(const Collider& c, const GameObject* bodyObj);
  /// The object of the live body `o` (or an ancestor) carries, if any.
  static GameObject* liveBodyAbove(GameObject& o);

  physics::World physics_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Collider*> colliderSlots_;  // user id = generation << 32 | slot
  std::vector<uint32_t> colliderGen_;
  std::vector<uint32_t> freeColliderSlots_;
  std::vector<Pending> events_;
  bool writingBack_ = false;
  friend class Rigidbody;
};

}  // namespace smash
