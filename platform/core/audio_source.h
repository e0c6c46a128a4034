// Sound on objects: every object plays through its own AudioSource.
#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/core/object.h"

namespace smash {

class AudioSource : public Component {
 public:
  /// Name of the clip in the sound bank ("" = none).
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
  /// Starts the clip each time the object becomes active in a live world (and stops it when it
  /// becomes inactive).
  bool playOnAwake = false;

  /// Starts the clip from its beginning (a playing voice is restarted).
  void play();
  void stop();
  bool isPlaying() const;
  void setVolume(float v);
  /// Seconds into the clip that is playing (0 when none is).
  float time() const;
  /// Length of the current clip in seconds (0 when unknown).
  float clipLength() const;

 private:
  void onAttach() override;
  void onDetach() override;
  void onActiveChanged(bool active) override;
  audio::VoiceId voice_;
};

}  // namespace smash
