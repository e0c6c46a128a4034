#include "bricks/bomberdestroyed.h"

#include "shared/comfort.h"
#include "platform/core/render_components.h"
#include <cstring>

#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void Bomberdestroyed::awake() {
  audiosource = gameObject().getComponent<AudioSource>();
  if (!playabledirector) playabledirector = gameObject().getComponent<CutscenePlayer>();
  calmFlashes();
}

// Reduced motion: the wreck's flashes keep their glow and sparks, not their light.
void Bomberdestroyed::calmFlashes() {
  if (!Comfort::reducedMotion) return;
  std::vector<Light*> lights;
  gameObject().getComponentsInChildren(lights);  // the hidden ones too: the cut-scene shows them later
  for (Light* l : lights) l->enabled = false;
}

void Bomberdestroyed::update() {
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volume);
  GameObject& self = gameObject();
  // Paused counts as finished; with no player at all, the object goes on its first update.
  const bool over = !playabledirector || std::strcmp(playabledirector->state(), "Paused") == 0;
  if (over && !self.destroyed()) world().destroy(&self);
}

SMASH_REGISTER(Bomberdestroyed)

}  // namespace smash
