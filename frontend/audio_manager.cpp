#include "frontend/audio_manager.h"

#include "platform/core/audio_source.h"
#include "platform/core/world.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void AudioManager::awake() {
  if (loopbeat) {
    if (!loopbeataudio) loopbeataudio = loopbeat->getComponent<AudioSource>();
    loopbeat->setActive(false);
  }
  beatvolume = 0;
}

void AudioManager::update() {
  // The volume set now is the one worked out last frame: the fade reaches the source a frame late.
  if (AudioSource* beat = loopbeataudio.get()) beat->setVolume(beatvolume);
  if (!LevelCycleState::gameisstarted) {
    if (loopbeat) loopbeat->setActive(true);
    beatvolume = PlayerPrefsManager::pp_volume;
  } else if (beatvolume > 0) {
    beatvolume -= kFadeStep;
  } else if (loopbeat) {
    loopbeat->setActive(false);
  }
}

SMASH_REGISTER(AudioManager)

}  // namespace smash
