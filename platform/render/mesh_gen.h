// Procedural meshes, built on the CPU from a MeshDesc: every shape is unit-sized and centred on the
// origin (a 1 x 1 x 1 box, a sphere of diameter 1, a cylinder and a cone 1 wide and 1 high along y,
// a torus 1 across lying in the xz plane, a 1 x 1 quad in the xy plane facing -z, towards the
// arena's camera). The object's scale sizes them. Triangles wind so that the cross product of
// (b - a) and (c - a) points outwards, along the vertices' normals.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/render_components.h"

namespace smash::render {

struct MeshVertex {
  float pos[3];
  float normal[3];
  float uv[2];
};

/// How finely a shape is cut: `level` runs from 0 (for shapes a few pixels across) to 3 (the full
/// cut, for shapes large on the screen): fewer segments round a sphere, cylinder, cone or torus,
/// fewer steps across a rounded box's edges.
struct MeshDetail {
  static constexpr int kFull = 3;
  uint8_t level = kFull;
  bool operator==(const MeshDetail&) const = default;
};

/// Cuts right across a box (or the quad), so that lighting worked out at the vertices follows the
/// surface: for each of the box's axes, the local coordinates (from -0.5 to 0.5, ascending) where
/// every face along that axis is cut. Faces whose bit is clear in `faces` (bit 0 +x, 1 -x, 2 +y,
/// 3 -y, 4 +z, 5 -z) are left whole: a camera does not see them. One set of lines per axis,
/// shared by the faces that meet along it, leaves no T-junction at the edges.
struct BoxCuts {
  static constexpr uint8_t kAllFaces = 0x3f;
  static constexpr size_t kMaxLines = 65;  // 64 cells
  std::vector<float> lines[3] = {{-0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, 0.5f}};
  uint8_t faces = kAllFaces;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  Vec3 boundsMin, boundsMax;
};

/// Builds the mesh a renderer's MeshDesc asks for, at `detail`. Out-of-range parameters are clamped
/// to what the shape can take (a rounded box's corner radius to 0..0.5, a torus's tube to
/// 0.01..0.25, the level to 0..3).
MeshData buildMesh(const MeshDesc& desc, MeshDetail detail = {});
/// A box (`quad` false) or the quad (true: the lines of x and y cut it) cut along `cuts`. Lines
/// out of order, outside -0.5..0.5 or too many are a programmer's error (asserted).
MeshData buildCutBox(const BoxCuts& cuts, bool quad = false);

}  // namespace smash::render
