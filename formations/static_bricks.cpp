// Placeholder: the full behaviour comes with the balls-and-paddle work.
#include "formations/static_bricks.h"

namespace smash {

void StaticBricks::InstantiateStatics() { newbricks = 0; }

SMASH_REGISTER(StaticBricks)

}  // namespace smash
