// The start brick: bursts when play starts.
// Placeholder: the full behaviour comes with the balls-and-paddle work.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class StartBrick : public Behaviour {
  SMASH_BEHAVIOUR(StartBrick)

 public:
  /// Removes the start brick (the level cycle calls it at the start button).
  void DestroySelf();

  static void describe(ClassBuilder<StartBrick>& c) { c.op("DestroySelf", &StartBrick::DestroySelf); }
};

}  // namespace smash
