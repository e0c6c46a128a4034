// The game scene "03-Game", where all play happens, and the placeholder splash and world
// selection scenes that go straight on to it.
#pragma once

namespace smash {

/// Registers "03-Game", "01-Splash" and "100-SceneSelection".
void registerGameScenes();

}  // namespace smash
