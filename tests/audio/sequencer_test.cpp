/*
 * Checks how step strings become clips by rendering small sequences and looking at the samples.
 * organ() supplies a track with a flat envelope and a gate that fills the step, so a step boundary
 * is a sharp change between sound and silence. soundsIn() and hzIn() then examine sample ranges
 * counted in kStep units. Tests change one field of the organ sequence at a time, and those for
 * bad input also count or search the log lines.
 */
#include "platform/audio/sequencer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "tests/audio/log_capture.h"

namespace smash::audio {
namespace {

// 150 bpm in sixteenths: a step is exactly 0.1 s, 4410 samples.
constexpr size_t kStep = 4410;

// With length 0 the sequence is as long as its track: "x . . C5" gives 4 steps. An x plays the
// voice's own 440 Hz, while a note name sets the pitch. The loop mode stays at its default, which
// the wrap-round test relies on.
Sequence organ(const char* steps, int length = 0) {
  Sequence s;
  s.bpm = 150;
  s.stepsPerBeat = 4;
  s.steps = length;
  s.mix.peak = 0.0f;  // raw levels, so silence and sound are easy to tell apart
  Track t{.voice = {.wave = Wave::Square, .freq = 440, .volume = 0.5f, .env = {0.0f, 0.0f, 1.0f, 0.0f}},
          .steps = steps,
          .gate = 1.0f};
  s.tracks.push_back(t);
  return s;
}

bool soundsIn(const Clip& c, size_t from, size_t to) {
  for (size_t i = from; i < to && i < c.samples.size(); ++i) {
    if (c.samples[i] != 0) return true;
  }
  return false;
}

double hzIn(const Clip& c, size_t from, size_t to) {
  int crossings = 0;
  // A cycle crosses zero twice, so 440 Hz over one 0.1 s step gives about 88 crossings, and 88 / 2
  // / 0.1 = 440. One crossing more or less moves the result by 5 Hz, hence the tolerances of 15
  // and 20.
  for (size_t i = from + 1; i < to; ++i) crossings += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
  return crossings / 2.0 / (double(to - from) / kSampleRate);
}

TEST(NoteNames, GiveEqualTemperedPitches) {
  const struct {
    const char* name;
    float hz;
  } cases[] = {{"A4", 440.0f}, {"A5", 880.0f}, {"A3", 220.0f}, {"C4", 261.63f}, {"C#4", 277.18f},
               {"Db4", 277.18f}, {"E2", 82.41f}, {"B0", 30.87f}, {"G9", 12543.85f}};
  // The tolerance of 1% is far narrower than a semitone, which is about 6%, so a neighbouring note
  // cannot pass.
  for (const auto& c : cases) EXPECT_NEAR(noteHz(c.name), c.hz, 0.01f * c.hz) << c.name;
}

TEST(NoteNames, AnythingElseIsNotANote) {
  // Among these are a lower-case letter, a two-digit octave, a negative octave and a doubled
  // sharp. All must give 0.
  for (const char* bad : {"", "H4", "C", "c4", "C10", "C#", "C##4", "x", "4C", "A-1"}) {
    EXPECT_EQ(noteHz(bad), 0.0f) << "'" << bad << "'";
  }
}

TEST(Sequencer, NotesStartOnTheirStepsAndRestsAreSilent) {
  const Clip c = sequence("t", organ("x . . C5"));
  ASSERT_EQ(c.samples.size(), 4 * kStep);
  EXPECT_TRUE(soundsIn(c, 0, kStep));
  EXPECT_FALSE(soundsIn(c, kStep, 3 * kStep));
  EXPECT_TRUE(soundsIn(c, 3 * kStep, 3 * kStep + 10));
  EXPECT_NEAR(hzIn(c, 0, kStep), 440, 15);
  EXPECT_NEAR(hzIn(c, 3 * kStep, 4 * kStep), noteHz("C5"), 15);
}

TEST(Sequencer, AHoldStretchesTheNoteOverItsSteps) {
  const Clip c = sequence("t", organ("A4 - - ."));
  // The end of the third step must still sound, since one note covers the A4 and both holds.
  EXPECT_TRUE(soundsIn(c, 3 * kStep - 50, 3 * kStep - 1));
  EXPECT_FALSE(soundsIn(c, 3 * kStep + 1, 4 * kStep));
}

TEST(Sequencer, AShortTrackRepeatsToFillTheSequence) {
  const Clip c = sequence("t", organ("x .", 6));
  ASSERT_EQ(c.samples.size(), 6 * kStep);
  for (size_t step = 0; step < 6; ++step) {
    // The two-step track runs three times in six steps, so steps 0, 2 and 4 sound. Five samples at
    // either edge are ignored.
    EXPECT_EQ(soundsIn(c, step * kStep + 5, (step + 1) * kStep - 5), step % 2 == 0) << "step " << step;
  }
}

TEST(Sequencer, TransposeShiftsEveryNote) {
  Sequence s = organ("A4");
  // Transpose counts semitones: 12 is an octave, so 440 Hz becomes 880.
  s.tracks[0].transpose = 12;
  const Clip c = sequence("t", s);
  EXPECT_NEAR(hzIn(c, 0, kStep), 880, 20);
}

TEST(Sequencer, OneShotNotesKeepTheVoiceGate) {
  Sequence s = organ("x x", 2);
  // 0.03 s is about 1323 of the step's 4410 samples. Without oneShot the track's gate of 1.0 would
  // hold the note for the whole step.
  s.tracks[0].voice.gate = 0.03f;
  s.tracks[0].oneShot = true;
  const Clip c = sequence("t", s);
  EXPECT_TRUE(soundsIn(c, 0, size_t(0.03 * kSampleRate) - 5));
  EXPECT_FALSE(soundsIn(c, size_t(0.03 * kSampleRate) + 5, kStep));
}

TEST(Sequencer, AJingleEndsWhenItsLastNoteHasFaded) {
  Sequence s = organ("x . x");
  s.mix.loop = Loop::None;
  s.tracks[0].gate = 0.5f;
  s.tracks[0].voice.env.release = 0.02f;
  const Clip c = sequence("t", s);
  // The last note starts at step 2 (0.2 s), is held for half a step (0.05 s) and fades for 0.02 s:
  // 0.27 s, or 11907 samples. The loop mode None is what lets the clip run past its 3 steps.
  EXPECT_EQ(c.samples.size(), size_t(std::lround((0.2 + 0.05 + 0.02) * kSampleRate)));
}

TEST(Sequencer, ALoopLetsTheLastNoteRingIntoTheStart) {
  Sequence s = organ(". . . x");
  // The note fills the last step, so its whole 0.05 s release, half a step, falls beyond the end
  // and must reappear at the start.
  s.tracks[0].voice.env.release = 0.05f;
  const Clip c = sequence("t", s);
  ASSERT_EQ(c.samples.size(), 4 * kStep);
  EXPECT_TRUE(soundsIn(c, 0, kStep / 4));  // the release, wrapped round
  EXPECT_FALSE(soundsIn(c, kStep, 3 * kStep));
}

TEST(Sequencer, AnUnknownStepPlaysAsARestWithALogLine) {
  LogCapture log;
  const Clip c = sequence("odd", organ("x Q9 x"));
  ASSERT_EQ(c.samples.size(), 3 * kStep);
  EXPECT_FALSE(soundsIn(c, kStep + 1, 2 * kStep));
  EXPECT_TRUE(soundsIn(c, 2 * kStep, 3 * kStep));
  EXPECT_TRUE(log.contains("'Q9'"));
  EXPECT_TRUE(log.contains("odd"));
}

TEST(Sequencer, ABadTempoMakesAnEmptyClipWithALogLine) {
  for (float bpm : {0.0f, -120.0f, std::nanf("")}) {
    // A new capture for each tempo clears the list, so the count of one below is per sequence.
    LogCapture log;
    Sequence s = organ("x x");
    s.bpm = bpm;
    const Clip c = sequence("t", s);
    EXPECT_TRUE(c.samples.empty()) << bpm;
    EXPECT_EQ(log.lines().size(), 1u) << bpm;
  }
}

TEST(Sequencer, ATrackWithABadVoiceIsLeftOutWithOneLogLine) {
  LogCapture log;
  Sequence s = organ("x x x x");
  Track broken = s.tracks[0];
  broken.voice.volume = -1.0f;
  s.tracks.push_back(broken);
  const Clip c = sequence("t", s);
  // The broken track has four notes but gives one line: it is refused as a whole, not note by
  // note.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(c.samples, sequence("t", organ("x x x x")).samples) << "the good track still plays";
}

TEST(Sequencer, BarLinesAreNotSteps) {
  const Clip c = sequence("t", organ("x . | x . |"));
  EXPECT_EQ(c.samples.size(), 4 * kStep);
}

}  // namespace
}  // namespace smash::audio
