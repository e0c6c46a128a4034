// The recipes of the game's sounds. Arcade style: short square and triangle blips, noise for
// hits and blasts, pitch sweeps for power-ups, and chiptune loops built with the sequencer. Each
// recipe is one function; the catalogue below ties it to its name, its user and its budget.
#include "scenes/sounds.h"

#include <algorithm>
#include <cassert>

#include "platform/audio/sequencer.h"
#include "platform/audio/synth.h"

namespace smash {
namespace {

using audio::Clip;
using audio::Envelope;
using audio::Loop;
using audio::makeClip;
using audio::Mix;
using audio::Sequence;
using audio::Sweep;
using audio::Tone;
using audio::Track;
using audio::Wave;

// A struck sound: instant attack, falls to silence over `decay` seconds.
constexpr Envelope hit(float decay) { return {0.001f, decay, 0.0f, 0.005f}; }
// A held note: quick attack, a little dip, holds, and lets go over `release` seconds.
constexpr Envelope held(float release) { return {0.004f, 0.05f, 0.7f, release}; }

// Drum voices shared by the loops. Each is a one-shot tone played on "x" steps.
Tone kick() {
  // Decay and gate are both 0.14 s, so the drum has faded out just as its gate closes. The pitch
  // drop takes 0.09 s of that, and the remaining 0.05 s stays at 42 Hz. A loop that wants a
  // quieter kick sets the volume on the copy in its own track, so this recipe stays the same for
  // the others.
  return {.wave = Wave::Sine, .freq = 150, .sweepTo = 42, .sweepTime = 0.09f, .gate = 0.14f,
          .volume = 1.0f, .env = hit(0.14f)};
}
Tone snare() {
  // The cutoff slides from 7000 to 2500 while the level decays, so the hiss darkens as it dies.
  // Each noise voice in these recipes has a seed of its own, so noises that sound together do not
  // repeat one another; pick an unused number when adding one.
  return {.wave = Wave::Noise, .freq = 0, .gate = 0.12f, .volume = 0.45f, .env = hit(0.12f),
          .lowpass = 7000, .lowpassTo = 2500, .seed = 11};
}
Tone hat() {
  // At 35 ms the hat is shorter than one step of the loops that use it, about 89 ms in the music
  // and 110 ms in the waiting beat, so hats on neighbouring steps stay separate.
  return {.wave = Wave::Noise, .freq = 0, .gate = 0.035f, .volume = 0.16f, .env = hit(0.035f),
          .seed = 23};
}

// ---- Jingles ----------------------------------------------------------------------------

Clip levelUp() {
  Sequence s;
  s.bpm = 200;
  s.stepsPerBeat = 4;  // 75 ms steps
  // Jingles set Loop::None because they play once; the background loops leave that field at its
  // default and carry the looping flag in kRecipes instead.
  s.mix = {.length = 0, .peak = 0.85f, .loop = Loop::None};
  // Two climbs through C major lead to a held G6. The line has 16 steps, so the tune lasts 16 *
  // 0.075 = 1.2 s, which leaves room for the 0.12 s release under the 1.4 s given in the
  // catalogue.
  Track lead{.voice = {.wave = Wave::Square, .duty = 0.25f, .volume = 0.5f, .env = held(0.12f),
                       .lowpass = 6000},
             .steps = "C5 E5 G5 C6 E5 G5 C6 E6 | G6 - - - - - - ."};
  // Silent during the climb, this part enters on step 9 together with the long G6. With the fifth
  // track's C5 and the bass's C3 it turns the last note into a full C major chord.
  Track third{.voice = {.wave = Wave::Square, .duty = 0.5f, .volume = 0.22f, .env = held(0.12f),
                        .lowpass = 3000},
              .steps = ". . . . . . . . | E5 - - - - - - ."};
  // Copying the track keeps both inner chord notes on the same voice and volume, so only the
  // pattern is replaced. The pattern must keep its eight leading rests, or this note would come in
  // before the chord.
  Track fifth = third;
  fifth.steps = ". . . . . . . . | C5 - - - - - - .";
  Track bass{.voice = {.wave = Wave::Triangle, .volume = 0.6f, .env = held(0.1f)},
             .steps = "C3 . G3 . C4 . G3 . | C3 - - - - - - ."};
  Track sparkle{.voice = {.wave = Wave::Noise, .freq = 0, .volume = 0.12f, .env = hit(0.04f),
                          .seed = 5},
                .steps = "x . x . x . x . | x . . . . . . ."};
  s.tracks = {lead, third, fifth, bass, sparkle};
  return sequence("levelup", s);
}

// Lead and bass step down together in semitones, G, F#, F, E, two octaves apart. The final "-"
// holds the E for a second step, giving five steps of 0.25 s, or 1.25 s before the release.
Clip levelFailed() {
  Sequence s;
  s.bpm = 120;
  s.stepsPerBeat = 2;  // 250 ms steps: a slow, sagging "wah wah wah waaah"
  s.mix = {.length = 0, .peak = 0.85f, .loop = Loop::None};
  // The sweep from 440 to 415 is a ratio of about 0.943, roughly one semitone, the same distance
  // as between the written notes. With the cutoff closing from 2200 to 700 it gives each note its
  // sag.
  Track lead{.voice = {.wave = Wave::Saw, .freq = 440, .sweepTo = 415, .vibratoRate = 5.5f,
                       .vibratoDepth = 0.25f, .volume = 0.5f, .env = {0.02f, 0.08f, 0.8f, 0.15f},
                       .lowpass = 2200, .lowpassTo = 700},
             .steps = "G4 F#4 F4 E4 -",
             .gate = 0.85f};
  Track bass{.voice = {.wave = Wave::Triangle, .volume = 0.55f, .env = held(0.15f)},
             .steps = "G2 F#2 F2 E2 -",
             .gate = 0.85f};
  s.tracks = {lead, bass};
  return sequence("levelfailed", s);
}

// ---- Billboard --------------------------------------------------------------------------

// One beep and a rest: the billboard replays it whenever it has ended, so a clip just under a
// second gives one beep per number of the 3-2-1 count.
Clip countdown() {
  // The beep and its octave above are over after about 0.17 s (0.13 gate plus 0.04 release); the
  // fixed length of 0.98 s fills the rest with silence. That length sets the pace of the count, so
  // trimming the silence would make the beeps come faster.
  return makeClip("countdown",
                  {Tone{.wave = Wave::Square, .freq = 880, .duty = 0.5f, .gate = 0.13f,
                        .volume = 0.5f, .env = {0.002f, 0.1f, 0.3f, 0.04f}, .lowpass = 5000},
                   Tone{.wave = Wave::Sine, .freq = 1760, .gate = 0.08f, .volume = 0.25f,
                        .env = hit(0.08f)}},
                  {.length = 0.98f, .peak = 0.75f});
}

Clip rewardMinor() {  // a coin: two quick rising notes
  // The first note ends exactly where the second begins: 0.06 s gate plus 0.005 s release is 0.065
  // s, the second tone's start. Change one of these and the others must follow, or the notes
  // overlap or leave a gap. The second note then rings for 0.3 s.
  return makeClip("rewardminor",
                  {Tone{.wave = Wave::Square, .freq = 987.8f, .gate = 0.06f, .volume = 0.5f,
                        .env = {0.001f, 0.0f, 1.0f, 0.005f}},
                   Tone{.wave = Wave::Square, .freq = 1318.5f, .start = 0.065f, .gate = 0.3f,
                        .volume = 0.5f, .env = {0.001f, 0.3f, 0.0f, 0.05f}, .lowpass = 7000}},
                  {.peak = 0.8f});
}

Clip rewardMajor() {  // a fast climbing arpeggio with an echo an octave up
  Sequence s;
  s.bpm = 300;
  s.stepsPerBeat = 4;  // 50 ms steps
  s.mix = {.length = 0, .peak = 0.85f, .loop = Loop::None};
  // The lead climbs the same notes as the level-up jingle, but at 50 ms a step instead of 75. Its
  // 16 steps last 0.8 s, and with the 0.1 s release it stays below the catalogue's 1 s.
  Track lead{.voice = {.wave = Wave::Square, .vibratoRate = 7, .vibratoDepth = 0.15f, .duty = 0.25f,
                       .volume = 0.45f, .env = held(0.1f), .lowpass = 7000},
             .steps = "C5 E5 G5 C6 E5 G5 C6 E6 G6 - - - - - - -",
             .gate = 0.9f};
  // The voice's start of 0.075 s is one and a half steps of 50 ms, which puts the echo between the
  // lead's notes rather than on top of them. The delay is in seconds, so it needs recalculating if
  // the tempo changes.
  Track echo{.voice = {.wave = Wave::Triangle, .start = 0.075f, .volume = 0.3f, .env = held(0.1f)},
             .steps = "C6 E6 G6 C7 E6 G6 C7 E7 G7 - - - - - .",
             .gate = 0.8f};
  Track bass{.voice = {.wave = Wave::Triangle, .volume = 0.5f, .env = held(0.1f)},
             .steps = "C3 - - - G3 - - - C4 - - - - - - -"};
  s.tracks = {lead, echo, bass};
  return sequence("rewardmajor", s);
}

Clip lostLife() {  // a wobbling power-down
  // Both tones fall to a sixth of their starting pitch, 660 to 110 and 330 to 55, so the triangle
  // stays an octave below the square all the way down. They share gate and envelope and fade
  // together at 0.6 + 0.18 = 0.78 s.
  return makeClip("lostlife",
                  {Tone{.wave = Wave::Square, .freq = 660, .sweepTo = 110, .vibratoRate = 14,
                        .vibratoDepth = 0.8f, .duty = 0.5f, .gate = 0.6f, .volume = 0.45f,
                        .env = {0.005f, 0.1f, 0.8f, 0.18f}, .lowpass = 3500, .lowpassTo = 900},
                   Tone{.wave = Wave::Triangle, .freq = 330, .sweepTo = 55, .gate = 0.6f,
                        .volume = 0.5f, .env = {0.005f, 0.1f, 0.8f, 0.18f}}},
                  {.peak = 0.8f});
}

// ---- Menu and options -------------------------------------------------------------------

Clip beep() {  // pause, continue, save and reset
  // The 6 ms noise burst only adds a tick to the attack; the pitch comes from the square tone,
  // which is gone after 0.05 + 0.03 = 0.08 s.
  return makeClip("beep",
                  {Tone{.wave = Wave::Square, .freq = 1200, .gate = 0.05f, .volume = 0.4f,
                        .env = {0.001f, 0.05f, 0.2f, 0.03f}, .lowpass = 6000},
                   Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.006f, .volume = 0.2f,
                        .env = hit(0.006f), .seed = 3}},
                  {.peak = 0.6f});
}

Clip click() {  // the options screen's buttons and panels
  // Shorter than the beep and with a falling pitch, so the two stay distinct. The sine ends at
  // about 0.04 s, inside the catalogue's 0.06 s.
  return makeClip("click",
                  {Tone{.wave = Wave::Sine, .freq = 2200, .sweepTo = 1300, .gate = 0.035f,
                        .volume = 0.5f, .env = hit(0.035f)},
                   Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.004f, .volume = 0.3f,
                        .env = hit(0.004f), .lowpass = 9000, .seed = 9}},
                  {.peak = 0.55f});
}

