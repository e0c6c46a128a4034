#include "formations/moving_brick_manager.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace smash {

void MovingBrickManager::awake() {
  if (!movingbrickspawn) movingbrickspawn = world().findAny("MovingBricksSpawn");
}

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
  const Vec3 at = movingbrickspawn ? movingbrickspawn->position() : Vec3{};
  world().instantiate(*chosen, at, Quat::identity());
}

SMASH_REGISTER(MovingBrickManager)

}  // namespace smash
