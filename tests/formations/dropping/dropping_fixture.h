// A game scene in a world of its own (memory store, null audio) for the dropping spawners and
// their bricks: the statics they read reset, helpers to place bricks, touch them and step.
#pragma once

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"
#include "formations/blitz_fighters.h"
#include "formations/falling_bricks.h"
#include "formations/invasion_fighters.h"
#include "platform/core/physics_components.h"
#include "tests/common/game_world_test.h"

namespace smash::test {

using P = PlayerPrefsManager;

/// Two rotations that turn things the same way (q and -q included).
inline bool sameRotation(Quat a, Quat b) {
  return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1.0f - 1e-4f;
}

class DroppingTest : public GameWorldTest {
 protected:
  void SetUp() override { makeWorld(4242); }

  /// Loads the game scene for a returning player at this level and difficulty (not started).
  void load(int level, float difficulty = 0) {
    loadGame({.level = level, .difficulty = difficulty});
    LevelCycle::destroyfalling = LevelCycle::destroystatics = false;
  }
};

}  // namespace smash::test
