// The falling-brick spawner of levels 2, 4, 6, 8 and 10: a dropping spawner (dropping_spawner.h)
// under its own names. The bricks name themselves "FallingBrick"; the level cycle watches that name.
#pragma once

#include "formations/dropping_spawner.h"
#include "shared/game_state.h"

namespace smash {

class FallingBricks final : public DroppingSpawner, public FallingBricksState {
  SMASH_BEHAVIOUR(FallingBricks)

 public:
  static const Row row;
  /// The running flag under this member's name.
  int& brickdrops = running;

  FallingBricks() : DroppingSpawner(row) {}
  void StartDroppingBricks(int numberofbricks, float levelfrequency) { Start(numberofbricks, levelfrequency); }
  void KeepDroppingBricks() { Keep(); }
  void StopDroppingBricks() { Stop(); }

  static void describe(ClassBuilder<FallingBricks>& c) { describeMember(c, row); }
};

}  // namespace smash
