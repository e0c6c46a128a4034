/*
 * Measures the synthesiser's output against numbers worked out by hand. Two routes are used:
 * render() fills a float buffer with a single tone, to study envelope, pitch and noise before any
 * mixing, while makeClip() mixes layers into 16-bit clips, to study length, peak, clamping and
 * loops. Many tones use a square wave at full volume or a flat envelope, so that only the property
 * under test shapes the signal. Pitch is read from zero crossings, brightness from differences
 * between samples. Tests of bad input also read the captured log.
 */
#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/audio/log_capture.h"

namespace smash::audio {
namespace {

// Turns a time into the nearest sample, so 0.15 s is 6615. Clip lengths are compared with this
// exactly, so makeClip has to round to the same count.
size_t samplesAt(double seconds) { return size_t(std::lround(seconds * kSampleRate)); }

std::vector<float> render(const Tone& t, double seconds) {
  // The caller chooses the buffer length. Where it is longer than the tone, the zeros set here
  // remain, and the release test depends on that tail.
  std::vector<float> out(samplesAt(seconds), 0.0f);
  renderTone(t, out);
  return out;
}

// Pitch from zero crossings over [from, to) seconds.
double measuredHz(const std::vector<float>& s, double from, double to) {
  int crossings = 0;
  for (size_t i = samplesAt(from) + 1; i < samplesAt(to); ++i) {
    if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++crossings;
  }
  // There are two crossings to a cycle, so 80 crossings in 0.1 s give 80 / 2 / 0.1 = 400 Hz. One
  // crossing more or less is 5 Hz in so short a window, and less in a longer one.
  return crossings / 2.0 / (to - from);
}

// ---- Lengths ----------------------------------------------------------------------------

struct LengthCase {
  const char* what;
  std::vector<Tone> layers;
  Mix mix;
  // The expected length of the finished clip, not of any single layer.
  double seconds;
};

TEST(SynthClip, LengthFollowsTheTonesOrTheMix) {
  const Tone shortTone{.gate = 0.1f, .env = {.release = 0.05f}};
  // Starting at 0.35 s, the same 0.15 s tone ends at 0.5 s.
  Tone late = shortTone;
  late.start = 0.35f;
  // With its release this one lasts 1.05 s, longer than the lengths set in the cases that use it,
  // so those really have to cut it.
  Tone long1s = shortTone;
  long1s.gate = 1.0f;
  const LengthCase cases[] = {
      {"gate plus release", {shortTone}, {}, 0.15},
      {"start offset counts", {late}, {}, 0.5},
      {"the latest layer sets the end", {shortTone, late}, {}, 0.5},
      {"Mix::length cuts a one-shot", {long1s}, {.length = 0.25f}, 0.25},
      {"a crossfade loop is exactly its length",
       {long1s},
       {.length = 0.4f, .loop = Loop::Crossfade, .crossfade = 0.1f},
       0.4},
      {"a wrapped loop is exactly its length", {long1s}, {.length = 0.3f, .loop = Loop::Wrap}, 0.3},
      {"Mix::length pads a one-shot with silence", {shortTone}, {.length = 0.6f}, 0.6},
  };
  for (const LengthCase& c : cases) {
    const Clip clip = makeClip("test", c.layers, c.mix);
    EXPECT_EQ(clip.samples.size(), samplesAt(c.seconds)) << c.what;
    EXPECT_EQ(clip.sampleRate, kSampleRate) << c.what;
    EXPECT_NEAR(clip.duration(), c.seconds, 1e-4) << c.what;
  }
}

TEST(SynthClip, AOneShotCutShortFadesToSilence) {
  // A peak of 0 switches normalising off, so the square keeps its raw level.
  const Clip clip = makeClip("cut", {Tone{.wave = Wave::Square, .gate = 1.0f, .volume = 1.0f}},
                             {.length = 0.2f, .peak = 0.0f});
  ASSERT_FALSE(clip.samples.empty());
  EXPECT_EQ(clip.samples.back(), 0);
  // The middle is still near full level, so the fade is confined to the end and does not weaken
  // the whole clip.
  EXPECT_GT(std::abs(clip.samples[clip.samples.size() / 2]), 30000);
}

// ---- Envelope ---------------------------------------------------------------------------

// A square wave at full volume is +-1, so its magnitude is the envelope itself.
class EnvelopeShape : public ::testing::Test {
 protected:
  // Attack runs to 0.1 s, decay to 0.3 s, sustain to 0.5 s and release to 0.6 s. Rendering 0.7 s
  // leaves 0.1 s after the tone to check for silence.
  static constexpr float kAttack = 0.1f, kDecay = 0.2f, kSustain = 0.5f, kGate = 0.5f,
                         kRelease = 0.1f;
  std::vector<float> s = render(Tone{.wave = Wave::Square, .freq = 100, .gate = kGate, .volume = 1.0f,
                                     .env = {kAttack, kDecay, kSustain, kRelease}},
                                0.7);
  double level(double t) const { return std::fabs(s[samplesAt(t)]); }
};

TEST_F(EnvelopeShape, AttackRisesLinearlyToFull) {
  const struct {
    double t, level;
  } points[] = {{0.0, 0.0}, {0.025, 0.25}, {0.05, 0.5}, {0.075, 0.75}, {0.0999, 1.0}};
  // The expected level is simply t / 0.1, so 0.025 s into the attack it is 0.25.
  for (const auto& p : points) EXPECT_NEAR(level(p.t), p.level, 0.005) << "t = " << p.t;
}

TEST_F(EnvelopeShape, DecayFallsFastFirstThenHoldsTheSustain) {
  // Halfway through the decay a straight line would be at 0.75; the curve is well below it.
  EXPECT_LT(level(kAttack + kDecay / 2), 0.6);
  EXPECT_GT(level(kAttack + kDecay / 2), kSustain);
  // The bound stops 0.01 s early so that the later point of each pair still lies within the decay.
  for (double t = kAttack; t < kAttack + kDecay - 0.01; t += 0.02) {
    EXPECT_GT(level(t), level(t + 0.01)) << "still falling at t = " << t;
  }
  for (double t = kAttack + kDecay; t < kGate; t += 0.05) EXPECT_NEAR(level(t), kSustain, 1e-4);
}

TEST_F(EnvelopeShape, ReleaseEndsInExactSilenceAtTheToneLength) {
  // Halfway through the release a straight line from 0.5 would be at 0.25. The level must be below
  // 0.05 there, but not yet zero.
  EXPECT_LT(level(kGate + kRelease / 2), 0.1 * kSustain);
  EXPECT_GT(level(kGate + kRelease / 2), 0.0);
  const size_t end = samplesAt(kGate + kRelease);
  // The comparison is exact, because a residue left after the tone would keep one-shots from
  // ending in true silence.
  for (size_t i = end; i < s.size(); ++i) ASSERT_EQ(s[i], 0.0f) << "sample " << i;
}

TEST(Envelope, AGateClosingDuringTheAttackReleasesFromWhereItWas) {
  const auto s = render(Tone{.wave = Wave::Square, .freq = 100, .gate = 0.05f, .volume = 1.0f,
                             .env = {0.1f, 0.0f, 1.0f, 0.05f}},
                        0.2);
  // The gate closes halfway up a 0.1 s attack, so the level is 0.5 and the release has to start
  // from there.
  EXPECT_NEAR(std::fabs(s[samplesAt(0.0499)]), 0.5, 0.01);
  EXPECT_LE(std::fabs(s[samplesAt(0.051)]), 0.5);  // no jump up to full at the release
  // Gate and release add up to 0.1 s. The unfinished attack does not lengthen the tone.
  EXPECT_EQ(s[samplesAt(0.1)], 0.0f);
}

// ---- Pitch ------------------------------------------------------------------------------

struct SweepCase {
  Sweep sweep;
  float from, to;
  double middleHz;  // linear: the mean; exponential: the geometric mean

