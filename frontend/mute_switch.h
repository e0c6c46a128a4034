// The quick mute on the pause panel: one tap silences the music and the effects at once and one
// more brings them back, without touching either volume setting (the sound device goes quiet;
// every sound still runs, so nothing in play changes). The choice is kept under the store key
// "Smash_Mute" (1 muted; absent or 0: sound on) through a reload, and a reset of the game leaves
// it alone as it does the game's other own keys. Every scene has a MuteSwitch, so a muted game
// starts muted from its first scene.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class MuteSwitch : public Behaviour {
  SMASH_BEHAVIOUR(MuteSwitch)

 public:
  static constexpr const char* kStoreKey = "Smash_Mute";

  /// The player's switch, read from the store when the object is created.
  static inline bool muted = false;
  /// The pause panel's button, whose caption shows the state ("Mute: Off" / "Mute: On"); none on
  /// the scenes without a pause panel.
  ObjectRef button;

  /// The switch: flips `muted`, stores it and tells the sound device.
  void Toggle();

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<MuteSwitch>& c);

 private:
  void apply();
};

}  // namespace smash
