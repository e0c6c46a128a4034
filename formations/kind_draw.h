// The kind draw of the snakes and the moving blocks: an integer from 1 to 10 read against the
// difficulty picks a standard, reward or joker brick for one step or one cell.
#pragma once

#include "platform/core/random.h"
#include "shared/player_prefs_manager.h"

namespace smash::kinddraw {

enum class BrickKind { Standard, Reward, Joker };

/// The kind for a draw of 1..10: difficulty 1 gives 60 / 20 / 20 %, difficulty 2 70 / 10 / 20 %,
/// difficulty 0 (and any other value) 40 / 30 / 30 %.
inline BrickKind kindFor(int draw, float difficulty) {
  int standardUpTo = 4, rewardUpTo = 7;
  if (difficulty == 1.0f) {
    standardUpTo = 6;
    rewardUpTo = 8;
  } else if (difficulty == 2.0f) {
    standardUpTo = 7;
    rewardUpTo = 8;
  }
  if (draw <= standardUpTo) return BrickKind::Standard;
  if (draw <= rewardUpTo) return BrickKind::Reward;
  return BrickKind::Joker;
}

/// One draw at the current difficulty.
inline BrickKind draw() { return kindFor(Random::range(1, 10), PlayerPrefsManager::pp_difficulty); }

/// The template of the drawn kind among three.
template <typename T>
const T& pick(BrickKind k, const T& standard, const T& reward, const T& joker) {
  return k == BrickKind::Standard ? standard : k == BrickKind::Reward ? reward : joker;
}

}  // namespace smash::kinddraw
