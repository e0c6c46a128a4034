// The world-selection scene "100-SceneSelection": five world buttons, a panel per world with its
// launch button, and the black fader.
#pragma once

namespace smash {

/// Registers "100-SceneSelection".
void registerSelectionScene();

}  // namespace smash
