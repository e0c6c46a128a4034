// The five save slots: one table behind the names the game and the harness use. Every named
// getter and setter reaches its own key, the class table's operations and mirrors do too, a slot
// outside 1 .. 5 is refused, and a reset puts every slot back to a new game's start.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/reflect.h"
#include "shared/player_prefs_manager.h"
#include "tests/common/game_world_test.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

class SaveSlotsTest : public GameWorldTest {
 protected:
  void SetUp() override { makeWorld(2); }
  const ClassInfo& info = P::staticClassInfo();
};

// One row per field and slot. The accessors are static, so plain function pointers can hold them.
struct Named {
  int (*get)();
  void (*set)(int);
  const char* key;
};
// Slot 1's keys carry no number, slots 2 to 5 append theirs. The keys must stay distinct, because
// the entry count in the first test is compared with the size of this table.
const Named kNamed[] = {
    {P::GetMasterLives, P::SetMasterLives, "Master_Lives"},    {P::GetMasterLives2, P::SetMasterLives2, "Master_Lives2"},
    {P::GetMasterLives3, P::SetMasterLives3, "Master_Lives3"}, {P::GetMasterLives4, P::SetMasterLives4, "Master_Lives4"},
    {P::GetMasterLives5, P::SetMasterLives5, "Master_Lives5"}, {P::GetMasterLevel, P::SetMasterLevel, "Master_Level"},
    {P::GetMasterLevel2, P::SetMasterLevel2, "Master_Level2"}, {P::GetMasterLevel3, P::SetMasterLevel3, "Master_Level3"},
    {P::GetMasterLevel4, P::SetMasterLevel4, "Master_Level4"}, {P::GetMasterLevel5, P::SetMasterLevel5, "Master_Level5"},
    {P::GetMasterScore, P::SetMasterScore, "Master_Score"},    {P::GetMasterScore2, P::SetMasterScore2, "Master_Score2"},
    {P::GetMasterScore3, P::SetMasterScore3, "Master_Score3"}, {P::GetMasterScore4, P::SetMasterScore4, "Master_Score4"},
    {P::GetMasterScore5, P::SetMasterScore5, "Master_Score5"},
};

// Each row gets its own value, 101 to 115, so a setter wired to another slot's key is noticed.
// Writing the negated value straight to the store then proves that the getter reads the store and
// not something the setter left in memory.
TEST_F(SaveSlotsTest, EveryNamedGetterAndSetterReachesItsOwnKeyOnly) {
  int value = 100;
  for (const Named& n : kNamed) {
    ++value;
    n.set(value);
    EXPECT_EQ(store.getInt(n.key), value) << n.key;
    EXPECT_EQ(n.get(), value) << n.key;
    store.setInt(n.key, -value);
    EXPECT_EQ(n.get(), -value) << n.key;
  }
  EXPECT_EQ(store.entries().size(), std::size(kNamed));  // no key written twice, none elsewhere
}

TEST_F(SaveSlotsTest, TheClassTableNamesEverySlotsOperationsAndMirrors) {
  const char* fields[] = {"Lives", "Level", "Score"};
  const char* mirrors[] = {"pp_lives", "pp_level", "pp_score"};
  for (int f = 0; f < 3; ++f)
    for (int s = 1; s <= 5; ++s) {
      // Slot 1 has an empty suffix in operation, key and mirror names alike.
      const std::string n = s == 1 ? "" : std::to_string(s);
      const std::string key = std::string("Master_") + fields[f] + n;
      const StaticOpInfo* set = info.findStaticOp(std::string("SetMaster") + fields[f] + n);
      const StaticOpInfo* get = info.findStaticOp(std::string("GetMaster") + fields[f] + n);
      ASSERT_NE(set, nullptr) << key;
      ASSERT_NE(get, nullptr) << key;
      // The value encodes slot and field: slot 3's Score (f = 2) gets 32. With f below 10, no two
      // pairs share a value.
      EXPECT_EQ(set->call({Value{int64_t(10 * s + f)}}), "") << key;
      EXPECT_EQ(store.getInt(key), 10 * s + f) << key;
      // The harness's `set` of a mirror writes through to the same key.
      const StaticInfo* mirror = info.findStatic(mirrors[f] + n);
      ASSERT_NE(mirror, nullptr) << mirrors[f] << n;
      // Setting the variable and writing it through are separate steps; afterSet() does the
      // second. 500 + s lies above every value the setters used (at most 52), so a leftover cannot
      // pass for the mirror's write.
      ASSERT_TRUE(mirror->var.set(Value{int64_t(500 + s)}));
      mirror->afterSet();
      EXPECT_EQ(store.getInt(key), 500 + s) << key;
    }
}

TEST_F(SaveSlotsTest, ASlotOutsideOneToFiveReadsNothingAndWritesNothing) {
  // Slot 1 holds a value so that clamping would show: a bad slot treated as slot 1 would read 9
  // instead of 0, or overwrite the 9 with 4.
  store.setInt("Master_Level", 9);
  for (int slot : {0, 6, -1, 1000}) {
    EXPECT_EQ(P::GetSlot(slot, P::SlotField::Level), 0) << slot;
    P::SetSlot(slot, P::SlotField::Level, 4);
  }
  // Still one entry, so no key was made up for a bad slot number either.
  EXPECT_EQ(store.entries().size(), 1u);
  EXPECT_EQ(store.getInt("Master_Level"), 9);
}

TEST_F(SaveSlotsTest, AResetStartsEverySlotAsANewGame) {
  // Store and mirrors are both filled with 42, which is no field's start value, so the checks
  // below can tell whether the reset reached each of them.
  for (const Named& n : kNamed) n.set(42);
  for (const P::Slot& s : P::Slots())
    for (int* m : s.mirror) *m = 42;
  P::ResetSlots();
  for (int s = 1; s <= 5; ++s) {
    // Slots count from 1, the table from 0. SlotField values serve as indexes into the mirror
    // array, so their order must match it.
    const P::Slot& row = P::Slots()[size_t(s - 1)];
    EXPECT_EQ(*row.mirror[size_t(P::SlotField::Lives)], 3) << s;
    EXPECT_EQ(*row.mirror[size_t(P::SlotField::Level)], 1) << s;
    EXPECT_EQ(*row.mirror[size_t(P::SlotField::Score)], 0) << s;
    EXPECT_EQ(P::GetSlot(s, P::SlotField::Lives), 3) << s;
    EXPECT_EQ(P::GetSlot(s, P::SlotField::Level), 1) << s;
    EXPECT_EQ(P::GetSlot(s, P::SlotField::Score), 0) << s;
  }
  // Ties the named static to its row by address: index 3 is slot 4.
  EXPECT_EQ(&P::pp_level4, P::Slots()[3].mirror[size_t(P::SlotField::Level)]);
}

}  // namespace
}  // namespace smash::test
