#include "formations/moving_brick_manager.h"

#include "formations/moving_block.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "shared/level_plan.h"

namespace smash {

namespace {
/// True while a moving brick (the name every one gives itself) is left anywhere in the block.
bool holdsBricks(const GameObject& o) {
  // A brick already marked destroyed does not count, so it cannot keep its block alive.
  if (o.name() == "MovingBrick" && !o.destroyed()) return true;
  for (const GameObject* child : o.children())
    if (holdsBricks(*child)) return true;
  return false;
}
}  // namespace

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
  std::vector<ObjectRef> kept;
  for (const ObjectRef& b : blocks_) {
    GameObject* o = b.get();
    if (!o) continue;
    if (holdsBricks(*o)) kept.push_back(b);
    else world().destroy(o);
  }
  blocks_.swap(kept);
  const Vec3 at = movingbrickspawn ? movingbrickspawn->position() : Vec3{};
  GameObject* spawned = world().instantiate(*chosen, at, Quat::identity());
  // The block sinks by the level plan's flag for it, which the level cycle raises and lowers.
  if (spawned)
    if (auto* b = spawned->getComponent<MovingBlock>()) b->move = levelplan::moveFlagOf(block);
  blocks_.push_back(spawned);
}

SMASH_REGISTER(MovingBrickManager)

}  // namespace smash
