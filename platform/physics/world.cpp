// The World's public calls: handles, checks of input, setters and getters. The step itself is in
// step.cpp.
#include <cmath>

#include "platform/physics/world_state.h"

namespace smash::physics {
namespace {

using detail::Body;
using detail::Collider;

bool finite(float v) { return std::isfinite(v); }

// Generation 0 marks an empty handle, so a counter that wraps goes to 1.
uint32_t nextGeneration(uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }

Vec3 inPlane(Vec3 v) { return {v.x, v.y, 0}; }

// Scales the whole vector, so the direction is kept: (3000, 4000, 0) has length 5000, is
// multiplied by 0.2 and becomes (600, 800, 0).
Vec3 limitSpeed(Vec3 v) {
  float s2 = lengthSq(v);
  if (s2 > detail::kMaxSpeed * detail::kMaxSpeed) v = v * (detail::kMaxSpeed / std::sqrt(s2));
  return v;
}

// Sizes must be strictly positive, and an unknown shape kind is refused. Out-of-range bounciness
// or friction passes, because createCollider clamps them.
bool goodDesc(const ColliderDesc& d) {
  if (!isFinite(d.center) || !finite(d.bounciness) || !finite(d.friction)) return false;
  if (d.shape == Shape::Sphere) return finite(d.radius) && d.radius > 0;
  if (d.shape == Shape::Box)
    return isFinite(d.halfExtents) && d.halfExtents.x > 0 && d.halfExtents.y > 0 && d.halfExtents.z > 0;
  return false;
}

// NaN fails both comparisons and would come through unchanged, so callers check for finite input
// first.
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

World::World() : impl_(new Impl) {}
World::~World() { delete impl_; }

void World::setGravity(Vec3 g) {
  if (!isFinite(g)) {
    ++impl_->refused;
    return;
  }
  impl_->gravity = g;
}

Vec3 World::gravity() const { return impl_->gravity; }

// ---- bodies ----

static Body* liveBody(World::Impl& w, BodyId id) {
  // The index is checked before the slot is read. The returned pointer points into w.bodies, so it
  // must not be kept across a createBody, which may grow the vector.
  if (id.generation == 0 || id.index >= w.bodies.size()) return nullptr;
  Body& b = w.bodies[id.index];
  // A reused slot has a newer generation, so an old handle fails to match; the alive test covers a
  // freed slot whose next generation has not been handed out yet.
  return b.alive && b.generation == id.generation ? &b : nullptr;
}

static Collider* liveCollider(World::Impl& w, ColliderId id) {
  if (id.generation == 0 || id.index >= w.colliders.size()) return nullptr;
  Collider& c = w.colliders[id.index];
  // A disabled collider is still alive, so its handle keeps working and can switch it on again.
  return c.alive && c.generation == id.generation ? &c : nullptr;
}

BodyId World::createBody(const BodyDesc& desc) {
  Impl& w = *impl_;
  Quat q;
  // Everything is checked before a slot is taken, so a refused call changes nothing but the
  // counter. The same condition fills q with the normalized rotation.
  if (!isFinite(desc.position) || !isFinite(desc.velocity) || !detail::normalizedQuat(desc.rotation, &q) ||
      !finite(desc.mass) || !(desc.mass > 0)) {
    ++w.refused;
    return {};
  }
  uint32_t index;
  if (!w.freeBodies.empty()) {
    index = w.freeBodies.back();
    w.freeBodies.pop_back();
  } else {
    index = uint32_t(w.bodies.size());
    w.bodies.emplace_back();
  }
  // Fields are set one by one because the slot's generation must survive reuse; the collider list
  // is cleared, and any force left by the former body is dropped.
  Body& b = w.bodies[index];
  b.alive = true;
  b.position = inPlane(desc.position);
  b.rotation = q;
  b.velocity = limitSpeed(inPlane(desc.velocity));
  b.mass = desc.mass;
  b.useGravity = desc.useGravity;
  b.force = {};
  b.user = desc.user;
  b.colliders.clear();
  return {index, b.generation};
}

void World::destroyBody(BodyId id) {
  Impl& w = *impl_;
  Body* b = liveBody(w, id);
  if (!b) return;
  // Its colliders go with it.
  while (!b->colliders.empty()) {
    uint32_t ci = b->colliders.back();
    // destroyCollider removes the entry from this same list, which is what ends the loop.
    destroyCollider({ci, w.colliders[ci].generation});
  }
  b->alive = false;
  // Outdates every handle to this body before the slot can be reused.
  b->generation = nextGeneration(b->generation);
  w.freeBodies.push_back(id.index);
}

bool World::bodyValid(BodyId id) const { return liveBody(*impl_, id) != nullptr; }

Vec3 World::bodyPosition(BodyId id) const {
  const Body* b = liveBody(*impl_, id);
  return b ? b->position : Vec3{};
}

Quat World::bodyRotation(BodyId id) const {
  const Body* b = liveBody(*impl_, id);
  return b ? b->rotation : Quat{};
}

void World::setBodyPosition(BodyId id, Vec3 p) {
  Body* b = liveBody(*impl_, id);
  if (!b) return;
  if (!isFinite(p)) {
    ++impl_->refused;
    return;
  }
  // Only the stored position changes: velocity stays, and the carried colliders' world shapes are
  // not recomputed by this call.
  b->position = inPlane(p);
}

void World::setBodyRotation(BodyId id, Quat q) {
  Body* b = liveBody(*impl_, id);
  if (!b) return;
  Quat n;
  if (!detail::normalizedQuat(q, &n)) {
    ++impl_->refused;
    return;
  }
  b->rotation = n;
}

Vec3 World::bodyVelocity(BodyId id) const {
  const Body* b = liveBody(*impl_, id);
  return b ? b->velocity : Vec3{};
}

void World::setBodyVelocity(BodyId id, Vec3 v) {
  Body* b = liveBody(*impl_, id);
  if (!b) return;
  if (!isFinite(v)) {
    ++impl_->refused;
    return;
  }
  // The z part goes first so it cannot use up the speed limit: (800, 0, 900) keeps its 800 in the
  // plane instead of being scaled down.
  b->velocity = limitSpeed(inPlane(v));
}

float World::bodyMass(BodyId id) const {
  const Body* b = liveBody(*impl_, id);
  return b ? b->mass : 0.0f;
}

void World::setBodyMass(BodyId id, float mass) {
  Body* b = liveBody(*impl_, id);
  if (!b) return;
  // The step divides force by mass, so zero must never be stored; negated, the comparison refuses
  // NaN as well.
  if (!finite(mass) || !(mass > 0)) {
    ++impl_->refused;
    return;
  }
  b->mass = mass;
}

void World::setBodyUseGravity(BodyId id, bool useGravity) {
  if (Body* b = liveBody(*impl_, id)) b->useGravity = useGravity;
}

void World::addForce(BodyId id, Vec3 force) {
  Body* b = liveBody(*impl_, id);
  if (!b) return;
  if (!isFinite(force)) {
    ++impl_->refused;
    return;
  }
  // Forces add up until a step spends them, so one non-finite value would spoil the whole sum;
  // hence the check above.
  b->force += inPlane(force);
}

// ---- colliders ----

ColliderId World::createCollider(const ColliderDesc& desc, BodyId body, const Pose& pose) {
  Impl& w = *impl_;
  Body* b = nullptr;
  Quat q;
  bool ok = goodDesc(desc) && detail::finitePose(pose) && detail::normalizedQuat(pose.rotation, &q);
  // A zero generation asks for a body-less collider. A handle to a destroyed body is refused
  // rather than quietly treated as body-less.
  if (ok && body.generation != 0) {
    b = liveBody(w, body);
    ok = b != nullptr;
  }
  if (!ok) {
    ++w.refused;
    return {};
  }
  uint32_t index;
  if (!w.freeColliders.empty()) {
    index = w.freeColliders.back();
    w.freeColliders.pop_back();
  } else {
    index = uint32_t(w.colliders.size());
    w.colliders.emplace_back();
  }
  Collider& c = w.colliders[index];
  // Resetting the whole slot clears the former collider's state, but its generation must carry
  // over, or old handles could match the new collider.
  uint32_t gen = c.generation;
  c = Collider{};
  c.generation = gen;
  c.alive = true;
  c.desc = desc;
  c.desc.bounciness = clamp01(desc.bounciness);
  c.desc.friction = desc.friction < 0 ? 0 : desc.friction;
  c.pose = pose;
  c.pose.rotation = q;
  // Equal poses mean the first step sees no movement.
  c.prevPose = c.pose;
  // A bodied collider gets no world shape here, as its pose is relative to the body;
  // bodyShapeDirty starts true, so the shape is still marked to be worked out.
  if (b) {
    c.body = int32_t(body.index);
    b->colliders.push_back(index);
  } else {
    c.shape = detail::makeWorldShape(c.desc, c.pose);
    c.prevShape = c.shape;
    c.box = detail::shapeAabb(c.shape);
    // Boxes are indexed by collider slot, but bodied colliders do not grow the list. If slots 0 to
    // 4 are bodied, a first body-less one in slot 5 takes it from 0 to 6 entries.
    if (w.gridBoxes.size() < w.colliders.size()) w.gridBoxes.resize(w.colliders.size());
    w.gridBoxes[index] = c.box;
    w.restingDirty = true;
  }
  return {index, c.generation};
}

void World::destroyCollider(ColliderId id) {
  Impl& w = *impl_;
  Collider* c = liveCollider(w, id);
  if (!c) return;
  if (c->body >= 0) {
    std::vector<uint32_t>& list = w.bodies[uint32_t(c->body)].colliders;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i] == id.index) {
        // Erasing in place, rather than swapping in the last entry, keeps the body's list in
        // creation order.
        list.erase(list.begin() + long(i));
        break;
      }
    }
  } else {
    w.restingDirty = true;
  }
  c->alive = false;
  c->moved = false;
  c->generation = nextGeneration(c->generation);
  w.freeColliders.push_back(id.index);
}

