// The falling-brick spawner of levels 2 to 10.
// Placeholder: the spawner's drops come with the dropping-spawners work; for now the start
// operation creates nothing (no bricks still to come), so a level of this spawner runs its cycle.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class FallingBricks : public Behaviour {
  SMASH_BEHAVIOUR(FallingBricks)

 public:
  /// Bricks still to come in the current run.
  static inline int fallingbrickscounter = 0;

  /// Starts a run of that many bricks, one every levelfrequency frames.
  void StartDroppingBricks(int numberofbricks, float levelfrequency);

  void start() override { fallingbrickscounter = 0; }

  static void describe(ClassBuilder<FallingBricks>& c) {
    c.statics("fallingbrickscounter", &fallingbrickscounter);
    c.op("StartDroppingBricks", &FallingBricks::StartDroppingBricks);
  }
};

}  // namespace smash
