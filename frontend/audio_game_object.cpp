/*
 * Copies the stored sound volume to the object's own audio source on waking and every update, so a
 * changed setting is heard without any notification.
 */
#include "frontend/audio_game_object.h"

#include "platform/core/audio_source.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void AudioGameObject::awake() {
  audiosource = gameObject().getComponent<AudioSource>();
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
}

void AudioGameObject::update() {
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
}

SMASH_REGISTER(AudioGameObject)

}  // namespace smash
