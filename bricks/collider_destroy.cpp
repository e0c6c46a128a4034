#include "bricks/collider_destroy.h"

#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/world.h"

namespace smash {

void ColliderDestroy::onTriggerEnter(Collider& other) {
  GameObject& obj = other.gameObject();
  // An object with two colliders (a ball's solid and its trigger) enters twice: remove it once.
  if (obj.destroyed()) return;
  Log::line("Destroyed " + obj.name());
  world().destroy(&obj);
}

SMASH_REGISTER(ColliderDestroy)

}  // namespace smash
