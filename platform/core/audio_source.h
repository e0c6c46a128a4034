// Sound on objects: every object plays through its own AudioSource; a cut-scene player is a timed
// sequence whose play state the game reads.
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
  bool playOnAwake = false;

  /// Starts the clip from its beginning (a playing voice is restarted).
  void play();
  void stop();
  bool isPlaying() const;
  void setVolume(float v);
  /// Length of the current clip in seconds (0 when unknown).
  float clipLength() const;

 private:
  void onAttach() override;
  void onDetach() override;
  void onActiveChanged(bool active) override;
  audio::VoiceId voice_;
  bool awoken_ = false;
};

/// A cut-scene of fixed length: "Playing" from play() until it has run its length of game time,
/// then "Paused".
class CutscenePlayer : public Component {
 public:
  float duration = 2.0f;
  bool playOnAwake = true;
  void play();
  void stop();
  /// "Playing" or "Paused".
  const char* state() const;
  bool playing() const;

 private:
  void onActiveChanged(bool active) override;
  double startedAt_ = -1;
  bool played_ = false;
};

}  // namespace smash
