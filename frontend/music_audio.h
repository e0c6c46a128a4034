// A music source that follows the music volume.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class AudioSource;

class MusicAudio : public Behaviour {
  SMASH_BEHAVIOUR(MusicAudio)

 public:
  AudioSource* audiosource = nullptr;  // the object's own source

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<MusicAudio>&) {}
};

}  // namespace smash
