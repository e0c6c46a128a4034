// The game's process-wide fields: one reset puts every one of them back where a fresh process
// starts it, and writes nothing through to the store.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "frontend/haptics.h"
#include "platform/core/reflect.h"
#include "shared/game_state.h"
#include "shared/personal_bests.h"
#include "shared/player_prefs_manager.h"
#include "shared/staticsandvariables.h"
#include "tests/common/game_world_test.h"

namespace smash::test {
namespace {

class GameStateTest : public GameWorldTest {};

/// A value of the field's type that differs from `v`.
Value otherThan(const Value& v) {
  if (auto* i = std::get_if<int64_t>(&v)) return *i + 7;
  if (auto* f = std::get_if<double>(&v)) return *f + 7.5;
  if (auto* b = std::get_if<bool>(&v)) return !*b;
  return std::get<std::string>(v) + "x";
}

TEST_F(GameStateTest, ResetPutsEveryRegisteredFieldBackAtItsStart) {
  int fields = 0;
  for (const ClassInfo* c : ClassRegistry::all())
    for (const StaticInfo& s : c->statics) {
      ASSERT_TRUE(s.var.set(otherThan(s.initial))) << c->name << "." << s.name;
      ++fields;
    }
  ASSERT_GT(fields, 50);  // the game's fields are all listed in their classes' tables
  resetGameState();
  for (const ClassInfo* c : ClassRegistry::all())
    for (const StaticInfo& s : c->statics) EXPECT_EQ(s.var.get(), s.initial) << c->name << "." << s.name;
}

TEST_F(GameStateTest, StartValuesAreTheDeclarations) {
  LevelCycle::levelisactive = true;
  BillboardManager::countdown = 0;
  Staticsandvariables::proprotate = 12;
  Haptics::enabled = false;
  PersonalBests::world = 4;
  GameMenu::ballboost2 = true;
  resetGameState();
  struct Case {
    const char* cls;
    const char* field;
    Value start;
  };
  const Case cases[] = {
      {"LevelCycle", "levelisactive", false},     {"BillboardManager", "countdown", 3.5f},
      {"Staticsandvariables", "proprotate", 360.0f}, {"Staticsandvariables", "aaroundincrement", 10},
      {"Haptics", "enabled", true},               {"PersonalBests", "world", 1},
      {"GameMenu", "ballboost2", false},
  };
  for (const Case& k : cases) {
    const ClassInfo* c = ClassRegistry::find(k.cls);
    ASSERT_NE(c, nullptr) << k.cls;
    const StaticInfo* s = c->findStatic(k.field);
    ASSERT_NE(s, nullptr) << k.cls << "." << k.field;
    EXPECT_EQ(s->var.get(), k.start) << k.cls << "." << k.field;
  }
  // The struct at the bottom and the class above name the same field.
  EXPECT_EQ(&LevelCycle::destroyfalling, &LevelCycleState::destroyfalling);
}

TEST_F(GameStateTest, ResetWritesNothingToTheStore) {
  makeWorld(1);
  store.setInt("Master_Level", 4);
  PlayerPrefsManager::pp_level = 9;
  resetGameState();
  EXPECT_EQ(PlayerPrefsManager::pp_level, 0);
  EXPECT_EQ(store.getInt("Master_Level"), 4);
}

}  // namespace
}  // namespace smash::test
