/*
 * Sinks the brick one step per physics tick and turns its first qualifying touch into the prize
 * drawn in awake. Touch and fall-out share triggeronce, so whichever comes first shuts out the
 * other. A touched brick leaves through the delayed DestroySelf, a missed one at once.
 */
#include "bricks/reward_brick_falling.h"

#include "bricks/dropping_rules.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

void RewardBrickFalling::awake() {
  randomreward = Random::range(1, 19);
  triggeronce = 0;
  destroyself = 0;
  gameObject().setName("FallingBrick");
  parent = dr::attachIfFound(gameObject(), "FallingBricks");
  gamemenu = world().findObjectOfType<GameMenu>();
  billboardmanager = world().findObjectOfType<BillboardManager>();
}

void RewardBrickFalling::fixedUpdate() {
  dr::moveDown(gameObject(), dr::kFallStep);
  // A touched brick is skipped here even below kFallOutHeight, since its removal is already
  // queued.
  if ((gameObject().position().y < dr::kFallOutHeight || LevelCycle::destroyfalling) && triggeronce == 0) {
    triggeronce = 1;
    DestroySelf();
  }
}

void RewardBrickFalling::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  Reward();
  triggeronce = 1;
  invoke("DestroySelf", dr::kRemoveDelay);
}

void RewardBrickFalling::Reward() { dr::grantPrize(randomreward, gamemenu, billboardmanager); }

void RewardBrickFalling::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

SMASH_REGISTER(RewardBrickFalling)

}  // namespace smash
