// The help that fits what the player holds (player_input.h): the how-to card's last row and the
// pause panel's legend follow the input the player used last. On touch they say how to read a
// power-up's tip and never name a key or a pad button; the key legend shows once a keyboard has
// been used (from the start on the desktop), the pad's only while a pad is plugged in.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Label;

class InputHelp : public Behaviour {
  SMASH_BEHAVIOUR(InputHelp)

 public:
  /// The how-to card's last row: its symbol and its text.
  Ref<Label> howtosymbol;
  Ref<Label> howtoline;
  /// The pause panel's legend.
  Ref<Label> legend;

  /// Rewrites the three labels for the input used now (only when that changes what they say).
  void update() override;

  static void describe(ClassBuilder<InputHelp>&) {}

 private:
  int shown_ = -1;  // the help last written (which legends), -1 before the first frame
};

}  // namespace smash
