// The pools of light that spots and small lamps throw on the arena's large walls, as meshes of
// their own. A point light projects the lines of the plane through its cone's axis onto lines of
// the wall, so a grid of rings (at angles off the axis) and spokes (round it) maps onto the wall as
// a grid of flat cells: the rings follow the cone's soft rim exactly, however the cone slants, and
// the cells are cut where they leave the wall's face. Each mesh is lit at its vertices and added
// over the wall after it (renderer.h): a software rasteriser then pays for the light once per
// pixel the pool covers, with no per-pixel light loop and no picture to read.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vec.h"

namespace smash::render {

/// A spot or a small lamp as the footprints see it.
struct NarrowLight {
  Vec3 position;
  Vec3 direction;      // a spot's axis (unit)
  float cosHalf = -1;  // cosine of a spot's half cone; a lamp shines all round
  float range = 0;
  bool spot = false;
  int slot = 0;        // its place among the wall's narrow lights, as the program holds them
};

/// One vertex of a footprint: a point of the box's face in the box's own (unit) coordinates, the
/// face's normal there, and the slot of the light whose pool it belongs to.
struct FootprintVertex {
  float pos[3];
  float normal[3];
  float slot;
};

struct FootprintMesh {
  std::vector<FootprintVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

/// How finely a pool is cut: rings across a spot's soft rim (where its light fades from full to
/// nothing), rings inside it, rings of a lamp's pool, and spokes round the axis.
constexpr int kRimRings = 4;
constexpr int kInnerRings = 4;
constexpr int kLampRings = 5;
constexpr int kSpokes = 24;

/// The cone's soft rim: a spot's light fades from full at this cosine off its axis (between its
/// edge's and the axis's, as the shaders' smoothstep does) to nothing at its edge.
float innerCosine(float cosHalf);

/// Adds to `out` the pool of `light` on face `face` (0..5: +x, -x, +y, -y, +z, -z) of the unit
/// box `model` places in the world, cut to the face, leaving out the cells that lie beyond a side
/// of the view `viewProj` (world to clip space). Nothing when the light is behind the face, out
/// of range of it, or its cone misses it.
void addFootprint(const Mat4& model, int face, const NarrowLight& light, const Mat4& viewProj, FootprintMesh& out);

/// About how much of the view (`viewProj`: world to clip space) the pool of `light` covers on that
/// face (1: the whole view), without building it.
float footprintViewShare(const Mat4& model, int face, const NarrowLight& light, const Mat4& viewProj);

/// A piece of a box's face (u, v: the face's own coordinates, -0.5 .. 0.5) and the narrow lights
/// that may reach it (bit i: slot i).
struct FaceTile {
  int face;
  float u0, v0, u1, v1;
  uint32_t lights;
};

/// Face `face` of the unit box `model` places, cut into tiles at most `size` world units each way:
/// those not wholly beyond a side of the view, into `out`, each with the lights of `lights` that
/// may reach it (a spot whose cone meets it, a lamp within range of it).
void tilesOf(const Mat4& model, int face, const std::vector<NarrowLight>& lights, const Mat4& viewProj, float size,
             std::vector<FaceTile>& out);
/// The tile as two triangles of `out` (slot 0), wound as the box meshes' faces are.
void addTile(const FaceTile& tile, FootprintMesh& out);

/// Whether any of the unit box that `model` places lies in a spot's cone (apex `apex`, unit axis
/// `axis`, `cosHalf` the cosine of its half angle). A spot throws nothing outside its cone, so a
/// box the cone misses needs not be shaded by it. It may err only towards reaching.
bool coneReaches(const Mat4& model, Vec3 apex, Vec3 axis, float cosHalf);

}  // namespace smash::render