Clip refusal() {  // a tap on a dimmed button: two low, soft notes falling, not a buzzer
  // The second note starts at 0.07 s, 5 ms after the first has died (0.06 gate plus 0.005
  // release), so the two are heard apart. The peak of 0.4 is below that of beep and click, which
  // keeps a refused tap gentler than an accepted one.
  return makeClip("refusal",
                  {Tone{.wave = Wave::Sine, .freq = 420, .gate = 0.06f, .volume = 0.35f, .env = hit(0.06f)},
                   Tone{.wave = Wave::Sine, .freq = 300, .start = 0.07f, .gate = 0.09f, .volume = 0.3f,
                        .env = hit(0.09f)}},
                  {.peak = 0.4f});
}

// ---- Power-up buttons -------------------------------------------------------------------

Clip boost() {  // a rising whoosh
  // Pitch and brightness rise together: the saw climbs three octaves, 200 to 1600, while both
  // cutoffs open. The noise has the slower attack, 0.05 s against 0.01 s, so the wind swells in
  // behind the tone. Equal gates and releases end both layers at 0.3 s.
  return makeClip("boost",
                  {Tone{.wave = Wave::Saw, .freq = 200, .sweepTo = 1600, .gate = 0.24f,
                        .volume = 0.45f, .env = {0.01f, 0.0f, 1.0f, 0.06f}, .lowpass = 900,
                        .lowpassTo = 6000},
                   Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.24f, .volume = 0.18f,
                        .env = {0.05f, 0.0f, 1.0f, 0.06f}, .lowpass = 1500, .lowpassTo = 8000,
                        .seed = 17}},
                  {.peak = 0.8f});
}

Clip slow() {  // a falling, softening slide
  // The square runs at half the triangle's frequency at both ends, 450 to 75 against 900 to 150,
  // so it remains an octave below throughout. Its closing cutoff does the softening.
  return makeClip("slow",
                  {Tone{.wave = Wave::Triangle, .freq = 900, .sweepTo = 150, .gate = 0.3f,
                        .volume = 0.55f, .env = {0.005f, 0.0f, 1.0f, 0.09f}},
                   Tone{.wave = Wave::Square, .freq = 450, .sweepTo = 75, .duty = 0.25f,
                        .gate = 0.3f, .volume = 0.15f, .env = {0.005f, 0.0f, 1.0f, 0.09f},
                        .lowpass = 2500, .lowpassTo = 400}},
                  {.peak = 0.8f});
}

