// The alien fighter spawner of levels 32 to 40.
// Placeholder: the spawner's drops come with the dropping-spawners work; for now the start
// operation creates nothing (no bricks still to come), so a level of this spawner runs its cycle.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class InvasionFighters : public Behaviour {
  SMASH_BEHAVIOUR(InvasionFighters)

 public:
  /// Bricks still to come in the current run.
  static inline int alienfightercounter = 0;

  /// Starts a run of that many bricks, one every levelfrequency frames.
  void StartLaunchingInvasionFighters(int numberoffighters, float levelfrequency);

  void start() override { alienfightercounter = 0; }

  static void describe(ClassBuilder<InvasionFighters>& c) {
    c.statics("alienfightercounter", &alienfightercounter);
    c.op("StartLaunchingInvasionFighters", &InvasionFighters::StartLaunchingInvasionFighters);
  }
};

}  // namespace smash
