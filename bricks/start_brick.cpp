// Placeholder: the full behaviour comes with the balls-and-paddle work.
#include "bricks/start_brick.h"

#include "platform/core/world.h"

namespace smash {

void StartBrick::DestroySelf() { world().destroy(&gameObject()); }

SMASH_REGISTER(StartBrick)

}  // namespace smash