bool World::colliderValid(ColliderId id) const { return liveCollider(*impl_, id) != nullptr; }

void World::setColliderEnabled(ColliderId id, bool enabled) {
  Impl& w = *impl_;
  Collider* c = liveCollider(w, id);
  // Repeating the current state must do nothing, or enabling an enabled collider would wipe a
  // pending move.
  if (!c || c->enabled == enabled) return;
  c->enabled = enabled;
  c->moved = false;
  if (c->body < 0) {
    w.restingDirty = true;
    c->lingering = false;
    // Poses may still be set while the collider is off, so everything derived from the pose is
    // rebuilt.
    if (enabled) {
      // Back where its transform is now, with no sweep from where it was switched off.
      c->prevPose = c->pose;
      c->shape = detail::makeWorldShape(c->desc, c->pose);
      c->prevShape = c->shape;
      c->box = detail::shapeAabb(c->shape);
      w.gridBoxes[id.index] = c->box;
    }
  }
}

void World::setColliderPose(ColliderId id, const Pose& pose) {
  Impl& w = *impl_;
  Collider* c = liveCollider(w, id);
  if (!c) return;
  Quat q;
  if (!detail::finitePose(pose) || !detail::normalizedQuat(pose.rotation, &q)) {
    ++w.refused;
    return;
  }
  Pose p = pose;
  p.rotation = q;
  // Compared after normalizing, so setting the same pose each frame does not count as a move.
  if (p.position == c->pose.position && p.rotation == c->pose.rotation && p.scale == c->pose.scale) return;
  // prevPose is left alone, so the next step sees a movement from there to here; resetColliderPose
  // is the call that jumps without one.
  c->pose = p;
  c->bodyShapeDirty = true;
  // The queued flag keeps a collider in w.posed once, however often it is posed between steps; the
  // latest pose wins.
  if (c->body < 0 && !c->queued) {
    c->queued = true;
    w.posed.push_back(id.index);
  }
}

