/*
 * Keeps meshes on the GPU so that each is built once and then found again by its description.
 * Plain shapes stay until the cache is destroyed, while cut boxes are dropped by endFrame() after
 * going unused for a while. Both kinds go through upload(), which records the per-vertex layout in
 * a vertex array; bind() then adds the per-instance data before a draw.
 */
#include "platform/render/mesh_cache.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/render/shaders.h"

namespace smash::render {

// Deletes GL objects, so the context that made them must still be current.
MeshCache::~MeshCache() {
  for (auto& [key, m] : meshes_) release(m);
  for (auto& [hash, list] : cut_)
    for (CutMesh& c : list) release(c.mesh);
}

void MeshCache::release(GpuMesh& m) {
  glDeleteVertexArrays(1, &m.vao);
  glDeleteBuffers(1, &m.vbo);
  glDeleteBuffers(1, &m.ibo);
  m = {};
}

const GpuMesh& MeshCache::get(const MeshDesc& desc, MeshDetail detail) {
  // Only the rounded box and the torus read their parameter, and only curved shapes their level.
  bool usesParam = desc.shape == MeshShape::RoundedBox || desc.shape == MeshShape::Torus;
  float param = usesParam ? desc.param : 0.0f;
  if (!std::isfinite(param)) param = 0.1f;  // as buildMesh reads it; a NaN would unsort the keys
  bool flat = desc.shape == MeshShape::Box || desc.shape == MeshShape::Quad;
  // Boxes and quads have no curves to refine, so they share one mesh under level 0 at every
  // detail.
  Key key{int(desc.shape), param, flat ? 0 : detail.level};
  auto it = meshes_.find(key);
  if (it != meshes_.end()) return it->second;
  ++built_;
  return meshes_.emplace(key, upload(buildMesh(desc, detail))).first->second;
}

// The hash only narrows the search: the cuts are compared in full below, so two that collide still
// get their own meshes. The reference points into a vector, so a later getCut or endFrame may
// invalidate it; use it before then.
const GpuMesh& MeshCache::getCut(const BoxCuts& cuts, bool quad) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a over the cuts' bits
  auto mix = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) hash = (hash ^ ((v >> (8 * i)) & 0xff)) * 1099511628211ull;
  };
  mix(cuts.faces | (quad ? 0x100u : 0u));
  for (const std::vector<float>& l : cuts.lines) {
    // Mixing in each list's length separates cuts that differ only in where one list ends, such as
    // {1, 2}, {3} and {1}, {2, 3}.
    mix(uint32_t(l.size()));
    for (float f : l) {
      uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      mix(bits);
    }
  }
  std::vector<CutMesh>& list = cut_[hash];
  for (CutMesh& c : list)
    if (c.quad == quad && c.cuts.faces == cuts.faces && c.cuts.lines[0] == cuts.lines[0] &&
        c.cuts.lines[1] == cuts.lines[1] && c.cuts.lines[2] == cuts.lines[2]) {
      // Marks the mesh as used this frame, which puts off its removal in endFrame.
      c.lastUsed = frame_;
      return c.mesh;
    }
  ++built_;
  list.push_back({cuts, quad, upload(buildCutBox(cuts, quad)), frame_});
  return list.back().mesh;
}

// Call once a frame, as ages are counted in these calls. If kKeepFrames were 3, a mesh last used
// in frame 10 would go when the counter reaches 14. `built_` restarts too, so it counts the meshes
// built since the last call.
void MeshCache::endFrame() {
  ++frame_;
  built_ = 0;
  for (auto it = cut_.begin(); it != cut_.end();) {
    std::vector<CutMesh>& list = it->second;
    for (size_t i = 0; i < list.size();) {
      if (frame_ - list[i].lastUsed > kKeepFrames) {
        // The GL objects must go before the entry that holds their names.
        release(list[i].mesh);
        list.erase(list.begin() + std::ptrdiff_t(i));
      } else {
        ++i;
      }
    }
    it = list.empty() ? cut_.erase(it) : std::next(it);
  }
}

GpuMesh MeshCache::upload(const MeshData& data) {
  GpuMesh g;
  g.indexCount = GLsizei(data.indices.size());
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array remembers the index buffer, so this must come after it is bound; bind() then
  // needs no index buffer of its own.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(kAttrPosition);
  glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, pos)));
  glEnableVertexAttribArray(kAttrNormal);
  glVertexAttribPointer(kAttrNormal, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  // A divisor of 1 steps these once per instance. The loop relies on the instance attributes
  // having consecutive locations. They have no data source yet: bind() must set it before a draw.
  for (int a = kAttrModel; a <= kAttrSmoothness; ++a) {
    glEnableVertexAttribArray(GLuint(a));
    glVertexAttribDivisor(GLuint(a), 1);
  }
  glBindVertexArray(0);
  return g;
}

// Leaves the mesh's vertex array bound, ready for the draw call. OpenGL ES 3.0 cannot start a draw
// at a given instance, so `first` is built into the attribute offsets instead: with `first` 3,
// each pointer begins three records in.
void MeshCache::bind(const GpuMesh& mesh, GLuint instances, size_t first) {
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  const GLsizei stride = sizeof(InstanceData);
  const size_t base = first * sizeof(InstanceData);
  auto at = [&](size_t offset) { return reinterpret_cast<void*>(base + offset); };
  // A matrix attribute takes one location per column: the model's four columns lie 16 bytes apart,
  // the normal matrix's three 12 bytes apart.
  for (int c = 0; c < 4; ++c)
    glVertexAttribPointer(GLuint(kAttrModel + c), 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(InstanceData, model) + size_t(c) * 4 * sizeof(float)));
  for (int c = 0; c < 3; ++c)
    glVertexAttribPointer(GLuint(kAttrNormalMatrix + c), 3, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(InstanceData, normalMatrix) + size_t(c) * 3 * sizeof(float)));
  glVertexAttribPointer(kAttrColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, color)));
  glVertexAttribPointer(kAttrEmission, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, emission)));
  glVertexAttribPointer(kAttrSmoothness, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, smoothness)));
}

}  // namespace smash::render
