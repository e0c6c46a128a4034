// The landscape hint: a phone held on its side shows the arena as a narrow column, so a player on
// touch is told once, on a plate they can dismiss, to turn the phone upright (the label
// "rotatehint"). It waits while the how-to card or the pause panel is up, goes when the phone is
// turned upright, play starts or the player uses a mouse, keyboard or pad, and is not shown again
// in the run.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class RotateHint : public Behaviour {
  SMASH_BEHAVIOUR(RotateHint)

 public:
  /// The hint has been shown in this run (process-wide: it is not shown again after a new scene).
  static inline bool seen = false;
  /// The hint's plate, and the panels it waits for (the how-to card "howtocard" and the pause
  /// panel "options", found by name on the first frame).
  ObjectRef plate;
  ObjectRef howtocard;
  ObjectRef pausepanel;

  /// The plate's button: the hint goes.
  void Dismiss();

  void update() override;
  static void describe(ClassBuilder<RotateHint>& c);
};

}  // namespace smash
