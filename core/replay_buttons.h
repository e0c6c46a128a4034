// The buttons that start a replay, on faces that keep replays: "Watch replay" on the pause panel
// and, once a level is cleared or lost, over the arena until the next level begins; "Watch best"
// on each world's panel. Each shows only while the face keeps the replay it plays.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class ReplayButtons : public Behaviour {
  SMASH_BEHAVIOUR(ReplayButtons)

 public:
  void update() override;

  static void describe(ClassBuilder<ReplayButtons>&) {}
};

}  // namespace smash
