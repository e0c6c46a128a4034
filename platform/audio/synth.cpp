#include "platform/audio/synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_log.h"

namespace smash::audio {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The envelope curve's exponential part falls to -40 dB (k = ln 100) by the end of a segment.
constexpr double kCurve = 4.605170186;
// A sweeping filter cutoff and the vibrato are recomputed this often (0.7 ms): often enough to
// sound smooth, rarely enough that their exponentials cost nothing.
constexpr int kModulationUpdate = 32;
// One-shot clips fade out over their last 2 ms, so a tone cut by Mix::length does not click.
constexpr double kEndFade = 0.002;

bool finiteNonNegative(float v) { return std::isfinite(v) && v >= 0.0f; }

size_t samplesFor(double seconds, int sampleRate) {
  return seconds > 0.0 ? size_t(std::lround(seconds * sampleRate)) : 0;
}

// The envelope, stepped one sample at a time. The decay and release curve is
// g(u) = e^(-k u) (1 - u): it falls fast at first like a struck string and lands on exactly 0 at
// u = 1. Its exponential is kept as a running product, so a sample costs a multiply.
class EnvelopeRunner {
 public:
  EnvelopeRunner(const Envelope& env, size_t gate, size_t total, int sampleRate)
      : attack_(samplesFor(env.attack, sampleRate)), decay_(samplesFor(env.decay, sampleRate)),
        gate_(gate), release_(total - gate), sustain_(std::clamp(double(env.sustain), 0.0, 1.0)),
        decayStep_(decay_ > 0 ? std::exp(-kCurve / double(decay_)) : 0.0),
        releaseStep_(release_ > 0 ? std::exp(-kCurve / double(release_)) : 0.0),
        decayInverse_(decay_ > 0 ? 1.0 / double(decay_) : 0.0),
        releaseInverse_(release_ > 0 ? 1.0 / double(release_) : 0.0) {}

  double next() {
    const size_t i = i_++;
    if (i < gate_) {
      last_ = held(i);
      return last_;
    }
    if (i == gate_) {
      releaseFrom_ = i == 0 ? held(0) : last_;
      exp_ = 1.0;
    }
    const double level = releaseFrom_ * exp_ * (1.0 - double(i - gate_) * releaseInverse_);
    exp_ *= releaseStep_;
    return level;
  }

 private:
  // Level while the gate is open: attack, then decay to the sustain level.
  double held(size_t i) {
    if (i < attack_) return double(i) / double(attack_);
    const size_t j = i - attack_;
    if (j >= decay_) return sustain_;
    if (j == 0) exp_ = 1.0;
    const double level = sustain_ + (1.0 - sustain_) * exp_ * (1.0 - double(j) * decayInverse_);
    exp_ *= decayStep_;
    return level;
  }

  size_t attack_, decay_, gate_, release_;
  double sustain_, decayStep_, releaseStep_, decayInverse_, releaseInverse_;
  double exp_ = 1.0, last_ = 0.0, releaseFrom_ = 0.0;
  size_t i_ = 0;
};

// sin(2 pi phase) for phase in [0, 1): folded to a quarter wave and a 9th-order Taylor series,
// within 4e-6 of the exact value (below the 16-bit step) at a fraction of libm's cost.
float sineOfPhase(double phase) {
  const double t = phase < 0.25 ? phase : phase < 0.75 ? 0.5 - phase : phase - 1.0;
  const double x = kTwoPi * t;
  const double x2 = x * x;
  return float(x * (1.0 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 / 362880)))));
}

float waveValue(Wave wave, double phase, float duty) {
  switch (wave) {
    case Wave::Sine: return sineOfPhase(phase);
    case Wave::Square: return phase < double(duty) ? 1.0f : -1.0f;
    case Wave::Triangle: return float(1.0 - 4.0 * std::fabs(phase - 0.5));
    case Wave::Saw: return float(2.0 * phase - 1.0);
    case Wave::Noise: break;  // drawn by the caller
  }
  return 0.0f;
}

