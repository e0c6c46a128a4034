// What the bomb and the rocket share: bursting.
#pragma once

#include <string>
#include <vector>

#include "platform/core/physics_components.h"
#include "platform/core/world.h"

namespace smash::ordnancerules {

/// Places `explosion` at the ordnance (identity rotation) and destroys it. Its colliders go off at
/// once: the object lasts to the end of the frame, and the frame's later physics steps must not
/// carry a burst bomb on into the paddle (a second hit) or through it.
inline void burst(GameObject& o, const std::string& explosion) {
  if (o.destroyed()) return;  // two contacts in one step leave one burst
  std::vector<Collider*> colliders;
  o.getComponentsInChildren<Collider>(colliders);
  for (Collider* c : colliders) c->setEnabled(false);
  world().instantiate(explosion, o.position(), Quat::identity());
  world().destroy(&o);
}

}  // namespace smash::ordnancerules
