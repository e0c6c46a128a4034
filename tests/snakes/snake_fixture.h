// A game scene in a world of its own (memory store, null audio) for the snakes and the moving
// blocks: the statics they read reset, and stand-in bricks that say which template made them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ballpaddle/paddle.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "formations/moving_brick_manager.h"
#include "formations/snake_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "scenes/game_content.h"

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

class SnakesTest : public ::testing::Test {
 protected:
  KeyValueStore store{makeMemoryBackend()};
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  std::unique_ptr<World> world;

  void SetUp() override {
    world.reset();
    store.deleteAll();
    Log::clear();
    Random::seed(777);
    const GameContent content = registerGameContent();
    LevelCycle::destroyball = LevelCycle::destroystatics = LevelCycle::destroyfalling = false;
    LevelCycle::move6 = LevelCycle::move8 = LevelCycle::move10 = false;
    SnakeManager::snakemanagercount = 0;
    Paddle::autopilotonoff = 0;
    Paddle::activepaddle = 0;
    Staticsandvariables::quarrogeddon = 0;
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    s.findClip = content.findClip;  // sources really play, on the null device's clock
    world = std::make_unique<World>(s);
  }
  void TearDown() override { world.reset(); }

  /// Loads the game scene for a returning player at this level and difficulty (not started).
  void load(int level, float difficulty = 0) {
    store.setInt("Master_FirstRun", 1);
    store.setInt("Master_Level", level);
    store.setInt("Master_Lives", 3);
    store.setFloat("Master_Difficulty", difficulty);
    store.setFloat("Master_VolumeSound", 0.8f);
    store.setFloat("Master_Zoom", 67);
    world->loadScene("03-Game");
    world->frame();
    Log::clear();
    world->takeSoundsStarted();
  }
  void frames(int n) { world->runFrames(n); }
  /// Runs physics steps one at a time (frames alternate one and two steps): n steps exactly, the
  /// last frame possibly holding one more.
  void steps(int n) {
    const int64_t until = world->stepCount() + n;
    while (world->stepCount() < until) world->frame();
  }
  template <typename T>
  T& the() {
    T* t = world->findObjectOfType<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  int countNamed(const std::string& name) const {
    int n = 0;
    for (GameObject* o : world->objects())
      if (o->name() == name && o->activeInHierarchy() && !o->destroyed()) ++n;
    return n;
  }
  std::vector<GameObject*> named(const std::string& name) const {
    std::vector<GameObject*> out;
    for (GameObject* o : world->objects())
      if (o->name() == name && !o->destroyed()) out.push_back(o);
    return out;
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
  static int logCount(const std::string& line) {
    int n = 0;
    for (const auto& l : Log::all()) n += l == line;
    return n;
  }
};

}  // namespace smash::test
