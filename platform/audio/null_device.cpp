// The null device: plays nothing, but keeps every voice's timing exactly, so the game's
// is-playing checks (a jingle that must not restart, the countdown beep that repeats) behave as
// with a sound card. Device time only moves in update(); voices need no work per frame at all.
#include <array>
#include <cmath>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/audio_log.h"
#include "platform/audio/voice_pool.h"

namespace smash::audio {
namespace {

// Sums of frame times drift by far less than this; a voice whose end is this close counts as
// ended, so 15 updates of 1/30 s end a clip of exactly 0.5 s.
constexpr double kTimeTolerance = 1e-6;

struct NullVoice {
  const Clip* clip = nullptr;
  double startedAt = 0.0;  // device time of its first sample
  double endsAt = 0.0;     // device time at which a one-shot voice has played its last sample
  bool loop = false;
  float volume = 1.0f;
};

class NullDevice final : public Device {
 public:
  const char* name() const override { return "null"; }

  VoiceId play(const Clip& clip, float volume, bool loop) override {
    if (clip.samples.empty() || clip.sampleRate <= 0) {
      logLine("Audio: clip '" + clip.name + "' has no samples, not played");
      return {};
    }
    for (uint32_t i = 0; i < pool_.size(); ++i) {
      if (pool_.busy(i) && !ended(i)) continue;
      NullVoice& v = voices_[i];
      v.clip = &clip;
      v.loop = loop;
      v.volume = checkedVolume(volume);
      v.startedAt = now_;
      v.endsAt = now_ + double(clip.samples.size()) / double(clip.sampleRate);
      exhausted_ = false;
      return pool_.claim(i);
    }
    if (!exhausted_) {
      logLine("Audio: all " + std::to_string(pool_.size()) + " voices are busy; '" + clip.name +
              "' and further sounds are dropped until one ends");
      exhausted_ = true;
    }
    return {};
  }

  void stop(VoiceId v) override {
    if (pool_.owns(v)) pool_.release(v.index);
  }

  bool isPlaying(VoiceId v) const override { return pool_.owns(v) && !ended(v.index); }

  void setVolume(VoiceId v, float volume) override {
    if (pool_.owns(v)) voices_[v.index].volume = checkedVolume(volume);
  }

  double playbackTime(VoiceId id) const override {
    if (!isPlaying(id)) return 0.0;
    const NullVoice& v = voices_[id.index];
    const double played = now_ - v.startedAt;
    return v.loop ? std::fmod(played, v.endsAt - v.startedAt) : played;
  }

  void update(double seconds) override {
    if (!std::isfinite(seconds) || seconds < 0.0) {
      if (!badTime_) logLine("Audio: update with a negative or non-finite time is ignored");
      badTime_ = true;
      return;
    }
    now_ += seconds;
  }

 private:
  bool ended(uint32_t i) const {
    const NullVoice& v = voices_[i];
    return !v.loop && now_ >= v.endsAt - kTimeTolerance;
  }

  float checkedVolume(float volume) {
    if (std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f) return volume;
    if (!badVolume_) logLine("Audio: volume outside 0..1 is clamped (NaN plays silent)");
    badVolume_ = true;
    return std::isfinite(volume) ? std::fmin(std::fmax(volume, 0.0f), 1.0f) : 0.0f;
  }

  double now_ = 0.0;
  VoicePool pool_{kVoiceCount};
  std::array<NullVoice, kVoiceCount> voices_{};
  bool exhausted_ = false;
  bool badTime_ = false;
  bool badVolume_ = false;
};

}  // namespace

std::unique_ptr<Device> makeNullDevice() { return std::make_unique<NullDevice>(); }

}  // namespace smash::audio