Clip autopilot() {  // a robot's three-tone acknowledgement
  // The shared voice has no pitch; each copy below sets its own frequency and start. Gate plus
  // release is 0.07 + 0.02 = 0.09 s, the spacing of the starts at 0, 0.09 and 0.18, so each blip
  // begins as the one before it ends.
  const Tone blip{.wave = Wave::Square, .duty = 0.25f, .gate = 0.07f, .volume = 0.4f,
                  .env = {0.002f, 0.03f, 0.6f, 0.02f}, .lowpass = 6000};
  Tone a = blip, b = blip, c = blip;
  a.freq = 1318.5f;
  b.freq = 987.8f;
  b.start = 0.09f;
  c.freq = 1318.5f;
  // Only the last blip bends upwards, and it lasts 0.12 s instead of 0.07, so the call ends on a
  // rising note. It is over at 0.18 + 0.12 + 0.02 = 0.32 s.
  c.sweepTo = 1760;
  c.start = 0.18f;
  c.gate = 0.12f;
  return makeClip("autopilot", {a, b, c}, {.peak = 0.75f});
}

Clip quarrogeddon() {  // the screen-clearing power: a huge riser into a crash
  // The chord sounds at once (the button answers the touch) and swells as it climbs.
  const Envelope rise{0.12f, 0.0f, 1.0f, 0.35f};
  // The sweep is done at 0.6 s, just before the gate closes at 0.62 s, so the chord reaches its
  // top note before the crash. The rise envelope's 0.35 s release then lets the chord ring on
  // beneath the crash.
  Tone saw{.wave = Wave::Saw, .freq = 110, .sweepTo = 440, .sweepTime = 0.6f, .gate = 0.62f,
           .volume = 0.4f, .env = rise, .lowpass = 900, .lowpassTo = 6000};
  // Copies made after saw is complete, so gate, envelope and cutoff match in all three and only
  // the pitches differ. A later change to saw would not reach them.
  Tone sawUp = saw, sawFifth = saw;
  sawUp.freq = 111.3f;  // detuned: a thick, beating chord
  // The end pitch is scaled by the same factor as the start, 445.2 / 440 = 111.3 / 110, so the
  // detuning stays in proportion while the chord climbs.
  sawUp.sweepTo = 445.2f;
  // 164.8 is about 1.5 times 110, and 659.3 about 1.5 times 440, which keeps this voice a fifth
  // above the first saw from start to end.
  sawFifth.freq = 164.8f;
  sawFifth.sweepTo = 659.3f;
  Tone riser{.wave = Wave::Noise, .freq = 0, .gate = 0.62f, .volume = 0.25f, .env = rise,
             .lowpass = 800, .lowpassTo = 9000, .seed = 29};
  // Crash and boom both start at 0.62 s, the moment the riser's gate closes. That time is written
  // out in the gates of the saws and the riser as well as here and in the boom, so it has to be
  // moved everywhere at once. The crash ends at about 0.985 s, close to the catalogue's 1 s.
  Tone crash{.wave = Wave::Noise, .freq = 0, .start = 0.62f, .gate = 0.36f, .volume = 0.6f,
             .env = hit(0.36f), .lowpass = 9000, .lowpassTo = 1200, .seed = 31};
  Tone boom{.wave = Wave::Sine, .freq = 120, .sweepTo = 35, .start = 0.62f, .gate = 0.32f,
            .volume = 0.6f, .env = hit(0.32f)};
  return makeClip("quarrogeddon", {saw, sawUp, sawFifth, riser, crash, boom}, {.peak = 0.9f});
}

Clip paddleChange() {  // the paddle's shape morphing
  // The square and the triangle each rise one octave, 400 to 800 and 200 to 400, and so stay an
  // octave apart. The vibrato runs at 30 a second, about six or seven wobbles within the 0.22 s
  // gate, which is heard as a warble and not as separate notes.
  return makeClip("paddlechange",
                  {Tone{.wave = Wave::Square, .freq = 400, .sweepTo = 800, .vibratoRate = 30,
                        .vibratoDepth = 3.0f, .duty = 0.35f, .gate = 0.22f, .volume = 0.4f,
                        .env = {0.005f, 0.0f, 1.0f, 0.06f}, .lowpass = 4000},
                   Tone{.wave = Wave::Triangle, .freq = 200, .sweepTo = 400, .gate = 0.22f,
                        .volume = 0.35f, .env = {0.005f, 0.0f, 1.0f, 0.06f}}},
                  {.peak = 0.8f});
}

// Mechanical: a latch clack, a servo whirring up and a heavy clunk as the gun locks.
Clip aaGun() {
  // The parts follow one another by their start times: the latch at 0, the servo from 0.03 s, when
  // the latch's gate closes, and the clunk at 0.3 s. The servo fades until 0.31 s, so it runs just
  // into the clunk with no gap. The clunk is two tones, noise and a low sine, that must keep the
  // same start.
  return makeClip(
      "aagun",
      {Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.03f, .volume = 0.5f, .env = hit(0.03f),
            .lowpass = 5000, .seed = 41},
       Tone{.wave = Wave::Square, .freq = 150, .sweepTo = 320, .duty = 0.3f, .start = 0.03f,
            .gate = 0.25f, .volume = 0.3f, .env = {0.02f, 0.0f, 1.0f, 0.03f}, .lowpass = 1400},
       Tone{.wave = Wave::Noise, .freq = 0, .start = 0.3f, .gate = 0.12f, .volume = 0.6f,
            .env = hit(0.12f), .lowpass = 2500, .lowpassTo = 400, .seed = 43},
       Tone{.wave = Wave::Sine, .freq = 160, .sweepTo = 60, .start = 0.3f, .gate = 0.14f,
            .volume = 0.8f, .env = hit(0.14f)}},
      {.peak = 0.85f});
}

Clip retroPaddle() {  // the servo winding down, and a click as the old paddle is back
  // Here the servo falls from 320 to 140 where the gun's arrival climbs from 150 to 320, so the
  // two are heard as a pair. Its gate and release add up to 0.27 s, exactly where both parts of
  // the click start.
  return makeClip(
      "retropaddle",
      {Tone{.wave = Wave::Square, .freq = 320, .sweepTo = 140, .duty = 0.3f, .gate = 0.24f,
            .volume = 0.3f, .env = {0.01f, 0.0f, 1.0f, 0.03f}, .lowpass = 1400},
       Tone{.wave = Wave::Noise, .freq = 0, .start = 0.27f, .gate = 0.04f, .volume = 0.5f,
            .env = hit(0.04f), .lowpass = 5000, .seed = 47},
       Tone{.wave = Wave::Square, .freq = 1000, .start = 0.27f, .gate = 0.05f, .volume = 0.25f,
            .env = hit(0.05f)}},
      {.peak = 0.8f});
}

