// The sliding panels and the ball cover with its serve-warning light.
// Placeholder: the full behaviour comes with the balls-and-paddle work.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class BallSliderMovement : public Behaviour {
  SMASH_BEHAVIOUR(BallSliderMovement)

 public:
  /// The ball cover is to open.
  static inline bool ballcover = false;
  /// The serve-warning light is to pulse.
  static inline bool ballwarning = false;

  static void describe(ClassBuilder<BallSliderMovement>& c) {
    c.statics("ballcover", &ballcover);
    c.statics("ballwarning", &ballwarning);
  }
};

}  // namespace smash
