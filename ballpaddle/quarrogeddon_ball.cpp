#include "ballpaddle/quarrogeddon_ball.h"

#include "ballpaddle/ball_rules.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash {

void Quarrogeddonballs::awake() {
  rb = gameObject().getComponent<Rigidbody>();
  boing = gameObject().getComponent<AudioSource>();
  destroy = 0;
  float a = float(Random::range(5, 7));
  float b = float(Random::range(5, 7));
  if (rb) rb->setVelocity({a, b, 0});
  gameObject().setName("Quarrogeddonball");
  meshrenderer = gameObject().getComponent<MeshRenderer>();
  ballrules::wearLevelLook(meshrenderer, defaultmaterial, airraidmaterial, halo.get(), PlayerPrefsManager::pp_level);
}

void Quarrogeddonballs::update() {
  if (Staticsandvariables::quarrogeddon <= 0 && destroy == 0) {
    destroy = 1;
    DestroySelf();
  }
  if (boing && rb) {
    int band = ballrules::bounceBand(rb->velocity());
    boing->setVolume(ballrules::quarroBallVolume(band, PlayerPrefsManager::pp_volumesound));
  }
  if (instantiationdelay > 0) --instantiationdelay;
}

void Quarrogeddonballs::onTriggerEnter(Collider& other) {
  if (ballrules::soundsBounce(other.gameObject().tag(), instantiationdelay) && boing && !boing->isPlaying()) boing->play();
}

void Quarrogeddonballs::DestroySelf() {
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

SMASH_REGISTER(Quarrogeddonballs)

}  // namespace smash