double onePoleCoefficient(double cutoff, int sampleRate) {
  const double c = std::min(cutoff, 0.45 * sampleRate);
  return 1.0 - std::exp(-kTwoPi * c / sampleRate);
}

}  // namespace

bool isPlayable(const Tone& t) {
  const bool times = finiteNonNegative(t.start) && finiteNonNegative(t.gate) &&
                     finiteNonNegative(t.sweepTime) && finiteNonNegative(t.env.attack) &&
                     finiteNonNegative(t.env.decay) && finiteNonNegative(t.env.release);
  const bool levels = finiteNonNegative(t.volume) && std::isfinite(t.env.sustain) &&
                      finiteNonNegative(t.duty) && finiteNonNegative(t.vibratoRate) &&
                      std::isfinite(t.vibratoDepth);
  const bool pitch = finiteNonNegative(t.freq) && finiteNonNegative(t.sweepTo) &&
                     (t.wave == Wave::Noise || t.freq > 0.0f) &&
                     (t.sweepTo == 0.0f || t.freq > 0.0f);
  const bool filter = finiteNonNegative(t.lowpass) && finiteNonNegative(t.lowpassTo);
  return times && levels && pitch && filter;
}

namespace {
bool g_renderSamples = true;
}  // namespace

void setRenderingSamples(bool render) { g_renderSamples = render; }
bool renderingSamples() { return g_renderSamples; }

void renderTone(const Tone& t, std::span<float> out, int sampleRate) {
  assert(sampleRate > 0);
  if (!isPlayable(t)) {
    logLine("Audio: a tone with a negative or non-finite field was left out of the mix");
    return;
  }
  if (!g_renderSamples) return;
  const size_t first = samplesFor(t.start, sampleRate);
  const size_t total = samplesFor(t.length(), sampleRate);
  if (first >= out.size() || total == 0) return;
  const size_t count = std::min(total, out.size() - first);
  const size_t gate = std::min(samplesFor(t.gate, sampleRate), total);
  EnvelopeRunner envelope(t.env, gate, total, sampleRate);

  // Pitch: a steady step per sample for a linear sweep, a steady ratio for an exponential one.
  double freq = t.freq;
  const size_t sweepLength = t.sweepTime > 0.0f ? samplesFor(t.sweepTime, sampleRate) : total;
  const bool sweeping = t.sweepTo > 0.0f && sweepLength > 0;
  const double sweepStep = sweeping ? (double(t.sweepTo) - t.freq) / double(sweepLength) : 0.0;
  const double sweepRatio =
      sweeping ? std::pow(double(t.sweepTo) / t.freq, 1.0 / double(sweepLength)) : 1.0;
  const bool vibrato = t.vibratoRate > 0.0f && t.vibratoDepth != 0.0f;

  Noise noise(t.seed);
  const bool noiseEverySample = t.freq <= 0.0f || t.freq >= float(sampleRate);
  float held = noise.bipolar();

  const bool filtered = t.lowpass > 0.0f;
  const double cutoffRatio = t.lowpassTo > 0.0f && filtered ? double(t.lowpassTo) / t.lowpass : 1.0;
  double coefficient = filtered ? onePoleCoefficient(t.lowpass, sampleRate) : 0.0;
  double stage1 = 0.0, stage2 = 0.0;

  const double secondsPerSample = 1.0 / sampleRate;
  double phase = 0.0, wobble = 1.0;
  for (size_t i = 0; i < count; ++i) {
    // Oscillator.
    float x;
    if (t.wave == Wave::Noise) {
      x = noiseEverySample ? noise.bipolar() : held;
    } else {
      x = waveValue(t.wave, phase, t.duty);
    }
    if (vibrato && i % kModulationUpdate == 0) {
      const double lfoPhase = std::fmod(t.vibratoRate * double(i) / sampleRate, 1.0);
      wobble = std::exp2(t.vibratoDepth * sineOfPhase(lfoPhase) / 12.0);
    }
    phase += freq * wobble * secondsPerSample;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      if (t.wave == Wave::Noise && !noiseEverySample) held = noise.bipolar();
    }
    if (sweeping && i < sweepLength) {
      freq = t.sweep == Sweep::Linear ? freq + sweepStep : freq * sweepRatio;
      freq = std::max(freq, 0.0);
    }

    // Filter.
    double y = x;
    if (filtered) {
      if (cutoffRatio != 1.0 && i % kModulationUpdate == 0) {
        const double u = double(i) / double(total);
        coefficient = onePoleCoefficient(t.lowpass * std::pow(cutoffRatio, u), sampleRate);
      }
      stage1 += coefficient * (y - stage1);
      stage2 += coefficient * (stage1 - stage2);
      y = stage2;
    }

    // Envelope.
    out[first + i] += float(y * envelope.next() * t.volume);
  }
}

