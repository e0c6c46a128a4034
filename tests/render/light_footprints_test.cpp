// The pools of light on a wall's face: where a spot's cone or a lamp's reach falls, cut to the
// face, left out where they miss it or lie beyond the view; and how much of the view they cover.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/light_footprints.h"

namespace smash::render {
namespace {
namespace pools {

// A wall 10.6 wide and 14 high, its face towards -z at z = 1.2 (face 5: -z); the eye at z = -10
// looking at it square on, and from afar, seeing it whole.
const Mat4 kWall = Mat4::trs({0, 0.6f, 1.35f}, Quat{}, {10.6f, 14.0f, 0.3f});
constexpr int kFront = 5;
Mat4 viewFrom(Vec3 eye) {
  return Mat4::perspective(60, 540.0f / 960.0f, 0.3f, 100) * Mat4::trs(eye, Quat{}, {1, 1, 1}).inverse();
}
const Mat4 kView = viewFrom({0, 0.18f, -10});
const Mat4 kWholeView = viewFrom({0, 0.6f, -40});
constexpr float kDeg = 0.01745329f;

NarrowLight spot(Vec3 at, Vec3 axis, float coneDegrees, float range) {
  return {at, normalize(axis), std::cos(coneDegrees * 0.5f * kDeg), range, true, 0};
}
NarrowLight lamp(Vec3 at, float range) { return {at, {0, 0, 1}, -1, range, false, 3}; }

Vec3 worldOf(const FootprintVertex& v) { return kWall.transformPoint({v.pos[0], v.pos[1], v.pos[2]}); }

/// The area of the pool's triangles on the wall, in square world units.
float areaOf(const FootprintMesh& m) {
  float area = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec3 a = worldOf(m.vertices[m.indices[i]]), b = worldOf(m.vertices[m.indices[i + 1]]),
         c = worldOf(m.vertices[m.indices[i + 2]]);
    area += 0.5f * length(cross(b - a, c - a));
  }
  return area;
}

/// The area of the pool's triangles on the view, as a share of the view (2 x 2 in clip space).
float viewShareOf(const FootprintMesh& m) {
  auto onView = [](Vec3 p) {
    const float* c = kView.m;
    float w = c[3] * p.x + c[7] * p.y + c[11] * p.z + c[15];
    return Vec3{(c[0] * p.x + c[4] * p.y + c[8] * p.z + c[12]) / w, (c[1] * p.x + c[5] * p.y + c[9] * p.z + c[13]) / w, 0};
  };
  float area = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec3 a = onView(worldOf(m.vertices[m.indices[i]])), b = onView(worldOf(m.vertices[m.indices[i + 1]])),
         c = onView(worldOf(m.vertices[m.indices[i + 2]]));
    area += 0.5f * std::fabs(cross(b - a, c - a).z);
  }
  return area / 4;
}

// The pool's outer ring has as many corners as the grid has spokes: the area of that polygon
// inscribed in a circle of radius r.
float ringArea(float r) { return 0.5f * kSpokes * r * r * std::sin(6.2831853f / kSpokes); }

TEST(LightFootprints, APoolCoversWhereTheLightFallsOnTheFaceAndNothingElse) {
  struct Case {
    const char* name;
    NarrowLight light;
    float area;  // expected on the face; 0: no pool at all
  };
  const float h = 4.2f;  // the spots' height over the face (z = -3 to 1.2)
  const float r15 = h * std::tan(15 * kDeg);
  const Case cases[] = {
      {"square on, in the middle", spot({0, 0, -3}, {0, 0, 1}, 30, 10), ringArea(r15)},
      {"square on, over the face's edge: half of it", spot({5.3f, 0, -3}, {0, 0, 1}, 30, 10), ringArea(r15) / 2},
      {"aimed away from the face", spot({0, 0, -3}, {0, 0, -1}, 30, 10), 0},
      {"behind the face", spot({0, 0, 3}, {0, 0, -1}, 30, 10), 0},
      {"short of the face's plane", spot({0, 0, -3}, {0, 0, 1}, 30, 4), 0},
      {"beside the face, aimed past it", spot({9, 0, -3}, {1, 0, 0.3f}, 30, 10), 0},
      {"a lamp over the face", lamp({1, 2, -0.8f}, 2.6f), ringArea(std::sqrt(2.6f * 2.6f - 4.0f))},
      {"a lamp beyond its reach of the face", lamp({1, 2, -2}, 2.6f), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FootprintMesh m;
    addFootprint(kWall, kFront, c.light, kWholeView, m);
    if (c.area == 0) {
      EXPECT_TRUE(m.indices.empty());
      EXPECT_EQ(footprintViewShare(kWall, kFront, c.light, kWholeView), 0.0f);
      continue;
    }
    ASSERT_FALSE(m.indices.empty());
    EXPECT_NEAR(areaOf(m), c.area, 0.01f * c.area);
    for (const FootprintVertex& v : m.vertices) {
      EXPECT_FLOAT_EQ(v.pos[2], -0.5f) << "on the face";
      EXPECT_LE(std::fabs(v.pos[0]), 0.5f + 1e-5f);
      EXPECT_LE(std::fabs(v.pos[1]), 0.5f + 1e-5f);
      EXPECT_EQ(v.normal[2], -1.0f);
      EXPECT_EQ(v.slot, float(c.light.slot));
    }
  }
}

TEST(LightFootprints, AGrazingSpotsPoolStaysInItsConeAndItsReach) {
  // Along the wall, 1.7 in front of it, aimed up: only the rays leaning towards it meet it.
  const NarrowLight s = spot({0, -6, -0.5f}, {0, 1, 0}, 30, 10);
  FootprintMesh m;
  addFootprint(kWall, kFront, s, kWholeView, m);
  ASSERT_FALSE(m.indices.empty());
  float farthest = 0;
  for (const FootprintVertex& v : m.vertices) {
    const Vec3 d = worldOf(v) - s.position;
    EXPECT_GE(dot(normalize(d), s.direction), s.cosHalf - 1e-4f) << "inside the cone";
    farthest = std::max(farthest, length(d));
  }
  // The rays are cut where they could reach no farther than the range (up to a ray's slant over
  // the axis's): past that the light is nothing.
  EXPECT_LE(farthest, s.range / s.cosHalf + 1e-3f);
  EXPECT_GT(farthest, 0.8f * s.range) << "the pool runs up the wall to the light's reach";
}

TEST(LightFootprints, WhatThePoolCoversOfTheViewIsKnownBeforeItIsBuilt) {
  // The view's left edge meets the wall at x = -11.2 tan(30) 540 / 960 = -3.64: a pool centred on
  // it is half seen; one wholly beyond it (still on the face, which ends at -5.3) is neither built
  // nor counted.
  const float edge = -11.2f * std::tan(30 * kDeg) * 540.0f / 960.0f;
  struct Case {
    const char* name;
    float x;
    float seen;  // of the whole pool's share
  };
  const Case cases[] = {{"in the middle", 0, 1}, {"on the view's edge", edge, 0.5f}, {"beyond it", -4.9f, 0}};
  FootprintMesh whole;
  addFootprint(kWall, kFront, spot({0, 0, -3}, {0, 0, 1}, 30, 10), kView, whole);
  const float full = viewShareOf(whole);
  ASSERT_GT(full, 0.01f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NarrowLight s = spot({c.x, 0, -3}, {0, 0, 1}, 30, 10);
    EXPECT_NEAR(footprintViewShare(kWall, kFront, s, kView), c.seen * full, 0.01f * full);
    FootprintMesh m;
    addFootprint(kWall, kFront, s, kView, m);
    if (c.seen == 0) EXPECT_TRUE(m.indices.empty()) << "cells beyond the view are left out";
    else EXPECT_GE(viewShareOf(m), c.seen * full * 0.99f) << "what is seen of it is all there";
  }
}

TEST(LightFootprints, AFacesTilesCarryTheLightsThatMayReachThemAndOnlyThoseInView) {
  // A spot square on (its pool a disc of radius 4.2 tan 15 round (0, 0)) and a lamp (a disc of
  // radius 1.66 round (1, 2)), in slots 0 and 1; tiles at most 1 unit each way.
  const float spotR = 4.2f * std::tan(15 * kDeg), lampR = std::sqrt(2.6f * 2.6f - 4.0f);
  std::vector<NarrowLight> lights = {spot({0, 0, -3}, {0, 0, 1}, 30, 10), lamp({1, 2, -0.8f}, 2.6f)};
  lights[1].slot = 1;
  struct Disc {
    float x, y, r;
  };
  const Disc discs[2] = {{0, 0, spotR}, {1, 2, lampR}};
  std::vector<FaceTile> tiles;
  tilesOf(kWall, kFront, lights, kWholeView, 1.0f, tiles);
  ASSERT_EQ(tiles.size(), 11u * 14u) << "the whole face, in tiles of at most 1 x 1";
  for (const FaceTile& t : tiles) {
    // The tile in world units on the wall (x, y), and its distance from each disc's centre.
    const float x0 = t.u0 * 10.6f, x1 = t.u1 * 10.6f, y0 = 0.6f + t.v0 * 14, y1 = 0.6f + t.v1 * 14;
    for (int i = 0; i < 2; ++i) {
      const Disc& d = discs[i];
      const float dx = std::max({x0 - d.x, 0.0f, d.x - x1}), dy = std::max({y0 - d.y, 0.0f, d.y - y1});
      const float gap = std::sqrt(dx * dx + dy * dy);
      const bool has = (t.lights >> i) & 1;
      if (gap < d.r) EXPECT_TRUE(has) << "light " << i << " falls on the tile at " << x0 << ", " << y0;
      if (gap > d.r + 1.5f) EXPECT_FALSE(has) << "light " << i << " is far from the tile at " << x0 << ", " << y0;
    }
  }
  // Seen from near, the view spans -3.64 .. 3.64 of the wall's width: the wall's outer columns of
  // tiles are not there (9 of 11 are at least partly in view).
  std::vector<FaceTile> near;
  tilesOf(kWall, kFront, lights, kView, 1.0f, near);
  EXPECT_EQ(near.size(), 9u * 14u);
  for (const FaceTile& t : near) {
    EXPECT_GT(t.u1 * 10.6f, -3.64f) << "a tile wholly left of the view";
    EXPECT_LT(t.u0 * 10.6f, 3.64f) << "a tile wholly right of the view";
  }
}

}  // namespace pools
}  // namespace
}  // namespace smash::render
