// Templates of the moving-block levels: the moving bricks ("MovingBrickStandard",
// "MovingBrickReward", "MovingBrickJoker") and the five blocks ("Block2" .. "Block10") with their
// rows, cells and pendulum; and the "MovingBricksSpawn" point with the manager in the game scene.
#pragma once

#include "platform/math/vec.h"

namespace smash {

class World;

/// Where a new block is created, and where it joins: "MovingBricksSpawn", above the ceiling.
inline constexpr Vec3 kMovingBricksSpawn{0, 7.5f, 0};

/// Registers the moving bricks and the five blocks (once per process).
void registerMovingTemplates();
/// Builds "MovingBricksSpawn" and the moving brick manager into the game scene.
void buildMovingFormation(World& w);

}  // namespace smash
