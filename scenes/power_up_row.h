// The power-up buttons of the game scene's HUD: a row of eight thumb-sized buttons above the
// steering slider in portrait, two blocks of four in the bottom corners in landscape, each with a
// symbol and a caption, the paddle-shape button with its picture of
// the shape in use, the gun button with its round count and the autopilot button with its lamp.
#pragma once

namespace smash {

class GameMenu;
class GameObject;
class World;

/// Builds the eight power-up buttons under `canvas`, bound to the menu's operations.
void buildPowerUpRow(World& w, GameObject* canvas, GameMenu& menu);

}  // namespace smash
