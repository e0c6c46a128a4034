/*
 * Keeps the physics world matched to the game objects. Activation hooks on the components ask
 * PhysicsSystem to create or drop bodies and colliders; step pushes moved transforms in,
 * simulates, copies body positions back and queues trigger events, which deliverEvents passes to
 * the behaviours on both sides. Queued events hold slot ids instead of pointers, so an event whose
 * collider has since been removed resolves to null. Hooks run in deliverEvents, outside step,
 * because they may add or remove the bodies and colliders that step is iterating over.
 */
#include "platform/core/physics_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/behaviour.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/world.h"

namespace smash {
namespace {

// The search starts at the object itself, so its own Rigidbody wins over a parent's. The result
// may have no live body; liveBodyAbove checks that.
Rigidbody* bodyAbove(GameObject& o) {
  for (GameObject* p = &o; p; p = p->parent())
    if (auto* rb = p->getComponent<Rigidbody>()) return rb;
  return nullptr;
}

void sendTrigger(GameObject& to, Collider& other, bool enter) {
  // Copy: a hook may add components.
  std::vector<Behaviour*> targets;
  for (const auto& c : to.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.push_back(b);
  for (Behaviour* b : targets) {
    // Tested just before each call, not while collecting, so a behaviour switched off by an
    // earlier hook in this list is skipped.
    if (!b->isActiveAndEnabled()) continue;
    if (enter) b->onTriggerEnter(other);
    else b->onTriggerExit(other);
  }
}

}  // namespace

// --- Rigidbody ---

Vec3 Rigidbody::velocity() const {
  if (!body_.valid()) return pendingVelocity_;
  return world().physics().raw().bodyVelocity(body_);
}

void Rigidbody::setVelocity(Vec3 v) {
  if (!isFinite(v)) {
    Log::line("Physics: refused a velocity that is not finite on " + gameObject().name());
    return;
  }
  v.z = 0;
  // Kept even without a body: addBody starts the new body with it, and velocity() returns it until
  // then.
  pendingVelocity_ = v;
  if (body_.valid()) world().physics().raw().setBodyVelocity(body_, v);
}

void Rigidbody::addRelativeForce(Vec3 localForce) { addForce(gameObject().rotation().rotate(localForce)); }

// Without a live body the force is dropped, not kept for later as setVelocity does with a
// velocity.
void Rigidbody::addForce(Vec3 force) {
  if (!isFinite(force)) return;
  if (body_.valid()) world().physics().raw().addForce(body_, force);
}

void Rigidbody::setMass(float m) {
  // NaN fails every ordered comparison, so !(m > 0) refuses it along with zero and negatives;
  // isfinite is there for infinity.
  if (!(m > 0) || !std::isfinite(m)) {
    Log::line("Physics: refused mass " + std::to_string(m) + " on " + gameObject().name());
    return;
  }
  mass = m;
  if (body_.valid()) world().physics().raw().setBodyMass(body_, m);
}

void Rigidbody::onAttach() {}
void Rigidbody::onDetach() { world().physics().removeBody(*this); }
void Rigidbody::onActiveChanged(bool active) {
  if (active) world().physics().addBody(*this);
  else world().physics().removeBody(*this);
}
// Marks a move made outside the physics step, which the next step pushes into the body. Positions
// that step itself writes back are ignored, or every simulated move would come back as a teleport.
void Rigidbody::onTransformSet() {
  if (!world().physics().writingBack_) teleported_ = true;
}

// --- Collider ---

Collider& Collider::box(GameObject& o, Vec3 size, bool trigger, Vec3 center) {
  Collider& c = o.addComponent<Collider>();
  c.shape = physics::Shape::Box;
  c.size = size;
  c.isTrigger = trigger;
  c.center = center;
  return c;
}

Collider& Collider::sphere(GameObject& o, float radius, bool trigger, Vec3 center) {
  Collider& c = o.addComponent<Collider>();
  c.shape = physics::Shape::Sphere;
  c.radius = radius;
  c.isTrigger = trigger;
  c.center = center;
  return c;
}

void Collider::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  // On an inactive object only the flag changes; onActiveChanged reads it when the object becomes
  // active.
  if (!owner_ || !owner_->activeInHierarchy()) return;
  if (e) world().physics().addCollider(*this);
  else world().physics().removeCollider(*this);
}

void Collider::setTrigger(bool t) {
  isTrigger = t;
  if (id_.valid()) world().physics().raw().setColliderTrigger(id_, t);
}

void Collider::onAttach() {}
void Collider::onDetach() { world().physics().removeCollider(*this); }
void Collider::onActiveChanged(bool active) {
  if (active && enabled_) world().physics().addCollider(*this);
  else world().physics().removeCollider(*this);
}

// --- PhysicsSystem ---

PhysicsSystem::PhysicsSystem(World&) {
  bodies_.reserve(256);
  events_.reserve(256);
}

PhysicsSystem::~PhysicsSystem() = default;

physics::Pose PhysicsSystem::poseOf(const Collider& c, const GameObject* bodyObj) {
  const GameObject& o = c.gameObject();
  if (bodyObj) {
    // Undoes the body's position and rotation to get the offset in the body's frame. With the body
    // at (2,0,0) turned 90 degrees about z and the collider's object at (2,1,0), the difference
    // (0,1,0) becomes (1,0,0). Scale stays the object's full world scale.
    Quat inv = bodyObj->rotation().inverse();
    return {inv.rotate(o.position() - bodyObj->position()), normalize(inv * o.rotation()), o.lossyScale()};
  }
  return {o.position(), o.rotation(), o.lossyScale()};
}

// Only the nearest Rigidbody counts: if it has no live body the result is null, even when one
// further up does.
GameObject* PhysicsSystem::liveBodyAbove(GameObject& o) {
  Rigidbody* rb = bodyAbove(o);
  return rb && rb->body_.valid() ? &rb->gameObject() : nullptr;
}

void PhysicsSystem::addBody(Rigidbody& rb) {
  if (rb.body_.valid()) return;
  GameObject& o = rb.gameObject();
  physics::BodyDesc d;
  d.position = o.position();
  d.position.z = 0;
  d.rotation = o.rotation();
  d.velocity = rb.pendingVelocity_;
  d.mass = rb.mass;
  d.useGravity = rb.useGravity;
  d.user = (uint64_t(o.id().generation) << 32) | o.id().index;
  rb.body_ = physics_.createBody(d);
  if (!rb.body_.valid()) {
    Log::line("Physics: " + o.name() + " has a bad body (mass, pose or velocity); left out of the simulation");
    return;
  }
  bodies_.push_back(&rb);
  // Colliders made before the body existed move onto it now.
  std::vector<Collider*> cols;
  o.getComponentsInChildren<Collider>(cols);
  for (Collider* c : cols) {
    // Takes only live colliders whose nearest Rigidbody is this one, leaving those of a nested
    // body alone. A collider not yet created finds the body in its own addCollider, so either may
    // be activated first.
    if (c->id_.valid() && bodyAbove(c->gameObject()) == &rb) {
      removeCollider(*c);
      addCollider(*c);
    }
  }
}

void PhysicsSystem::removeBody(Rigidbody& rb) {
  if (!rb.body_.valid()) return;
  // Read before the body is destroyed, so that a body switched off and on again resumes with the
  // same velocity.
  rb.pendingVelocity_ = physics_.bodyVelocity(rb.body_);
  // Colliders on the body go with it; they come back with the body.
  std::vector<Collider*> cols;
  rb.gameObject().getComponentsInChildren<Collider>(cols);
  for (Collider* c : cols)
    if (c->id_.valid() && c->bodyObject_ == &rb.gameObject()) removeCollider(*c);
  physics_.destroyBody(rb.body_);
  rb.body_ = {};
  // A valid body_ means the Rigidbody is listed in bodies_. The erase depends on that, since
  // erasing end() is undefined.
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &rb));
}

