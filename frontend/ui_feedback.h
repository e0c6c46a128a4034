// How every control answers the player's finger: the same short click (the options screen's
// "click") and, where the phone can vibrate and the player has not switched it off, a haptic tick.
// A tap on a power-up button that is not usable yet gets a soft refusal instead, so that it is
// heard as "not now" and never as a broken button. One UiFeedback object per scene holds the
// two sources; the scene's controls call the static operations.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/core/behaviour.h"

namespace smash {

class AudioSource;
class GameObject;
class World;

class UiFeedback : public Behaviour {
  SMASH_BEHAVIOUR(UiFeedback)

 public:
  /// The click and the tick of a control that has no sound of its own.
  static void Click(World& w);
  /// The tick alone, for a control whose operation already plays its own click.
  static void Tick(World& w);
  /// The soft refusal of a tap on a button that is not usable.
  static void Refuse(World& w);

  void awake() override;
  static void describe(ClassBuilder<UiFeedback>& c);

 private:
  AudioSource* click_ = nullptr;
  AudioSource* refusal_ = nullptr;
};

/// Builds the scene's UiFeedback object (its two sources at the effects volume).
UiFeedback& buildUiFeedback(World& w);

/// Makes every button and slider knob under `root` answer: a button's click runs its operation
/// and then Click (Tick alone for the buttons named in `soundedByThemselves`); a slider's knob
/// clicks when taken, except the sliders named in `quiet` (the steering slider, held all game).
void answerControls(World& w, GameObject* root, std::initializer_list<std::string_view> soundedByThemselves,
                    std::initializer_list<std::string_view> quiet = {});

}  // namespace smash
