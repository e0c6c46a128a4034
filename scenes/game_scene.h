// The game scene "03-Game", where all play happens.
#pragma once

namespace smash {

/// Registers "03-Game".
void registerGameScenes();

}  // namespace smash
