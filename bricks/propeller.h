// A spinning part of an aircraft model (a propeller, a saucer's ring): every rendered frame it
// takes the shared propeller angle about its own vertical axis, except while the game is paused.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Propeller : public Behaviour {
  SMASH_BEHAVIOUR(Propeller)

 public:
  void update() override;

  static void describe(ClassBuilder<Propeller>& /*c*/) {}
};

}  // namespace smash
