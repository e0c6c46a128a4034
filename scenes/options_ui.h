// The options screen's widgets: the sound and camera buttons of the pause card, and the two
// sub-panels with their sliders, value read-outs, close and defaults buttons (and the vibration
// switch on the sound panel, with the Haptics object behind it).
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Button;
class World;
class GameObject;

/// The two buttons that open the sub-panels, for the pause card to place.
struct OptionsButtons {
  Button* sound = nullptr;
  Button* camera = nullptr;
};

/// Scene data of the pause screen: the backdrop behind the pause card dims the arena; while a
/// sub-panel's card lies beside the arena it dims it less and the pause card steps aside, so that
/// a change of the light or the camera shows as it is made.
class PauseBackdrop : public Behaviour {
  SMASH_BEHAVIOUR(PauseBackdrop)

 public:
  static constexpr float kDim = 0.55f;
  static constexpr float kDimBesideCard = 0.12f;

  void start() override;
  void update() override;
  static void describe(ClassBuilder<PauseBackdrop>&) {}

 private:
  ObjectRef backdrop_, card_, sound_, camera_, comfort_;
};

/// Puts an InGameOptions on `options` (the game menu's options panel) and builds its widgets: the
/// two opener buttons on `pauseCard`, the sub-panels under `options`.
OptionsButtons buildOptionsUi(World& w, GameObject* options, GameObject* pauseCard);

/// A sub-panel of the pause screen: the scrim `name` over the pause card (which steps aside), its
/// card `name` + "card" low on a portrait screen (`portraitH` tall) and at the left on a landscape
/// one, and its title.
GameObject* subPanel(World& w, GameObject* parent, const char* name, const char* title, float portraitH);

}  // namespace smash
