// The game scene's arena lighting: the main light, the floor, wall and ceiling spotlights with
// their aim targets, the paddle spotlight and air-raid paddle light, the billboard light, and the
// Spotlights controller that runs them.
#pragma once

namespace smash {

class World;

/// Builds the lights and their controller (after the arena: the paddle carries two of them).
void buildArenaLighting(World& w);

}  // namespace smash
