#include "bricks/propeller.h"

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "shared/staticsandvariables.h"

namespace smash {

void Propeller::update() {
  // The shared angle steps on every rendered frame, paused or not; a paused game holds its
  // propellers still with everything else.
  if (world().timeScale() == 0) return;
  gameObject().setLocalEulerAngles({0, Staticsandvariables::proprotate, 0});
}

SMASH_REGISTER(Propeller)

}  // namespace smash
