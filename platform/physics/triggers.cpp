#include "platform/physics/triggers.h"

#include <algorithm>

#include "platform/physics/solver.h"
#include "platform/physics/sweep.h"

namespace smash::physics::detail {
namespace {

PairKey keyOf(uint32_t a, uint32_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

bool wantsPair(const Collider& a, const Collider& b) {
  return (a.desc.trigger || b.desc.trigger) && !sameGroup(a, b);
}

// Bounds of everything a dynamic collider (centre at the body position + off) swept this step.
Aabb colliderPathBox(const World::Impl& w, uint32_t si, const Collider& c, Vec3 off) {
  const BodyStep& s = w.steps[si];
  const Segment* sg = w.segsOf(si);
  float r = c.shape.boundingRadius() + kTriggerSkin;
  Aabb box = Aabb::around(s.endPos + off, r);
  for (uint32_t k = 0; k < s.segCount; ++k) box = Aabb::merge(box, Aabb::around(sg[k].p0 + off, r));
  return box;
}

// Whether dynamic collider c (shape at the end pose) touched `other` on its way through the step.
bool touchedOnPath(const World::Impl& w, uint32_t si, const Collider& c, Vec3 off, const WorldShape& other) {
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
  for (uint32_t k = 1; k < s.segCount; ++k)
    if (shapesOverlap(translated(c.shape, sg[k].p0 - s.endPos), other, kTriggerSkin)) return true;
  return false;
}

// Whether colliders ca (on body a) and cb (on body b) touched at any time of the step.
bool pathsTouch(const World::Impl& w, uint32_t a, uint32_t b, const Collider& ca, const Collider& cb) {
  const BodyStep& sa = w.steps[a];
  const BodyStep& sb = w.steps[b];
  Vec3 offA = ca.shape.center - sa.endPos, offB = cb.shape.center - sb.endPos;
  bool spheres = ca.shape.kind == Shape::Sphere && cb.shape.kind == Shape::Sphere;
  WorldShape meet;
  meet.kind = Shape::Sphere;
  meet.radius = ca.shape.radius + cb.shape.radius;
  uint32_t ka = 0, kb = 0;
  float ta = 0;
  for (;;) {
    float ea = segmentEndTime(w, a, ka), eb = segmentEndTime(w, b, kb);
    float tb = ea < eb ? ea : eb;
    if (spheres && tb > ta) {
      Vec3 r0 = (pathPoint(w, b, ta) + offB) - (pathPoint(w, a, ta) + offA);
      Vec3 r1 = (pathPoint(w, b, tb) + offB) - (pathPoint(w, a, tb) + offA);
      if (touchesAlong(meet, r0, r1 - r0, 0, kTriggerSkin)) return true;
    }
    if (!(tb < w.dt)) return false;
    if (!spheres) {
      WorldShape atA = translated(ca.shape, pathPoint(w, a, tb) - sa.endPos);
      WorldShape atB = translated(cb.shape, pathPoint(w, b, tb) - sb.endPos);
      if (shapesOverlap(atA, atB, kTriggerSkin)) return true;
    }
    if (ea <= tb && ka + 1 < sa.segCount) ++ka;
    if (eb <= tb && kb + 1 < sb.segCount) ++kb;
    ta = tb;
  }
}

void sightDynamicVsBodyless(World::Impl& w) {
  for (uint32_t si = 0; si < w.steps.size(); ++si) {
    const BodyStep& s = w.steps[si];
    const Body& b = w.bodies[s.body];
    for (uint32_t ci : b.colliders) {
      const Collider& c = w.colliders[ci];
      if (!c.enabled) continue;
      Vec3 off = c.shape.center - s.endPos;
      Aabb path = colliderPathBox(w, si, c, off);
      for (uint32_t k = 0; k < s.candCount; ++k) {
        uint32_t o = w.cand[s.candBegin + k];
        const Collider& oc = w.colliders[o];
        if (!oc.enabled || !wantsPair(c, oc) || !oc.box.overlaps(path)) continue;
        bool atEnd = shapesOverlap(c.shape, oc.shape, kTriggerSkin);
        if (atEnd || touchedOnPath(w, si, c, off, oc.shape)) w.sightings.push_back({keyOf(ci, o), atEnd});
      }
    }
  }
}

void sightDynamicVsDynamic(World::Impl& w) {
  if (w.steps.size() < 2) return;
  std::vector<Aabb>& boxes = w.pathBoxes;
  boxes.resize(w.steps.size());
  w.order.clear();
  for (uint32_t si = 0; si < w.steps.size(); ++si) {
    const BodyStep& s = w.steps[si];
    const Segment* sg = w.segsOf(si);
    float r = s.extent + kTriggerSkin;
    Aabb box = Aabb::around(s.endPos, r);
    for (uint32_t k = 0; k < s.segCount; ++k) box = Aabb::merge(box, Aabb::around(sg[k].p0, r));
    boxes[si] = box;
    w.order.push_back(si);
  }
  std::sort(w.order.begin(), w.order.end(), [&](uint32_t a, uint32_t b) {
    return boxes[a].min.x != boxes[b].min.x ? boxes[a].min.x < boxes[b].min.x : a < b;
  });
  for (size_t i = 0; i < w.order.size(); ++i) {
    for (size_t j = i + 1; j < w.order.size(); ++j) {
      uint32_t a = w.order[i], b = w.order[j];
      if (boxes[b].min.x > boxes[a].max.x) break;
      if (!boxes[a].overlaps(boxes[b])) continue;
      if (a > b) std::swap(a, b);
      for (uint32_t ci : w.bodies[w.steps[a].body].colliders) {
        const Collider& ca = w.colliders[ci];
        if (!ca.enabled) continue;
        for (uint32_t cj : w.bodies[w.steps[b].body].colliders) {
          const Collider& cb = w.colliders[cj];
          if (!cb.enabled || !wantsPair(ca, cb)) continue;
          bool atEnd = shapesOverlap(ca.shape, cb.shape, kTriggerSkin);
          if (atEnd || pathsTouch(w, a, b, ca, cb)) w.sightings.push_back({keyOf(ci, cj), atEnd});
        }
      }
    }
  }
}

void sightMovedBodyless(World::Impl& w) {
  for (uint32_t m : w.movingItems) {
    const Collider& mc = w.colliders[m];
    if (!mc.moved || !mc.enabled) continue;
    Aabb box = mc.box.expanded(kTriggerSkin);
    w.nearA.clear();
    w.queryColliders(box, w.nearA);
    for (uint32_t o : w.nearA) {
      const Collider& oc = w.colliders[o];
      if (o == m || !oc.enabled || !wantsPair(mc, oc) || !box.overlaps(oc.box)) continue;
      if (shapesOverlap(mc.shape, oc.shape, kTriggerSkin)) w.sightings.push_back({keyOf(m, o), true});
    }
  }
}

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
  sightDynamicVsBodyless(w);
  sightDynamicVsDynamic(w);
  sightMovedBodyless(w);

  // One sighting per pair: overlapping at the end wins over touched on the way.
  std::sort(w.sightings.begin(), w.sightings.end());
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
  auto looked = [&](PairKey k) {
    const Collider& a = w.colliders[k.a];
    const Collider& b = w.colliders[k.b];
    return a.body >= 0 || b.body >= 0 || a.moved || b.moved;
  };

  w.nextOverlaps.clear();
  size_t i = 0, j = 0;
  const size_t np = w.overlaps.size(), ns = w.sightings.size();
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
      if (!wasIn) w.events.push_back(makeEvent(w, TriggerEvent::Kind::Enter, s.key, ga, gb));
      w.events.push_back(makeEvent(w, TriggerEvent::Kind::Leave, s.key, ga, gb));
    }
  }
  w.overlaps.swap(w.nextOverlaps);
}

}  // namespace smash::physics::detail
