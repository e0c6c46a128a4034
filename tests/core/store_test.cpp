// The progress and settings store: first-run defaults, repairs, write-through, and the shared
// tuning values of Staticsandvariables.
#include <set>

#include "shared/staticsandvariables.h"
#include "game_fixture.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

// A key and the exact integer the store must hold for it after load(). Floats have their own
// struct because they are compared with a rounding tolerance.
struct StoredInt {
  const char* key;
  int expected;
};
struct StoredFloat {
  const char* key;
  float expected;
};

class StoreTest : public GameTest {};

// Nothing is written before load(), so each value found afterwards comes from the defaults.
TEST_F(StoreTest, EmptyStoreGetsTheFirstRunDefaults) {
  load();
  const StoredInt ints[] = {
      {"Master_Lives", 3},  {"Master_Lives2", 3}, {"Master_Lives3", 3},     {"Master_Lives4", 3},
      {"Master_Lives5", 3}, {"Master_Level", 1},  {"Master_Level2", 1},     {"Master_Level3", 1},
      {"Master_Level4", 1}, {"Master_Level5", 1}, {"Master_AAGunRounds", 0}, {"Master_Quarrogeddon", 0},
  };
  for (const StoredInt& s : ints) {
    // Presence is checked apart from the value because some defaults are 0. For Master_AAGunRounds
    // a value check alone could not tell a written 0 from a key that was never set.
    EXPECT_TRUE(store.hasKey(s.key)) << s.key;
    EXPECT_EQ(store.getInt(s.key), s.expected) << s.key;
  }
  const StoredFloat floats[] = {{"Master_Zoom", 67},         {"Master_Updown", 0.18f},     {"Master_Rotate", 0},
                                {"Master_Volume", 0.5f},     {"Master_VolumeSound", 0.5f}, {"Master_Light", 2.6f}};
  for (const StoredFloat& s : floats) {
    EXPECT_TRUE(store.hasKey(s.key)) << s.key;
    EXPECT_FLOAT_EQ(store.getFloat(s.key), s.expected) << s.key;
  }
  // The mirrors agree, and what the defaults do not touch stays 0.
  EXPECT_EQ(P::pp_lives, 3);
  EXPECT_EQ(P::pp_level5, 1);
  // The mirrors are the static pp_ fields. They are compared with the same numbers as the keys, so
  // a default that reached the store but not its mirror fails here.
  EXPECT_FLOAT_EQ(P::pp_zoom, 67);
  EXPECT_FLOAT_EQ(P::pp_difficulty, 0);
  EXPECT_EQ(P::pp_score, 0);
  EXPECT_FALSE(store.hasKey("Master_Difficulty"));
  EXPECT_FALSE(store.hasKey("Master_Score"));
  // Only the splash scene marks the first run done.
  EXPECT_EQ(store.getInt("Master_FirstRun"), 0);
  EXPECT_EQ(P::pp_firstRun, 0);
  EXPECT_TRUE(Log::contains("First Run not triggered"));
}

// All three settings start away from the expected values (0.5 against 1, 1 against 0, 60 against
// 30), so each check passes only if load() overwrote that setting.
TEST_F(StoreTest, CreationFixesThePacing) {
  world->setTimeScale(0.5f);
  world->setVSyncCount(1);
  world->setTargetFrameRate(60);
  load();
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  EXPECT_EQ(world->vSyncCount(), 0);
  EXPECT_EQ(world->targetFrameRate(), 30);
}

TEST_F(StoreTest, FirstRunDefaultsReplaceOnlyTheirKeysAndSkipTheRepairs) {
  store.setInt("Master_Lives", 1);
  store.setFloat("Master_Light", 0.5f);
  store.setInt("Master_Score", 420);
  store.setFloat("Master_Difficulty", 2);
  load();
  EXPECT_EQ(store.getInt("Master_Lives"), 3);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Light"), 2.6f);
  EXPECT_EQ(store.getInt("Master_Score"), 420);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Difficulty"), 2);
  EXPECT_EQ(P::pp_score, 420);
  EXPECT_FLOAT_EQ(P::pp_difficulty, 2);
}

