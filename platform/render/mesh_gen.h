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

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  Vec3 boundsMin, boundsMax;
};

/// Builds the mesh a renderer's MeshDesc asks for. Out-of-range parameters are clamped to what the
/// shape can take (a rounded box's corner radius to 0..0.5, a torus's tube to 0.01..0.25).
MeshData buildMesh(const MeshDesc& desc);

}  // namespace smash::render
