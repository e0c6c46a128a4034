// The alien invasion of levels 31 to 39.
// Placeholder: the invasion's aliens and march come with the invasion work; for now the build
// creates nothing.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class InvasionBombers : public Behaviour {
  SMASH_BEHAVIOUR(InvasionBombers)

 public:
  /// 1 while the invasion marches (the aliens fire), otherwise 0.
  static inline int invasionmoverint = 0;

  /// Builds the invasion grid.
  void InstantiateInvasion();

  static void describe(ClassBuilder<InvasionBombers>& c) {
    c.statics("invasionmoverint", &invasionmoverint);
    c.op("InstantiateInvasion", &InvasionBombers::InstantiateInvasion);
  }
};

}  // namespace smash