// One stored value and what load() must turn it into. Both numbers are floats whatever the key's
// type, and isFloat picks the store accessor, so an integer case such as 57 is cast on the way in
// and widened on the way out.
struct RepairCase {
  const char* name;
  const char* key;
  float stored;
  bool isFloat;
  float expected;
};

// GameTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class StoreRepairTest : public GameTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(StoreRepairTest, ReturningPlayerGetsOnlyTheRepairs) {
  const RepairCase& c = GetParam();
  // The general progress goes in first and the case's key second, so the case's value wins if both
  // write the same key.
  storeProgress(5, 4, 10);
  if (c.isFloat) store.setFloat(c.key, c.stored);
  else store.setInt(c.key, int(c.stored));
  load();
  const float now = c.isFloat ? store.getFloat(c.key) : float(store.getInt(c.key));
  EXPECT_FLOAT_EQ(now, c.expected);
  // This is the line an empty store logs. Its absence shows that load() took the returning-player
  // path.
  EXPECT_FALSE(Log::contains("First Run not triggered"));
  // The first-run defaults did not run: an absent key stays absent.
  EXPECT_FALSE(store.hasKey("Master_Volume"));
}

// The cases sit on both sides of each limit. Lives 0 and 2 rise to 3 while 3 and 7 stay, so the
// repair is a minimum and not a reset. It does not reach the lives of slot 3, whereas the level
// minimum of 1 also holds for slots 2 and 5. A zoom outside the range returns to 67, with 45 and
// 90 as the kept ends. The lambda turns the name field into the test name, so names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreRepairTest,
    ::testing::Values(RepairCase{"Lives2Raised", "Master_Lives", 2, false, 3},
                      RepairCase{"Lives0Raised", "Master_Lives", 0, false, 3},
                      RepairCase{"Lives3Kept", "Master_Lives", 3, false, 3},
                      RepairCase{"Lives7Kept", "Master_Lives", 7, false, 7},
                      RepairCase{"Slot3LivesNotRepaired", "Master_Lives3", 0, false, 0},
                      RepairCase{"Level0Raised", "Master_Level", 0, false, 1},
                      RepairCase{"LevelMinus4Raised", "Master_Level", -4, false, 1},
                      RepairCase{"Slot2Level0Raised", "Master_Level2", 0, false, 1},
                      RepairCase{"Slot5LevelMinus4Raised", "Master_Level5", -4, false, 1},
                      RepairCase{"Level57KeptAsStored", "Master_Level", 57, false, 57},
                      RepairCase{"Light1Raised", "Master_Light", 1.0f, true, 2.6f},
                      RepairCase{"Light26Kept", "Master_Light", 2.6f, true, 2.6f},
                      RepairCase{"Light4Kept", "Master_Light", 4.0f, true, 4.0f},
                      RepairCase{"NegativeScoreKept", "Master_Score", -30, false, -30},
                      // A field of view the camera slider cannot set (a lost line reads 0) floods
                      // the screen: back to the first-run view. The slider's own range is kept.
                      RepairCase{"ZoomLostRestored", "Master_Zoom", 0, true, 67},
                      RepairCase{"Zoom200Restored", "Master_Zoom", 200, true, 67},
                      RepairCase{"Zoom45Kept", "Master_Zoom", 45, true, 45},
                      RepairCase{"Zoom90Kept", "Master_Zoom", 90, true, 90}),
    [](const auto& info) { return std::string(info.param.name); });

