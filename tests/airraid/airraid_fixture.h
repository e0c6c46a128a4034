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
  void resetStatics() override {
    LevelCycle::destroyball = LevelCycle::destroystatics = LevelCycle::destroyfalling = false;
    InvasionBombers::invasionmoverint = 0;
  }
  void TearDown() override {
    world.reset();
    LevelCycle::destroystatics = LevelCycle::destroyfalling = false;
    InvasionBombers::invasionmoverint = 0;
  }

  /// Loads the game scene for a returning player at this level and difficulty (not started).
  void load(int level, float difficulty = 0) {
    store.setInt("Master_FirstRun", 1);
    store.setInt("Master_Level", level);
    store.setInt("Master_Lives", 3);
    store.setInt("Master_Score", 0);
    store.setFloat("Master_Difficulty", difficulty);
    store.setFloat("Master_Volume", 0.6f);
    store.setFloat("Master_VolumeSound", 0.8f);
    store.setFloat("Master_Zoom", 67);
    world->loadScene("03-Game");
    world->frame();
    LevelCycle::destroyfalling = LevelCycle::destroystatics = false;
    Log::clear();
    world->takeSoundsStarted();
  }
};

}  // namespace smash::test