// ---- Balls ------------------------------------------------------------------------------

// Bounces in three bands of speed, brighter as the ball goes faster (a ball's code picks the
// loudness by the same bands; a scene may also pick the clip by them).
Clip bounce(const char* name, float hz, float bright) {
  // The square sits an octave above the triangle and falls by the same quarter, so the two glide
  // in parallel. The bright value, from 0 to 1, scales the square's volume and its cutoff. At 0
  // the square is silent and only the triangle is heard; at 0.5 it has volume 0.125 and cutoff
  // 3000; at 1, volume 0.25 and cutoff 4500.
  return makeClip(name,
                  {Tone{.wave = Wave::Triangle, .freq = hz, .sweepTo = hz * 0.75f, .gate = 0.08f,
                        .volume = 0.6f, .env = hit(0.08f)},
                   Tone{.wave = Wave::Square, .freq = hz * 2.0f, .sweepTo = hz * 1.5f, .gate = 0.05f,
                        .volume = 0.25f * bright, .env = hit(0.05f), .lowpass = 1500 + 3000 * bright}},
                  {.peak = 0.75f});
}

Clip quarroBounce() {  // a light glassy ping, quieter in the mix than the player's balls
  // The sine is an octave above the triangle, 2093 against 1046.5, and dies first. Both pitches
  // are steady, unlike the falling bounces of the player's balls, and the peak is 0.6 against
  // their 0.75.
  return makeClip("quarrobounce",
                  {Tone{.wave = Wave::Triangle, .freq = 1046.5f, .gate = 0.07f, .volume = 0.5f,
                        .env = hit(0.07f)},
                   Tone{.wave = Wave::Sine, .freq = 2093, .gate = 0.05f, .volume = 0.3f,
                        .env = hit(0.05f)}},
                  {.peak = 0.6f});
}

// ---- Gun --------------------------------------------------------------------------------

Clip gunShot() {  // a punchy "pow": crack, zap and thump
  // The three layers start together but end in turn: crack at 0.12 s, zap at 0.15 s, thump at 0.2
  // s, so the sound gets deeper as it dies. The zap's pitch reaches 120 at 0.12 s, before its gate
  // closes.
  return makeClip(
      "gunshot",
      {Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.12f, .volume = 0.5f, .env = hit(0.12f),
            .lowpass = 8000, .lowpassTo = 800, .seed = 53},
       Tone{.wave = Wave::Square, .freq = 900, .sweepTo = 120, .sweepTime = 0.12f, .duty = 0.4f,
            .gate = 0.15f, .volume = 0.35f, .env = hit(0.15f), .lowpass = 4000},
       Tone{.wave = Wave::Sine, .freq = 130, .sweepTo = 45, .gate = 0.2f, .volume = 0.7f,
            .env = hit(0.2f)}},
      {.peak = 0.85f});
}

// ---- Bricks and aircraft ----------------------------------------------------------------

Clip brickHit() {  // a short, solid knock
  // The pitch barely moves, 520 to 480, which makes this a knock rather than a zap. The noise
  // gives the contact for the first 20 ms and the low sine the weight.
  return makeClip("brickhit",
                  {Tone{.wave = Wave::Square, .freq = 520, .sweepTo = 480, .gate = 0.07f,
                        .volume = 0.4f, .env = hit(0.07f), .lowpass = 3500},
                   Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.02f, .volume = 0.4f,
                        .env = hit(0.02f), .lowpass = 5000, .seed = 59},
                   Tone{.wave = Wave::Sine, .freq = 180, .sweepTo = 120, .gate = 0.06f,
                        .volume = 0.4f, .env = hit(0.06f)}},
                  {.peak = 0.8f});
}

Clip brickBurst() {  // the brick's explosion effect: a crunchy shatter
  // Longer and lower than the knock of a hit, so destroying a brick stands out from hitting it.
  // The noise outlasts the two pitched tones, 0.28 s against 0.2 and 0.18, and leaves the debris
  // as the tail.
  return makeClip("brickburst",
                  {Tone{.wave = Wave::Noise, .freq = 9000, .gate = 0.28f, .volume = 0.6f,
                        .env = hit(0.28f), .lowpass = 6000, .lowpassTo = 500, .seed = 61},
                   Tone{.wave = Wave::Square, .freq = 220, .sweepTo = 55, .duty = 0.3f,
                        .gate = 0.2f, .volume = 0.3f, .env = hit(0.2f), .lowpass = 1500},
                   Tone{.wave = Wave::Sine, .freq = 100, .sweepTo = 40, .gate = 0.18f,
                        .volume = 0.6f, .env = hit(0.18f)}},
                  {.peak = 0.85f});
}

Clip alienHit() {  // invasion aliens: a zapping chirp down
  // Pitch falls to a fifth, 1400 to 280, in 0.12 s, while the vibrato at 40 a second fits in
  // nearly five wobbles; that gives the chirp its buzz.
  return makeClip("alienhit",
                  {Tone{.wave = Wave::Square, .freq = 1400, .sweepTo = 280, .vibratoRate = 40,
                        .vibratoDepth = 1.0f, .duty = 0.25f, .gate = 0.12f, .volume = 0.45f,
                        .env = hit(0.12f), .lowpass = 6000},
                   Tone{.wave = Wave::Noise, .freq = 4000, .gate = 0.03f, .volume = 0.3f,
                        .env = hit(0.03f), .seed = 67}},
                  {.peak = 0.8f});
}

Clip robotHit() {  // snake robots: a hollow metal clank with a bleep
  // Two squares 17 Hz apart beat against each other, about two beats within the 0.12 s gate, and
  // this roughness makes the metal sound. The bleep starts 0.04 s later so that it is heard after
  // the strike and not as part of it.
  return makeClip("robothit",
                  {Tone{.wave = Wave::Square, .freq = 300, .gate = 0.12f, .volume = 0.3f,
                        .env = hit(0.12f), .lowpass = 2500},
                   Tone{.wave = Wave::Square, .freq = 317, .gate = 0.12f, .volume = 0.3f,
                        .env = hit(0.12f), .lowpass = 2500},
                   Tone{.wave = Wave::Sine, .freq = 1870, .gate = 0.1f, .volume = 0.3f,
                        .env = hit(0.1f)},
                   Tone{.wave = Wave::Square, .freq = 1568, .duty = 0.25f, .start = 0.04f,
                        .gate = 0.05f, .volume = 0.2f, .env = hit(0.05f)}},
                  {.peak = 0.8f});
}

