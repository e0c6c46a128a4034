// The fighter spawner of levels 22 to 30.
// Placeholder: the spawner's drops come with the dropping-spawners work; for now the start
// operation creates nothing (no bricks still to come), so a level of this spawner runs its cycle.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class BlitzFighters : public Behaviour {
  SMASH_BEHAVIOUR(BlitzFighters)

 public:
  /// Bricks still to come in the current run.
  static inline int blitzfightercounter = 0;

  /// Starts a run of that many bricks, one every levelfrequency frames.
  void StartLaunchingFighters(int numberoffighters, float levelfrequency);

  void start() override { blitzfightercounter = 0; }

  static void describe(ClassBuilder<BlitzFighters>& c) {
    c.statics("blitzfightercounter", &blitzfightercounter);
    c.op("StartLaunchingFighters", &BlitzFighters::StartLaunchingFighters);
  }
};

}  // namespace smash
