// The fighter spawner of levels 22 to 30 (even): a dropping spawner (dropping_spawner.h) under its
// own names. The fighters name themselves "BomberFallingBrick"; the level cycle watches that name.
#pragma once

#include "formations/dropping_spawner.h"
#include "shared/game_state.h"

namespace smash {

class BlitzFighters final : public DroppingSpawner, public BlitzFightersState {
  SMASH_BEHAVIOUR(BlitzFighters)

 public:
  static const Row row;
  /// The running flag under this member's name.
  int& fighterdrops = running;

  BlitzFighters() : DroppingSpawner(row) {}
  void StartLaunchingFighters(int numberoffighters, float levelfrequency) { Start(numberoffighters, levelfrequency); }
  void KeepLaunchingFighters() { Keep(); }
  void StopLaunchingFighters() { Stop(); }

  static void describe(ClassBuilder<BlitzFighters>& c) { describeMember(c, row); }
};

}  // namespace smash