Clip metalHit() {  // fighters and bombers: a ringing clang of inharmonic partials
  // The pitches are kept away from simple ratios on purpose of the clang: 741 / 523 is about 1.42
  // and 2130 / 523 about 4.07. Tuning them to octaves or fifths would turn the clang into a chord.
  // The highest partial rings longest, 0.17 s.
  return makeClip("metalhit",
                  {Tone{.wave = Wave::Square, .freq = 523, .gate = 0.16f, .volume = 0.25f,
                        .env = hit(0.16f), .lowpass = 3000},
                   Tone{.wave = Wave::Square, .freq = 741, .gate = 0.14f, .volume = 0.2f,
                        .env = hit(0.14f), .lowpass = 3000},
                   Tone{.wave = Wave::Sine, .freq = 2130, .gate = 0.17f, .volume = 0.25f,
                        .env = hit(0.17f)},
                   Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.02f, .volume = 0.5f,
                        .env = hit(0.02f), .lowpass = 6000, .seed = 71}},
                  {.peak = 0.8f});
}

Clip blast() {  // the exploding brick: a deep boom
  // The long noise closes its cutoff from 3000 to 180, so what starts as a crack ends as a rumble
  // beneath the falling sine. It is the longest layer and sets the length, about 0.485 s of the
  // 0.5 s in the catalogue.
  return makeClip("blast",
                  {Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.48f, .volume = 0.7f,
                        .env = hit(0.48f), .lowpass = 3000, .lowpassTo = 180, .seed = 73},
                   Tone{.wave = Wave::Noise, .freq = 3000, .gate = 0.2f, .volume = 0.3f,
                        .env = hit(0.2f), .seed = 79},
                   Tone{.wave = Wave::Sine, .freq = 90, .sweepTo = 32, .gate = 0.4f,
                        .volume = 0.9f, .env = hit(0.4f)}},
                  {.peak = 0.9f});
}

Clip dive() {  // a diving fighter: a falling whistle with wind
  // This is the one tone here that names its sweep curve: a linear fall loses the same number of
  // hertz in each moment. Gate plus release is 0.7 + 0.1 = 0.8 s, the whole of the catalogue's
  // figure, so a longer dive needs a larger number there too.
  return makeClip("dive",
                  {Tone{.wave = Wave::Sine, .freq = 2000, .sweepTo = 500, .sweep = Sweep::Linear,
                        .vibratoRate = 6, .vibratoDepth = 0.2f, .gate = 0.7f, .volume = 0.45f,
                        .env = {0.06f, 0.0f, 1.0f, 0.1f}},
                   Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.7f, .volume = 0.25f,
                        .env = {0.1f, 0.0f, 1.0f, 0.1f}, .lowpass = 1200, .lowpassTo = 500,
                        .seed = 83}},
                  {.peak = 0.75f});
}

// ---- Air raid ---------------------------------------------------------------------------

Clip drone() {  // the bombers' propellers: two close saws beat four times a second
  const float len = 0.5f;
  // The gate runs 0.05 s past the loop length, the same amount as the crossfade, so there is still
  // sound to blend over the seam. The envelope has no attack, decay or release and full sustain,
  // which keeps the level flat; a fade here would be heard as a pulse on each repeat.
  Tone a{.wave = Wave::Saw, .freq = 55, .gate = len + 0.05f, .volume = 0.5f,
         .env = {0.0f, 0.0f, 1.0f, 0.0f}, .lowpass = 420};
  Tone b = a;
  // 59 minus 55 gives the four beats a second. In the 0.5 s loop that is exactly two beats, so the
  // swell is at the same point at the end as at the start. Changing the length or either pitch
  // should keep a whole number of beats.
  b.freq = 59;
  Tone c{.wave = Wave::Square, .freq = 110, .duty = 0.2f, .gate = len + 0.05f, .volume = 0.12f,
         .env = {0.0f, 0.0f, 1.0f, 0.0f}, .lowpass = 700};
  return makeClip("drone", {a, b, c},
                  {.length = len, .peak = 0.7f, .loop = Loop::Crossfade, .crossfade = 0.05f});
}

Clip bomberDown() {  // the bomber's destruction cut-scene: it whistles down and blows up
  // The whistle's gate closes at 0.55 s, which is also the start of the three burst tones, and its
  // 0.05 s release fades under them. To move the impact, change the whistle's gate and all three
  // starts together. The longest burst ends at 0.55 + 0.5 + 0.005 = 1.055 s, below the 1.1 s in
  // the catalogue.
  return makeClip(
      "bomberdown",
      {Tone{.wave = Wave::Square, .freq = 1200, .sweepTo = 220, .duty = 0.3f, .gate = 0.55f,
            .volume = 0.25f, .env = {0.02f, 0.0f, 1.0f, 0.05f}, .lowpass = 3000},
       Tone{.wave = Wave::Noise, .freq = 0, .start = 0.55f, .gate = 0.5f, .volume = 0.8f,
            .env = hit(0.5f), .lowpass = 4000, .lowpassTo = 150, .seed = 89},
       Tone{.wave = Wave::Noise, .freq = 6000, .start = 0.55f, .gate = 0.25f, .volume = 0.3f,
            .env = hit(0.25f), .seed = 97},
       Tone{.wave = Wave::Sine, .freq = 100, .sweepTo = 30, .start = 0.55f, .gate = 0.45f,
            .volume = 1.0f, .env = hit(0.45f)}},
      {.peak = 0.9f});
}

Clip explosion() {  // bombs, rockets and gun shells bursting
  // A short unfiltered noise of 0.08 s marks the burst itself, while the long noise darkens from
  // 4500 to 150 over the falling sine. At about 0.6 s it is longer than the exploding brick's
  // blast.
  return makeClip("explosion",
                  {Tone{.wave = Wave::Noise, .freq = 12000, .gate = 0.6f, .volume = 0.7f,
                        .env = hit(0.6f), .lowpass = 4500, .lowpassTo = 150, .seed = 101},
                   Tone{.wave = Wave::Sine, .freq = 110, .sweepTo = 30, .gate = 0.5f,
                        .volume = 0.9f, .env = hit(0.5f)},
                   Tone{.wave = Wave::Noise, .freq = 0, .gate = 0.08f, .volume = 0.4f,
                        .env = hit(0.08f), .seed = 103}},
                  {.peak = 0.9f});
}

// ---- Formations' ambience ---------------------------------------------------------------

