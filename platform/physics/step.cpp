// One physics step, phase by phase.
#include <algorithm>
#include <cmath>

#include "platform/physics/solver.h"
#include "platform/physics/triggers.h"
#include "platform/physics/world_state.h"

namespace smash::physics {
namespace {

using detail::Aabb;
using detail::Collider;

bool samePose(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

// Body-less colliders: what moved since the last step, their shapes at both ends of the step, and
// the two grids (resting ones rebuilt only when that set changes).
void refreshBodyless(World::Impl& w) {
  w.gridBoxes.resize(w.colliders.size());
  w.movingItems.clear();
  for (uint32_t i = 0; i < w.colliders.size(); ++i) {
    Collider& c = w.colliders[i];
    if (!c.alive || c.body >= 0 || !c.enabled) continue;
    c.moved = !samePose(c.pose, c.prevPose);
    if (c.moved) {
      c.prevShape = c.shape;
      c.shape = detail::makeWorldShape(c.desc, c.pose);
      c.box = detail::shapeAabb(c.shape);
      c.lastMoveStep = w.stepCount;
      w.gridBoxes[i] = Aabb::merge(detail::shapeAabb(c.prevShape), c.box);
    } else {
      c.prevShape = c.shape;
      w.gridBoxes[i] = c.box;
    }
    bool lingering = c.moved || (c.lingering && w.stepCount - c.lastMoveStep < detail::kMoverLinger);
    if (lingering != c.lingering) w.restingDirty = true;
    c.lingering = lingering;
    if (lingering) w.movingItems.push_back(i);
  }
  if (w.restingDirty) {
    w.restingItems.clear();
    for (uint32_t i = 0; i < w.colliders.size(); ++i) {
      const Collider& c = w.colliders[i];
      if (c.alive && c.body < 0 && c.enabled && !c.lingering) w.restingItems.push_back(i);
    }
    w.restingGrid.build(w.restingItems, w.gridBoxes);
    w.restingDirty = false;
  }
  w.movingGrid.build(w.movingItems, w.gridBoxes);
}

void finishContacts(World::Impl& w) {
  std::sort(w.contactPairs.begin(), w.contactPairs.end());
  w.contactPairs.erase(std::unique(w.contactPairs.begin(), w.contactPairs.end()), w.contactPairs.end());
  for (const detail::PairKey& k : w.contactPairs) {
    const Collider& a = w.colliders[k.a];
    const Collider& b = w.colliders[k.b];
    w.contacts.push_back({{k.a, a.generation}, {k.b, b.generation}, a.desc.user, b.desc.user});
  }
  w.contactPairs.clear();
}

}  // namespace

void World::step(float dt) {
  Impl& w = *impl_;
  w.events.clear();
  w.contacts.clear();
  w.contactPairs.clear();
  w.stats = {};
  if (!(dt > 0) || !std::isfinite(dt)) {
    ++w.refused;
    return;
  }
  w.dt = dt;
  ++w.stepCount;

  refreshBodyless(w);
  detail::prepareBodies(w);
  detail::pushByMovers(w);
  detail::separateBodies(w);
  detail::gatherCandidates(w);
  for (uint32_t si = 0; si < w.steps.size(); ++si) {
    const detail::Body& b = w.bodies[w.steps[si].body];
    w.steps[si].segCount = 0;
    detail::moveBody(w, si, 0, b.position, b.velocity);
  }
  detail::resolveBodyHits(w);
  detail::commitBodies(w);
  for (const detail::BodyStep& s : w.steps)
    if (s.capped) ++w.stats.cappedBodies;
  detail::updateTriggers(w);
  finishContacts(w);

  for (Collider& c : w.colliders)
    if (c.alive && c.body < 0) c.prevPose = c.pose;
}

}  // namespace smash::physics
