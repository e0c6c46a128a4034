#include "formations/moving_brick_manager.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace smash {

void MovingBrickManager::MovingManagerInitiatialisation(int block) {
  const std::string* chosen = nullptr;
  switch (block) {
    case 2: chosen = &block2; break;
    case 4: chosen = &block4; break;
    case 6: chosen = &block6; break;
    case 8: chosen = &block8; break;
    case 10: chosen = &block10; break;
    default:
      Log::line("MovingBrickManager: no block numbered " + std::to_string(block));
      return;
  }
  // Until the blocks are built there is no template: the level then simply has no moving bricks.
  if (!SceneRegistry::findTemplate(*chosen)) return;
  GameObject* spawn = world().find("MovingBricksSpawn");
  GameObject* made = world().instantiate(*chosen, spawn ? spawn->position() : Vec3{});
  if (made && spawn) made->setParent(spawn, true);
}

SMASH_REGISTER(MovingBrickManager)

}  // namespace smash
