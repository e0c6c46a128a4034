/*
 * Copies the stored sound volume to the object's own audio source on awake and again on every
 * update, so a changed setting reaches a sound already playing.
 */
#include "frontend/audio_game_object.h"

#include "core/player_prefs_manager.h"
#include "platform/core/audio_source.h"
#include "platform/core/world.h"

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
