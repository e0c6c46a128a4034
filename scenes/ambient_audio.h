// The game scene's background sounds: the waiting beat until play starts, and the music once it has.
#pragma once

namespace smash {

class World;

/// Builds the beat and the music objects with their volume followers.
void buildGameAmbience(World& w);

}  // namespace smash
