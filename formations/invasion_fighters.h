// The alien fighter spawner of levels 32 to 40 (even): a dropping spawner (dropping_spawner.h)
// under its own names. The aliens name themselves "AlienFallingBrick"; the level cycle watches
// that name.
#pragma once

#include "formations/dropping_spawner.h"
#include "shared/game_state.h"

namespace smash {

class InvasionFighters final : public DroppingSpawner, public InvasionFightersState {
  SMASH_BEHAVIOUR(InvasionFighters)

 public:
  static const Row row;
  /// The running flag under this member's name.
  int& invasionfighterdrops = running;

  InvasionFighters() : DroppingSpawner(row) {}
  void StartLaunchingInvasionFighters(int numberoffighters, float levelfrequency) {
    Start(numberoffighters, levelfrequency);
  }
  void KeepLaunchingInvasionFighters() { Keep(); }
  void StopLaunchingInvasionFighters() { Stop(); }

  static void describe(ClassBuilder<InvasionFighters>& c) { describeMember(c, row); }
};

}  // namespace smash
