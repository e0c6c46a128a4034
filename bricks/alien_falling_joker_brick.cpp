/*
 * Moves the joker down in each fixed step until a qualifying contact plays the effect drawn in
 * awake(), or the fall-out height or LevelCycle::destroyfalling removes it. The flag triggeronce
 * joins these paths: whichever comes first sets it and shuts out the others. The effects
 * themselves are calls into droppingrules.
 */
#include "bricks/alien_falling_joker_brick.h"

#include "ballpaddle/static_wall_manager.h"
#include "bricks/dropping_rules.h"
#include "core/level_cycle.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

void AlienFallingJokerBrick::awake() {
  jokerselected = Random::range(1, 4);
  triggeronce = 0;
  destroyself = 0;
  gameObject().setName("AlienFallingBrick");
  parent = dr::attachIfFound(gameObject(), "FallingBricks");
  wallmanager = world().findObjectOfType<StaticWallManager>();
}

void AlienFallingJokerBrick::fixedUpdate() {
  dr::moveDown(gameObject(), dr::kFallStep);
  // A joker that was hit keeps falling during kRemoveDelay; the triggeronce test stops this branch
  // from removing it ahead of the scheduled call.
  if ((gameObject().position().y < dr::kFallOutHeight || LevelCycle::destroyfalling) && triggeronce == 0) {
    triggeronce = 1;
    DestroySelf();
  }
}

void AlienFallingJokerBrick::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  switch (jokerselected) {
    case 1:
      NewBalls();
      // The string is the op name registered in describe(), so the two must change together.
      invoke("DestroySelf", dr::kRemoveDelay);
      break;
    // Unlike the other three effects, this one schedules no DestroySelf here.
    case 2:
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

void AlienFallingJokerBrick::NewBalls() { dr::newBalls(gameObject(), instantiate1, instantiate2, ballholes, balldiamond); }

void AlienFallingJokerBrick::ExplodingBrick() { dr::explodingBrick(gameObject(), explodingbrick); }

void AlienFallingJokerBrick::PlayerWall() { dr::playerWall(wallmanager); }

void AlienFallingJokerBrick::HigherWall() { dr::higherWall(gameObject(), wallmanager, explodingbrick); }

void AlienFallingJokerBrick::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

SMASH_REGISTER(AlienFallingJokerBrick)

}  // namespace smash
