// The sound of a replay being watched. The game reads its voices' timing (a jingle plays only
// when the last has ended), so the replay's world hears a null device of its own, whose exact
// timing is the run's at any speed; what it starts is also played on the face's real device, but
// only while the player watches (the frames run unseen before the level make no noise).
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/audio/audio.h"

namespace smash {

class ReplayAudio final : public audio::Device {
 public:
  explicit ReplayAudio(audio::Device* real) : timing_(audio::makeNullDevice()), real_(real) {}
  ~ReplayAudio() override { silence(); }

  /// Whether what starts now is heard.
  void setAudible(bool on) { audible_ = on; }
  /// Stops every sound it started on the real device.
  void silence();

  const char* name() const override { return "replay"; }
  audio::VoiceId play(const audio::Clip& clip, float volume, bool loop) override;
  void stop(audio::VoiceId v) override;
  bool isPlaying(audio::VoiceId v) const override { return timing_->isPlaying(v); }
  void setVolume(audio::VoiceId v, float volume) override;
  double playbackTime(audio::VoiceId v) const override { return timing_->playbackTime(v); }
  void update(double seconds) override { timing_->update(seconds); }

 private:
  static uint64_t keyOf(audio::VoiceId v) { return uint64_t(v.index) << 32 | v.generation; }
  std::unique_ptr<audio::Device> timing_;
  audio::Device* real_;
  bool audible_ = false;
  std::unordered_map<uint64_t, audio::VoiceId> heard_;
};

}  // namespace smash
