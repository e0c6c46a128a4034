// What `dump scene` adds to the dump: what a player sees and hears. The arena's lights, the game
// camera and every sound source, each list by object name (then creation), and per object the
// material its renderer wears now and the colour play gave it. The values are the components' own,
// as the behaviours set them: a light a behaviour switched off reads off even where the renderer
// would not have drawn it anyway.
#pragma once

#include "platform/math/vec.h"

namespace smash {

class GameObject;
class JsonWriter;
class World;
struct Color;

void writeVec(JsonWriter& j, Vec3 v);
void writeColor(JsonWriter& j, const Color& c);

/// `material` (and `color`, `floats` once play has recoloured it) of an object in `objects`;
/// nothing for an object without a renderer.
void writeObjectLook(JsonWriter& j, const GameObject& o);
/// The `lights`, `camera` and `audio` members.
void writeSceneMembers(JsonWriter& j, World& world);

}  // namespace smash
