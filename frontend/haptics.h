// Haptics: a short buzz when a brick falls, a longer one when a life is lost, a tick under the
// finger when a control answers (ui_feedback.h), on faces that can
// vibrate (the web build on a phone). The player switches them off in the sound options; the
// choice is kept under the store key "Smash_Haptics" (1 on, 0 off; absent: on), which a reset of
// the game leaves alone.
#pragma once

#include "platform/core/behaviour.h"
#include "shared/game_state.h"

namespace smash {

class Haptics : public Behaviour, public HapticsState {
  SMASH_BEHAVIOUR(Haptics)

 public:
  // The switch hides the component's own enabled flag, as it always has.
  using HapticsState::enabled;
  static constexpr const char* kStoreKey = "Smash_Haptics";
  static constexpr int kBrickKillMs = 15;
  static constexpr int kLifeLostMs = 120;
  static constexpr int kTickMs = 8;

  /// The switch's caption label ("Vibration: On" / "Off"), kept in step with `enabled`.
  ObjectRef switchlabel;

  /// The buzzes, from the game menu's bookkeeping; nothing while switched off.
  static void BrickKill(World& w);
  static void LifeLost(World& w);
  static void Tick(World& w);

  /// The switch in the sound options: flips `enabled` and stores it.
  void Toggle();

  /// Writes the switch's caption for `enabled` (and in the language now spoken).
  void showSwitch();

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<Haptics>& c);
};

}  // namespace smash
