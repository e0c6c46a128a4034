// The wreck of a bomber: a cut-scene object placed where the bomber went down. Its cut-scene
// player plays the fall (scene data) with its sound; once the cut-scene has stopped, the object
// removes itself.
#pragma once

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/cutscene.h"

namespace smash {

class Bomberdestroyed : public Behaviour {
  SMASH_BEHAVIOUR(Bomberdestroyed)

 public:
  Ref<CutscenePlayer> playabledirector;
  /// Its own source; the cut-scene's sound follows the music volume.
  Ref<AudioSource> audiosource;

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<Bomberdestroyed>& /*c*/) {}

 private:
  void calmFlashes();
};

}  // namespace smash
