/*
 * Runs a joker that does not move itself but waits for a touch or for the clear-all flag. The
 * first ball or blast sets off the effect drawn in `awake`, and `triggeronce` bars later ones.
 * `destroyself` guards the clear-all separately, so a touched joker that awaits its removal can
 * still be cleared.
 */
#include "bricks/joker_brick_static.h"

#include "ballpaddle/static_wall_manager.h"
#include "bricks/brick_rules.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace {
bool isHigherWallLevel(int level) { return level == 1 || level == 3 || level == 5 || level == 7 || level == 9; }
}  // namespace

void JokerBrickStatic::awake() {
  // Both 2 and 5 lead to the blast, which gives it two of the five numbers.
  jokerselected = Random::range(1, 5);
  triggeronce = 0;
  destroyself = 0;
  gameObject().setName("StaticBrick");
  parent = brickrules::attachTo(gameObject(), "StaticBricks");
  wallmanager = world().findObjectOfType<StaticWallManager>();
}

void JokerBrickStatic::update() {
  if (LevelCycle::destroystatics && destroyself == 0) {
    DestroySelf();
    destroyself = 1;
  }
}

void JokerBrickStatic::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (!brickrules::isPlayerBallTag(tag) && tag != "ExplodingBrick") return;
  if (triggeronce != 0) return;
  switch (jokerselected) {
    case 1:
      NewBalls();
      invoke("DestroySelf", brickrules::kRemoveDelay);
      break;
    case 2:
    case 5:
      ExplodingBrick();
      break;
    case 3:
      PlayerWall();
      invoke("DestroySelf", brickrules::kRemoveDelay);
      break;
    case 4:
      // When it falls back to an exploding brick the joker is already gone; the call never runs.
      HigherWall();
      invoke("DestroySelf", brickrules::kRemoveDelay);
      break;
    default:
      break;
  }
  triggeronce = 1;
}

void JokerBrickStatic::NewBalls() {
  // Each point falls back on its own: with only `instantiate1` set, the first ball appears there
  // and the second at the joker.
  Vec3 at1 = instantiate1 ? instantiate1->position() : gameObject().position();
  Vec3 at2 = instantiate2 ? instantiate2->position() : gameObject().position();
  world().instantiate(ballholes, at1, Quat::identity());
  world().instantiate(balldiamond, at2, Quat::identity());
}

void JokerBrickStatic::ExplodingBrick() {
  world().instantiate(explodingbrick, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

void JokerBrickStatic::PlayerWall() {
  if (wallmanager) wallmanager->Wall1ActivateDeactivate(1);
}

void JokerBrickStatic::HigherWall() {
  if (isHigherWallLevel(PlayerPrefsManager::pp_level)) {
    // A missing manager leaves the wall as it is and does not turn the draw into a blast.
    if (wallmanager) wallmanager->Wall2ActivateDeactivate(1);
  } else {
    ExplodingBrick();
  }
}

void JokerBrickStatic::DestroySelf() {
  // The clear-all and the delayed call both end here; whichever comes second finds the joker
  // destroyed and adds no explosion.
  if (gameObject().destroyed()) return;
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

SMASH_REGISTER(JokerBrickStatic)

}  // namespace smash
