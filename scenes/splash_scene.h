// The splash scene "01-Splash": the intro with the robot mascot, the growing title, the spinning
// ring, the dimming intro light and the black fader that ends in the game scene.
#pragma once

namespace smash {

/// Registers "01-Splash".
void registerSplashScene();

}  // namespace smash