void PhysicsSystem::addCollider(Collider& c) {
  if (c.id_.valid() || !c.enabled_) return;
  // The body the collider moves with, found once here: a body made or dropped later re-adds the
  // colliders under it (addBody, removeBody), so the step never walks the parents again.
  GameObject* bodyObj = liveBodyAbove(c.gameObject());
  physics::Pose pose = poseOf(c, bodyObj);
  Rigidbody* rb = bodyObj ? bodyObj->getComponent<Rigidbody>() : nullptr;
  physics::ColliderDesc d;
  d.shape = c.shape;
  d.center = c.center;
  d.halfExtents = c.size * 0.5f;
  d.radius = c.radius;
  d.trigger = c.isTrigger;
  d.bounciness = c.bounciness;
  d.friction = c.friction;
  // An object's own colliders never pair: a brick's solid must not enter its own trigger.
  ObjectId oid = c.gameObject().id();
  d.group = (uint64_t(oid.generation) << 32) | oid.index;
  uint32_t slot;
  if (!freeColliderSlots_.empty()) {
    slot = freeColliderSlots_.back();
    freeColliderSlots_.pop_back();
  } else {
    slot = uint32_t(colliderSlots_.size());
    colliderSlots_.push_back(nullptr);
    colliderGen_.push_back(1);
  }
  // Generation in the high half, slot in the low half: slot 3 at generation 2 gives
  // 0x0000000200000003. colliderFor splits it the same way.
  d.user = (uint64_t(colliderGen_[slot]) << 32) | slot;
  c.id_ = physics_.createCollider(d, rb ? rb->body_ : physics::BodyId{}, pose);
  if (!c.id_.valid()) {
    Log::line("Physics: " + c.gameObject().name() + " has a bad collider (size or pose); left out of the simulation");
    // The slot was never filled, so it goes back with its entry still null and its generation
    // unchanged.
    freeColliderSlots_.push_back(slot);
    return;
  }
  colliderSlots_[slot] = &c;
  c.slot_ = slot;
  c.bodyObject_ = bodyObj;
}

