/*
 * Moves the joker down on each fixed tick and turns its first qualifying touch into the drawn
 * effect. Touch and fall-out share `triggeronce`, so whichever comes first shuts out the other.
 * The effects themselves are left to the shared dropping rules, and `DestroySelf` follows by a
 * delayed call where the joker outlives its effect.
 */
#include "bricks/joker_brick_falling.h"

#include "ballpaddle/static_wall_manager.h"
#include "bricks/dropping_rules.h"
#include "core/level_cycle.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

void JokerBrickFalling::awake() {
  jokerselected = Random::range(1, 4);
  triggeronce = 0;
  destroyself = 0;
  gameObject().setName("FallingBrick");
  parent = dr::attachIfFound(gameObject(), "FallingBricks");
  wallmanager = world().findObjectOfType<StaticWallManager>();
}

void JokerBrickFalling::fixedUpdate() {
  dr::moveDown(gameObject(), dr::kFallStep);
  // At 0.005 a tick, an upright brick takes about 1480 ticks from height 4.95 to -2.45. After a
  // touch this branch is closed, and the scheduled removal ends the joker instead.
  if ((gameObject().position().y < dr::kFallOutHeight || LevelCycle::destroyfalling) && triggeronce == 0) {
    triggeronce = 1;
    DestroySelf();
  }
}

void JokerBrickFalling::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  switch (jokerselected) {
    case 1:
      NewBalls();
      invoke("DestroySelf", dr::kRemoveDelay);
      break;
    case 2:
      // The joker goes together with its blast, so nothing is scheduled.
      ExplodingBrick();
      break;
    case 3:
      PlayerWall();
      invoke("DestroySelf", dr::kRemoveDelay);
      break;
    case 4:
      // Off the higher-wall levels the joker is already gone; the scheduled call never runs.
      HigherWall();
      invoke("DestroySelf", dr::kRemoveDelay);
      break;
    default:
      break;
  }
  triggeronce = 1;
}

void JokerBrickFalling::NewBalls() { dr::newBalls(gameObject(), instantiate1, instantiate2, ballholes, balldiamond); }

void JokerBrickFalling::ExplodingBrick() { dr::explodingBrick(gameObject(), explodingbrick); }

void JokerBrickFalling::PlayerWall() { dr::playerWall(wallmanager); }

void JokerBrickFalling::HigherWall() { dr::higherWall(gameObject(), wallmanager, explodingbrick); }

void JokerBrickFalling::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

SMASH_REGISTER(JokerBrickFalling)

}  // namespace smash
