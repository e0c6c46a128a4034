#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/audio/audio.h"
#include "tests/audio/log_capture.h"

namespace smash::audio {
namespace {

#ifdef SMASH_HAS_OPENAL

using Clock = std::chrono::steady_clock;

Clip squareClip(const char* name, double seconds) {
  Clip c{name, kSampleRate, {}};
  c.samples.resize(size_t(std::lround(seconds * kSampleRate)));
  // The sign flips every 50 samples, so a cycle is 100 samples, or 441 Hz at 44100. No sample is
  // zero, which lets the output test tell sound from silence.
  for (size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = (i / 50) % 2 ? 8000 : -8000;
  return c;
}

// OpenAL Soft's "wave" backend mixes in real time into a file, so these tests need no sound
// card. OpenAL reads its configuration once per process: every test here uses the same one.
class OpenALDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before OpenAL can read it.
    std::ofstream(confPath()) << "[general]\ndrivers=wave\n[wave]\nfile=" << wavePath() << "\n";
    setenv("ALSOFT_CONF", confPath().c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    dev = makeOpenALDevice();
    // Skipping in SetUp keeps the test body from running, so the tests can use dev without a null
    // check.
    if (!dev) GTEST_SKIP() << "OpenAL could not open its wave backend here";
  }

  // One pair of files a process: ctest runs each test in a process of its own, several at once
  // (and the release and sanitizer builds' tests at the same time), and a shared wave file would
  // be truncated by one test while another reads it.
  static std::string tempName(const char* ext) {
    return ::testing::TempDir() + "smash_audio_test." + std::to_string(getpid()) + ext;
  }
  static std::string confPath() { return tempName(".conf"); }
  static std::string wavePath() { return tempName(".wav"); }
  void TearDown() override {
    dev.reset();
    std::remove(confPath().c_str());
    std::remove(wavePath().c_str());
  }

  // Waits (up to 3 s of real time) for the voice to end; returns the seconds it took.
  double waitUntilStopped(VoiceId v) {
    const auto start = Clock::now();
    // The limit turns a voice that never ends into a failed check instead of a hang. Hitting it is
    // not reported, so a caller that cares must ask isPlaying() afterwards.
    while (dev->isPlaying(v) && Clock::now() - start < std::chrono::seconds(3)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

  std::unique_ptr<Device> dev;
  Clip beep = squareClip("beep", 0.15);
};

TEST_F(OpenALDevice, PlaysAClipThenReportsItStopped) {
  EXPECT_STREQ(dev->name(), "openal");
  const VoiceId v = dev->play(beep, 0.8f, false);
  ASSERT_TRUE(v.valid());
  EXPECT_TRUE(dev->isPlaying(v));
  const double took = waitUntilStopped(v);
  EXPECT_FALSE(dev->isPlaying(v));
  // The bound is below 0.15 s to leave slack for coarse timing, yet well above the near-zero time
  // of a voice that never played.
  EXPECT_GT(took, 0.1) << "a 0.15 s clip ended too soon to have been played";
}

TEST_F(OpenALDevice, ALoopingVoiceOutlastsItsClipUntilStopped) {
  const Clip blip = squareClip("blip", 0.05);
  const VoiceId v = dev->play(blip, 0.5f, true);
  // Six times the 0.05 s clip, so a voice that did not loop would have ended long before the
  // check.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(dev->isPlaying(v));
  dev->setVolume(v, 0.2f);
  dev->stop(v);
  EXPECT_FALSE(dev->isPlaying(v));
}

TEST_F(OpenALDevice, AStaleHandleNeverReachesTheVoiceThatReusedItsSlot) {
  const VoiceId old = dev->play(beep, 1.0f, false);
  dev->stop(old);
  // It loops so that it cannot run out in real time before the checks on it below.
  const VoiceId fresh = dev->play(beep, 1.0f, true);
  ASSERT_TRUE(fresh.valid());
  EXPECT_FALSE(dev->isPlaying(old));
  dev->stop(old);
  EXPECT_TRUE(dev->isPlaying(fresh));
  for (VoiceId bad : {VoiceId{}, VoiceId{7000, 1}}) {
    EXPECT_FALSE(dev->isPlaying(bad));
    dev->stop(bad);
    dev->setVolume(bad, 1.0f);
  }
  dev->stop(fresh);
}

TEST_F(OpenALDevice, WhenEveryVoiceIsBusyNewSoundsAreRefused) {
  LogCapture log;
  std::vector<VoiceId> voices;
  for (int i = 0; i < kVoiceCount; ++i) {
    const VoiceId v = dev->play(beep, 0.1f, true);
    if (!v.valid()) break;  // the implementation gave fewer sources
    voices.push_back(v);
  }
  // The loop may stop short of kVoiceCount, so the test only needs one voice to have started
  // before the pool ran out.
  ASSERT_FALSE(voices.empty());
  EXPECT_FALSE(dev->play(beep, 0.1f, false).valid());
  EXPECT_TRUE(log.contains("busy"));
  dev->stop(voices.front());
  EXPECT_TRUE(dev->play(beep, 0.1f, false).valid());
  // The first handle is already stale here and its slot may belong to the one-shot just played.
  // Stopping it again must do nothing.
  for (VoiceId v : voices) dev->stop(v);
}

TEST_F(OpenALDevice, AClipWhoseSamplesChangedIsUploadedAgain) {
  Clip clip = squareClip("changing", 0.1);
  dev->preload(clip);
  // The new clip is built while the old samples are still alive, so the two storages cannot share
  // an address.
  clip = squareClip("changing", 0.3);  // new sample storage behind the same Clip
  const VoiceId v = dev->play(clip, 1.0f, false);
  ASSERT_TRUE(v.valid());
  // 0.2 s lies between the two lengths: the preloaded 0.1 s buffer would end too early, the new
  // 0.3 s one passes.
  EXPECT_GT(waitUntilStopped(v), 0.2) << "the old, shorter buffer was played";
}

TEST_F(OpenALDevice, AnEmptyClipIsNotPlayed) {
  LogCapture log;
  const Clip empty{"empty", kSampleRate, {}};
  EXPECT_FALSE(dev->play(empty, 1.0f, false).valid());
  EXPECT_TRUE(log.contains("empty"));
}

TEST_F(OpenALDevice, TheSoundReachesTheOutput) {
  const VoiceId v = dev->play(beep, 1.0f, false);
  waitUntilStopped(v);
  dev.reset();  // closing the device finishes the file
  std::ifstream in(wavePath(), std::ios::binary);
  // The extra parentheses round the first argument stop this from being parsed as a function
  // declaration.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 1000u);
  size_t nonZero = 0;
  for (size_t i = 44; i < bytes.size(); ++i) nonZero += bytes[i] != 0;
  // The threshold is well above a handful of stray non-zero bytes, so only real sound data passes.
  EXPECT_GT(nonZero, 1000u) << "the wave file holds only silence";
}

TEST(OpenALDeviceDeathTest, NoOutputMeansNoDevice) {
  // A fresh process: OpenAL has not read its configuration yet there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child, so its environment changes do not reach the other tests. The
  // child turns a null device into exit code 0, and its error output must hold the message as
  // well.
  EXPECT_EXIT(
      {
        setenv("ALSOFT_CONF", "/dev/null", 1);
        setenv("ALSOFT_DRIVERS", "nosuchbackend", 1);
        std::exit(makeOpenALDevice() == nullptr ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "no OpenAL output device");
}

#else

TEST(OpenALDevice, IsAbsentFromFacesBuiltWithoutIt) { EXPECT_EQ(makeOpenALDevice(), nullptr); }

#endif

}  // namespace
}  // namespace smash::audio
