// Procedural meshes: sizes, closed outward-facing surfaces, unit normals, and bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/render/mesh_gen.h"

namespace smash::render {
namespace {

Vec3 posOf(const MeshVertex& v) { return {v.pos[0], v.pos[1], v.pos[2]}; }
Vec3 normalOf(const MeshVertex& v) { return {v.normal[0], v.normal[1], v.normal[2]}; }

struct ShapeCase {
  const char* name;
  MeshDesc desc;
  size_t vertices;
  size_t triangles;
  Vec3 halfExtent;  // expected bounds: -halfExtent .. +halfExtent
};

// Counts follow the tessellation: 32 segments round, 16 rings, 16 tube steps, 4 steps per
// rounded edge (10 x 10 samples per face).
const ShapeCase kShapes[] = {
    {"box", {MeshShape::Box}, 24, 12, {0.5f, 0.5f, 0.5f}},
    {"rounded box", {MeshShape::RoundedBox, 0.1f}, 600, 6 * 81 * 2, {0.5f, 0.5f, 0.5f}},
    {"sphere", {MeshShape::Sphere}, 17 * 33, 32 * 2 + 32 * 14 * 2, {0.5f, 0.5f, 0.5f}},
    {"cylinder", {MeshShape::Cylinder}, 66 + 2 * 34, 64 + 2 * 32, {0.5f, 0.5f, 0.5f}},
    {"cone", {MeshShape::Cone}, 66 + 34, 32 + 32, {0.5f, 0.5f, 0.5f}},
    {"torus", {MeshShape::Torus, 0.1f}, 33 * 17, 32 * 16 * 2, {0.5f, 0.1f, 0.5f}},
    {"quad", {MeshShape::Quad}, 4, 2, {0.5f, 0.5f, 0.0f}},
};

/// Unit normals, indices in range, no degenerate triangle, every triangle facing along its normals.
void expectSoundSurface(const MeshData& m) {
  ASSERT_EQ(m.indices.size() % 3, 0u);
  for (const MeshVertex& v : m.vertices) EXPECT_NEAR(length(normalOf(v)), 1.0f, 1e-4f);
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    ASSERT_LT(m.indices[t], m.vertices.size());
    ASSERT_LT(m.indices[t + 1], m.vertices.size());
    ASSERT_LT(m.indices[t + 2], m.vertices.size());
    const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &cc = m.vertices[m.indices[t + 2]];
    Vec3 face = cross(posOf(b) - posOf(a), posOf(cc) - posOf(a));
    EXPECT_GT(length(face), 0.0f) << "degenerate triangle " << t / 3;
    EXPECT_GT(dot(face, normalOf(a) + normalOf(b) + normalOf(cc)), 0.0f) << "triangle " << t / 3 << " faces inwards";
  }
}

/// The volume the triangles enclose (the divergence theorem): positive only when every face points
/// outwards and the surface has no holes.
double enclosedVolume(const MeshData& m) {
  double v = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    Vec3 a = posOf(m.vertices[m.indices[t]]), b = posOf(m.vertices[m.indices[t + 1]]), cc = posOf(m.vertices[m.indices[t + 2]]);
    v += double(dot(a, cross(b, cc))) / 6.0;
  }
  return v;
}

TEST(Meshes, EveryShapeHasItsSizeUnitNormalsOutwardTrianglesAndUnitBounds) {
  for (const ShapeCase& c : kShapes) {
    SCOPED_TRACE(c.name);
    MeshData m = buildMesh(c.desc);
    EXPECT_EQ(m.vertices.size(), c.vertices);
    EXPECT_EQ(m.indices.size() / 3, c.triangles);
    expectSoundSurface(m);
    EXPECT_NEAR(m.boundsMin.x, -c.halfExtent.x, 1e-4f);
    EXPECT_NEAR(m.boundsMax.x, c.halfExtent.x, 1e-4f);
    EXPECT_NEAR(m.boundsMin.y, -c.halfExtent.y, 1e-4f);
    EXPECT_NEAR(m.boundsMax.y, c.halfExtent.y, 1e-4f);
    EXPECT_NEAR(m.boundsMin.z, -c.halfExtent.z, 1e-4f);
    EXPECT_NEAR(m.boundsMax.z, c.halfExtent.z, 1e-4f);
  }
}

