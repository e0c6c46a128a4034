// The bombing run of the air-raid levels: three bombers at once, one at each spawn point. Each
// bomber flies itself in, bombs, takes its hits and goes down (ThreeDBomber); the run only places
// them. The first spawn point stands at x = 0, the second to the left, the third to the right:
// a bomber tells its spawn point by its own x.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class BlitzManager : public Behaviour {
  SMASH_BEHAVIOUR(BlitzManager)

 public:
  std::string bomber = "ThreeDBomber";
  /// The spawn points "Blitzbomberspawn1" (x = 0), "Blitzbomberspawn2" (x < 0) and
  /// "Blitzbomberspawn3" (x > 0); scene values, found by name when not set.
  ObjectRef bomberspawn1, bomberspawn2, bomberspawn3;

  /// Sends the three bombers in (levels 21 to 29, odd): one at each spawn point, in order.
  void BombingRunTriggered();


  static void describe(ClassBuilder<BlitzManager>& c) {
    c.field("bomber", &BlitzManager::bomber);
    c.op("BombingRunTriggered", &BlitzManager::BombingRunTriggered);
  }
};

}  // namespace smash
