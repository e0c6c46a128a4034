// Templates of the snake levels: eighteen robot bricks, a standard, a reward and a joker one for
// each of the six snake heads (Master1, Master3, Master5, the two heads of Master7, Master9), named
// "BrickStandardSnake1", "BrickRewardSnake1", "BrickJokerSnake1", ... "BrickJokerSnake9"; and the
// snake manager with its "snakespawn" container in the game scene.
#pragma once

namespace smash {

class World;

/// Registers the eighteen snake templates (once per process).
void registerSnakeTemplates();
/// Builds the snake manager at the snakes' spawn spot and the "snakespawn" container.
void buildSnakeFormation(World& w);

}  // namespace smash
