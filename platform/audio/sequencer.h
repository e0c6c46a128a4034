// The step sequencer: music loops and jingles written as note patterns, one string per track.
//
//   Sequence s;
//   s.bpm = 140; s.stepsPerBeat = 4;                 // sixteenth-note steps
//   Track bass;  bass.voice.wave = Wave::Triangle;
//   bass.steps = "C2 . C3 . | G1 . G2 -";            // "." rest, "-" holds the note one more step
//   s.tracks.push_back(bass);
//   Clip c = sequence("music", s);
//
// A track shorter than the sequence repeats, so a one-bar drum pattern fills a four-bar loop.
// Each note is a copy of the track's voice with its pitch, start and gate set from the pattern.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth.h"

namespace smash::audio {

struct Track {
  /// The instrument: wave, envelope, volume, filter. A sweep keeps its ratio: a voice at 150 Hz
  /// sweeping to 50 Hz plays every note sweeping down by the same factor of 3.
  Tone voice{};
  /// One token per step, separated by spaces: a note ("C4", "F#3", "Bb2"; A4 = 440 Hz), "x" for
  /// the voice's own pitch (drums), "." for a rest and "-" to hold the previous note one more
  /// step. "|" marks a bar for the reader and is not a step.
  std::string steps;
  /// Fraction of its steps that a note is held before its release.
  float gate = 0.8f;
  /// Semitones added to every note.
  int transpose = 0;
  /// Drums and plucks: every note keeps the voice's own gate instead of one set by the steps,
  /// so a kick rings out the same at any tempo.
  bool oneShot = false;
};

struct Sequence {
  float bpm = 120.0f;
  int stepsPerBeat = 4;
  /// Loop length in steps; 0 = the longest track.
  int steps = 0;
  std::vector<Track> tracks;
  /// Looping sequences (Loop::Wrap, the default) last exactly `steps` steps and let notes ring
  /// over the seam; a jingle (Loop::None) lasts until its last note has faded.
  Mix mix{0.0f, 0.8f, Loop::Wrap, 0.05f};

  float stepSeconds() const { return 60.0f / (bpm * float(stepsPerBeat)); }
};

/// Frequency of a note name ("A4" = 440 Hz, "C#5", "Eb3", octaves 0..9); 0 if it is not one.
float noteHz(std::string_view note);

/// Renders `seq` into a clip. Unknown tokens play as rests and log one line each.
Clip sequence(std::string name, const Sequence& seq);

}  // namespace smash::audio
