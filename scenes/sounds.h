// The game's sound bank: every clip the scenes put on their audio sources, synthesised at
// start-up from the recipes in sounds.cpp (docs/sounds.md lists them with their users).
//
//   SoundBank bank;
//   bank.build();                          // once, before the first scene loads
//   const audio::Clip* c = bank.find("levelup");
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"

namespace smash {

/// What the game knows about one clip before it is made.
struct SoundInfo {
  std::string_view name;      // lower case, short: what the scenes name on a source
  std::string_view playedBy;  // the behaviour or scene object whose source plays it
  float maxSeconds;           // length budget: the clip is never longer
  bool loops;                 // its source should loop it (its end joins its start seamlessly)
};

/// Every clip of the game, in the bank's order.
std::span<const SoundInfo> soundCatalogue();

/// Appends every clip of the game to `out`, in catalogue order.
void buildSoundBank(std::vector<audio::Clip>& out);

class SoundBank {
 public:
  /// Synthesises every clip (tens of milliseconds); a second call rebuilds them. Pointers from
  /// find() stay valid until the next build or the bank's end.
  void build();
  /// The clip named `name`, or nullptr.
  const audio::Clip* find(std::string_view name) const;
  std::vector<std::string_view> names() const;
  const std::vector<audio::Clip>& clips() const { return clips_; }
  /// Whether the catalogue says `name` loops (false for unknown names).
  static bool loops(std::string_view name);

 private:
  std::vector<audio::Clip> clips_;
};

}  // namespace smash
