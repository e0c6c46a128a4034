// The static brick formation: builds the wall of bricks of the static levels.
// Placeholder: the full behaviour comes with the balls-and-paddle work.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class StaticBricks : public Behaviour {
  SMASH_BEHAVIOUR(StaticBricks)

 public:
  int newbricks = 0;

  /// Builds the wall (the level plan calls it on the static levels).
  void InstantiateStatics();

  static void describe(ClassBuilder<StaticBricks>& c) {
    c.field("newbricks", &StaticBricks::newbricks);
    c.op("InstantiateStatics", &StaticBricks::InstantiateStatics);
  }
};

}  // namespace smash
