/*
 * Turns the step strings of a sequence into one flat list of tones and hands it to makeClip for
 * mixing. sequence() parses each track first, because the longest pattern may set the step count,
 * then walks that many steps per track, repeating shorter patterns by modulo. Bad input is logged
 * and becomes a rest, a skipped track or an empty clip.
 */
#include "platform/audio/sequencer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_log.h"

namespace smash::audio {
namespace {

enum class StepKind : uint8_t { Rest, Hold, Note };

struct Step {
  StepKind kind = StepKind::Rest;
  float hz = 0.0f;
};

std::vector<std::string_view> tokens(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n') ++j;
    if (j > i && text.substr(i, j - i) != "|") out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

std::vector<Step> parseTrack(const std::string& clipName, size_t trackIndex, const Track& track) {
  std::vector<Step> steps;
  for (std::string_view tok : tokens(track.steps)) {
    Step s;
    if (tok == ".") {
      s.kind = StepKind::Rest;
    } else if (tok == "-") {
      s.kind = StepKind::Hold;
    } else if (tok == "x") {
      s = {StepKind::Note, track.voice.freq};
    } else if (float hz = noteHz(tok); hz > 0.0f) {
      s = {StepKind::Note, hz};
    } else {
      logLine("Audio: clip '" + clipName + "' track " + std::to_string(trackIndex) +
              ": step '" + std::string(tok) + "' is not a note, played as a rest");
    }
    steps.push_back(s);
  }
  return steps;
}

}  // namespace

float noteHz(std::string_view note) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (note.size() < 2 || note.size() > 3 || note[0] < 'A' || note[0] > 'G') return 0.0f;
  int semitone = kSemitone[note[0] - 'A'];
  size_t i = 1;
  if (note[i] == '#' || note[i] == 'b') {
    semitone += note[i] == '#' ? 1 : -1;
    ++i;
  }
  // The octave digit must be the last character. Testing the length first also keeps note[i] in
  // bounds for "C#", where i is already 2.
  if (i + 1 != note.size() || note[i] < '0' || note[i] > '9') return 0.0f;
  // "F#3" gives 12 * 4 + 6 = 54, about 185 Hz. A flat may go below zero: "Cb4" is 59, the same as
  // "B3".
  const int midi = 12 * (note[i] - '0' + 1) + semitone;  // C4 = 60
  return 440.0f * std::exp2(float(midi - 69) / 12.0f);
}

Clip sequence(std::string name, const Sequence& seq) {
  // Written as a negated comparison so that a NaN tempo is refused too.
  if (!(seq.bpm > 0.0f) || seq.stepsPerBeat <= 0 || seq.steps < 0) {
    logLine("Audio: clip '" + name + "' has a bad tempo or step count and stays empty");
    return Clip{std::move(name), kSampleRate, {}};
  }
  std::vector<std::vector<Step>> patterns;
  size_t longest = 0;
  for (size_t k = 0; k < seq.tracks.size(); ++k) {
    patterns.push_back(parseTrack(name, k, seq.tracks[k]));
    longest = std::max(longest, patterns.back().size());
  }
  const size_t steps = seq.steps > 0 ? size_t(seq.steps) : longest;
  const float stepSeconds = seq.stepSeconds();

  // Every note becomes a tone; tones are rendered in one pass once the mix length is known.
  std::vector<Tone> notes;
  for (size_t k = 0; k < seq.tracks.size(); ++k) {
    const Track& track = seq.tracks[k];
    const std::vector<Step>& pattern = patterns[k];
    if (pattern.empty()) continue;
    if (!isPlayable(track.voice)) {  // one line for the track, not one per note
      logLine("Audio: clip '" + name + "' track " + std::to_string(k) +
              " has a voice with a negative or non-finite field and is left out");
      continue;
    }
    const float shift = std::exp2(float(track.transpose) / 12.0f);
    for (size_t i = 0; i < steps; ++i) {
      const Step& s = pattern[i % pattern.size()];
      if (s.kind != StepKind::Note) continue;
      // Counts the note's own step plus the holds after it. The modulo lets a hold that opens the
      // pattern lengthen the last note of the previous repeat, but counting stops at the final
      // step. At 120 bpm with 4 steps per beat, "C4 -" holds 2 steps of 0.125 s, so a gate of 0.8
      // gives 0.2 s.
      size_t held = 1;
      while (i + held < steps && pattern[(i + held) % pattern.size()].kind == StepKind::Hold) ++held;
      Tone t = track.voice;
      // Scales the sweep target with the pitch: a 150 to 50 Hz voice played at 300 Hz sweeps to
      // 100.
      const float ratio = track.voice.freq > 0.0f ? s.hz / track.voice.freq : 1.0f;
      t.freq = s.hz * shift;
      if (t.sweepTo > 0.0f) t.sweepTo *= ratio * shift;
      t.start = track.voice.start + float(i) * stepSeconds;
      t.gate = track.oneShot ? track.voice.gate : track.gate * float(held) * stepSeconds;
      t.seed = track.voice.seed + uint32_t(i) * 7919u;  // each drum hit its own noise
      notes.push_back(t);
    }
  }

  Mix mix = seq.mix;
  // A length already set in the mix wins over the step count.
  if (mix.loop != Loop::None && mix.length <= 0.0f) mix.length = float(steps) * stepSeconds;
  return makeClip(std::move(name), notes, mix);
}

}  // namespace smash::audio
