#include "scenes/ambient_audio.h"

#include "core/level_cycle.h"
#include "frontend/audio_manager.h"
#include "frontend/music_audio.h"
#include "platform/core/audio_source.h"
#include "platform/core/world.h"

namespace smash {

/// Scene data of the music: starts the looping music once play has started, so it follows the
/// waiting beat instead of playing over it.
class MusicCue : public Behaviour {
  SMASH_BEHAVIOUR(MusicCue)

 public:
  void update() override {
    if (!LevelCycle::gameisstarted) return;
    auto* src = gameObject().getComponent<AudioSource>();
    if (src && !src->isPlaying()) src->play();
    setEnabled(false);
  }
  static void describe(ClassBuilder<MusicCue>&) {}
};
SMASH_REGISTER(MusicCue)

void buildGameAmbience(World& w) {
  // The beat starts hidden: the manager shows it, and so starts it, on its first frame.
  GameObject* beat = w.create("loopbeat");
  auto& beatSource = beat->addComponent<AudioSource>();
  beatSource.clip = "waitingbeat";
  beatSource.loop = true;
  beatSource.volume = 0;
  beatSource.playOnAwake = true;
  beat->setActive(false);
  auto& manager = w.create("AudioManager")->addComponent<AudioManager>();
  manager.loopbeat = beat;
  manager.loopbeataudio = &beatSource;

  GameObject* music = w.create("music");
  auto& musicSource = music->addComponent<AudioSource>();
  musicSource.clip = "music";
  musicSource.loop = true;
  musicSource.volume = 0;
  music->addComponent<MusicAudio>();
  music->addComponent<MusicCue>();
}

}  // namespace smash