void World::resetColliderPose(ColliderId id, const Pose& pose) {
  Impl& w = *impl_;
  Collider* c = liveCollider(w, id);
  if (!c) return;
  Quat q;
  if (!detail::finitePose(pose) || !detail::normalizedQuat(pose.rotation, &q)) {
    ++w.refused;
    return;
  }
  c->pose = pose;
  c->pose.rotation = q;
  c->bodyShapeDirty = true;
  // For a bodied collider the dirty flag is enough, since its shape follows from the body. The
  // rest moves both ends of the sweep to the new pose, so nothing between is touched.
  if (c->body >= 0) return;
  c->prevPose = c->pose;
  c->shape = detail::makeWorldShape(c->desc, c->pose);
  c->prevShape = c->shape;
  c->box = detail::shapeAabb(c->shape);
  w.gridBoxes[id.index] = c->box;
  // A lingering collider is in the moving grid, so the resting grid need not be rebuilt for it.
  if (!c->lingering) w.restingDirty = true;
}

void World::setColliderTrigger(ColliderId id, bool trigger) {
  if (Collider* c = liveCollider(*impl_, id)) c->desc.trigger = trigger;
}

void World::setColliderMaterial(ColliderId id, float bounciness, float friction) {
  Collider* c = liveCollider(*impl_, id);
  if (!c) return;
  // Checked first because NaN would slip through the clamps below. Friction has no upper limit,
  // only a floor of zero.
  if (!finite(bounciness) || !finite(friction)) {
    ++impl_->refused;
    return;
  }
  c->desc.bounciness = clamp01(bounciness);
  c->desc.friction = friction < 0 ? 0 : friction;
}

// ---- results ----

const std::vector<TriggerEvent>& World::triggerEvents() const { return impl_->events; }
// These getters return references to the world's own storage, so a caller must copy what it wants
// to keep across later steps.
const std::vector<ContactEvent>& World::contacts() const { return impl_->contacts; }
const StepStats& World::lastStepStats() const { return impl_->stats; }
uint32_t World::refusedCalls() const { return impl_->refused; }

}  // namespace smash::physics
