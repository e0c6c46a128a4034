// The world's data: slots for bodies and colliders, the broadphase, and the scratch buffers a
// step works in (kept between steps, so a warmed-up world allocates nothing per step).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/broadphase.h"
#include "platform/physics/geometry.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/tuning.h"

namespace smash::physics::detail {

struct Body {
  uint32_t generation = 1;
  bool alive = false;
  Vec3 position;
  Quat rotation;
  Vec3 velocity;
  float mass = 1.0f;
  bool useGravity = true;
  Vec3 force;  // summed by addForce, spent by the next step
  uint64_t user = 0;
  std::vector<uint32_t> colliders;  // in creation order
};

struct Collider {
  uint32_t generation = 1;
  bool alive = false;
  bool enabled = true;
  ColliderDesc desc;
  int32_t body = -1;  // slot of the body carrying it, -1 for body-less
  Pose pose;          // body-less: world pose for the coming step; bodied: relative to the body
  Pose prevPose;      // body-less: the pose the last step ended at
  WorldShape shape;      // world shape at the end of the last step (at prevPose until a step starts)
  WorldShape prevShape;  // body-less: world shape at the start of the current step
  Aabb box;              // world bounds of `shape`
  bool moved = false;    // body-less: its pose changed for the current step
  // Bodied: the shape relative to the body's position, worked out for `bodyShapeRot`; redone when
  // the local pose or the body's rotation changes.
  WorldShape bodyShape;
  float bodyReach = 0;  // distance from the body position to the shape's farthest point
  Quat bodyShapeRot;
  bool bodyShapeDirty = true;
  bool lingering = false;  // body-less: in the moving grid (moved within kMoverLinger steps)
  bool queued = false;     // body-less: its pose was changed since the last step
  uint32_t lastMoveStep = 0;
  uint32_t visitStep = 0;
};

/// One straight piece of a body's path in a step: from p0 at time t0 to the next segment's p0
/// (or the body's end position). Velocity v0 and acceleration at t0; `still` holds the position.
struct Segment {
  float t0 = 0;
  Vec3 p0, v0, acc;
  bool still = false;
  int32_t hit = -1;  // the collider whose hit began this segment, -1 for none
};

/// A dynamic body's work for one step.
struct BodyStep {
  uint32_t body = 0;
  Vec3 acc;                // gravity plus force over mass, in the play plane
  Vec3 shapePos;           // body position its collider shapes were computed at
  int32_t proxy = -1;      // the solid collider it collides with, as a sphere; -1 = none
  Vec3 proxyOffset;        // from the body position to the proxy's centre (world axes)
  float proxyRadius = 0;
  float bounciness = 0, friction = 0;
  float extent = 0;        // radius around the body position holding all its colliders
  uint32_t candBegin = 0, candCount = 0;  // body-less colliders near the path, in `cand`
  Aabb candBox;            // region those candidates were gathered for
  uint32_t segCount = 0;   // segments in `segs`, from index stepIndex * kMaxSegments
  Vec3 endPos, endVel;
  int bounces = 0;
  bool capped = false;
};

struct PairKey {
  uint32_t a = 0, b = 0;  // collider slots, a < b
  bool operator==(const PairKey&) const = default;
  bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};

struct SortKey {
  float x = 0;
  uint32_t i = 0;
  bool operator<(const SortKey& o) const { return x != o.x ? x < o.x : i < o.i; }
};

/// The first hit found between two dynamic bodies' paths (a < b, step indices).
struct PairHit {
  float t = 0;
  Vec3 n;
  uint32_t a = 0, b = 0;
};

/// A trigger pair overlapping at the end of the last step.
struct Overlap {
  PairKey key;
  uint32_t genA = 0, genB = 0;
};

/// A pair seen this step: overlapping at the end, or touched somewhere on the way.
struct Sighting {
  PairKey key;
  bool atEnd = false;
  bool operator<(const Sighting& o) const { return key < o.key || (key == o.key && atEnd < o.atEnd); }
};

}  // namespace smash::physics::detail

namespace smash::physics {

struct World::Impl {
  Vec3 gravity{0, -9.81f, 0};
  std::vector<detail::Body> bodies;
  std::vector<uint32_t> freeBodies;
  std::vector<detail::Collider> colliders;
  std::vector<uint32_t> freeColliders;
  uint32_t stepCount = 0;
  uint32_t refused = 0;
  StepStats stats;
  std::vector<TriggerEvent> events;
  std::vector<ContactEvent> contacts;

  // Broadphase over body-less colliders.
  detail::Grid restingGrid, movingGrid;
  bool restingDirty = true;
  std::vector<uint32_t> restingItems, movingItems;
  std::vector<uint32_t> posed;  // body-less colliders whose pose changed since the last step
  std::vector<uint32_t> nextMoving;
  std::vector<detail::Aabb> gridBoxes;  // by collider slot: bounds, swept for movers

  // Step scratch.
  float dt = 0;
  std::vector<detail::BodyStep> steps;
  std::vector<uint32_t> cand;
  std::vector<detail::Segment> segs;
  std::vector<uint32_t> nearA, nearB;  // short-lived neighbour lists
  std::vector<detail::PairKey> contactPairs;
  std::vector<uint32_t> order;  // bodies sorted for the body-body sweep
  std::vector<uint32_t> xOrder;  // step indices by x at the start of the step, kept between steps
  std::vector<uint32_t> xOrderBodies;  // the body of each step index when xOrder was made
  std::vector<detail::Aabb> pathBoxes;  // by step index
  std::vector<detail::PairHit> pairHits;
  std::vector<detail::SortKey> keys;
  std::vector<uint8_t> repathed;  // by step index, during the body-body phase
  std::vector<uint32_t> repathedList;

  // Trigger tracking.
  std::vector<detail::Overlap> overlaps, nextOverlaps;
  std::vector<detail::Sighting> sightings;

  bool colliderLive(uint32_t i) const {
    return i < colliders.size() && colliders[i].alive && colliders[i].enabled;
  }
  /// Appends body-less colliders whose broadphase bounds overlap q.
  void queryColliders(const detail::Aabb& q, std::vector<uint32_t>& out) const {
    restingGrid.query(q, out);
    movingGrid.query(q, out);
  }
  detail::Segment* segsOf(uint32_t stepIndex) { return &segs[size_t(stepIndex) * detail::kMaxSegments]; }
  const detail::Segment* segsOf(uint32_t stepIndex) const {
    return &segs[size_t(stepIndex) * detail::kMaxSegments];
  }
};

}  // namespace smash::physics
