// Power-ups that explain themselves: a long press on any power-up button, or a tap on one that is
// dimmed, shows one line above the dock (the label "powertip" on its plate): what the power-up
// does and what it costs, and for a dimmed one why and how to earn it, with the figures (the
// Quarrogeddon's 100 points against the points held, the gun's rounds). The line goes after
// kShownFrames or at the next tip. A long press never spends the power-up. It also keeps the
// points held on the Quarro button, as the gun button shows its rounds.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class Label;

class PowerTips : public Behaviour {
  SMASH_BEHAVIOUR(PowerTips)

 public:
  /// Rendered frames a tip stays up (three seconds).
  static constexpr int kShownFrames = 90;
  /// The power-up buttons, in their on-screen order (Fast, Slow, Left, Right, Shape, Gun,
  /// Quarro, Auto).
  static constexpr int kButtons = 8;
  static constexpr int kGun = 5, kQuarro = 6;

  /// The tip's plate (shown and hidden as one) and its label.
  ObjectRef plate;
  Ref<Label> tip;
  /// The Quarro button's count, written as the button's caption.
  ObjectRef quarrobutton;
  /// Frames the tip has left; 0 while hidden.
  int frames = 0;
  /// The button whose tip shows, -1 while hidden.
  int shown = -1;

  /// Shows the tip of button `index` (0..7; another index is ignored).
  void Show(int index);
  /// The line a tip of `index` reads now.
  static std::string tipText(int index, bool usable);

  void update() override;
  static void describe(ClassBuilder<PowerTips>& c);
};

}  // namespace smash
