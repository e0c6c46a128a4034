// The bombing run of the air-raid levels: three bombers at once, one at each spawn point. Each
// bomber flies itself in, bombs, takes its hits and goes down (ThreeDBomber); the run only places
// them. The first spawn point stands at x = 0, the second to the left, the third to the right:
// a bomber tells its spawn point by its own x.
//
// The spawn points drift after the paddle while a run is under way (the scene's formation), so a
// second run started meanwhile would find them off their places: a bomber made where the leader's
// point has drifted to would join a wingman's. Each run therefore makes its bombers at the
// points' home positions, where each bomber tells its own point; it then flies with that point
// wherever the drift takes it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace smash {

class BlitzManager : public Behaviour {
  SMASH_BEHAVIOUR(BlitzManager)

 public:
  std::string bomber = "ThreeDBomber";
  /// The spawn points "Blitzbomberspawn1" (x = 0), "Blitzbomberspawn2" (x < 0) and
  /// "Blitzbomberspawn3" (x > 0); scene values, found by name when not set.
  ObjectRef bomberspawn1, bomberspawn2, bomberspawn3;
  /// The spawn points' home positions, in their order (scene data); where the points stand at the
  /// first run when not set.
  std::vector<Vec3> spawnhomes;

  /// Sends the three bombers in (levels 21 to 29, odd): one at each spawn point, in order.
  void BombingRunTriggered();

  static void describe(ClassBuilder<BlitzManager>& c) {
    c.field("bomber", &BlitzManager::bomber);
    c.op("BombingRunTriggered", &BlitzManager::BombingRunTriggered);
  }
};

}  // namespace smash
