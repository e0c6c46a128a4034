#include "formations/falling_bricks.h"

namespace smash {

void FallingBricks::StartDroppingBricks(int /*count*/, float /*levelfrequency*/) {}

SMASH_REGISTER(FallingBricks)

}  // namespace smash