Clip march() {  // the invasion's march: four heavy steps down, restarted while it marches
  Sequence s;
  s.bpm = 120;
  s.stepsPerBeat = 2;  // a step every 250 ms
  s.steps = 4;
  // Four steps of 0.25 s make exactly 1 s, and the length is fixed to that so that a release
  // cannot make the clip longer. As the march is restarted rather than looped, a longer clip would
  // upset the even tread.
  s.mix = {.length = 1.0f, .peak = 0.8f, .loop = Loop::None};
  Track steps{.voice = {.wave = Wave::Square, .duty = 0.5f, .volume = 0.6f,
                        .env = {0.002f, 0.1f, 0.0f, 0.02f}, .lowpass = 700},
              .steps = "A2 G2 F2 E2",
              .gate = 0.45f};
  Track thump{.voice = kick(), .steps = "x x x x", .oneShot = true};
  // Softens only this track's copy of the kick, so that it supports the notes instead of covering
  // them.
  thump.voice.volume = 0.4f;
  s.tracks = {steps, thump};
  return sequence("march", s);
}

Clip snakeAmbience() {  // snake levels: a busy robotic chatter over a low pulse
  Sequence s;
  s.bpm = 120;
  s.stepsPerBeat = 4;  // 1 s loop of 8 steps
  s.steps = 8;
  // Five notes are spread unevenly over the eight steps, which makes the chatter sound irregular
  // although it repeats every second.
  Track chatter{.voice = {.wave = Wave::Square, .duty = 0.125f, .volume = 0.25f,
                          .env = {0.002f, 0.05f, 0.3f, 0.03f}, .lowpass = 4000},
                .steps = "C6 . G5 D#6 . G5 . A#5",
                .gate = 0.5f};
  // Each pulse lasts 0.2 s, longer than one 0.125 s step. The closest pulses are two steps, 0.25
  // s, apart, also across the repeat from step 7 to step 1, so they do not run into each other.
  Track pulse{.voice = {.wave = Wave::Triangle, .gate = 0.2f, .volume = 0.6f, .env = hit(0.2f)},
              .steps = "C2 . . . C2 . G1 .",
              .oneShot = true};
  s.tracks = {chatter, pulse};
  return sequence("snake", s);
}

Clip airRaid() {  // air-raid levels: a siren winding up and down once per loop
  const float len = 1.4f;
  // A vibrato rate of 1 / len gives one full swing per loop, about 0.71 a second at 1.4 s, so the
  // siren is back at its starting pitch when the loop repeats. Keep the rate tied to len. The
  // gate's extra 0.1 s matches the crossfade.
  Tone a{.wave = Wave::Saw, .freq = 520, .vibratoRate = 1.0f / len, .vibratoDepth = 4.0f,
         .gate = len + 0.1f, .volume = 0.35f, .env = {0.0f, 0.0f, 1.0f, 0.0f}, .lowpass = 1800};
  Tone b = a;
  b.freq = 523;  // a second horn slightly apart: the siren's chorus
  Tone c = a;
  c.wave = Wave::Triangle;
  c.freq = 1040;
  c.volume = 0.2f;
  // Clears the 1800 cutoff copied from the first horn, which would otherwise dull this
  // octave-higher triangle.
  c.lowpass = 0;
  return makeClip("airraid", {a, b, c},
                  {.length = len, .peak = 0.7f, .loop = Loop::Crossfade, .crossfade = 0.1f});
}

Clip invasionAmbience() {  // invasion levels: an eerie flying-saucer warble
  const float len = 1.0f;
  // All three vibrato rates, 6, 2 and 9, are whole numbers, so each wobble completes whole cycles
  // in the 1 s loop and the pitches line up at the seam. If the length changes, choose rates that
  // still give whole cycles.
  Tone a{.wave = Wave::Sine, .freq = 880, .vibratoRate = 6, .vibratoDepth = 2.0f,
         .gate = len + 0.1f, .volume = 0.4f, .env = {0.0f, 0.0f, 1.0f, 0.0f}};
  Tone b{.wave = Wave::Triangle, .freq = 110, .vibratoRate = 2, .vibratoDepth = 1.0f,
         .gate = len + 0.1f, .volume = 0.5f, .env = {0.0f, 0.0f, 1.0f, 0.0f}};
  Tone c{.wave = Wave::Square, .freq = 1320, .vibratoRate = 9, .vibratoDepth = 0.5f,
         .duty = 0.1f, .gate = len + 0.1f, .volume = 0.06f, .env = {0.0f, 0.0f, 1.0f, 0.0f},
         .lowpass = 3000};
  return makeClip("invasion", {a, b, c},
                  {.length = len, .peak = 0.6f, .loop = Loop::Crossfade, .crossfade = 0.1f});
}

// ---- Ambient audio: the waiting beat and the music ---------------------------------------

Clip waitingBeat() {  // before play starts: one bar of a relaxed groove, on repeat
  Sequence s;
  s.bpm = 136;
  s.stepsPerBeat = 4;
  // 16 steps at 136 beats a minute last 16 * 60 / (136 * 4), about 1.765 s, just under the 1.77 s
  // in the catalogue. A slower tempo needs a larger figure there.
  s.steps = 16;
  Track k{.voice = kick(), .steps = "x . . . x . . . x . . . x . . .", .oneShot = true};
  Track h{.voice = hat(), .steps = ". . x . . . x . . . x . . . x x", .oneShot = true};
  Track c{.voice = snare(), .steps = ". . . . x . . . . . . . x . . .", .oneShot = true};
  c.voice.volume = 0.25f;
  // The bass plays on steps 1, 4, 7, 9, 12 and 15, mostly between the kicks on 1, 5, 9 and 13, and
  // this gives the bar its relaxed sway.
  Track bass{.voice = {.wave = Wave::Square, .duty = 0.5f, .volume = 0.35f,
                       .env = {0.003f, 0.08f, 0.5f, 0.04f}, .lowpass = 800},
             .steps = "A1 . . A2 . . A1 . C2 . . A2 . . G1 .",
             .gate = 0.7f};
  s.tracks = {k, h, c, bass};
  s.mix.peak = 0.8f;
  return sequence("waitingbeat", s);
}

