/*
 * Binds the shared dropping run to this spawner's operation and field names, its templates and its
 * static counter, then registers the class.
 */
#include "formations/falling_bricks.h"

namespace smash {

// Both template arrays must keep the order standard, reward, joker.
const DroppingSpawner::Row FallingBricks::row = {
    .startOp = "StartDroppingBricks",
    .keepOp = "KeepDroppingBricks",
    .stopOp = "StopDroppingBricks",
    .runningField = "brickdrops",
    .counterField = "fallingbrickscounter",
    .counter = &FallingBricks::fallingbrickscounter,
    .templateFields = {"standardbrick", "rewardbrick", "jokerbrick"},
    .templates = {"StandardBrickFalling", "RewardBrickFalling", "JokerBrickFalling"},
};

SMASH_REGISTER(FallingBricks)

}  // namespace smash
