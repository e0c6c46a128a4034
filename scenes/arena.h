// The arena of the game scene: walls, paddle, ball cover, start brick, brick containers and the
// serve point.
#pragma once

namespace smash {

class World;

/// Builds the arena's objects into the world (called by the game scene's builder).
void buildArena(World& w);

}  // namespace smash
