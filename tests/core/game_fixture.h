// A game scene in a world of its own: memory store, null audio device, the game's content.
// Derived from the groups' shared fixture (tests/common/game_world_test.h).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ballpaddle/ball_slider_movement.h"
#include "ballpaddle/paddle.h"
#include "core/ball_manager.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "shared/player_prefs_manager.h"
#include "formations/blitz_fighters.h"
#include "formations/falling_bricks.h"
#include "formations/invasion_bombers.h"
#include "formations/invasion_fighters.h"
#include "formations/snake_manager.h"
#include "frontend/spotlights.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "scenes/game_content.h"
#include "tests/common/game_world_test.h"

namespace smash::test {

/// A stand-in player ball for these tests: an object named and tagged "Ball", no body.
inline GameObject* buildCoreTestBall(World& w) {
  GameObject* b = w.create("Ball");
  b->setTag("Ball");
  return b;
}

/// A bare object with a name and tag (a brick, fighter or bomber as the watches see it).
inline GameObject* buildMarker(World& w, const std::string& name, const std::string& tag) {
  GameObject* o = w.create(name);
  o->setTag(tag);
  return o;
}

/// Stands in for a formation's bricks clearing themselves: every frame it destroys each active
/// object of one name (but the one it keeps). Made after the scene, so it runs after the watch.
class CoreTestSweeper : public Behaviour {
  SMASH_BEHAVIOUR(CoreTestSweeper)

 public:
  std::string target;
  ObjectRef keep;

  void update() override {
    for (GameObject* o : world().objects())
      if (o->name() == target && o->activeInHierarchy() && o != keep.get()) world().destroy(o);
  }
  static void describe(ClassBuilder<CoreTestSweeper>& c) { c.field("target", &CoreTestSweeper::target); }
};

inline void registerCoreTestTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  SceneRegistry::addTemplate("CoreTestBall", buildCoreTestBall);
  // Moving blocks, so the block a level selects can be seen.
  for (const char* block : {"Block2", "Block4", "Block6", "Block8", "Block10"}) {
    std::string name = block;
    if (!SceneRegistry::findTemplate(name))
      SceneRegistry::addTemplate(name, [name](World& w) { return w.create(name); });
  }
}

class GameTest : public GameWorldTest {
 protected:
  /// How often the face's About page was asked for, and whether the face shows one.
  int aboutPageRequests = 0;
  bool faceHasAboutPage = false;

  void SetUp() override {
    aboutPageRequests = 0;
    faceHasAboutPage = false;
    registerCoreTestTemplates();
    makeWorld(12345);
  }
  void addServices(WorldServices& s) override {
    s.openAboutPage = [this] {
      ++aboutPageRequests;
      return faceHasAboutPage;
    };
    s.developerMode = true;  // the developer panel's tests press its buttons
  }

  /// A returning player: first run done, the given progress stored.
  void storeProgress(int level, int lives = 3, int score = 0, float difficulty = 0) {
    storeReturningPlayer({.level = level, .difficulty = difficulty, .lives = lives, .score = score});
  }

  /// Loads the game scene; the test ball replaces the player ball so serves are plain objects.
  void load() {
    world->loadScene("03-Game");
    ballManager().playerball1 = "CoreTestBall";
  }

  /// Clears every formation brick of that name as it appears (all but `keep`).
  void sweep(const std::string& name, GameObject* keep = nullptr) {
    auto& s = world->create("sweeper " + name)->addComponent<CoreTestSweeper>();
    s.target = name;
    s.keep = keep;
  }

  /// The served player ball: named and tagged "Ball" (the paddle's stand-still ball has no tag).
  GameObject* servedBall() {
    auto balls = world->findWithTag("Ball");
    return balls.empty() ? nullptr : balls.front();
  }

  /// Runs frames until `done` holds (at most `limit`); the number of frames run.
  int framesUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      world->frame();
      if (done()) return i;
    }
    return -1;
  }

  template <typename T>
  T& get() {
    T* t = world->findObjectOfType<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  LevelCycle& cycle() { return get<LevelCycle>(); }
  GameMenu& menu() { return get<GameMenu>(); }
  BillboardManager& billboard() { return get<BillboardManager>(); }
  BallManager& ballManager() { return get<BallManager>(); }

  const OpInfo* op(const Behaviour& b, const char* name) { return b.classInfo().findOp(name); }
  bool pending(const Behaviour& b, const char* name) { return world->pending(b, op(b, name)); }

  GameObject* ui(const char* name) { return world->findAny(name); }
  template <typename W>
  W& widget(const char* name) {
    GameObject* o = ui(name);
    EXPECT_NE(o, nullptr) << name;
    W* w = o ? o->getComponent<W>() : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return *w;
  }
  std::string labelText(const char* name) { return widget<Label>(name).text; }
  bool shown(const char* name) {
    GameObject* o = ui(name);
    return o && o->activeInHierarchy();
  }
  std::string boardText() { return world->find("Billboard")->getComponent<WorldText>()->text; }
  Color boardColor() { return world->find("Billboard")->getComponent<WorldText>()->color; }

  bool soundStarted(const std::string& clip) {
    for (const std::string& s : world->takeSoundsStarted())
      if (s == clip) return true;
    return false;
  }
};

inline bool sameColor(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
         std::abs(a.a - b.a) < 1e-6f;
}

}  // namespace smash::test
