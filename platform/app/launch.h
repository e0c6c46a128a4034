// Start-up of the three faces. The game's executable parses its command line into LaunchOptions
// and hands them to one face; the game's content (scenes, templates, classes, sounds) is registered
// before that.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/player_input.h"
#include "platform/ui/layout.h"

namespace smash {
namespace audio {
struct Clip;
}

struct LaunchOptions {
  bool headless = false;
  bool verbose = false;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string storePath;  // empty: the default store file
  bool memoryStore = false;
  std::string script;     // headless: FILE or "-" for standard input
  std::string record;     // desktop: write the player's input as a harness script
  std::string replay;     // play this replay file (headless: to its end, then one dump)
  std::string saveReplay; // headless: write the script's session as a replay file
  std::string screenshot; // desktop: write frame `frames` as PNG and exit
  long frames = 0;
  std::string scene;      // first scene (windowed faces)
  int width = 540, height = 960;  // the window, or the harness's viewport, in CSS pixels
  SafeInsets safeArea;    // CSS pixels: the harness's screen, or a desktop preview of a phone's
  bool developer = false; // the developer button and panel are built
  std::string language;   // --lang: the language to play in, over the stored and the device's
  std::string deviceLanguage;  // --device-lang: the page's pick from navigator.languages
  // Every light at every pixel of the walls too (no rim pass): the picture the rim pass is
  // compared with, and its cost (bench, tests).
  bool lightsPerPixel = false;
  bool reducedMotion = false;  // the system asks for less motion (the page's prefers-reduced-motion)
  // The input the game starts as (--input): what help it shows until the player uses another.
  InputKind input = InputKind::Keyboard;
  bool inputGiven = false;
  // Bench mode (windowed faces): play level `benchLevel` (0: off) at `benchDifficulty` with the
  // autopilot on, from a memory store, for `benchSeconds` of real time, then print one JSON line.
  int benchLevel = 0;
  bool benchIntro = false;  // --bench intro: level 1's light show, Play not pressed
  double benchSeconds = 20;
  int benchDifficulty = 2;
};

/// What the game supplies to every face.
struct GameContent {
  std::string firstScene;
  std::function<const audio::Clip*(std::string_view)> findClip;
};

/// The input a face starts with: --input's kind when given, else `faceDefault`. Only the desktop
/// and the harness have a keyboard from the start; a start as a pad assumes one is plugged in.
PlayerInput startingInput(const LaunchOptions& opts, InputKind faceDefault, bool keyboardAtStart);

/// Parses argv; on a bad argument writes one line to `error` and returns false.
bool parseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
std::string usageText();

/// Runs the harness script with no display and no sound card; returns the process exit code.
int runHeadless(const LaunchOptions& opts, const GameContent& game);
/// Opens the window (desktop) or the page's canvas (web) and plays; returns the exit code.
int runWindowed(const LaunchOptions& opts, const GameContent& game);

}  // namespace smash
