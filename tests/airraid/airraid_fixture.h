// A game scene in a world of its own (memory store, null audio) for the air raid and the
// invasion: the statics they read reset, helpers to place things, touch them and step.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "formations/invasion_bombers.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "scenes/game_content.h"

namespace smash::test {

using P = PlayerPrefsManager;

class AirRaidTest : public ::testing::Test {
 protected:
  KeyValueStore store{makeMemoryBackend()};
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  std::unique_ptr<World> world;

  void SetUp() override {
    world.reset();
    store.deleteAll();
    Log::clear();
    Random::seed(1212);
    registerGameContent();
    LevelCycle::destroyball = LevelCycle::destroystatics = LevelCycle::destroyfalling = false;
    InvasionBombers::invasionmoverint = 0;
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    world = std::make_unique<World>(s);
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
  void frames(int n) { world->runFrames(n); }
  /// Runs frames until at least `n` more physics steps have run.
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
  /// A template placed at `at`, returned with its behaviour.
  template <typename T>
  T& spawn(const std::string& templ, Vec3 at = {0, 1.5f, 0}) {
    GameObject* o = world->instantiate(templ, at);
    EXPECT_NE(o, nullptr) << templ;
    return *o->getComponent<T>();
  }
  /// A collider standing for a ball (or a blast, or the paddle) by its tag, out of everyone's way.
  Collider& toucher(const char* tag) {
    GameObject* o = world->create(std::string("toucher") + tag);
    o->setTag(tag);
    o->setPosition({0, 40, 0});
    return Collider::sphere(*o, 0.1f, true);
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
  int soundsNamed(const std::string& clip) {
    const auto s = world->takeSoundsStarted();
    return int(std::count(s.begin(), s.end(), clip));
  }
  static int logCount(const std::string& line) {
    int n = 0;
    for (const auto& l : Log::all()) n += l == line;
    return n;
  }
};

}  // namespace smash::test
