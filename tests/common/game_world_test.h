// What the game's test groups share: a world of its own for each test (memory store, null audio,
// the game's classes and scenes registered, the random generator at the group's seed) and the
// small helpers to step it and look into it. A group's fixture derives from it, resets the
// process-wide fields its rules read (resetStatics) and adds its own helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "scenes/game_content.h"
#include "shared/game_state.h"

namespace smash::test {

class GameWorldTest : public ::testing::Test {
 protected:
  KeyValueStore store{makeMemoryBackend()};
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  std::unique_ptr<World> world;

  /// A fresh world: an empty store and log, the random generator at `seed`, the game registered,
  /// every process-wide field back at its start value (and the group's own settings), then the
  /// world. With `clips`, audio sources really play their
  /// clips (on the null device's clock) instead of staying silent.
  void makeWorld(uint64_t seed, bool clips = false) {
    world.reset();
    store.deleteAll();
    Log::clear();
    Random::seed(seed);
    const GameContent content = registerGameContent();
    resetGameState();
    resetStatics();
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    if (clips) s.findClip = content.findClip;
    addServices(s);
    world = std::make_unique<World>(s);
  }
  /// What a group adds to the world's services (an About page, developer mode).
  virtual void addServices(WorldServices&) {}

  /// What a returning player's store holds: the first run and the how-to card behind them, and
  /// the settings the store's repairs leave alone. A test names only what it needs otherwise.
  struct ReturningPlayer {
    int level = 1;
    float difficulty = 0;
    int lives = 3;
    int score = 0;
    std::optional<float> volume;  // the music's: not stored unless a test names it
    float sound = 0.8f;
    float light = 2.6f;
    float zoom = 67;
    std::optional<float> updown;  // the camera's height: not stored unless named
  };
  void storeReturningPlayer(const ReturningPlayer& p) {
    store.setInt("Master_FirstRun", 1);
    store.setInt("Smash_HowTo", 1);
    store.setInt("Master_Level", p.level);
    store.setInt("Master_Lives", p.lives);
    store.setInt("Master_Score", p.score);
    store.setFloat("Master_Difficulty", p.difficulty);
    if (p.volume) store.setFloat("Master_Volume", *p.volume);
    store.setFloat("Master_VolumeSound", p.sound);
    store.setFloat("Master_Light", p.light);
    store.setFloat("Master_Zoom", p.zoom);
    if (p.updown) store.setFloat("Master_Updown", *p.updown);
  }
  /// The game scene loaded for that player, after its first frame; the log and the sounds
  /// started so far are dropped.
  void loadGame(const ReturningPlayer& p) {
    storeReturningPlayer(p);
    world->loadScene("03-Game");
    world->frame();
    Log::clear();
    world->takeSoundsStarted();
  }
  /// What a group sets up in the process-wide fields before its world is made (after they are all
  /// back at their start values).
  virtual void resetStatics() {}
  void TearDown() override { world.reset(); }

  void frames(int n) { world->runFrames(n); }
  /// Runs frames until at least `n` more physics steps have run (frames alternate one and two
  /// steps, so the last frame may hold one more).
  void steps(int n) {
    const int64_t until = world->stepCount() + n;
    while (world->stepCount() < until) world->frame();
  }
  /// The one live instance of T (a failure when there is none).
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
  /// Live, shown objects of this name.
  int countNamed(const std::string& name) const {
    int n = 0;
    for (GameObject* o : world->objects())
      if (o->name() == name && o->activeInHierarchy() && !o->destroyed()) ++n;
    return n;
  }
  /// Live objects of this name, shown or not.
  std::vector<GameObject*> named(const std::string& name) const {
    std::vector<GameObject*> out;
    for (GameObject* o : world->objects())
      if (o->name() == name && !o->destroyed()) out.push_back(o);
    return out;
  }
  /// How often `clip` started since the last look (the sounds started are taken).
  int soundsNamed(const std::string& clip) {
    const auto s = world->takeSoundsStarted();
    return int(std::count(s.begin(), s.end(), clip));
  }
  /// How often the debug log holds exactly this line.
  static int logCount(const std::string& line) {
    int n = 0;
    for (const auto& l : Log::all()) n += l == line;
    return n;
  }
};

}  // namespace smash::test