// Setters are looked up and called by their registered names, as a caller holding only the class
// information would do it. A renamed or unregistered operation therefore fails here even if the
// C++ function still exists.
TEST_F(StoreTest, GettersAndSettersAreClassOperationsOnTheirKeys) {
  load();
  const ClassInfo& info = PlayerPrefsManager::staticClassInfo();
  struct Pair {
    const char* setter;
    const char* getter;
    const char* key;
    bool isFloat;
  };
  const Pair pairs[] = {
      {"SetMasterVolume", "GetMasterVolume", "Master_Volume", true},
      {"SetMasterDifficulty", "GetMasterDifficulty", "Master_Difficulty", true},
      {"SetMasterVolumeSound", "GetMasterVolumeSound", "Master_VolumeSound", true},
      {"SetMasterLight", "GetMasterLight", "Master_Light", true},
      {"SetMasterZoom", "GetMasterZoom", "Master_Zoom", true},
      {"SetMasterRotate", "GetMasterRotate", "Master_Rotate", true},
      {"SetMasterUpDown", "GetMasterUpDown", "Master_Updown", true},
      {"SetMasterFirstrun", "GetMasterFirstRun", "Master_FirstRun", false},
      {"SetMasterScore", "GetMasterScore", "Master_Score", false},
      {"SetMasterScore4", "GetMasterScore4", "Master_Score4", false},
      {"SetMasterLevel", "GetMasterLevel", "Master_Level", false},
      {"SetMasterLevel3", "GetMasterLevel3", "Master_Level3", false},
      {"SetMasterLives", "GetMasterLives", "Master_Lives", false},
      {"SetMasterLives5", "GetMasterLives5", "Master_Lives5", false},
      {"SetMasterAARounds", "GetMasterAARounds", "Master_AAGunRounds", false},
      {"SetMasterQuarrogeddon", "GetMasterQuarrogeddon", "Master_Quarrogeddon", false},
  };
  // Sampled before the loop, because SetMasterLives is among the setters called with 77.
  const int before = P::pp_lives;
  for (const Pair& p : pairs) {
    const StaticOpInfo* set = info.findStaticOp(p.setter);
    ASSERT_NE(set, nullptr) << p.setter;
    ASSERT_NE(info.findStaticOp(p.getter), nullptr) << p.getter;
    // The same integer goes to float setters too, so the call has to convert it. 77 differs from
    // every first-run default, so a setter that wrote nothing cannot pass by chance.
    ASSERT_EQ(set->call({Value{int64_t(77)}}), "") << p.setter;
    if (p.isFloat) {
      EXPECT_FLOAT_EQ(store.getFloat(p.key), 77) << p.key;
    } else {
      EXPECT_EQ(store.getInt(p.key), 77) << p.key;
    }
  }
  // The loop only proves that the getters are registered. These calls check, for one float and one
  // integer, that a getter reads back what its setter stored.
  EXPECT_FLOAT_EQ(P::GetMasterUpDown(), 77);
  EXPECT_EQ(P::GetMasterLives5(), 77);
  // A setter never touches its mirror.
  EXPECT_EQ(P::pp_lives, before);
}

// An outside write takes two steps: var.set changes the static field, then afterSet carries it to
// the store. Leaving out the second step would leave the key at its old value.
TEST_F(StoreTest, SettingAMirrorFromOutsideWritesItThrough) {
  load();
  const StaticInfo* level = PlayerPrefsManager::staticClassInfo().findStatic("pp_level");
  ASSERT_NE(level, nullptr);
  ASSERT_TRUE(level->var.set(Value{int64_t(17)}));
  ASSERT_TRUE(level->afterSet);
  level->afterSet();
  EXPECT_EQ(store.getInt("Master_Level"), 17);
  const StaticInfo* updown = PlayerPrefsManager::staticClassInfo().findStatic("pp_updown");
  ASSERT_TRUE(updown->var.set(Value{0.5}));
  updown->afterSet();
  EXPECT_FLOAT_EQ(store.getFloat("Master_Updown"), 0.5f);
}

TEST_F(StoreTest, WithoutAStoreGettersReadZeroAndSettersDoNothing) {
  // These services are left without a store. The operations on P take no world argument, so the
  // test relies on them reaching the world built last.
  WorldServices bare;
  World lonely(bare);
  P::SetMasterLevel(9);
  EXPECT_EQ(P::GetMasterLevel(), 0);
  EXPECT_FLOAT_EQ(P::GetMasterZoom(), 0);
}

