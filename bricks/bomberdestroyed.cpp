#include "bricks/bomberdestroyed.h"

#include <cstring>

#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void Bomberdestroyed::awake() {
  audiosource = gameObject().getComponent<AudioSource>();
  if (!playabledirector) playabledirector = gameObject().getComponent<CutscenePlayer>();
}

void Bomberdestroyed::update() {
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volume);
  GameObject& self = gameObject();
  const bool over = !playabledirector || std::strcmp(playabledirector->state(), "Paused") == 0;
  if (over && !self.destroyed()) world().destroy(&self);
}

SMASH_REGISTER(Bomberdestroyed)

}  // namespace smash
