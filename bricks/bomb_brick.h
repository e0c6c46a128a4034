// A bomb: falls by its body's gravity (scene data) and bursts on a ball, a blast or the paddle,
// which counts the damage itself. Below the arena's floor, or when the level clears its falling
// things, it is removed. Shot down by a ball or a blast, it scores nothing.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class BombBrick : public Behaviour {
  SMASH_BEHAVIOUR(BombBrick)

 public:
  std::string explosion = "explosion";
  /// Once-guard: the bomb bursts or is removed once.
  int destroyself = 0;

  /// Places the explosion at the bomb and destroys it.
  void DestroySelf();

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<BombBrick>& c) {
    c.field("explosion", &BombBrick::explosion);
    c.field("destroyself", &BombBrick::destroyself);
    c.op("DestroySelf", &BombBrick::DestroySelf);
  }
};

}  // namespace smash
