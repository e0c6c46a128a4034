/*
 * Each fixed step matches the solid to the object's height, calling setEnabled only on a change.
 */
#include "scenes/ordnance_solid.h"

#include "platform/core/physics_components.h"

namespace smash {

void OrdnanceSolid::fixedUpdate() {
  const bool armed = gameObject().position().y < armheight;
  if (solid && solid->enabled() != armed) solid->setEnabled(armed);
}

SMASH_REGISTER(OrdnanceSolid)

}  // namespace smash
