/*
 * Launches a ball with random sideways and upward speed, bursts it once the shared quarrogeddon
 * value is down to 0, and keeps its bounce volume in step with its velocity.
 */
#include "ballpaddle/quarrogeddon_ball.h"

#include "ballpaddle/ball_rules.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"

namespace smash {

void Quarrogeddonballs::awake() {
  const float a = float(Random::range(5, 7));
  const float b = float(Random::range(5, 7));
  launch({a, b, 0}, "Quarrogeddonball");
  wearLevelLook();
}

void Quarrogeddonballs::update() {
  // The destroy flag keeps later frames from calling DestroySelf again.
  if (Staticsandvariables::quarrogeddon <= 0 && destroy == 0) {
    destroy = 1;
    DestroySelf();
  }
  if (boing && rb) {
    int band = ballrules::bounceBand(rb->velocity());
    boing->setVolume(ballrules::quarroBallVolume(band, PlayerPrefsManager::pp_volumesound));
  }
  hush();
}

SMASH_REGISTER(Quarrogeddonballs)

}  // namespace smash
