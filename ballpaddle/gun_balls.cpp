/*
 * Launches the shell once on waking and leaves its flight to physics; the per-frame check and the
 * trigger handler can both end it, and the onlyonce latch they share lets just the first of them
 * act.
 */
#include "ballpaddle/gun_balls.h"

#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "platform/core/world.h"

namespace smash {

void GunBalls::awake() {
  audiosource = gameObject().getComponent<AudioSource>();
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
  rb = gameObject().getComponent<Rigidbody>();
  if (rb) rb->setVelocity({0, kShellSpeed, 0});
  gameObject().setName("Ball");
}

void GunBalls::update() {
  // Lost below the arena or cleared with the balls at a level's end: no burst.
  if ((gameObject().position().y < kLostBelowY || LevelCycle::destroyball) && onlyonce == 0) {
    onlyonce = 1;
    world().destroy(&gameObject());
  }
}

void GunBalls::onTriggerEnter(Collider& other) {
  if (onlyonce != 0 || other.gameObject().tag() == "Ball") return;
  // Set before the burst, so a second collider entered before the shell is gone adds no second
  // explosion.
  onlyonce += 1;
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

SMASH_REGISTER(GunBalls)

}  // namespace smash
