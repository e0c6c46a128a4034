/*
 * Lowers the brick in each fixed step and grants the prize number drawn in awake() on the first
 * qualifying contact. A brick that reaches the fall-out height, or is cleared by
 * LevelCycle::destroyfalling, goes without Reward() being called. Both paths test and set
 * triggeronce, so only one of them runs.
 */
#include "bricks/alien_falling_reward_brick.h"

#include "bricks/dropping_rules.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

void AlienFallingrewardBrick::awake() {
  randomreward = Random::range(1, 19);
  triggeronce = 0;
  destroyself = 0;
  gameObject().setName("AlienFallingBrick");
  parent = dr::attachIfFound(gameObject(), "FallingBricks");
  gamemenu = world().findObjectOfType<GameMenu>();
  billboardmanager = world().findObjectOfType<BillboardManager>();
}

void AlienFallingrewardBrick::fixedUpdate() {
  dr::moveDown(gameObject(), dr::kFallStep);
  if ((gameObject().position().y < dr::kFallOutHeight || LevelCycle::destroyfalling) && triggeronce == 0) {
    triggeronce = 1;
    DestroySelf();
  }
}

void AlienFallingrewardBrick::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  Reward();
  // The brick stays until the delayed call runs, so this keeps a second touch from paying out
  // again.
  triggeronce = 1;
  invoke("DestroySelf", dr::kRemoveDelay);
}

void AlienFallingrewardBrick::Reward() { dr::grantPrize(randomreward, gamemenu, billboardmanager); }

void AlienFallingrewardBrick::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

SMASH_REGISTER(AlienFallingrewardBrick)

}  // namespace smash
