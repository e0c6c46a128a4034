// The meshes on the GPU: each shape at each detail it is drawn at, built on first use and kept
// for the renderer's life (a scene uses a few dozen); and the cut boxes of the vertex-lit walls,
// whose cuts follow the lights, kept while they are in use. Each mesh has its vertex array, which
// also reads the per-instance data of the mesh programs (shaders.h) from the frame's instance
// buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>
#include <map>
#include <tuple>

#include "platform/render/gl.h"
#include "platform/render/mesh_gen.h"

namespace smash::render {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

/// One instance of a mesh program, as the instance buffer holds it.
struct InstanceData {
  float model[16];
  float normalMatrix[9];
  float color[4];     // linear rgb, alpha
  float emission[4];  // linear rgb, metallic
  float smoothness;
};

class MeshCache {
 public:
  MeshCache() = default;
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();

  /// The mesh of `desc` at `detail`, built and uploaded the first time it is asked for.
  const GpuMesh& get(const MeshDesc& desc, MeshDetail detail);
  /// A box (or the quad) cut along `cuts`, built the first time it is asked for.
  const GpuMesh& getCut(const BoxCuts& cuts, bool quad);
  /// Once a frame: cut boxes not asked for in the last kKeepFrames frames are let go (their cuts
  /// follow moving lights, so most are wanted for a moment only).
  void endFrame();
  static constexpr int kKeepFrames = 30;
  /// Binds the mesh's vertex array, its instances read from `instances` from instance `first` on.
  static void bind(const GpuMesh& mesh, GLuint instances, size_t first);
  size_t size() const { return meshes_.size(); }
  /// Meshes built since the last endFrame().
  int builtThisFrame() const { return built_; }

 private:
  static GpuMesh upload(const MeshData& data);
  static void release(GpuMesh& m);
  using Key = std::tuple<int, float, int>;
  std::map<Key, GpuMesh> meshes_;
  struct CutMesh {
    BoxCuts cuts;
    bool quad;
    GpuMesh mesh;
    int64_t lastUsed;
  };
  std::map<uint64_t, std::vector<CutMesh>> cut_;  // by a hash of the cuts
  int64_t frame_ = 0;
  int built_ = 0;
};

}  // namespace smash::render
