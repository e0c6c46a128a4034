// Effects the whole game spawns: "explosion", a short burst of additive sparks with a flash of
// light and the "explosion" sound, gone after a second (bombs, rockets, shells, bursting bricks).
#pragma once

namespace smash {

class GameObject;
class World;

/// Registers the effect templates ("explosion").
void registerEffects();
/// Builds one explosion (the "explosion" template).
GameObject* buildExplosion(World& w);

}  // namespace smash
