// The waiting beat: loops at the music volume until play starts, then fades out and is hidden.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class AudioSource;

class AudioManager : public Behaviour {
  SMASH_BEHAVIOUR(AudioManager)

 public:
  static constexpr float kFadeStep = 0.01f;  // beat volume per rendered frame after the start

  ObjectRef loopbeat;                    // the object that plays the beat; hidden at creation
  Ref<AudioSource> loopbeataudio;        // its audio source
  float beatvolume = 0;

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<AudioManager>& c) { c.field("beatvolume", &AudioManager::beatvolume); }
};

}  // namespace smash
