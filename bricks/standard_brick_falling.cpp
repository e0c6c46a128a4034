/*
 * Moves a brick down one step per physics tick and counts ball hits upward from a start value set
 * by level and difficulty. Trigger contacts either go to that counter or, for an exploding brick,
 * straight to a delayed removal. The tick itself removes the brick on the clear-all flag or below
 * the fall-out height, and each of these routes ends in DestroySelf.
 */
#include "bricks/standard_brick_falling.h"

#include "bricks/dropping_rules.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"

namespace smash {

namespace dr = droppingrules;

void StandardBrickFalling::awake() {
  gameObject().setName("FallingBrick");
  parent = dr::attachIfFound(gameObject(), "FallingBricks");
  gameMenu = world().findObjectOfType<GameMenu>();
  audiosource = gameObject().getComponent<AudioSource>();
  if (!meshrenderer) meshrenderer = gameObject().getComponent<MeshRenderer>();
  if (meshrenderer && one) meshrenderer->material = one;
  counter = 0;
  destroyself = 0;
  if (!dr::startHits(PlayerPrefsManager::pp_level, PlayerPrefsManager::pp_difficulty, {2, 4, 6, 8}, hits))
    Log::line("Issue here with difficulty");
}

void StandardBrickFalling::fixedUpdate() {
  dr::moveDown(gameObject(), dr::kFallStep);
  // destroyself keeps this branch from asking for removal twice; the delayed removals from hits
  // neither read nor set it.
  if ((LevelCycle::destroyfalling || gameObject().position().y < dr::kFallOutHeight) && destroyself == 0) {
    destroyself = 1;
    DestroySelf();
  }
  if (counter > 0) --counter;
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
}

void StandardBrickFalling::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (dr::isPlayerBallTag(tag)) {
    BrickHit();
  } else if (tag == "ExplodingBrick") {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
  }
}

void StandardBrickFalling::BrickHit() {
  if (counter > 0) return;
  counter = dr::kCooldownTicks;
  // A higher start means fewer hits: from 2, two accepted hits wear four and five, and the third
  // finds 4 and breaks the brick.
  if (hits > 3) {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
    return;
  }
  const MaterialRef* next[4] = {&two, &three, &four, &five};
  if (hits >= 0 && meshrenderer && *next[hits]) meshrenderer->material = *next[hits];
  ++hits;
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
}

void StandardBrickFalling::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, false); }

SMASH_REGISTER(StandardBrickFalling)

}  // namespace smash
