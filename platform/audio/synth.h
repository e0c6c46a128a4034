// The synthesiser: turns recipes into Clips (mono int16 at kSampleRate), so the game ships no
// sound files. A recipe is a list of Tones mixed together; each Tone is one oscillator with its
// own pitch sweep, vibrato, low-pass filter and ADSR envelope:
//
//   Tone t;
//   t.wave = Wave::Square;
//   t.freq = 440;  t.sweepTo = 880;      // one octave up over the tone
//   t.gate = 0.1f; t.env.release = 0.05f;
//   Clip c = makeClip("blip", {t});
//
// Music loops come from the step sequencer (sequencer.h), which builds Tones from note patterns.
// Everything is deterministic: noise comes from the synthesiser's own generator, seeded per tone.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

namespace smash::audio {

enum class Wave : uint8_t { Sine, Square, Triangle, Saw, Noise };
enum class Sweep : uint8_t { Linear, Exponential };

/// Amplitude envelope, times in seconds. Attack rises linearly from 0 to 1; decay falls to
/// `sustain` (0..1) on a curve that is fast first, like a struck or plucked sound; the sustain
/// holds until the gate closes; release then falls on the same curve to exactly 0.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.01f;
};

/// One oscillator voice of a recipe.
struct Tone {
  Wave wave = Wave::Square;
  /// Pitch at the start, Hz. For noise it is the rate at which new random values are drawn
  /// (low rates give the crunchy "8-bit" noise); 0 draws a new value every sample.
  float freq = 440.0f;
  /// Pitch at the end of the sweep, Hz; 0 keeps the pitch steady.
  float sweepTo = 0.0f;
  Sweep sweep = Sweep::Exponential;
  /// Seconds the sweep takes, from the tone's start; 0 = the tone's whole length.
  float sweepTime = 0.0f;
  /// Pitch wobble: rate in Hz and depth in semitones (0 = none).
  float vibratoRate = 0.0f;
  float vibratoDepth = 0.0f;
  /// Square wave: fraction of each cycle spent high (0.5 = square, 0.125 = thin, nasal pulse).
  float duty = 0.5f;
  /// Start in the clip, seconds.
  float start = 0.0f;
  /// Seconds the note is held before its release starts.
  float gate = 0.1f;
  /// Peak amplitude, 0..1 of full scale, before the clip's normalisation.
  float volume = 0.5f;
  Envelope env{};
  /// Low-pass cutoff in Hz (two one-pole stages, 12 dB/octave); 0 leaves the tone unfiltered.
  float lowpass = 0.0f;
  /// Cutoff at the end of the tone, swept exponentially from `lowpass`; 0 keeps it fixed.
  float lowpassTo = 0.0f;
  /// Seed of this tone's noise generator (Wave::Noise); the same seed gives the same noise.
  uint32_t seed = 1;

  /// Seconds from the tone's start until its release has ended.
  float length() const { return gate + env.release; }
};

/// How a looping clip joins its end to its start.
enum class Loop : uint8_t {
  None,       // one-shot: the clip ends where its last tone ends (or at Mix::length)
  Wrap,       // what sounds past Mix::length is added back at the start: notes ring over the seam
  Crossfade,  // the Mix::crossfade seconds past Mix::length fade into the start: for drones
};

/// How the layers become a clip.
struct Mix {
  /// Clip length in seconds; 0 = up to the end of the last tone. Loops must set it.
  float length = 0.0f;
  /// The loudest sample is scaled to this fraction of full scale; 0 keeps the summed levels
  /// (samples beyond full scale are then clamped and one line is logged).
  float peak = 0.8f;
  Loop loop = Loop::None;
  /// Loop::Crossfade: seconds rendered past the end and faded into the start.
  float crossfade = 0.05f;
};

/// The synthesiser's noise generator (xorshift32): the same seed gives the same values on every
/// face and compiler, unlike the standard library's distributions.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  /// Uniform in [-1, 1).
  float bipolar() { return float(int32_t(next())) * (1.0f / 2147483648.0f); }

 private:
  uint32_t state_;
};

/// Whether clips are made with their samples (the default) or only measured: a measured clip has
/// exactly the length its recipe gives, in silence, and costs next to nothing to make. The
/// headless face, which has no sound to play but keeps every clip's timing, measures.
void setRenderingSamples(bool render);
bool renderingSamples();

/// False for a tone with a negative or non-finite time, pitch or volume, or a tonal wave at 0 Hz.
bool isPlayable(const Tone& tone);

/// Adds `tone` into `out` (floats at full scale 1), from sample round(tone.start * sampleRate)
/// on. Samples past the end of `out` are dropped; a tone with a bad field (negative or non-finite
/// time, pitch or volume) adds nothing and logs one line.
void renderTone(const Tone& tone, std::span<float> out, int sampleRate = kSampleRate);

/// Seconds of samples the layers need: the latest end of any tone.
float layersLength(std::span<const Tone> layers);

/// Mixes `layers` into a clip named `name` (see Mix for length, level and loop seam).
Clip makeClip(std::string name, std::span<const Tone> layers, const Mix& mix = {});
Clip makeClip(std::string name, std::initializer_list<Tone> layers, const Mix& mix = {});

/// Turns a float mix buffer into a clip: folds the loop seam, normalises and converts to int16.
/// `buffer` holds at least round(mix.length * kSampleRate) samples when mix.length is set; the
/// samples past that length are the loop's tail. Used by the sequencer.
Clip finishClip(std::string name, std::vector<float>& buffer, const Mix& mix);

}  // namespace smash::audio
