// The bombing run of the air-raid levels.
// Placeholder: the bombers come with the air-raid work; for now the run creates nothing.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class BlitzManager : public Behaviour {
  SMASH_BEHAVIOUR(BlitzManager)

 public:
  /// Sends the three bombers in (levels 21 to 29, odd).
  void BombingRunTriggered();

  static void describe(ClassBuilder<BlitzManager>& c) {
    c.op("BombingRunTriggered", &BlitzManager::BombingRunTriggered);
  }
};

}  // namespace smash
