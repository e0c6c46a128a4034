// Building blocks the templates share: materials from a look (alone or a table of them), model
// parts and empty points, the solid that balls bounce off, a hit sound, and the wiring of a
// member's hit stages.
#pragma once

#include <array>
#include <cstddef>

#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"
#include "platform/core/world.h"

namespace smash::parts {

/// A lit material's look: colour, glow, metalness and smoothness.
struct Look {
  const char* name;
  Color color;
  Color glow;
  float metallic;
  float smoothness;
};

MaterialRef material(const Look& l);
/// A material that shines on its own, added to what is behind it (flames, plasma, lamps).
MaterialRef glowing(const Look& l);

/// The materials of a table of looks, made in the table's order (a hit ramp, a wear ramp).
template <size_t N>
std::array<MaterialRef, N> materials(const Look (&table)[N]) {
  std::array<MaterialRef, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = material(table[i]);
  return out;
}

/// The stage of a five-stage ramp, clamped to 0..4.
inline const MaterialRef& stage(const std::array<MaterialRef, 5>& ramp, int i) {
  return ramp[size_t(i < 0 ? 0 : i > 4 ? 4 : i)];
}

/// Gives a member the five stages of its ramp as `one` .. `five`.
template <class T>
void wearStages(T& member, const std::array<MaterialRef, 5>& ramp) {
  member.one = ramp[0];
  member.two = ramp[1];
  member.three = ramp[2];
  member.four = ramp[3];
  member.five = ramp[4];
}

/// A child with a mesh renderer of `shape` (`rounding`: a rounded box's corner radius), at local
/// position `pos`, scale `scale` and Euler angles `euler`.
GameObject* part(World& w, GameObject* parent, const char* name, Vec3 pos, Vec3 scale, MeshShape shape,
                 const MaterialRef& m, Vec3 euler = {}, float rounding = 0.25f);
/// An empty child at local position `pos` (a muzzle, a drop point, where a ball appears).
GameObject* point(World& w, GameObject* parent, const char* name, Vec3 pos);
/// A solid box of `size` (local units) that balls bounce off at full speed, without friction.
Collider& solidBox(GameObject& o, Vec3 size);
/// The object's own audio source with `clip`.
void hitSound(GameObject& o, const char* clip);

}  // namespace smash::parts
