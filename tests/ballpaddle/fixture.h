// A game scene in a world of its own (memory store, null audio), with the statics these tests
// rely on reset, and helpers to place balls and bricks and step the world.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ballpaddle/ball_slider_movement.h"
#include "ballpaddle/paddle.h"
#include "ballpaddle/paddle_mix.h"
#include "core/ball_manager.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"
#include "platform/core/physics_components.h"
#include "platform/core/physics_system.h"
#include "platform/ui/widgets.h"
#include "tests/common/game_world_test.h"

namespace smash::test {

using P = PlayerPrefsManager;

class ArenaTest : public GameWorldTest {
 protected:
  void SetUp() override { makeWorld(777); }

  /// Loads the game scene for a returning player at this level and difficulty.
  void load(int level = 1, float difficulty = 0, int lives = 3) {
    loadGame({.level = level, .difficulty = difficulty, .lives = lives});
  }
  /// Frames run until `done` holds (at most `limit`); the count, or -1.
  int framesUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      world->frame();
      if (done()) return i;
    }
    return -1;
  }
  template <typename T>
  T& widget(const char* name) {
    GameObject* o = world->findAny(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->getComponent<T>();
  }
  /// A template placed out of harm's way (no gravity unless asked), returned with its behaviour.
  template <typename T>
  T& spawn(const char* templ, Vec3 at, bool gravity = false) {
    GameObject* o = world->instantiate(templ, at);
    EXPECT_NE(o, nullptr) << templ;
    if (auto* rb = o->getComponent<Rigidbody>()) rb->useGravity = gravity;
    return *o->getComponent<T>();
  }
  int soundCount(const std::vector<std::string>& sounds, const std::string& clip) const {
    int n = 0;
    for (const auto& s : sounds) n += s == clip;
    return n;
  }
};

}  // namespace smash::test
