// The catch zone: removes every object that enters its volume and logs its name.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class ColliderDestroy : public Behaviour {
  SMASH_BEHAVIOUR(ColliderDestroy)

 public:
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<ColliderDestroy>&) {}
};

}  // namespace smash
