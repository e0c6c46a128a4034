// A world of its own for the front end's tests: memory store, null audio device, the game's
// content. Statics persist across tests, so the fixture resets the ones the front end reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "shared/player_prefs_manager.h"
#include "frontend/spotlights.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/store.h"
#include "platform/ui/widgets.h"
#include "scenes/game_content.h"

namespace smash::test {

using Prefs = PlayerPrefsManager;

class FrontEndTest : public ::testing::Test {
 protected:
  KeyValueStore store{makeMemoryBackend()};
  std::unique_ptr<audio::Device> device = audio::makeNullDevice();
  std::unique_ptr<World> world;

  void SetUp() override {
    store.deleteAll();
    Log::clear();
    Random::seed(4321);
    registerGameContent();
    LevelCycle::gameisstarted = false;
    GameMenu::lightadjustment = false;
    Spotlights::lightcontroller = 0;
    Prefs::pp_firstRun = 0;
    Prefs::levelselected = 0;
    WorldServices s;
    s.store = &store;
    s.audio = device.get();
    s.findClip = registerGameContent().findClip;
    world = std::make_unique<World>(s);
  }
  void TearDown() override { world.reset(); }

  /// A returning player with the usual settings (the store's repairs leave them alone).
  void storeSettings(float volume = 0.5f, float sound = 0.5f, float light = 2.6f, float zoom = 67) {
    store.setInt("Master_FirstRun", 1);
    store.setInt("Smash_HowTo", 1);  // a returning player has seen the how-to card
    store.setInt("Master_Level", 1);
    store.setInt("Master_Lives", 3);
    store.setFloat("Master_Volume", volume);
    store.setFloat("Master_VolumeSound", sound);
    store.setFloat("Master_Light", light);
    store.setFloat("Master_Zoom", zoom);
    store.setFloat("Master_Updown", 0.18f);
  }

  void load(const char* scene) { world->loadScene(scene); }
  void frames(int n) { world->runFrames(n); }

  GameObject* obj(const char* name) { return world->findAny(name); }
  template <typename W>
  W& comp(const char* name) {
    GameObject* o = obj(name);
    EXPECT_NE(o, nullptr) << name;
    W* w = o ? o->getComponentInChildren<W>() : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return *w;
  }
  template <typename T>
  T& the() {
    T* t = world->findObjectOfType<T>();
    EXPECT_NE(t, nullptr);
    return *t;
  }
  bool shown(const char* name) {
    GameObject* o = obj(name);
    return o && o->activeInHierarchy();
  }
  bool press(const char* name) { return comp<Button>(name).press(); }
};

}  // namespace smash::test
