/*
 * Flattens the world's lights into records once a frame, then works out which of them shade a mesh
 * and sends those to a shader. gather() runs first: it empties the light list and restarts the set
 * numbering. setFor() returns a set number that upload(), cutLights() and narrowLights() take, so
 * those numbers hold only until the next gather().
 */
#include "platform/render/frame_lights.h"

#include <algorithm>
#include <cmath>

#include "platform/core/render_components.h"
#include "platform/core/world.h"
#include "platform/render/colour.h"

namespace smash::render {

void FrameLights::gather(const World& w) {
  lights_.clear();
  setCount_ = 0;
  scratch_.clear();
  w.componentsOfType(scratch_);
  for (const Light* l : scratch_) {
    // Negating the comparison also drops a light whose intensity is NaN, which `<= 0` would let
    // through.
    if (!l->enabled || !l->gameObject().activeInHierarchy() || !(l->intensity > 0)) continue;
    const GameObject& o = l->gameObject();
    Vec3 pos = o.position(), fwd = o.forward();
    Shining f;
    f.directional = l->type == LightType::Directional;
    float type = f.directional ? 0.0f : l->type == LightType::Point ? 1.0f : 2.0f;
    float halfCone = std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad;
    f.pos[0] = pos.x; f.pos[1] = pos.y; f.pos[2] = pos.z; f.pos[3] = type;
    f.dir[0] = fwd.x; f.dir[1] = fwd.y; f.dir[2] = fwd.z; f.dir[3] = std::cos(halfCone);
    f.color[0] = toLinear(l->color.r) * l->intensity;
    f.color[1] = toLinear(l->color.g) * l->intensity;
    f.color[2] = toLinear(l->color.b) * l->intensity;
    // An infinite or NaN range shrinks to 0.01 and does not mean unlimited reach; setFor() divides
    // by it, so it must stay positive.
    f.range = std::isfinite(l->range) ? std::max(l->range, 0.01f) : 0.01f;
    f.color[3] = f.range;
    f.position = pos;
    f.brightness = std::max({f.color[0], f.color[1], f.color[2]});
    f.broad = f.directional || (l->type == LightType::Point && f.range >= kBroadRange);
    lights_.push_back(f);
  }
}

int FrameLights::setFor(const Mat4& model) {
  Mat4 toLocal = model.inverse();
  picks_.clear();
  for (int i = 0; i < int(lights_.size()); ++i) {
    const Shining& f = lights_[size_t(i)];
    if (f.directional) {
      picks_.push_back({i, 1e30f});
      continue;
    }
    // Clamping in the box's own space finds the point to measure from (the light itself when it is
    // inside); the distance is then taken in world units, as the range is.
    Vec3 local = toLocal.transformPoint(f.position);
    Vec3 nearest{std::clamp(local.x, -0.5f, 0.5f), std::clamp(local.y, -0.5f, 0.5f), std::clamp(local.z, -0.5f, 0.5f)};
    float d = distance(model.transformPoint(nearest), f.position);
    if (d >= f.range) continue;
    if (f.pos[3] > 1.5f && !coneReaches(model, f.position, {f.dir[0], f.dir[1], f.dir[2]}, f.dir[3])) continue;
    float x = d / f.range;
    // Full brightness at the box, a half at half the range (1 + 4 * 0.25 = 2), nearing a fifth at
    // its edge.
    picks_.push_back({i, f.brightness / (1 + 4 * x * x)});
  }
  if (int(picks_.size()) > kMaxLights) {
    std::nth_element(picks_.begin(), picks_.begin() + kMaxLights, picks_.end(),
                     [](const Pick& a, const Pick& b) { return a.score > b.score; });
    picks_.resize(kMaxLights);
  }
  chosen_.clear();
  for (const Pick& p : picks_) chosen_.push_back(p.index);
  // nth_element leaves the kept lights in no set order; sorted indices let equal sets compare
  // equal below.
  std::sort(chosen_.begin(), chosen_.end());
  for (int s = 0; s < setCount_; ++s)
    if (sets_[size_t(s)] == chosen_) return s;
  if (setCount_ == int(sets_.size())) {
    sets_.emplace_back();
    setNarrow_.push_back(0);
  }
  sets_[size_t(setCount_)] = chosen_;  // keeps the slot's capacity
  int narrow = 0;
  for (int id : chosen_) narrow += !lights_[size_t(id)].broad;
  setNarrow_[size_t(setCount_)] = narrow;
  return setCount_++;
}

void FrameLights::cutLights(int s, std::vector<CutLight>& out, bool broadOnly) const {
  out.clear();
  for (int id : sets_[size_t(s)]) {
    const Shining& f = lights_[size_t(id)];
    if (broadOnly && !f.broad) continue;
    out.push_back({f.position, {f.dir[0], f.dir[1], f.dir[2]}, f.range, f.directional});
  }
}

void FrameLights::narrowLights(int s, std::vector<NarrowLight>& out) const {
  out.clear();
  for (int id : sets_[size_t(s)]) {
    const Shining& f = lights_[size_t(id)];
    if (f.broad) continue;
    if (int(out.size()) == kMaxRimLights) break;
    out.push_back({f.position, {f.dir[0], f.dir[1], f.dir[2]}, f.dir[3], f.range, f.pos[3] > 1.5f, int(out.size())});
  }
}

void FrameLights::upload(int set, const LightUniforms& u, uint32_t rimSlots) {
  const bool apart = u.apart;
  int n = 0, rims = 0, slot = 0;
  for (int id : sets_[size_t(set)]) {
    const Shining& f = lights_[size_t(id)];
    bool rim = apart && !f.broad;
    // The slot advances for a masked-out light too, keeping the numbering of narrowLights(), while
    // the arrays stay packed: rimSlots 0b10 skips slot 0 and stores slot 1's light at rim index 0.
    if (rim && (slot == kMaxRimLights || !((rimSlots >> slot++) & 1u))) continue;
    float* pos = rim ? &rimPos_[rims * 4] : &pos_[n * 4];
    float* dir = rim ? &rimDir_[rims * 4] : &dir_[n * 4];
    float* color = rim ? &rimColor_[rims * 4] : &color_[n * 4];
    std::copy(f.pos, f.pos + 4, pos);
    std::copy(f.dir, f.dir + 4, dir);
    std::copy(f.color, f.color + 4, color);
    ++(rim ? rims : n);
  }
  if (n > 0) {
    glUniform4fv(u.pos, n, pos_);
    glUniform4fv(u.dir, n, dir_);
    glUniform4fv(u.color, n, color_);
  }
  // Sent even when 0: a uniform keeps its last value, so the program would otherwise go on using
  // the previous set's lights.
  glUniform1i(u.count, n);
  if (u.rimCount < 0) return;
  if (rims > 0) {
    glUniform4fv(u.rimPos, rims, rimPos_);
    glUniform4fv(u.rimDir, rims, rimDir_);
    glUniform4fv(u.rimColor, rims, rimColor_);
  }
  glUniform1i(u.rimCount, rims);
}

}  // namespace smash::render
