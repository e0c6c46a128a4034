// Small builders the aircraft and alien templates share: a material with a glow, a visible part
// under a parent, an empty point (a bay, a muzzle).
#pragma once

#include "platform/core/render_components.h"
#include "platform/core/world.h"

namespace smash::modelparts {

/// A lit material with its own glow.
MaterialRef look(const char* name, Color color, Color glow, float metallic = 0.15f, float smoothness = 0.75f);
/// A material that shines on its own, added to what is behind it (flames, plasma, lamps).
MaterialRef glowing(const char* name, Color color, Color glow);

/// A mesh part under `parent` at a local position, scale and Euler angles.
GameObject* part(World& w, GameObject* parent, const char* name, Vec3 pos, Vec3 scale, MeshShape shape,
                 const MaterialRef& m, Vec3 euler = {});
/// An empty child point.
GameObject* point(World& w, GameObject* parent, const char* name, Vec3 pos);

}  // namespace smash::modelparts
