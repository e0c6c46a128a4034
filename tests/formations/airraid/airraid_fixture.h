// A game scene in a world of its own (memory store, null audio) for the air raid and the
// invasion: the statics they read reset, helpers to place things, touch them and step.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"
#include "formations/invasion_bombers.h"
#include "platform/core/physics_components.h"
#include "tests/common/game_world_test.h"

namespace smash::test {

using P = PlayerPrefsManager;

class AirRaidTest : public GameWorldTest {
 protected:
  void SetUp() override { makeWorld(1212); }
  /// Loads the game scene for a returning player at this level and difficulty (not started).
  void load(int level, float difficulty = 0) {
    loadGame({.level = level, .difficulty = difficulty});
    LevelCycle::destroyfalling = LevelCycle::destroystatics = false;
  }
};

}  // namespace smash::test