void PhysicsSystem::removeCollider(Collider& c) {
  if (!c.id_.valid()) return;
  physics_.destroyCollider(c.id_);
  c.id_ = {};
  c.bodyObject_ = nullptr;
  colliderSlots_[c.slot_] = nullptr;
  // A new generation makes ids already queued for this slot stale, even after another collider
  // takes it. On wrap-around it skips 0, so a generation is always at least 1.
  colliderGen_[c.slot_] = colliderGen_[c.slot_] + 1 == 0 ? 1 : colliderGen_[c.slot_] + 1;
  freeColliderSlots_.push_back(c.slot_);
}

Collider* PhysicsSystem::colliderFor(uint64_t user) const {
  uint32_t slot = uint32_t(user & 0xffffffffu), gen = uint32_t(user >> 32);
  if (slot >= colliderSlots_.size() || colliderGen_[slot] != gen) return nullptr;
  return colliderSlots_[slot];
}

void PhysicsSystem::step(float dt) {
  // Poses in: teleported bodies jump, body-less colliders take their transform's pose.
  for (Rigidbody* rb : bodies_) {
    if (rb->teleported_) {
      Vec3 p = rb->gameObject().position();
      p.z = 0;
      physics_.setBodyPosition(rb->body_, p);
      physics_.setBodyRotation(rb->body_, rb->gameObject().rotation());
      rb->teleported_ = false;
    }
  }
  for (Collider* c : colliderSlots_) {
    if (!c) continue;
    physics_.setColliderPose(c->id_, poseOf(*c, c->bodyObject_));
  }

  physics_.step(dt);

  writingBack_ = true;
  for (Rigidbody* rb : bodies_) {
    rb->gameObject().setPosition(physics_.bodyPosition(rb->body_));
    rb->teleported_ = false;
  }
  writingBack_ = false;

  // Appended, not replaced: if step runs several times before deliverEvents, the events of all
  // those steps wait in order.
  for (const physics::TriggerEvent& e : physics_.triggerEvents())
    events_.push_back({e.kind == physics::TriggerEvent::Kind::Enter, e.userA, e.userB});
}

void PhysicsSystem::deliverEvents() {
  // Hooks may switch colliders off: every event re-resolves both sides first.
  for (size_t i = 0; i < events_.size(); ++i) {
    // Copied, and looped by index, because a hook may change events_ itself; after clear() the
    // size is 0 and the loop ends.
    Pending e = events_[i];
    Collider* a = colliderFor(e.a);
    Collider* b = colliderFor(e.b);
    if (!a || !b) continue;
    GameObject& oa = a->gameObject();
    GameObject& ob = b->gameObject();
    if (!oa.activeInHierarchy() || !ob.activeInHierarchy()) continue;
    sendTrigger(oa, *b, e.enter);
    if (a->bodyObject_ && a->bodyObject_ != &oa) sendTrigger(*a->bodyObject_, *b, e.enter);
    // The hooks just run may have removed either collider, so both ids are looked up again before
    // the other side is told.
    if (!colliderFor(e.a) || !colliderFor(e.b)) continue;
    sendTrigger(ob, *a, e.enter);
    if (b->bodyObject_ && b->bodyObject_ != &ob) sendTrigger(*b->bodyObject_, *a, e.enter);
  }
  events_.clear();
}

void PhysicsSystem::clear() {
  // removeCollider empties slots without resizing this vector, so the loop stays valid. Slots and
  // generations are kept, which leaves old ids stale. Each removeBody then shortens bodies_ by
  // one.
  for (Collider* c : colliderSlots_)
    if (c) removeCollider(*c);
  while (!bodies_.empty()) removeBody(*bodies_.back());
  events_.clear();
}

}  // namespace smash