Clip music() {  // the game's music: four bars of A minor chiptune, Am F C G, on repeat
  Sequence s;
  s.bpm = 168;
  s.stepsPerBeat = 4;
  // Four bars of 16 steps, about 5.71 s at this tempo. The drum patterns below spell out one bar,
  // while bass, lead and arpeggio write out all 64 steps; an edit to one of those three must keep
  // 16 entries in each bar or its later bars drift against the chords.
  s.steps = 64;
  Track k{.voice = kick(), .steps = "x . . . x . . . x . . . x . . .", .oneShot = true};
  k.voice.volume = 0.55f;  // the drums drive the loop without burying the tune
  Track sn{.voice = snare(), .steps = ". . . . x . . . . . . . x . . x", .oneShot = true};
  sn.voice.volume = 0.3f;
  Track h{.voice = hat(), .steps = ". . x . . . x . . . x . . . x .", .oneShot = true};
  // Octave jumps on each bar's root note carry the harmony, A, F, C, G; only the last bar departs
  // from it, with a B2 near its end.
  Track bass{.voice = {.wave = Wave::Square, .duty = 0.5f, .volume = 0.4f,
                       .env = {0.003f, 0.06f, 0.6f, 0.03f}, .lowpass = 900},
             .steps = "A2 . A3 . A2 . A3 . A2 . A3 . A2 . A3 . | "
                      "F2 . F3 . F2 . F3 . F2 . F3 . F2 . F3 . | "
                      "C2 . C3 . C2 . C3 . C2 . C3 . C2 . C3 . | "
                      "G2 . G3 . G2 . G3 . G2 . G3 . B2 . G3 .",
             .gate = 0.7f};
  Track lead{.voice = {.wave = Wave::Square, .vibratoRate = 6, .vibratoDepth = 0.12f, .duty = 0.25f,
                       .volume = 0.42f, .env = {0.004f, 0.08f, 0.6f, 0.05f}, .lowpass = 5000},
             .steps = "E5 - . A5 - . G5 . E5 . D5 . C5 . D5 . | "
                      "C5 - . F5 - . E5 . C5 . A4 . C5 . A4 . | "
                      "G4 - . C5 - . E5 . G5 . E5 . C5 . E5 . | "
                      "D5 - . G5 - . D5 . B4 . G4 . A4 . B4 .",
             .gate = 0.85f};
  // Runs through the notes of each bar's chord on every step, at a volume of 0.1 against the
  // lead's 0.42, so it fills the background without competing with the tune.
  Track arp{.voice = {.wave = Wave::Square, .duty = 0.125f, .gate = 0.07f, .volume = 0.1f,
                      .env = hit(0.07f), .lowpass = 4000},
            .steps = "A4 C5 E5 A5 E5 C5 A4 C5 E5 A5 E5 C5 A4 C5 E5 C5 | "
                     "F4 A4 C5 F5 C5 A4 F4 A4 C5 F5 C5 A4 F4 A4 C5 A4 | "
                     "C4 E4 G4 C5 G4 E4 C4 E4 G4 C5 G4 E4 C4 E4 G4 E4 | "
                     "G4 B4 D5 G5 D5 B4 G4 B4 D5 G5 D5 B4 G4 B4 D5 B4",
            .oneShot = true};
  s.tracks = {k, sn, h, bass, lead, arp};
  s.mix.peak = 0.8f;
  return sequence("music", s);
}

Clip intro() {  // the splash scene: two bright bars in C, C G Am F, swelling under the titles
  Sequence s;
  s.bpm = 140;
  s.stepsPerBeat = 4;
  s.steps = 32;
  Track k{.voice = kick(), .steps = "x . . . . . . . x . . . . . . .", .oneShot = true};
  k.voice.volume = 0.5f;
  Track h{.voice = hat(), .steps = ". . x . . . x . . . x . . . x .", .oneShot = true};
  // One voice serves the root, third and fifth tracks, so the chords change as a block. The slow
  // 0.08 s attack gives the swell, and the low volume of 0.16 allows for three such saws sounding
  // at once.
  const Tone pad{.wave = Wave::Saw, .volume = 0.16f, .env = {0.08f, 0.1f, 0.8f, 0.2f},
                 .lowpass = 1400};
  // Read the three pad tracks as columns: C4 E4 G4, then G3 B3 D4, A3 C4 E4 and F3 A3 C4, with
  // eight steps to each chord. A change of harmony has to be made in all three, and in the bell
  // and bass patterns as well.
  Track root{.voice = pad, .steps = "C4 - - - - - - - G3 - - - - - - - | A3 - - - - - - - F3 - - - - - - -",
             .gate = 0.95f};
  Track third{.voice = pad, .steps = "E4 - - - - - - - B3 - - - - - - - | C4 - - - - - - - A3 - - - - - - -",
              .gate = 0.95f};
  Track fifth{.voice = pad, .steps = "G4 - - - - - - - D4 - - - - - - - | E4 - - - - - - - C4 - - - - - - -",
              .gate = 0.95f};
  Track bell{.voice = {.wave = Wave::Triangle, .gate = 0.25f, .volume = 0.35f, .env = hit(0.25f)},
             .steps = "C6 . G5 . E5 . G5 . D6 . B5 . G5 . B5 . | "
                      "E6 . C6 . A5 . C6 . C6 . A5 . F5 . A5 .",
             .oneShot = true};
  Track bass{.voice = {.wave = Wave::Triangle, .volume = 0.55f, .env = held(0.05f)},
             .steps = "C2 - - . C3 . C2 . G1 - - . G2 . G1 . | A1 - - . A2 . A1 . F1 - - . F2 . F1 .",
             .gate = 0.8f};
  s.tracks = {k, h, root, third, fifth, bell, bass};
  s.mix.peak = 0.8f;
  return sequence("intro", s);
}

Clip robot() {  // the mascot on the splash screen: a chirpy burst of robot talk
  // The four chirps share this voice and differ in pitch, timing and wobble. Their uneven starts,
  // at 0, 0.09, 0.2 and 0.29 s, make it sound like speech rather than a tune.
  const Tone chirp{.wave = Wave::Square, .duty = 0.3f, .volume = 0.35f,
                   .env = {0.003f, 0.03f, 0.7f, 0.02f}, .lowpass = 6000};
  Tone a = chirp, b = chirp, c = chirp, d = chirp;
  a.freq = 1200;
  a.sweepTo = 2400;
  a.gate = 0.06f;
  b.freq = 1800;
  b.sweepTo = 900;
  b.start = 0.09f;
  b.gate = 0.08f;
  c.freq = 2200;
  c.vibratoRate = 25;
  c.vibratoDepth = 2;
  c.start = 0.2f;
  c.gate = 0.05f;
  d.freq = 1500;
  d.sweepTo = 3000;
  d.vibratoRate = 18;
  d.vibratoDepth = 1;
  d.start = 0.29f;
  // The last chirp ends at 0.29 + 0.14 + 0.02 = 0.45 s, which uses up the catalogue's figure in
  // full.
  d.gate = 0.14f;
  return makeClip("robot", {a, b, c, d}, {.peak = 0.7f});
}

// ---- The catalogue ----------------------------------------------------------------------

struct Recipe {
  // Its name must equal the one the recipe gives its clip; buildSoundBank asserts this.
  SoundInfo info;
  // A plain function without arguments, so the table can hold every recipe in the same form.
  Clip (*make)();
};

// These wrappers fix the arguments of bounce, which the table's argument-free function pointer
// cannot pass. The pitch and the brightness both go up with the band.
Clip bounce1() { return bounce("bounce1", 330, 0.0f); }
Clip bounce2() { return bounce("bounce2", 440, 0.5f); }
Clip bounce3() { return bounce("bounce3", 587, 1.0f); }

