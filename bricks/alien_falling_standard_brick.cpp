/*
 * Runs a falling enemy through two entry points: the physics step moves, removes and fires, while
 * trigger contacts add hits. They meet in counter, which a ball hit sets and the step lowers, and
 * in hits, whose start value depends on level and difficulty. Kills go through invoke, so the
 * object lives on for a short delay after its last hit.
 */
#include "bricks/alien_falling_standard_brick.h"

#include "bricks/dropping_rules.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

void AlienFallingStandardBrick::awake() {
  gameObject().setName("AlienFallingBrick");
  parent = dr::attachIfFound(gameObject(), "FallingBricks");
  gameMenu = world().findObjectOfType<GameMenu>();
  audiosource = gameObject().getComponent<AudioSource>();
  if (!meshrenderer && model1) meshrenderer = model1->getComponent<MeshRenderer>();
  if (meshrenderer && one) meshrenderer->material = one;
  counter = 0;
  destroyself = 0;
  firerate = 0;
  // The start value sets how many ball hits remain: from 0 the brick takes five, from 4 the first
  // one breaks it.
  if (!dr::startHits(PlayerPrefsManager::pp_level, PlayerPrefsManager::pp_difficulty, {32, 34, 36, 38}, hits))
    Log::line("Issue here with difficulty");
}

void AlienFallingStandardBrick::fixedUpdate() {
  dr::moveDown(gameObject(), dr::kFallStep);
  const float y = gameObject().position().y;
  // destroyself lets this branch run once; delayed kills call DestroySelf without passing through
  // here.
  if ((LevelCycle::destroyfalling || y < dr::kFallOutHeight) && destroyself == 0) {
    destroyself = 1;
    DestroySelf();
  }
  if (y < dr::kFiringHeight) {
    // firerate starts at 0, so the first step below the firing height shoots at once; a draw of 60
    // then means 60 counting steps before the next shot.
    if (firerate <= 0) {
      firerate = Random::range(60, 119);
      FireWeapon();
    } else {
      --firerate;
    }
  }
  if (model1) model1->setLocalEulerAngles({180, 0, Staticsandvariables::proprotate * 0.25f});
  if (counter > 0) --counter;
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
}

void AlienFallingStandardBrick::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (dr::isPlayerBallTag(tag)) {
    BrickHit();
  } else if (tag == "ExplodingBrick") {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
  }
}

void AlienFallingStandardBrick::BrickHit() {
  if (counter > 0) return;
  counter = dr::kCooldownTicks;
  if (hits > 3) {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
    return;
  }
  const MaterialRef* next[4] = {&two, &three, &four, &five};
  // hits is 0 to 3 when it indexes the table: the return above stops larger values, and the sign
  // test must come before next[hits] is read.
  if (hits >= 0 && meshrenderer && *next[hits]) meshrenderer->material = *next[hits];
  ++hits;
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
}

void AlienFallingStandardBrick::FireWeapon() {
  const Vec3 at = firingpoint ? firingpoint->position() : gameObject().position();
  world().instantiate(fighterround, at, Quat::identity());
}

void AlienFallingStandardBrick::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, false); }

SMASH_REGISTER(AlienFallingStandardBrick)

}  // namespace smash
