// The Comfort panel's widgets: its opener on the pause card, and the sub-panel with the four
// settings and Close (frontend/comfort_panel.h keeps their captions).
#pragma once

namespace smash {

class Button;
class GameObject;
class World;

/// Builds the Comfort sub-panel under `options` (the pause screen) and its opener on `pauseCard`
/// for the card to place; the ComfortPanel behaviour goes on `canvas`, which is always live.
Button& buildComfortUi(World& w, GameObject* canvas, GameObject* options, GameObject* pauseCard);

}  // namespace smash