// Each row holds the name, the user, a length limit in seconds, the looping flag and the recipe.
// Row order becomes the order of the clips in the bank and of soundCatalogue. Names must be
// unique, since find and loops both stop at the first match. The looping flag is written by hand
// and is not compared with the clip's own loop mode, so change the two together. For a new sound,
// add its recipe above and one row here.
const Recipe kRecipes[] = {
    {{"levelup", "LevelCycle: level cleared", 1.4f, false}, levelUp},
    {{"levelfailed", "LevelCycle: last life lost, level restarts", 1.5f, false}, levelFailed},
    {{"countdown", "BillboardManager countdownbeeps: replayed through 3-2-1", 1.0f, false}, countdown},
    {{"rewardminor", "BillboardManager: rounds, new life, bomber destroyed", 0.45f, false}, rewardMinor},
    {{"rewardmajor", "BillboardManager: 10 Quarrogeddon points", 1.0f, false}, rewardMajor},
    {{"lostlife", "BillboardManager: player life lost", 0.85f, false}, lostLife},
    {{"beep", "GameMenu: pause, continue, save, reset", 0.1f, false}, beep},
    {{"click", "InGameOptions: panel buttons; every other button, switch, card and slider knob", 0.06f, false},
     click},
    {{"refusal", "a tap on a power-up button that is not usable yet", 0.17f, false}, refusal},
    {{"boost", "GameMenu boostaudio: boost, left, right", 0.32f, false}, boost},
    {{"slow", "GameMenu slowaudio", 0.42f, false}, slow},
    {{"autopilot", "GameMenu autopilotaudio", 0.35f, false}, autopilot},
    {{"quarrogeddon", "GameMenu quarroaudio", 1.0f, false}, quarrogeddon},
    {{"paddlechange", "GameMenu paddlechangeaudio", 0.3f, false}, paddleChange},
    {{"aagun", "GameMenu aagunaudio: gun paddle in", 0.45f, false}, aaGun},
    {{"retropaddle", "GameMenu retropaddleaudio: gun paddle out", 0.35f, false}, retroPaddle},
    {{"bounce1", "Ball, Ball2, Ball3 boing: slow band (s < 1)", 0.1f, false}, bounce1},
    {{"bounce2", "Ball, Ball2, Ball3 boing: middle band (1 <= s < 2)", 0.1f, false}, bounce2},
    {{"bounce3", "Ball, Ball2, Ball3 boing: fast band (s >= 2)", 0.1f, false}, bounce3},
    {{"quarrobounce", "Quarrogeddonballs boing", 0.08f, false}, quarroBounce},
    {{"gunshot", "GunBalls: the shell's own sound as it leaves the barrel", 0.22f, false}, gunShot},
    {{"brickhit", "standard bricks: hit (static, falling, moving)", 0.1f, false}, brickHit},
    {{"brickburst", "explosion effect of bricks", 0.3f, false}, brickBurst},
    {{"alienhit", "standard alien bricks: hit (invasion, alien falling)", 0.13f, false}, alienHit},
    {{"robothit", "standard snake bricks: hit", 0.13f, false}, robotHit},
    {{"metalhit", "BlitzFighterStandard and ThreeDBomber: hit", 0.18f, false}, metalHit},
    {{"blast", "exploding brick (joker)", 0.5f, false}, blast},
    {{"dive", "fighters' dive effect", 0.8f, false}, dive},
    {{"drone", "ThreeDBomber propdrone", 0.5f, true}, drone},
    {{"bomberdown", "Bomberdestroyed cut-scene", 1.1f, false}, bomberDown},
    {{"explosion", "bombs, rockets and gun shells bursting", 0.65f, false}, explosion},
    {{"march", "InvasionBombers: restarted while the invasion marches", 1.0f, false}, march},
    {{"snake", "LevelCycle snakeaudio: snake levels", 1.0f, true}, snakeAmbience},
    {{"airraid", "LevelCycle airraidaudio: air-raid levels", 1.4f, true}, airRaid},
    {{"invasion", "LevelCycle alieninvasion: invasion levels", 1.0f, true}, invasionAmbience},
    {{"waitingbeat", "AudioManager loopbeat: until play starts", 1.77f, true}, waitingBeat},
    {{"music", "MusicAudio: the game scene's music", 5.72f, true}, music},
    {{"intro", "Faderpanel: the splash scene's music", 3.43f, true}, intro},
    {{"robot", "the splash scene's robot mascot", 0.45f, false}, robot},
};

// Copies the infos out of the table because there they lie interleaved with the function pointers,
// while a span needs SoundInfo objects side by side.
std::vector<SoundInfo> makeCatalogue() {
  std::vector<SoundInfo> out;
  for (const Recipe& r : kRecipes) out.push_back(r.info);
  return out;
}

}  // namespace

std::span<const SoundInfo> soundCatalogue() {
  // Built on the first call and kept for the rest of the run, so the returned span stays valid
  // after the function returns and later calls cost nothing.
  static const std::vector<SoundInfo> catalogue = makeCatalogue();
  return catalogue;
}

// Appends to what is already in the vector and does not clear it. Every recipe is synthesised
// here, one after another, so the cost of the whole bank falls on this call. Growing the vector
// may move its clips, so pointers taken into it earlier must not be used afterwards.
void buildSoundBank(std::vector<audio::Clip>& out) {
  out.reserve(out.size() + std::size(kRecipes));
  for (const Recipe& r : kRecipes) {
    out.push_back(r.make());
    // The check disappears in builds with NDEBUG, which is why the recipe is run in the line above
    // and not inside the assert.
    assert(out.back().name == r.info.name && "a recipe names its clip as the catalogue does");
  }
}

// Clears first, so building again replaces the clips instead of doubling them. Pointers obtained
// from find before the call are no longer valid after it.
void SoundBank::build() {
  clips_.clear();
  buildSoundBank(clips_);
}

// Searches the clips in order and returns null for an unknown name, or for any name before build
// has run. The bank keeps ownership; the pointer is good until the next build.
const audio::Clip* SoundBank::find(std::string_view name) const {
  auto it = std::find_if(clips_.begin(), clips_.end(),
                         [&](const audio::Clip& c) { return c.name == name; });
  return it == clips_.end() ? nullptr : &*it;
}

// Lists the names in bank order, which is that of kRecipes; the list is empty before build.
std::vector<std::string_view> SoundBank::names() const {
  std::vector<std::string_view> out;
  out.reserve(clips_.size());
  for (const audio::Clip& c : clips_) out.push_back(c.name);
  return out;
}

// Answers from the catalogue and not from the built clips, so it works before build. An unknown
// name also gives false, so false does not show that the sound exists.
bool SoundBank::loops(std::string_view name) {
  for (const SoundInfo& s : soundCatalogue()) {
    if (s.name == name) return s.loops;
  }
  return false;
}

}  // namespace smash
