// The fighters' rocket: leaves the muzzle straight down at 3 units a second, spinning about its
// own long axis, and bursts on a ball, a blast or the paddle (the paddle counts the damage
// itself). Below the arena floor, or when the level clears its falling things, it is removed.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class Rigidbody;

class RocketBrick : public Behaviour {
  SMASH_BEHAVIOUR(RocketBrick)

 public:
  ObjectRef rocketmodel;
  Ref<MeshRenderer> meshrenderer;  // the model's
  MaterialRef one;
  std::string explosion = "explosion";
  /// Once-guard of the removal below the floor or by the clear-all flag.
  int destroyself = 0;
  Rigidbody* rb = nullptr;

  void DestroySelf();

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<RocketBrick>& c) {
    c.field("explosion", &RocketBrick::explosion);
    c.field("destroyself", &RocketBrick::destroyself);
    c.op("DestroySelf", &RocketBrick::DestroySelf);
  }
};

}  // namespace smash
