// A game scene in a world of its own (memory store, null audio) for the snakes and the moving
// blocks: the statics they read reset, and stand-in bricks that say which template made them.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "ballpaddle/paddle.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"
#include "formations/moving_brick_manager.h"
#include "formations/snake_manager.h"
#include "tests/common/game_world_test.h"

namespace smash::test {

using P = PlayerPrefsManager;

/// A stand-in brick: an empty object named after the template field that made it ("master1joker",
/// "standardbrick", ...), tagged "Brick", so a count by name tells the kinds apart.
inline void registerMarkerTemplate(const std::string& name) {
  if (SceneRegistry::findTemplate("marker:" + name)) return;
  SceneRegistry::addTemplate("marker:" + name, [name](World& w) {
    GameObject* o = w.create(name);
    o->setTag("Brick");
    return o;
  });
}

class SnakesTest : public GameWorldTest {
 protected:
  void SetUp() override { makeWorld(777, true); }

  /// Loads the game scene for a returning player at this level and difficulty (not started).
  void load(int level, float difficulty = 0) {
    loadGame({.level = level, .difficulty = difficulty});
  }
  bool pending(const Behaviour& b, const char* op) { return world->pending(b, b.classInfo().findOp(op)); }
  bool shown(const char* name) {
    GameObject* o = world->findAny(name);
    return o && o->activeInHierarchy();
  }
  bool soundStarted(const std::string& clip) {
    for (const std::string& s : world->takeSoundsStarted())
      if (s == clip) return true;
    return false;
  }
};

}  // namespace smash::test
