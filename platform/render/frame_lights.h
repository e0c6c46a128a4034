// The lights of one frame, and which of them shade each mesh.
//
// Every enabled, shining light of the world is gathered once a frame, in the form the mesh
// programs take. A mesh is shaded by every directional light and by the point and spot lights
// whose range touches its box (every shape fits its unit box), the strongest kMaxLights of them
// when more reach it: a large floor is not shaded by far lamps, and a brick far from the paddle's
// lamp never pays for it. Meshes reached by the same lights share a light set, so they can be
// drawn together and the set is handed to a program only when it changes.
#pragma once

#include <vector>

#include "platform/math/vec.h"
#include "platform/render/gl.h"
#include "platform/render/light_footprints.h"
#include "platform/render/shaders.h"
#include "platform/render/surface_cuts.h"

namespace smash {
class Light;
class World;
}

namespace smash::render {

/// Where a mesh program takes its lights.
struct LightUniforms {
  GLint pos = -1, dir = -1, color = -1, count = -1;
  // The rim-lit program's own for the set's narrow lights (spots, small lamps), which it then
  // leaves out of the others.
  GLint rimPos = -1, rimDir = -1, rimColor = -1, rimCount = -1;
  bool apart = false;  // the narrow lights go to the rim uniforms (when the program has them) or nowhere
};

class FrameLights {
 public:
  /// Gathers the world's shining lights; forgets the sets of the last frame.
  void gather(const World& world);
  /// The light set of a mesh whose unit box `model` places in the world.
  int setFor(const Mat4& model);
  /// Hands light set `set` to the bound program (the rim-lit one takes its narrow lights apart:
  /// those of the slots in `rimSlots`, bit i for slot i, as narrowLights() numbers them).
  void upload(int set, const LightUniforms& u, uint32_t rimSlots = ~0u);
  int lightCount() const { return int(lights_.size()); }
  int setCount() const { return setCount_; }
  /// The lights of a set, as indices into the frame's lights (ascending).
  const std::vector<int>& set(int s) const { return sets_[size_t(s)]; }
  /// True when every light of the set is broad: directional, or a point light reaching at least
  /// kBroadRange. Such light changes slowly across a surface, so it may be worked out at the
  /// vertices of a mesh cut into cells; a spot's cone edge or a small lamp's pool needs every pixel.
  bool broad(int s) const { return narrow(s) == 0; }
  /// How many lights of set `s` are not broad (spots, small lamps).
  int narrow(int s) const { return setNarrow_[size_t(s)]; }
  /// The lights of set `s` as the cuts of a vertex-lit surface see them; with `broadOnly`, only
  /// its broad ones (a rim-lit surface's vertices work out no others).
  void cutLights(int s, std::vector<CutLight>& out, bool broadOnly = false) const;
  /// The narrow lights of set `s` in the slots upload() gives them (at most kMaxRimLights).
  void narrowLights(int s, std::vector<NarrowLight>& out) const;
  static constexpr float kBroadRange = 4.0f;

 private:
  struct Shining {
    float pos[4], dir[4], color[4];
    Vec3 position;
    float range;
    float brightness;
    bool directional;
    bool broad;
  };
  struct Pick {
    int index;
    float score;
  };
  std::vector<Shining> lights_;
  std::vector<Pick> picks_;
  std::vector<int> chosen_;
  std::vector<std::vector<int>> sets_;  // the first setCount_ are this frame's; the rest keep capacity
  std::vector<int> setNarrow_;
  int setCount_ = 0;
  std::vector<const Light*> scratch_;
  float pos_[4 * kMaxLights], dir_[4 * kMaxLights], color_[4 * kMaxLights];
  float rimPos_[4 * kMaxRimLights], rimDir_[4 * kMaxRimLights], rimColor_[4 * kMaxRimLights];
};

}  // namespace smash::render
