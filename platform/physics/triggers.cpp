/*
 * Turns the paths the solver left in w.steps and w.segs into Enter and Leave events. Three passes
 * (body against body-less, body against body, moved body-less against body-less) append pairs to
 * w.sightings, each flagged as overlapping at the end or only touched on the way. updateTriggers
 * folds those to one per pair and merges them with w.overlaps, the pairs the previous step ended
 * with. It relies on end positions, segments and collider shapes already being at the step's end,
 * and it reuses World::Impl scratch buffers.
 */
#include "platform/physics/triggers.h"

#include <algorithm>

#include "platform/physics/solver.h"
#include "platform/physics/sweep.h"

namespace smash::physics::detail {
namespace {

// Puts the smaller slot first, so a pair found from either side gets one key: (7, 3) and (3, 7)
// both give {3, 7}. Folding and merging depend on this.
PairKey keyOf(uint32_t a, uint32_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

// The trigger flags are read afresh at each call, so a pair that loses its last trigger fails here
// on the next update, and its stored overlap then ends in a Leave.
bool wantsPair(const Collider& a, const Collider& b) {
  return (a.desc.trigger || b.desc.trigger) && !sameGroup(a, b);
}

// Bounds of everything body si's colliders swept this step.
Aabb bodyPathBox(const World::Impl& w, uint32_t si) {
  const BodyStep& s = w.steps[si];
  const Segment* sg = w.segsOf(si);
  // The extent holds all the body's colliders around its position, so one radius serves every
  // point of the path; the skin keeps near touches from being culled.
  float r = s.extent + kTriggerSkin;
  Aabb box = Aabb::around(s.endPos, r);
  // Segments are straight, so a box that holds the start of each one and the final position holds
  // the whole path.
  for (uint32_t k = 0; k < s.segCount; ++k) box = Aabb::merge(box, Aabb::around(sg[k].p0, r));
  return box;
}

// Whether dynamic collider c (shape at the end pose) touched `other` on its way through the step.
bool touchedOnPath(const World::Impl& w, uint32_t si, const Collider& c, Vec3 off, const WorldShape& other) {
  // The offset was measured at the end pose and is added to every path point, so the shape keeps
  // its final orientation along the path. Only the sphere branch uses it.
  const BodyStep& s = w.steps[si];
  const Segment* sg = w.segsOf(si);
  if (c.shape.kind == Shape::Sphere) {
    for (uint32_t k = 0; k < s.segCount; ++k) {
      Vec3 p0 = sg[k].p0 + off;
      Vec3 p1 = segmentEndPoint(w, si, k) + off;
      if (touchesAlong(other, p0, p1 - p0, c.shape.radius, kTriggerSkin)) return true;
    }
    return false;
  }
  // Segment 0 begins where the step began, so counting from 1 visits just the corners between
  // segments; a path of one segment gives false here. The shape stands at the end pose, hence the
  // shift by p0 - endPos.
  for (uint32_t k = 1; k < s.segCount; ++k)
    if (shapesOverlap(translated(c.shape, sg[k].p0 - s.endPos), other, kTriggerSkin)) return true;
  return false;
}

// Closest the points offA (on body a) and offB (on body b) come during the step.
float closestApproach(const World::Impl& w, uint32_t a, uint32_t b, Vec3 offA, Vec3 offB) {
  // A length is never below zero, so -1 can mark that nothing has been measured yet.
  float best = -1;
  walkTogether(w, a, b, [&](float, float, Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1) {
    Vec3 r0 = (b0 + offB) - (a0 + offA);
    Vec3 d = ((b1 + offB) - (a1 + offA)) - r0;
    float dd = dot(d, d);
    // Minimises |r0 + d * u|, the gap while both points move evenly. With r0 = (-3, 1, 0) and d =
    // (4, 0, 0), u = 12 / 16 = 0.75 and the gap there is 1. When d is zero the gap is constant, so
    // u = 0 avoids dividing by zero.
    float u = dd > 0 ? -dot(r0, d) / dd : 0;
    // The closest point of the infinite line may lie outside this stretch; the nearer end is then
    // the closest.
    u = u < 0 ? 0 : (u > 1 ? 1 : u);
    float dist = length(r0 + d * u);
    if (best < 0 || dist < best) best = dist;
    return false;
  });
  return best;
}

// Whether box colliders (or a box and a sphere) on bodies a and b touched at a corner of either
// path; spheres are handled exactly by closestApproach.
bool cornersTouch(const World::Impl& w, uint32_t a, uint32_t b, const Collider& ca, const Collider& cb) {
  const BodyStep& sa = w.steps[a];
  const BodyStep& sb = w.steps[b];
  return walkTogether(w, a, b, [&](float, float t1, Vec3, Vec3 a1, Vec3, Vec3 b1) {
    if (!(t1 < w.dt)) return false;  // the end pose is tested on its own
    // Both shapes stand at their end poses, so each is moved back by its own body's offset, which
    // compares them at the same instant t1.
    return shapesOverlap(translated(ca.shape, a1 - sa.endPos), translated(cb.shape, b1 - sb.endPos), kTriggerSkin);
  });
}

void sightDynamicVsBodyless(World::Impl& w) {
  for (uint32_t si = 0; si < w.steps.size(); ++si) {
    const BodyStep& s = w.steps[si];
    const Body& b = w.bodies[s.body];
    const Aabb& reach = w.pathBoxes[si];
    for (uint32_t k = 0; k < s.candCount; ++k) {
      uint32_t o = w.cand[s.candBegin + k];
      const Collider& oc = w.colliders[o];
      // The reach already includes kTriggerSkin, so the other box is compared as it is.
      if (!oc.enabled || !oc.box.overlaps(reach)) continue;
      // A ball's solid and its trigger sphere are usually the same sphere: the geometry is
      // worked out once for both.
      const Collider* last = nullptr;
      bool lastAtEnd = false, lastTouched = false;
      for (uint32_t ci : b.colliders) {
        const Collider& c = w.colliders[ci];
        if (!c.enabled || !wantsPair(c, oc)) continue;
        bool atEnd, touched;
        // Only the geometry is shared: wantsPair has already been asked for this collider, and
        // each one still gets its own sighting. A sphere whose centre differs even slightly is
        // simply worked out again.
        if (last && c.shape.kind == Shape::Sphere && last->shape.kind == Shape::Sphere &&
            c.shape.center == last->shape.center && c.shape.radius == last->shape.radius) {
          atEnd = lastAtEnd;
          touched = lastTouched;
        } else {
          Vec3 off = c.shape.center - s.endPos;
          atEnd = shapesOverlap(c.shape, oc.shape, kTriggerSkin);
          touched = atEnd || touchedOnPath(w, si, c, off, oc.shape);
          last = &c;
          lastAtEnd = atEnd;
          lastTouched = touched;
        }
        if (touched) w.sightings.push_back({keyOf(ci, o), atEnd});
      }
    }
  }
}

void sightDynamicVsDynamic(World::Impl& w) {
  if (w.steps.size() < 2) return;
  const std::vector<Aabb>& boxes = w.pathBoxes;
  w.order.clear();
  for (uint32_t si : w.xOrder) w.order.push_back(si);
  // Sorting by the left edge of the path boxes allows the early exit below; xOrder, made from the
  // start positions, gives a nearly sorted beginning.
  sortByKey(w.keys, w.order, [&](uint32_t i) { return boxes[i].min.x; });
  for (size_t i = 0; i < w.order.size(); ++i) {
    for (size_t j = i + 1; j < w.order.size(); ++j) {
      uint32_t a = w.order[i], b = w.order[j];
      // Later boxes start at least as far right, so none can reach a: if a ends at x = 2 and b
      // starts at 2.5, the rest start at 2.5 or beyond.
      if (boxes[b].min.x > boxes[a].max.x) break;
      if (!boxes[a].overlaps(boxes[b])) continue;
      // Makes a the lower step index, as in PairHit. These are copies reread for each j, so
      // w.order stays sorted.
      if (a > b) std::swap(a, b);
      const BodyStep& sa = w.steps[a];
      const BodyStep& sb = w.steps[b];
      // A ball's solid and trigger usually share its centre: one closest approach serves all
      // the sphere pairs with the same two offsets.
      Vec3 lastA, lastB;
      float lastDist = -1;
      for (uint32_t ci : w.bodies[sa.body].colliders) {
        const Collider& ca = w.colliders[ci];
        if (!ca.enabled) continue;
        for (uint32_t cj : w.bodies[sb.body].colliders) {
          const Collider& cb = w.colliders[cj];
          if (!cb.enabled || !wantsPair(ca, cb)) continue;
          bool atEnd = shapesOverlap(ca.shape, cb.shape, kTriggerSkin);
          bool touched = atEnd;
          if (!touched && ca.shape.kind == Shape::Sphere && cb.shape.kind == Shape::Sphere) {
            Vec3 offA = ca.shape.center - sa.endPos, offB = cb.shape.center - sb.endPos;
            if (lastDist < 0 || !(offA == lastA) || !(offB == lastB)) {
              lastDist = closestApproach(w, a, b, offA, offB);
              lastA = offA;
              lastB = offB;
            }
            // The cached distance is between centres, so radii are added per pair. At 0.22, two
            // spheres of radius 0.1 miss (0.2002), while radii 0.1 and 0.15 touch (0.2502).
            touched = lastDist <= ca.shape.radius + cb.shape.radius + kTriggerSkin;
          } else if (!touched) {
            touched = cornersTouch(w, a, b, ca, cb);
          }
          if (touched) w.sightings.push_back({keyOf(ci, cj), atEnd});
        }
      }
    }
  }
}

void sightMovedBodyless(World::Impl& w) {
  for (uint32_t m : w.movingItems) {
    const Collider& mc = w.colliders[m];
    // The moving set also keeps colliders that have rested for a few steps, so the moved flag
    // decides.
    if (!mc.moved || !mc.enabled) continue;
    Aabb box = mc.box.expanded(kTriggerSkin);
    w.nearA.clear();
    w.queryColliders(box, w.nearA);
    for (uint32_t o : w.nearA) {
      const Collider& oc = w.colliders[o];
      // Grid bounds of movers cover their sweep, so the real box is checked again. Two movers find
      // each other twice; the fold in updateTriggers removes the duplicate.
      if (o == m || !oc.enabled || !wantsPair(mc, oc) || !box.overlaps(oc.box)) continue;
      if (shapesOverlap(mc.shape, oc.shape, kTriggerSkin)) w.sightings.push_back({keyOf(m, o), true});
    }
  }
}

// Generations come from the caller, so a Leave carries the ones its overlap was stored with.
TriggerEvent makeEvent(const World::Impl& w, TriggerEvent::Kind kind, PairKey k, uint32_t genA, uint32_t genB) {
  TriggerEvent e;
  e.kind = kind;
  e.a = {k.a, genA};
  e.b = {k.b, genB};
  e.userA = w.colliders[k.a].desc.user;
  e.userB = w.colliders[k.b].desc.user;
  return e;
}

}  // namespace

void updateTriggers(World::Impl& w) {
  w.sightings.clear();
  w.pathBoxes.resize(w.steps.size());
  // The first two passes read these boxes, so all must be filled beforehand.
  for (uint32_t si = 0; si < w.steps.size(); ++si) w.pathBoxes[si] = bodyPathBox(w, si);
  sightDynamicVsBodyless(w);
  sightDynamicVsDynamic(w);
  sightMovedBodyless(w);

  // One sighting per pair: overlapping at the end wins over touched on the way.
  std::sort(w.sightings.begin(), w.sightings.end());
  // Sorting made equal keys adjacent, and n is the write position, never ahead of i. For example
  // {3,7} on the way, {3,7} at the end and {4,9} become two entries, the first with atEnd set.
  size_t n = 0;
  for (size_t i = 0; i < w.sightings.size(); ++i) {
    if (n > 0 && w.sightings[n - 1].key == w.sightings[i].key) {
      w.sightings[n - 1].atEnd = w.sightings[n - 1].atEnd || w.sightings[i].atEnd;
    } else {
      w.sightings[n++] = w.sightings[i];
    }
  }
  w.sightings.resize(n);

  auto live = [&](const Overlap& o) {
    return w.colliderLive(o.key.a) && w.colliderLive(o.key.b) && w.colliders[o.key.a].generation == o.genA &&
           w.colliders[o.key.b].generation == o.genB;
  };
  // Tells whether the passes could have examined this pair. Without that, a missing sighting does
  // not prove the shapes parted.
  auto looked = [&](PairKey k) {
    const Collider& a = w.colliders[k.a];
    const Collider& b = w.colliders[k.b];
    return a.body >= 0 || b.body >= 0 || a.moved || b.moved;
  };

  w.nextOverlaps.clear();
  size_t i = 0, j = 0;
  const size_t np = w.overlaps.size(), ns = w.sightings.size();
  // Both lists are in key order, so one walk pairs them up and emits events in that order. With
  // {1,2}, {3,7} before and {3,7}, {4,9} now, it handles {1,2} as unseen, {3,7} as shared and
  // {4,9} as new. Neither flag set means equal keys.
  while (i < np || j < ns) {
    bool takePrev = j >= ns || (i < np && w.overlaps[i].key < w.sightings[j].key);
    bool takeSight = i >= np || (j < ns && w.sightings[j].key < w.overlaps[i].key);
    if (takePrev) {
      const Overlap& o = w.overlaps[i++];
      if (!live(o)) continue;  // destroyed or switched off: no leave
      const Collider& a = w.colliders[o.key.a];
      const Collider& b = w.colliders[o.key.b];
      if (wantsPair(a, b) && !looked(o.key)) {
        w.nextOverlaps.push_back(o);
      } else {
        w.events.push_back(makeEvent(w, TriggerEvent::Kind::Leave, o.key, o.genA, o.genB));
      }
      continue;
    }
    const Sighting& s = w.sightings[j++];
    uint32_t ga = w.colliders[s.key.a].generation, gb = w.colliders[s.key.b].generation;
    bool wasIn = false;
    if (!takeSight) {
      // Same pair on both sides; an old entry for a since-reused slot does not count.
      wasIn = live(w.overlaps[i]);
      ++i;
    }
    if (s.atEnd) {
      if (!wasIn) w.events.push_back(makeEvent(w, TriggerEvent::Kind::Enter, s.key, ga, gb));
      w.nextOverlaps.push_back({s.key, ga, gb});
    } else {
      // A pair that was already in gets only the Leave; a new one gets both. It is not stored, so
      // the next step starts with it apart.
      if (!wasIn) w.events.push_back(makeEvent(w, TriggerEvent::Kind::Enter, s.key, ga, gb));
      w.events.push_back(makeEvent(w, TriggerEvent::Kind::Leave, s.key, ga, gb));
    }
  }
  // The list was built in key order, as the next merge requires; swapping keeps both buffers'
  // capacity.
  w.overlaps.swap(w.nextOverlaps);
}

}  // namespace smash::physics::detail