// The first case has no finished first run, so 40 and 2 give way to the defaults 67 and 0.18. The
// second keeps its stored view. The third has its zoom of 0 repaired to 67 but keeps the height of
// -1, which has no repair.
TEST_F(StoreTest, CameraStandsWhereTheStoredViewPutsIt) {
  struct Case {
    bool firstRunDone;
    float zoom, updown;
    float expectedZoom, expectedUpdown;
  };
  for (Case c : {Case{false, 40, 2, 67, 0.18f}, Case{true, 50, 1.5f, 50, 1.5f}, Case{true, 0, -1, 67, -1}}) {
    // The framework has already run SetUp once; running it again in each round keeps one case's
    // world and store out of the next.
    SetUp();
    store.setInt("Master_FirstRun", c.firstRunDone ? 1 : 0);
    store.setFloat("Master_Zoom", c.zoom);
    store.setFloat("Master_Updown", c.updown);
    load();
    GameObject* cam = world->find("Main Camera");
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->getComponent<Camera>()->fieldOfView, c.expectedZoom);
    EXPECT_FLOAT_EQ(cam->position().x, 0);
    EXPECT_FLOAT_EQ(cam->position().y, c.expectedUpdown);
    EXPECT_FLOAT_EQ(cam->position().z, -10);
  }
}

TEST_F(StoreTest, ChosenWorldStillPlaysSlotOne) {
  // Set before load() to a value other than 1, so the final check shows that it was put back and
  // not merely left alone.
  P::levelselected = 4;
  storeProgress(6);
  load();
  frames(1);
  EXPECT_EQ(P::levelselected, 1);
  EXPECT_EQ(P::pp_level, 6);
}

// --- Staticsandvariables ---

TEST_F(StoreTest, SpinningAnglesCycleThroughTheirValues) {
  load();
  frames(1);
  std::set<float> prop, dive;
  // 74 frames are two full rounds of the slower angle (2 x 37 values). The sets keep distinct
  // values only, so a second round that drifted off the first would make them larger.
  for (int i = 0; i < 74; ++i) {
    prop.insert(Staticsandvariables::proprotate);
    dive.insert(Staticsandvariables::planediverotate);
    frames(1);
  }
  EXPECT_EQ(prop.size(), 13u);  // 360, 330, ..., 0
  EXPECT_EQ(dive.size(), 37u);  // 360, 350, ..., 0
  // A std::set is sorted, so begin is the smallest value and rbegin the largest. Both 0 and 360
  // occur, which is why steps of 30 give 13 values and not 12.
  EXPECT_EQ(*prop.begin(), 0);
  EXPECT_EQ(*prop.rbegin(), 360);
  EXPECT_EQ(*dive.begin(), 0);
}

TEST_F(StoreTest, RoundRewardStopsAtAFullStock) {
  load();
  struct Case {
    int rounds;
    int increment;
  };
  // The limit is tested on the current stock and not on the sum: 998 still earns the full 10, and
  // 999 is the first value that earns nothing.
  for (Case c : {Case{0, 10}, Case{998, 10}, Case{999, 0}, Case{1500, 0}}) {
    P::pp_aagunrounds = c.rounds;
    frames(1);
    EXPECT_EQ(Staticsandvariables::aaroundincrement, c.increment) << c.rounds;
  }
  EXPECT_EQ(Staticsandvariables::quarrorewardincrement, 10);
}

TEST_F(StoreTest, SwayFollowsGameTime) {
  load();
  frames(31);  // the first frame runs the set-up, then 30 frames: one second of game time
  auto& sv = get<Staticsandvariables>();
  // All 31 frames count, the first included, at 1/30 s each: 31/30 is about 1.033 s. The sway is
  // then cos(1.033) x 1.83, about 0.937.
  EXPECT_NEAR(sv.timercounter, 31.0 / 30.0, 1e-4);
  EXPECT_NEAR(Staticsandvariables::cosx, std::cos(31.0 / 30.0) * 1.83, 1e-4);
  // With the time scale at 0, frames still run but add no game time, so the counter must stand
  // still.
  world->setTimeScale(0);
  frames(10);
  EXPECT_NEAR(sv.timercounter, 31.0 / 30.0, 1e-4);
}

}  // namespace
}  // namespace smash::test
