// The options screen's widgets: the sound and camera buttons under the pause panel, and the two
// sub-panels with their sliders, value read-outs, close and defaults buttons.
#pragma once

namespace smash {

class World;
class GameObject;

/// Puts an InGameOptions on `options` (the game menu's options panel) and builds its widgets.
void buildOptionsUi(World& w, GameObject* options);

}  // namespace smash
