// Audio: clips synthesised at start-up, and a device that plays them on voices.
//
// Every clip is mono 16-bit PCM made by the synthesiser (synth.h) from a recipe, so the game ships
// no sound files. The device is chosen at start-up: OpenAL (desktop, and the web through
// emscripten's Web Audio OpenAL) or the null device, which keeps the same clip timing and
// is-playing answers with no sound card. The engine advances the device by real (unscaled) time
// every rendered frame: sounds go on while the game is paused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace smash::audio {

constexpr int kSampleRate = 44100;
/// Voices each device can play at once; a play() beyond that is refused (invalid VoiceId).
constexpr int kVoiceCount = 64;

struct Clip {
  std::string name;
  int sampleRate = kSampleRate;
  std::vector<int16_t> samples;  // mono
  float duration() const { return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f; }
};

/// Handle of a playing sound, with a generation so a finished voice's handle reads as stopped.
struct VoiceId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = none
  bool valid() const { return generation != 0; }
};

class Device {
 public:
  virtual ~Device() = default;
  /// Name for logs: "openal", "null".
  virtual const char* name() const = 0;
  /// Starts `clip` (which must outlive the voice) at volume 0..1; a looping voice plays until stopped.
  virtual VoiceId play(const Clip& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId v) = 0;
  virtual bool isPlaying(VoiceId v) const = 0;
  virtual void setVolume(VoiceId v, float volume) = 0;
  /// Seconds into its clip that `v` has played (a looping voice counts from its last loop), 0 for
  /// a voice that is not playing.
  virtual double playbackTime(VoiceId v) const = 0;
  /// Advances the device clock by `seconds` of real time (once per rendered frame).
  virtual void update(double seconds) = 0;
  /// Readies `clip` (which must outlive the device's use of it) so that its first play costs
  /// nothing: the OpenAL device uploads its buffer. Optional; call it once per clip at start-up.
  virtual void preload(const Clip& clip) { (void)clip; }
  /// Silences every voice at once, or lets them be heard again, leaving each voice's volume as it
  /// is (the pause panel's mute switch). Voices run on silently: their timing is unchanged.
  virtual void setMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }

 protected:
  bool muted_ = false;
};

/// The null device: no output, exact clip timing.
std::unique_ptr<Device> makeNullDevice();
/// The OpenAL device, or null when no output can be opened (the caller falls back to the null
/// device with one warning line). Faces built without OpenAL always get null.
std::unique_ptr<Device> makeOpenALDevice();

}  // namespace smash::audio
