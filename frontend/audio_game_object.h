// A sound source that follows the sound-effect volume.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class AudioSource;

class AudioGameObject : public Behaviour {
  SMASH_BEHAVIOUR(AudioGameObject)

 public:
  AudioSource* audiosource = nullptr;  // the object's own source

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<AudioGameObject>&) {}
};

}  // namespace smash