TEST(Meshes, CoarserCutsKeepTheShapeClosedInFewerTriangles) {
  // Every level of every curved shape is a sound closed surface, losing volume to its coarser
  // polygons as it goes down but never more than its level allows, and each level down has fewer
  // triangles (the coarsest rounded box is the bevelled one).
  const double lossAllowed[MeshDetail::kFull + 1] = {0.5, 0.25, 0.1, 1e-9};
  for (const ShapeCase& c : kShapes) {
    if (c.desc.shape == MeshShape::Box || c.desc.shape == MeshShape::Quad) continue;
    SCOPED_TRACE(c.name);
    double full = enclosedVolume(buildMesh(c.desc));
    size_t above = SIZE_MAX;
    for (int level = MeshDetail::kFull; level >= 0; --level) {
      SCOPED_TRACE(level);
      MeshData m = buildMesh(c.desc, {uint8_t(level)});
      expectSoundSurface(m);
      EXPECT_LE(m.indices.size(), above);
      above = m.indices.size();
      double v = enclosedVolume(m);
      EXPECT_GT(v, (1 - lossAllowed[level]) * full);
      EXPECT_LE(v, full * (1 + 1e-6));
    }
  }
  MeshData bevelled = buildMesh({MeshShape::RoundedBox, 0.1f}, {0});
  EXPECT_EQ(bevelled.indices.size() / 3, 6u * 2 + 12u * 2 + 8u);  // faces, edge bevels, corners
}

TEST(Meshes, ACutBoxIsCutAlongItsLinesOnTheFacesAskedFor) {
  BoxCuts cuts;
  cuts.lines[0] = {-0.5f, -0.2f, 0.1f, 0.5f};  // 3 cells along x
  cuts.lines[1] = {-0.5f, 0.0f, 0.5f};          // 2 along y
  cuts.faces = 0x10;                            // +z only
  MeshData m = buildCutBox(cuts);
  expectSoundSurface(m);
  EXPECT_NEAR(enclosedVolume(m), 1.0, 1e-5);
  // +z: 3 x 2 cells; the other five faces whole.
  EXPECT_EQ(m.indices.size() / 3, 3u * 2u * 2u + 5u * 2u);
  EXPECT_EQ(m.vertices.size(), 4u * 3u + 5u * 4u);
  // Every face cut: the lines shared by the faces that meet along an axis.
  cuts.faces = BoxCuts::kAllFaces;
  cuts.lines[2] = {-0.5f, 0.25f, 0.5f};
  MeshData all = buildCutBox(cuts);
  expectSoundSurface(all);
  EXPECT_NEAR(enclosedVolume(all), 1.0, 1e-5);
  EXPECT_EQ(all.indices.size() / 3, 2u * (3 * 2 + 2 * 2 + 3 * 2) * 2u);
  // The quad takes the lines of x and y.
  MeshData quad = buildCutBox(cuts, true);
  EXPECT_EQ(quad.indices.size() / 3, 3u * 2u * 2u);
  for (const MeshVertex& v : quad.vertices) EXPECT_EQ(normalOf(v), (Vec3{0, 0, -1}));
}

TEST(Meshes, ClosedShapesEncloseTheirVolume) {
  struct VolumeCase {
    const char* name;
    MeshDesc desc;
    float volume;
    float tolerance;
  };
  const float r = 0.1f;
  const VolumeCase cases[] = {
      {"box", {MeshShape::Box}, 1.0f, 1e-5f},
      {"sphere", {MeshShape::Sphere}, 4.0f / 3.0f * kPi * 0.125f, 0.02f},
      {"cylinder", {MeshShape::Cylinder}, kPi * 0.25f, 0.01f},
      {"cone", {MeshShape::Cone}, kPi * 0.25f / 3.0f, 0.005f},
      {"torus", {MeshShape::Torus, r}, 2 * kPi * kPi * (0.5f - r) * r * r, 0.005f},
      // A rounded box: the unit cube less what its rounded edges and corners cut away.
      {"rounded box", {MeshShape::RoundedBox, r}, 1 - (12 * (r * r - kPi * r * r / 4) * (1 - 2 * r)) - (8 * r * r * r - 4.0f / 3 * kPi * r * r * r), 0.01f},
  };
  for (const VolumeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(enclosedVolume(buildMesh(c.desc)), c.volume, c.tolerance);
  }
}

TEST(Meshes, RoundedBoxRadiusRunsFromBoxToSphereAndBadValuesAreTamed) {
  MeshData sharp = buildMesh({MeshShape::RoundedBox, 0.0f});
  EXPECT_EQ(sharp.vertices.size(), 24u);  // no radius: the plain box
  MeshData round = buildMesh({MeshShape::RoundedBox, 0.5f});
  for (const MeshVertex& v : round.vertices) EXPECT_NEAR(length(posOf(v)), 0.5f, 1e-4f);
  for (float bad : {-3.0f, 7.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(bad);
    for (MeshShape shape : {MeshShape::RoundedBox, MeshShape::Torus}) {
      MeshData m = buildMesh({shape, bad});
      ASSERT_FALSE(m.vertices.empty());
      for (const MeshVertex& v : m.vertices) {
        ASSERT_TRUE(isFinite(posOf(v)));
        ASSERT_LE(std::fabs(v.pos[0]), 0.5f + 1e-5f);
      }
    }
  }
}

TEST(Meshes, TheQuadFacesTheArenaCamera) {
  MeshData q = buildMesh({MeshShape::Quad});
  for (const MeshVertex& v : q.vertices) EXPECT_EQ(normalOf(v), (Vec3{0, 0, -1}));
}

}  // namespace
}  // namespace smash::render
