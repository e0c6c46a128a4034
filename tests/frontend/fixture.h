// A world of its own for the front end's tests, from the groups' shared fixture
// (tests/common/game_world_test.h), with the clips really playing.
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
#include "tests/common/game_world_test.h"

namespace smash::test {

using Prefs = PlayerPrefsManager;

class FrontEndTest : public GameWorldTest {
 protected:
  void SetUp() override { makeWorld(4321, /*clips=*/true); }

  /// A returning player with the usual settings (the store's repairs leave them alone).
  void storeSettings(float volume = 0.5f, float sound = 0.5f, float light = 2.6f, float zoom = 67) {
    storeReturningPlayer({.volume = volume, .sound = sound, .light = light, .zoom = zoom, .updown = 0.18f});
  }

  void load(const char* scene) { world->loadScene(scene); }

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