float layersLength(std::span<const Tone> layers) {
  float end = 0.0f;
  for (const Tone& t : layers) end = std::max(end, t.start + t.length());
  return end;
}

Clip finishClip(std::string name, std::vector<float>& buffer, const Mix& mix) {
  Clip clip;
  clip.name = std::move(name);
  clip.sampleRate = kSampleRate;
  const size_t length = mix.length > 0.0f ? samplesFor(mix.length, kSampleRate) : buffer.size();
  if (length == 0) {
    logLine("Audio: clip '" + clip.name + "' has no length and stays empty");
    return clip;
  }
  if (!g_renderSamples) {
    clip.samples.assign(length, 0);  // measured only: the length, in silence
    return clip;
  }
  if (buffer.size() < length) buffer.resize(length, 0.0f);

  switch (mix.loop) {
    case Loop::Wrap:
      // A tail longer than the loop wraps round again, as it would when played on repeat.
      for (size_t i = length; i < buffer.size(); ++i) buffer[(i - length) % length] += buffer[i];
      break;
    case Loop::Crossfade: {
      const size_t fade = std::min(buffer.size() - length, length);
      for (size_t i = 0; i < fade; ++i) {
        const float w = float(i) / float(fade);
        buffer[i] = buffer[i] * w + buffer[length + i] * (1.0f - w);
      }
      break;
    }
    case Loop::None: {
      const size_t fade = std::min(length, samplesFor(kEndFade, kSampleRate));
      for (size_t i = 0; i < fade; ++i) buffer[length - 1 - i] *= float(i) / float(fade);
      break;
    }
  }
  buffer.resize(length);

  float peak = 0.0f;
  for (float v : buffer) peak = std::max(peak, std::fabs(v));
  const float scale = mix.peak > 0.0f && peak > 0.0f ? std::min(mix.peak, 1.0f) / peak : 1.0f;

  clip.samples.resize(length);
  size_t clamped = 0;
  for (size_t i = 0; i < length; ++i) {
    float v = std::nearbyint(buffer[i] * scale * 32767.0f);
    if (!std::isfinite(v)) v = 0.0f;
    if (v > 32767.0f || v < -32767.0f) ++clamped;
    clip.samples[i] = int16_t(std::clamp(v, -32767.0f, 32767.0f));
  }
  if (clamped > 0) {
    logLine("Audio: clip '" + clip.name + "' is louder than full scale; " +
            std::to_string(clamped) + " samples clamped");
  }
  return clip;
}

Clip makeClip(std::string name, std::span<const Tone> layers, const Mix& mix) {
  const float content = layersLength(layers);
  const float length = mix.length > 0.0f ? mix.length : content;
  size_t samples = samplesFor(length, kSampleRate);
  if (mix.loop == Loop::Wrap) samples = std::max(samples, samplesFor(content, kSampleRate));
  if (mix.loop == Loop::Crossfade) samples += samplesFor(mix.crossfade, kSampleRate);
  std::vector<float> buffer(samples, 0.0f);
  for (const Tone& t : layers) renderTone(t, buffer);
  Mix finished = mix;
  finished.length = length;
  return finishClip(std::move(name), buffer, finished);
}

Clip makeClip(std::string name, std::initializer_list<Tone> layers, const Mix& mix) {
  return makeClip(std::move(name), std::span<const Tone>(layers.begin(), layers.size()), mix);
}

}  // namespace smash::audio
