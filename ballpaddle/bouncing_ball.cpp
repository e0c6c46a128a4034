/*
 * Supplies the launch, look, bounce sound and burst that derived balls call from their own awake()
 * and update(). launch() must come first, since it finds the body and sound source used later.
 */
#include "ballpaddle/bouncing_ball.h"

#include "ballpaddle/ball_rules.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void BouncingBall::launch(Vec3 velocity, const char* name) {
  rb = gameObject().getComponent<Rigidbody>();
  boing = gameObject().getComponent<AudioSource>();
  destroy = 0;
  if (rb) rb->setVelocity(velocity);
  gameObject().setName(name);
}

void BouncingBall::wearLevelLook() {
  meshrenderer = gameObject().getComponent<MeshRenderer>();
  ballrules::wearLevelLook(meshrenderer, defaultmaterial, airraidmaterial, halo.get(), PlayerPrefsManager::pp_level);
}

void BouncingBall::onTriggerEnter(Collider& other) {
  // A contact during a playing bounce is dropped, not queued.
  if (ballrules::soundsBounce(other.gameObject().tag(), instantiationdelay) && boing && !boing->isPlaying()) boing->play();
}

// Leaves the destroy latch alone, so the caller sets it first.
void BouncingBall::DestroySelf() {
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

}  // namespace smash
