/*
 * Launches a shell upward and removes it once, either silently in update() or with an explosion on
 * contact. Both paths share the onlyonce latch, so whichever comes first shuts out the other.
 */
#include "ballpaddle/gun_balls.h"

#include "platform/core/world.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void GunBalls::awake() {
  audiosource = gameObject().getComponent<AudioSource>();
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
  rb = gameObject().getComponent<Rigidbody>();
  if (rb) rb->setVelocity({0, kShellSpeed, 0});
  // The extra balls look up this name in takeOver(), so their wait is held while a shell bears it.
  gameObject().setName("Ball");
}

void GunBalls::update() {
  // Lost below the arena or cleared with the balls at a level's end: no burst.
  if ((gameObject().position().y < kLostBelowY || LevelCycleState::destroyball) && onlyonce == 0) {
    onlyonce = 1;
    world().destroy(&gameObject());
  }
}

void GunBalls::onTriggerEnter(Collider& other) {
  if (onlyonce != 0 || other.gameObject().tag() == "Ball") return;
  onlyonce += 1;
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

SMASH_REGISTER(GunBalls)

}  // namespace smash
