// A replay: where a session in the game scene started (the store, every process-wide field, the
// random generator, the clock and the held controls as they stood when the scene loaded) and the
// player's inputs on the frames they happened. The engine is deterministic, so playing the inputs
// into that start gives the session again, frame for frame, on every face.
//
// A replay covers the whole scene session up to the end of its level; `levelStart` is the frame
// the level began on, where watching begins (the frames before it are run unseen).
//
// The bytes: "S3DR", the format's version, the game's version and a hash of its process-wide
// fields' names and types (a replay from another build of the game is refused, not played wrong),
// the length of the body and the body packed by an adaptive arithmetic coder (the summary, the
// start, the inputs), and a CRC-32 of everything before it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect.h"
#include "platform/input/play_controls.h"
#include "platform/store/store.h"

namespace smash::replay {

/// The most a replay file or link may hold; a longer one is refused before it is read.
inline constexpr size_t kMaxBytes = 64 * 1024;
/// The most inputs one replay may hold (a reader never grows beyond this).
inline constexpr size_t kMaxEvents = 200000;
/// Steering by a finger lands on this many steps of a slider's range, so that a drag is one
/// small number a frame.
inline constexpr int kSliderSteps = 1024;

enum class Outcome : uint8_t { Playing, Cleared, Lost, Left };

/// What a player sees of a replay before watching it.
struct Summary {
  int world = 1;       // the save slot (world) the level belongs to
  int level = 0;       // the level watched
  int difficulty = 0;
  int lives = 0;       // at the level's start
  int score = 0;       // at the level's start
  int endScore = 0;
  int endLives = 0;
  Outcome outcome = Outcome::Playing;
  bool operator==(const Summary&) const = default;
};

struct Event {
  enum class Kind : uint8_t { Press, Slider, SliderStep, Key, Pad, Focus };
  uint32_t frame = 0;  // frames run since the scene loaded, when the input came
  Kind kind = Kind::Press;
  uint16_t name = 0;   // index into Replay::names (Press, Slider, SliderStep)
  float value = 0;     // Slider: the exact value
  int step = 0;        // SliderStep: 0 .. kSliderSteps
  PlayKey key = PlayKey::Left;
  bool down = false;
  PadState pad;
  bool operator==(const Event& o) const;
};

struct Replay {
  Summary summary;
  std::string scene;
  uint32_t random[4] = {0, 0, 0, 0};
  int64_t frameCount = 0, gameTicks = 0, stepCount = 0;
  PlayControls::Held controls;
  bool reducedMotion = false;  // the face's preference (the page's prefers-reduced-motion)
  StoreMap store;
  std::vector<Value> statics;  // in the order of processWideFields()
  uint32_t levelStart = 0;     // frames after the scene load
  uint32_t length = 0;         // frames after the scene load
  std::vector<std::string> names;
  std::vector<Event> events;
};

/// The process-wide fields of every registered class, sorted by "Class.field": the order a
/// replay keeps their values in.
struct FieldRef {
  std::string name;
  VarRef var;
};
const std::vector<FieldRef>& processWideFields();
/// A hash of those fields' names and types: two builds that agree on it read each other's starts.
uint32_t layoutHash();
/// The game's version, as the About panel shows it.
std::string_view gameVersion();

std::string encode(const Replay& r);
/// A replay of this build around `plainBody`, the body as the reader sees it once unpacked: the
/// header, the packed body and the check (what `encode` ends with).
std::string seal(std::string_view plainBody);
/// Reads `bytes` into `out`; false with one clear sentence in `error` when they are not a
/// replay this game can play (damaged, cut short, another version, too large).
bool decode(std::string_view bytes, Replay& out, std::string& error);

/// Reads a replay given as its bytes, as the text of its link (base64url), or as the whole link
/// (".../#replay=TEXT"): what a file, a pasted link or standard input may hold.
bool decodeAny(std::string_view in, Replay& out, std::string& error);
/// The part of a page's address that carries a replay.
inline constexpr std::string_view kLinkPrefix = "#replay=";

/// The check a replay ends with: CRC-32 of the bytes before it.
uint32_t checksum(std::string_view bytes);

/// The slider's value at step `step` of its range, the same float on every face.
float sliderStepValue(float minValue, float maxValue, int step);

/// The compact text of a link's fragment (base64url, no padding) and back.
std::string toBase64Url(std::string_view bytes);
bool fromBase64Url(std::string_view text, std::string& out);

}  // namespace smash::replay
