/*
 * Gives the object's audio source the current music volume every frame, so a changed setting needs
 * no call here; without a source it does nothing.
 */
#include "frontend/music_audio.h"

#include "platform/core/audio_source.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void MusicAudio::awake() { audiosource = gameObject().getComponent<AudioSource>(); }

void MusicAudio::update() {
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volume);
}

SMASH_REGISTER(MusicAudio)

}  // namespace smash
