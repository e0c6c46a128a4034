// The game scene in a world of its own (memory store, null audio), for the power-up tests.
// Statics persist across tests, so the fixture resets every one these tests rely on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ballpaddle/aa_gun.h"
#include "ballpaddle/ball_slider_movement.h"
#include "ballpaddle/paddle.h"
#include "ballpaddle/paddle_mix.h"
#include "ballpaddle/static_wall_manager.h"
#include "core/ball_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"
#include "platform/ui/widgets.h"
#include "tests/common/game_world_test.h"

namespace smash::test {

class PowerUpTest : public GameWorldTest {
 protected:
  void SetUp() override {
    makeWorld(4242);
    // A returning player on level 1, so the first-run path stays out of the way.
    storeReturningPlayer({});
  }

  void load(int rounds = 0, int points = 0) {
    store.setInt("Master_AAGunRounds", rounds);
    store.setInt("Master_Quarrogeddon", points);
    world->loadScene("03-Game");
    frames(3);
  }
  /// Presses the start button and lets the countdown serve the ball.
  void startPlay(int settle = 160) {
    ASSERT_TRUE(press("startgamebtn"));
    frames(settle);
  }

  bool press(const char* name) {
    GameObject* o = world->findAny(name);
    EXPECT_NE(o, nullptr) << name;
    auto* b = o ? o->getComponent<Button>() : nullptr;
    return b && b->press();
  }
  bool usable(const char* name) {
    GameObject* o = world->findAny(name);
    EXPECT_NE(o, nullptr) << name;
    auto* b = o ? o->getComponent<Button>() : nullptr;
    return b && b->interactable;
  }
  template <typename T>
  T& get() {
    T* t = world->findObjectOfType<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  GameMenu& menu() { return get<GameMenu>(); }
  Paddle& paddle() { return get<Paddle>(); }
  PaddleMix& mix() { return get<PaddleMix>(); }
  StaticWallManager& walls() { return get<StaticWallManager>(); }
  AAGun& gun() {
    GameObject* g = world->findAny("aagun");
    EXPECT_NE(g, nullptr);
    return *g->getComponent<AAGun>();
  }

  int countNamed(const std::string& name) {
    int n = 0;
    for (GameObject* o : world->objects())
      if (o->name() == name && o->activeInHierarchy() && !o->destroyed()) ++n;
    return n;
  }
  bool soundStarted(const std::string& clip) {
    for (const std::string& s : world->takeSoundsStarted())
      if (s == clip) return true;
    return false;
  }
  /// Runs frames until `done` holds (at most `limit`); the number of frames run, or -1.
  int framesUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 1; i <= limit; ++i) {
      world->frame();
      if (done()) return i;
    }
    return -1;
  }
  bool logHas(const std::string& line) {
    for (const std::string& l : Log::all())
      if (l == line) return true;
    return false;
  }
};

}  // namespace smash::test