  // The pitch the sweep should have reached at time t of its 1 s.
  double at(double t) const {
    // Halfway from 200 to 800 Hz, the linear sweep is at 200 + 600 * 0.5 = 500 and the exponential
    // one at 200 * 4^0.5 = 400.
    return sweep == Sweep::Linear ? from + (to - from) * t : from * std::pow(double(to) / from, t);
  }
};

TEST(Sweep, GoesTheWayItIsToldAlongItsCurve) {
  const SweepCase cases[] = {
      {Sweep::Linear, 200, 800, 500},
      {Sweep::Exponential, 200, 800, 400},
      {Sweep::Linear, 800, 200, 500},
      {Sweep::Exponential, 800, 200, 400},
  };
  for (const SweepCase& c : cases) {
    const auto s = render(Tone{.wave = Wave::Sine, .freq = c.from, .sweepTo = c.to, .sweep = c.sweep,
                               .gate = 1.0f, .volume = 1.0f, .env = {0.0f, 0.0f, 1.0f, 0.0f}},
                          1.0);
    // The three windows are centred on 0.05, 0.5 and 0.95 s, which is why the ends are compared
    // with at(0.05) and at(0.95) instead of from and to.
    const double start = measuredHz(s, 0.0, 0.1), middle = measuredHz(s, 0.45, 0.55),
                 end = measuredHz(s, 0.9, 1.0);
    const char* kind = c.sweep == Sweep::Linear ? "linear" : "exponential";
    EXPECT_NEAR(middle, c.middleHz, 0.05 * c.middleHz) << kind << " " << c.from << "->" << c.to;
    // The direction is tested separately, in both senses, so a sweep that ran backwards cannot
    // pass on its middle pitch alone.
    if (c.to > c.from) {
      EXPECT_LT(start, middle) << kind;
      EXPECT_LT(middle, end) << kind;
    } else {
      EXPECT_GT(start, middle) << kind;
      EXPECT_GT(middle, end) << kind;
    }
    EXPECT_NEAR(start, c.at(0.05), 0.05 * c.at(0.05)) << kind;
    EXPECT_NEAR(end, c.at(0.95), 0.05 * c.at(0.95)) << kind;
  }
}

TEST(Sweep, ASweepTimeReachesTheTargetAndHoldsIt) {
  const auto s = render(Tone{.wave = Wave::Sine, .freq = 200, .sweepTo = 800, .sweepTime = 0.25f,
                             .gate = 1.0f, .volume = 1.0f, .env = {0.0f, 0.0f, 1.0f, 0.0f}},
                        1.0);
  // Both windows start after the 0.25 s sweep is over, so the pitch must be the target in each and
  // must not drift on.
  EXPECT_NEAR(measuredHz(s, 0.3, 0.6), 800, 15);
  EXPECT_NEAR(measuredHz(s, 0.6, 0.95), 800, 15);
}

TEST(Oscillator, EveryWaveHasItsPitch) {
  // At 441 Hz a cycle is 100 samples. The duty of 0.3 makes the square lopsided but leaves two
  // crossings to a cycle, so the pitch count holds for it too.
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
    const auto s = render(Tone{.wave = w, .freq = 441, .duty = 0.3f, .gate = 0.5f, .volume = 1.0f,
                               .env = {0.0f, 0.0f, 1.0f, 0.0f}},
                          0.5);
    EXPECT_NEAR(measuredHz(s, 0.0, 0.5), 441, 4) << "wave " << int(w);
    const float peak = *std::max_element(s.begin(), s.end());
    // A sample may miss the exact crest, since a saw moves 2 / 100 = 0.02 between samples. The
    // tolerance allows for that.
    EXPECT_NEAR(peak, 1.0f, 0.03f) << "wave " << int(w);
  }
}

// ---- Level and clipping -----------------------------------------------------------------

TEST(Mixing, NormalisesTheLoudestSampleToThePeak) {
  const Tone loud{.wave = Wave::Square, .freq = 300, .gate = 0.2f, .volume = 1.0f};
  Tone third = loud;
  third.freq = 450;
  // Two identical layers alone add up to twice full scale, so the mix has to be scaled down before
  // it fits.
  const Clip clip = makeClip("sum", {loud, loud, third}, {.peak = 0.8f});
  int peak = 0;
  for (int16_t v : clip.samples) peak = std::max(peak, std::abs(int(v)));
  // 0.8 * 32767 is 26213.6, which rounds to 26214. The loudest sample must hit it exactly.
  EXPECT_EQ(peak, int(std::lround(0.8 * 32767)));
}

TEST(Mixing, TooLoudWithoutNormalisingSaturatesInsteadOfWrapping) {
  LogCapture log;
  // At volume 2.5 the raw value is about 81917, far outside 16 bits. With normalising off, only
  // clamping keeps it from wrapping round.
  const Clip clip = makeClip("hot", {Tone{.wave = Wave::Square, .freq = 100, .gate = 0.1f,
                                          .volume = 2.5f, .env = {0.0f, 0.0f, 1.0f, 0.0f}}},
                             {.peak = 0.0f});
  ASSERT_EQ(clip.samples.size(), samplesAt(0.1));
  // First half-cycle of a square is high: every sample there is at the top, none wrapped negative.
  for (size_t i = 0; i < 200; ++i) ASSERT_EQ(clip.samples[i], 32767) << i;
  // The lower limit is -32767, not -32768, so clamping is symmetric.
  EXPECT_EQ(*std::min_element(clip.samples.begin(), clip.samples.end()), -32767);
  EXPECT_TRUE(log.contains("clamped"));
}

// ---- Noise ------------------------------------------------------------------------------

TEST(Noise, TheGeneratorIsPinned) {
  // Every noisy sound of the game depends on this sequence; changing it changes them all.
  Noise n(1);
  EXPECT_EQ(n.next(), 270369u);
  EXPECT_EQ(n.next(), 67634689u);
  EXPECT_EQ(n.next(), 2647435461u);
}

TEST(Noise, IsCentredAndSpansTheRange) {
  Noise n(7);
  double sum = 0.0;
  float lo = 1.0f, hi = -1.0f;
  for (int i = 0; i < 100000; ++i) {
    const float v = n.bipolar();
    ASSERT_GE(v, -1.0f);
    // The upper end is open: 1.0 itself must never come out, while -1.0 may.
    ASSERT_LT(v, 1.0f);
    sum += v;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // For 100000 evenly spread values the mean strays by about 0.002, so 0.01 leaves ample room. The
  // fixed seed makes the result the same on each run.
  EXPECT_NEAR(sum / 100000, 0.0, 0.01);
  EXPECT_LT(lo, -0.99f);
  EXPECT_GT(hi, 0.99f);
}

TEST(Noise, TheSameSeedGivesTheSameSoundAndAnotherSeedAnother) {
  const Tone t{.wave = Wave::Noise, .freq = 0, .gate = 0.2f, .volume = 0.7f, .env = {0.01f, 0.1f, 0.3f, 0.05f},
               .lowpass = 3000, .seed = 42};
  Tone other = t;
  other.seed = 43;
  const Clip a = makeClip("a", {t}), b = makeClip("b", {t}), c = makeClip("c", {other});
  // Equal seeds must give equal samples, as the bank is expected to come out the same on each
  // build.
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
}

TEST(Noise, ItsRateSetsHowOftenANewValueIsDrawn) {
  const auto s = render(Tone{.wave = Wave::Noise, .freq = 1000, .gate = 1.0f, .volume = 1.0f,
                             .env = {0.0f, 0.0f, 1.0f, 0.0f}},
                        1.0);
  int changes = 0;
  for (size_t i = 1; i < s.size(); ++i) changes += s[i] != s[i - 1];
  // At 1000 new values a second, each is held for about 44 samples. The margin of 2 covers the
  // ends of the buffer and two equal draws in a row.
  EXPECT_NEAR(changes, 1000, 2);
}

TEST(Filter, LowPassTakesTheHighsOut) {
  // Energy of the sample-to-sample differences, relative to the signal's: high for bright sounds.
  auto brightness = [](const std::vector<float>& s) {
    // Both sums are squares, so the loudness cancels out. A signal that alternates between 1 and
    // -1 scores about 4, a constant one 0.
    double diff = 0.0, energy = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
      diff += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
      energy += double(s[i]) * s[i];
    }
    return diff / energy;
  };
  const Tone open{.wave = Wave::Noise, .freq = 0, .gate = 0.5f, .volume = 1.0f,
                  .env = {0.0f, 0.0f, 1.0f, 0.0f}, .seed = 5};
  Tone dark = open, sweptShut = open;
  dark.lowpass = 500;
  sweptShut.lowpass = 10000;
  // The cutoff glides from 10000 down to 300 Hz over the tone, while dark above keeps one cutoff
  // throughout.
  sweptShut.lowpassTo = 300;
  const auto o = render(open, 0.5), d = render(dark, 0.5), w = render(sweptShut, 0.5);
  EXPECT_LT(brightness(d), brightness(o) / 10);
  // The swept filter is bright at its start and dark at its end.
  const std::vector<float> first(w.begin(), w.begin() + 2000), last(w.end() - 2000, w.end());
  // Each slice is 2000 samples, about 45 ms, short enough for the cutoff to stay close to its
  // start or end value.
  EXPECT_GT(brightness(first), 5 * brightness(last));
}

// ---- Loops ------------------------------------------------------------------------------

TEST(Loop, WrapCarriesANoteOverTheSeamToTheStart) {
  // The gate runs from 0.9 to 1.1 s, so in a 1 s loop its last 0.1 s lands on the first 0.1 s.
  const Tone late{.wave = Wave::Square, .freq = 200, .start = 0.9f, .gate = 0.2f, .volume = 1.0f};
  const Clip wrapped = makeClip("w", {late}, {.length = 1.0f, .loop = Loop::Wrap});
  const Clip cut = makeClip("c", {late}, {.length = 1.0f, .loop = Loop::None});
  auto energy = [](const Clip& c, size_t from, size_t to) {
    double e = 0.0;
    for (size_t i = from; i < to; ++i) e += double(c.samples[i]) * c.samples[i];
    return e;
  };
  EXPECT_GT(energy(wrapped, 0, samplesAt(0.09)), 0.0);
  // The same tone without wrapping leaves the start silent, so the energy found above can only
  // have come round the seam.
  EXPECT_EQ(energy(cut, 0, samplesAt(0.09)), 0.0);
  // The window begins at 0.12 s, not 0.1, to leave room for the release after the wrapped part.
  EXPECT_EQ(energy(wrapped, samplesAt(0.12), samplesAt(0.88)), 0.0);
}

TEST(Loop, CrossfadeJoinsTheEndToTheStartWithoutAJump) {
  // 440 Hz over 0.31 s is 136.4 cycles: cut plainly, the seam jumps in the middle of a cycle.
  const Tone drone{.wave = Wave::Sine, .freq = 440, .gate = 0.5f, .volume = 1.0f,
                   .env = {0.0f, 0.0f, 1.0f, 0.0f}};
  auto seamJump = [](const Clip& c) { return std::abs(c.samples.front() - c.samples.back()); };
  auto largestStep = [](const Clip& c) {
    int m = 0;
    // Gives the steepest step the sound takes by itself. For this sine it is about 2 * pi * 440 /
    // 44100 = 0.063 of the peak.
    for (size_t i = 1; i < c.samples.size(); ++i) m = std::max(m, std::abs(c.samples[i] - c.samples[i - 1]));
    return m;
  };
  Tone exact = drone;
  exact.gate = 0.31f;  // nothing rings past the end, so nothing wraps
  const Clip plain = makeClip("p", {exact}, {.length = 0.31f, .peak = 0.8f, .loop = Loop::Wrap});
  // The drone's 0.5 s gate reaches past 0.31 + 0.05 s, so there is still sound beyond the loop's
  // end to blend with.
  const Clip faded =
      makeClip("f", {drone}, {.length = 0.31f, .peak = 0.8f, .loop = Loop::Crossfade, .crossfade = 0.05f});
  // Ending 0.4 of the way through a cycle leaves the last sample at about 0.6 of the peak, some
  // ten times the steepest step.
  EXPECT_GT(seamJump(plain), 4 * largestStep(plain));
  // The extra 1 allows for rounding to whole sample values.
  EXPECT_LE(seamJump(faded), largestStep(faded) + 1);
}

// ---- Bad input --------------------------------------------------------------------------

TEST(BadTone, IsLeftOutWithOneLogLine) {
  Tone negative{.gate = -1.0f};
  Tone nanPitch{.freq = std::nanf(""), .gate = 0.1f};
  // Zero is refused as the pitch of a square wave, while the noise tones above use a freq of 0 and
  // still sound.
  Tone silentPitch{.wave = Wave::Square, .freq = 0.0f, .gate = 0.1f};
  for (const Tone& t : {negative, nanPitch, silentPitch}) {
    LogCapture log;
    std::vector<float> out(4410, 0.0f);
    renderTone(t, out);
    // A bad tone must leave the buffer as it was, so that the other layers of a mix are unharmed.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

TEST(BadTone, AnEmptyRecipeMakesAnEmptyClipWithALogLine) {
  LogCapture log;
  const Clip c = makeClip("nothing", std::span<const Tone>{});
  EXPECT_TRUE(c.samples.empty());
  // With no samples the duration must be exactly 0.
  EXPECT_EQ(c.duration(), 0.0f);
  EXPECT_TRUE(log.contains("nothing"));
}

}  // namespace
}  // namespace smash::audio
