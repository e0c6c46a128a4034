/*
 * Checks the silent audio device by moving its clock by hand: a test plays clips of known length,
 * passes seconds to update and asks whether the voice still plays. Each test gets a fixture, and
 * so a device, of its own, which means that no voice carries over. The cases cover timing, loops,
 * handles whose slot was reused, the voice limit and odd input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/audio.h"
#include "tests/audio/log_capture.h"

namespace smash::audio {
namespace {

Clip silentClip(const char* name, double seconds) {
  // Rounded, because a product landing just under a whole number would otherwise lose a sample and
  // shorten the clip.
  return Clip{name, kSampleRate, std::vector<int16_t>(size_t(std::lround(seconds * kSampleRate)), 0)};
}

class NullDevice : public ::testing::Test {
 protected:
  std::unique_ptr<Device> dev = makeNullDevice();
  Clip half = silentClip("half", 0.5);
  Clip tenth = silentClip("tenth", 0.1);
};

TEST_F(NullDevice, IsNamedForTheLogs) { EXPECT_STREQ(dev->name(), "null"); }

TEST_F(NullDevice, AVoicePlaysForExactlyItsClipsDuration) {
  const VoiceId v = dev->play(half, 1.0f, false);
  ASSERT_TRUE(v.valid());
  EXPECT_TRUE(dev->isPlaying(v));
  // One millisecond short of the end; the next step makes up exactly that.
  dev->update(0.499);
  EXPECT_TRUE(dev->isPlaying(v));
  dev->update(0.001);
  EXPECT_FALSE(dev->isPlaying(v));
}

TEST_F(NullDevice, APlayingVoiceTellsHowFarIntoItsClipItIs) {
  const VoiceId once = dev->play(half, 1.0f, false);
  const VoiceId loop = dev->play(tenth, 1.0f, true);
  EXPECT_EQ(dev->playbackTime(once), 0.0);
  // For the loop, 0.25 s is two full rounds of 0.1 s and 0.05 s of the third.
  dev->update(0.25);
  EXPECT_NEAR(dev->playbackTime(once), 0.25, 1e-9);
  EXPECT_NEAR(dev->playbackTime(loop), 0.05, 1e-9);  // a loop counts from its last round
  // The total is now 0.55 s: past the end of the one-shot, and five full rounds plus 0.05 s for
  // the loop.
  dev->update(0.3);
  EXPECT_EQ(dev->playbackTime(once), 0.0);  // over
  EXPECT_NEAR(dev->playbackTime(loop), 0.05, 1e-9);
  dev->stop(loop);
  EXPECT_EQ(dev->playbackTime(loop), 0.0);
  EXPECT_EQ(dev->playbackTime(VoiceId{}), 0.0);
}

TEST_F(NullDevice, FrameSizedStepsEndTheVoiceOnTheFrameThatReachesTheEnd) {
  // 0.5 s is 15 frames at 30 fps: the sum of fifteen 1/30 s steps lands a hair off 0.5.
  const VoiceId v = dev->play(half, 1.0f, false);
  for (int frame = 1; frame <= 14; ++frame) {
    dev->update(1.0 / 30.0);
    ASSERT_TRUE(dev->isPlaying(v)) << "frame " << frame;
  }
  // A device that compared the sum strictly with 0.5 could hold the voice for a sixteenth frame.
  dev->update(1.0 / 30.0);
  EXPECT_FALSE(dev->isPlaying(v));
}

TEST_F(NullDevice, TimeOnlyMovesInUpdate) {
  const VoiceId v = dev->play(tenth, 1.0f, false);
  // Asking must not advance the clock, however often it is done.
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(dev->isPlaying(v));
  dev->update(0.0);
  EXPECT_TRUE(dev->isPlaying(v));
}

TEST_F(NullDevice, ALoopingVoicePlaysUntilStopped) {
  const VoiceId v = dev->play(tenth, 0.5f, true);
  for (int i = 0; i < 3000; ++i) dev->update(1.0 / 30.0);  // 100 s
  EXPECT_TRUE(dev->isPlaying(v));
  dev->stop(v);
  EXPECT_FALSE(dev->isPlaying(v));
}

TEST_F(NullDevice, StopEndsAOneShotEarly) {
  const VoiceId v = dev->play(half, 1.0f, false);
  dev->update(0.1);
  dev->stop(v);
  EXPECT_FALSE(dev->isPlaying(v));
  dev->stop(v);  // twice is harmless
  EXPECT_FALSE(dev->isPlaying(v));
}

TEST_F(NullDevice, AStaleHandleNeverReachesTheVoiceThatReusedItsSlot) {
  const VoiceId old = dev->play(tenth, 1.0f, false);
  // Outlasts the 0.1 s clip, so its slot is free for the next play.
  dev->update(0.2);
  ASSERT_FALSE(dev->isPlaying(old));
  const VoiceId fresh = dev->play(half, 1.0f, false);
  ASSERT_TRUE(fresh.valid());
  EXPECT_EQ(fresh.index, old.index) << "the finished voice's slot is the first free one";
  EXPECT_NE(fresh.generation, old.generation);
  EXPECT_FALSE(dev->isPlaying(old));
  // The old handle shares its index with the new voice, so only the generation keeps this stop
  // from ending it.
  dev->stop(old);
  dev->setVolume(old, 0.0f);
  EXPECT_TRUE(dev->isPlaying(fresh));
}

TEST_F(NullDevice, HandlesThatNameNoVoiceAreSafe) {
  // A default handle, slot 0 under a generation not handed out here, and an index of 5000. Nothing
  // is playing, so the calls only have to return.
  for (VoiceId v : {VoiceId{}, VoiceId{0, 99}, VoiceId{5000, 1}}) {
    EXPECT_FALSE(dev->isPlaying(v));
    dev->stop(v);
    dev->setVolume(v, 0.5f);
  }
}

TEST_F(NullDevice, WhenEveryVoiceIsBusyNewSoundsAreRefusedWithOneLogLine) {
  LogCapture log;
  std::vector<VoiceId> voices;
  // Loops never end by themselves, so the slots stay taken until one is stopped.
  for (int i = 0; i < kVoiceCount; ++i) {
    voices.push_back(dev->play(tenth, 1.0f, true));
    ASSERT_TRUE(voices.back().valid()) << i;
  }
  EXPECT_FALSE(dev->play(half, 1.0f, false).valid());
  EXPECT_FALSE(dev->play(half, 1.0f, false).valid());
  // Two sounds were refused, but only the first is logged.
  EXPECT_EQ(log.lines().size(), 1u);
  for (VoiceId v : voices) EXPECT_TRUE(dev->isPlaying(v));

  // A slot from the middle shows that the next sound takes whichever one is free, not just the
  // first or last.
  dev->stop(voices[10]);
  const VoiceId again = dev->play(half, 1.0f, false);
  EXPECT_TRUE(again.valid());
  EXPECT_EQ(again.index, voices[10].index);
}

TEST_F(NullDevice, FinishedVoicesFreeTheirSlotsByThemselves) {
  for (int i = 0; i < kVoiceCount; ++i) ASSERT_TRUE(dev->play(tenth, 1.0f, false).valid());
  // Ends all the voices in one step, with no stop; the second round fails at the first slot still
  // held.
  dev->update(0.1);
  for (int i = 0; i < kVoiceCount; ++i) ASSERT_TRUE(dev->play(tenth, 1.0f, false).valid()) << i;
}

TEST_F(NullDevice, AnEmptyClipIsNotPlayed) {
  LogCapture log;
  const Clip empty{"empty", kSampleRate, {}};
  EXPECT_FALSE(dev->play(empty, 1.0f, false).valid());
  // Looping is tried as well, since a round of no length would never move on.
  EXPECT_FALSE(dev->play(empty, 1.0f, true).valid());
  EXPECT_TRUE(log.contains("empty"));
}

TEST_F(NullDevice, BadTimeStepsAreIgnored) {
  LogCapture log;
  const VoiceId v = dev->play(tenth, 1.0f, false);
  dev->update(-5.0);
  dev->update(std::nan(""));
  dev->update(INFINITY);
  // None of the three bad steps moved the clock, and they share one log line.
  EXPECT_TRUE(dev->isPlaying(v));
  EXPECT_EQ(log.lines().size(), 1u);
  // A normal step still ends the voice on time, so the NaN did not stay in its position.
  dev->update(0.1);
  EXPECT_FALSE(dev->isPlaying(v));
}

TEST_F(NullDevice, OddVolumesStillPlay) {
  // Below 0, above 1 and not a number, each given both at the start and to a playing voice.
  for (float volume : {-1.0f, 2.0f, std::nanf("")}) {
    const VoiceId v = dev->play(tenth, volume, false);
    EXPECT_TRUE(dev->isPlaying(v)) << volume;
    dev->setVolume(v, volume);
    EXPECT_TRUE(dev->isPlaying(v)) << volume;
  }
}

TEST_F(NullDevice, TheClipsOwnSampleRateSetsItsDuration) {
  // 11025 samples at 22050 a second last 0.5 s; counted at 44100 they would end at 0.25 s and fail
  // the check at 0.45.
  const Clip slow{"slow", 22050, std::vector<int16_t>(11025, 0)};  // 0.5 s at 22.05 kHz
  const VoiceId v = dev->play(slow, 1.0f, false);
  dev->update(0.45);
  EXPECT_TRUE(dev->isPlaying(v));
  dev->update(0.05);
  EXPECT_FALSE(dev->isPlaying(v));
}

}  // namespace
}  // namespace smash::audio
