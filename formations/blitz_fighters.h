// The fighter spawner of levels 22 to 30 (even): a dropping spawner (dropping_spawner.h) under its
// own names. The fighters name themselves "BomberFallingBrick"; the level cycle watches that name.
#pragma once

#include "formations/dropping_spawner.h"

namespace smash {

class BlitzFighters final : public DroppingSpawner {
  SMASH_BEHAVIOUR(BlitzFighters)

 public:
  /// Fighters still to come in the current run.
  static inline int blitzfightercounter = 0;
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
