/*
 * Holds the whole generated sound bank to its catalogue: names, lengths, loudness, looping and
 * total size. Most tests read one shared bank, built on the first call to bank() and left
 * unchanged afterwards. Two tests build a second set of clips and compare it with the shared one,
 * once rendered and once only measured. The measured build flips a global rendering switch, which
 * must be back on before the shared bank can be built.
 */
#include "scenes/sounds.h"

#include "platform/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace smash {
namespace {

// Built once: the bank is the same every time (one test checks that).
const SoundBank& bank() {
  static const SoundBank b = [] {
    SoundBank s;
    s.build();
    return s;
  }();
  return b;
}

double rms(const audio::Clip& c) {
  // Gives the level as a fraction of full scale, where a full-volume square wave is 1.0. An empty
  // clip would divide zero by zero, so callers check for samples first.
  double sum = 0.0;
  for (int16_t v : c.samples) sum += double(v) * v;
  return std::sqrt(sum / double(c.samples.size())) / 32767.0;
}

TEST(SoundBank, EveryClipIsThereAudibleUnclippedAndWithinItsBudget) {
  for (const SoundInfo& info : soundCatalogue()) {
    SCOPED_TRACE(std::string(info.name));
    const audio::Clip* c = bank().find(info.name);
    // These two are assertions because the lines below dereference the clip and its first and last
    // samples.
    ASSERT_NE(c, nullptr);
    ASSERT_FALSE(c->samples.empty());
    EXPECT_EQ(c->sampleRate, audio::kSampleRate);
    // The slack of 0.0001 s is about 4 samples, enough for rounding a length to whole samples.
    EXPECT_LE(c->duration(), info.maxSeconds + 1e-4f);
    EXPECT_GT(rms(*c), 0.05) << "too quiet to hear";
    const auto [lo, hi] = std::minmax_element(c->samples.begin(), c->samples.end());
    // Mixing saturates at -32767 and 32767, so a sample that merely touches either value already
    // counts as clipped.
    EXPECT_GT(*lo, -32767) << "clipped";
    EXPECT_LT(*hi, 32767) << "clipped";
    EXPECT_GT(*hi - *lo, 20000) << "peaks too low";
    EXPECT_FALSE(info.playedBy.empty());
  }
}

TEST(SoundBank, OneShotsEndInSilenceAndLoopsJoinWithoutAClick) {
  for (const SoundInfo& info : soundCatalogue()) {
    SCOPED_TRACE(std::string(info.name));
    const audio::Clip& c = *bank().find(info.name);
    // The largest jump inside the clip is the measure for the seam: a loop passes if going from
    // its last sample to its first is no rougher than the sound itself.
    int largestStep = 0;
    for (size_t i = 1; i < c.samples.size(); ++i) {
      largestStep = std::max(largestStep, std::abs(c.samples[i] - c.samples[i - 1]));
    }
    if (info.loops) {
      EXPECT_LE(std::abs(c.samples.front() - c.samples.back()), largestStep);
    } else {
      // A one-shot that stopped on any other value would drop to silence in one step and click.
      EXPECT_EQ(c.samples.back(), 0);
    }
  }
}

TEST(SoundBank, NamesAreShortLowerCaseAndUnique) {
  std::set<std::string_view> seen;
  for (std::string_view name : bank().names()) {
    EXPECT_TRUE(seen.insert(name).second) << name << " twice";
    EXPECT_LE(name.size(), 14u) << name;
    for (char ch : name) EXPECT_TRUE(std::islower(ch) || std::isdigit(ch)) << name;
  }
  // The sizes must match before the loop below indexes both lists, which also have to be in the
  // same order.
  ASSERT_EQ(bank().names().size(), soundCatalogue().size());
  for (size_t i = 0; i < soundCatalogue().size(); ++i) EXPECT_EQ(bank().names()[i], soundCatalogue()[i].name);
}

TEST(SoundBank, HasTheClipsTheGameAsksFor) {
  for (const char* name : {"levelup", "levelfailed", "bounce1", "bounce2", "bounce3", "brickhit",
                           "brickburst", "explosion", "music", "waitingbeat", "rewardminor",
                           "rewardmajor", "lostlife", "beep", "gunshot", "drone", "countdown"}) {
    EXPECT_NE(bank().find(name), nullptr) << name;
  }
  EXPECT_EQ(bank().find("nosuchsound"), nullptr);
  EXPECT_EQ(bank().find(""), nullptr);
}

TEST(SoundBank, TheBackgroundSoundsLoopAndTheEffectsDoNot) {
  for (const char* name : {"music", "waitingbeat", "drone", "snake", "airraid", "invasion", "intro"}) {
    EXPECT_TRUE(SoundBank::loops(name)) << name;
  }
  for (const char* name : {"levelup", "brickhit", "explosion", "march", "countdown"}) {
    EXPECT_FALSE(SoundBank::loops(name)) << name;
  }
  // An unknown name is answered with false, not an error.
  EXPECT_FALSE(SoundBank::loops("nosuchsound"));
}

TEST(SoundBank, TheCountdownBeepRepeatsOncePerNumber) {
  // The billboard replays it whenever it has ended; the numbers change once a second.
  const float d = bank().find("countdown")->duration();
  // Under a second, the beep is over before the next number and can start again with it. Much
  // shorter and it would replay within one number; longer and it would fall behind the count.
  EXPECT_GT(d, 0.9f);
  EXPECT_LT(d, 1.0f);
}

TEST(SoundBank, AllTheAudioFitsItsBudget) {
  double seconds = 0.0;
  for (const audio::Clip& c : bank().clips()) seconds += c.duration();
  // At two bytes a sample and 44100 samples a second, 30 s is about 2.6 MB in memory.
  EXPECT_LT(seconds, 30.0);
}

TEST(SoundBank, BuildsTheSameEveryTime) {
  std::vector<audio::Clip> again;
  buildSoundBank(again);
  ASSERT_EQ(again.size(), bank().clips().size());
  for (size_t i = 0; i < again.size(); ++i) {
    // Comparing every sample also catches clips that come out in another order.
    EXPECT_EQ(again[i].samples, bank().clips()[i].samples) << again[i].name;
  }
}

}  // namespace
}  // namespace smash

namespace smash {
namespace {

// Headless, the bank is only measured (nothing is heard): every clip keeps the length it has
// rendered, so every is-playing answer and clip length is the same, in silence.
TEST(SoundBank, MeasuredClipsHaveTheRenderedLengthsInSilence) {
  std::vector<audio::Clip> measured;
  audio::setRenderingSamples(false);
  buildSoundBank(measured);
  // This has to come before bank() below. When this test runs alone, that call builds the shared
  // bank, and with rendering still off the bank would be silent too.
  audio::setRenderingSamples(true);
  const std::vector<audio::Clip>& rendered = bank().clips();
  ASSERT_EQ(measured.size(), rendered.size());
  for (size_t i = 0; i < measured.size(); ++i) {
    SCOPED_TRACE(rendered[i].name);
    EXPECT_EQ(measured[i].name, rendered[i].name);
    EXPECT_EQ(measured[i].samples.size(), rendered[i].samples.size());
    EXPECT_TRUE(std::all_of(measured[i].samples.begin(), measured[i].samples.end(), [](int16_t v) { return v == 0; }));
  }
}

}  // namespace
}  // namespace smash
