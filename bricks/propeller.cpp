#include "bricks/propeller.h"

#include "core/staticsandvariables.h"
#include "platform/core/object.h"

namespace smash {

void Propeller::update() { gameObject().setLocalEulerAngles({0, Staticsandvariables::proprotate, 0}); }

SMASH_REGISTER(Propeller)

}  // namespace smash
