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
// the two grids (resting ones rebuilt only when that set changes). Only colliders whose pose was
// set to something new, or that moved lately, are looked at: a still scene costs nothing here.
void refreshBodyless(World::Impl& w) {
  w.nextMoving.clear();
  auto visit = [&](uint32_t i) {
    Collider& c = w.colliders[i];
    if (c.visitStep == w.stepCount) return;
    c.visitStep = w.stepCount;
    c.queued = false;
    c.moved = false;
    if (!c.alive || c.body >= 0 || !c.enabled) return;
    c.moved = !samePose(c.pose, c.prevPose);
    if (c.moved) {
      c.prevShape = c.shape;
      c.shape = detail::makeWorldShape(c.desc, c.pose);
      c.box = detail::shapeAabb(c.shape);
      c.lastMoveStep = w.stepCount;
      w.gridBoxes[i] = Aabb::merge(detail::shapeAabb(c.prevShape), c.box);
    } else {
      w.gridBoxes[i] = c.box;
    }
    bool lingering = c.moved || (c.lingering && w.stepCount - c.lastMoveStep < detail::kMoverLinger);
    if (lingering != c.lingering) w.restingDirty = true;
    c.lingering = lingering;
    if (lingering) w.nextMoving.push_back(i);
  };
  for (uint32_t i : w.movingItems) visit(i);
  for (uint32_t i : w.posed) visit(i);
  w.posed.clear();
  std::sort(w.nextMoving.begin(), w.nextMoving.end());
  w.movingItems.swap(w.nextMoving);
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

// Scratch lists vary in length from step to step (a burst of hits, a crowd by one brick). Each
// keeps room for twice its longest use so far, and at least `perBody` entries a body: a busier
// step than any before seldom has to allocate, and the growing happens here, between steps.
template <class T>
void keepHeadroom(std::vector<T>& v, size_t bodies, size_t perBody) {
  size_t want = 2 * v.size();
  size_t floor = perBody * bodies + 64;
  if (want < floor) want = floor;
  if (v.capacity() < want) v.reserve(2 * want);
}

void keepAllHeadroom(World::Impl& w) {
  size_t n = w.steps.size();
  keepHeadroom(w.cand, n, 48);
  keepHeadroom(w.contactPairs, n, 8);
  keepHeadroom(w.contacts, n, 8);
  keepHeadroom(w.events, n, 16);
  keepHeadroom(w.sightings, n, 16);
  keepHeadroom(w.overlaps, n, 16);
  keepHeadroom(w.nextOverlaps, n, 16);
  keepHeadroom(w.pairHits, n, 8);
  keepHeadroom(w.nearA, 0, 0);
  keepHeadroom(w.nearB, 0, 0);
  keepHeadroom(w.keys, n, 1);
  keepHeadroom(w.repathedList, n, 1);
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
  detail::orderByX(w);
  detail::pushByMovers(w);
  detail::separateBodies(w);
  detail::gatherCandidates(w);
  for (uint32_t si = 0; si < w.steps.size(); ++si) {
    const detail::Body& b = w.bodies[w.steps[si].body];
    w.steps[si].segCount = 0;
    detail::moveBody(w, si, 0, b.position, b.velocity);
  }
  detail::resolveBodyHits(w);
  detail::recordPathContacts(w);
  detail::commitBodies(w);
  for (const detail::BodyStep& s : w.steps)
    if (s.capped) ++w.stats.cappedBodies;
  detail::updateTriggers(w);
  finishContacts(w);

  for (uint32_t i : w.movingItems) {
    Collider& c = w.colliders[i];
    if (c.moved) c.prevPose = c.pose;
  }
  keepAllHeadroom(w);
}

}  // namespace smash::physics
