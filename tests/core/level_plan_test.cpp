// The level plan: every row of the forty-level table at each difficulty, the random level
// beyond it, and the edge values of the level number.
#include "ballpaddle/static_wall_manager.h"
#include <set>

#include "game_fixture.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

// Marks a row whose level must leave lightcontroller untouched. It is not itself a value the
// controller should hold: expectRow turns it into kLightSentinel, and the random-level test turns
// it into 0.
constexpr int kNoLight = -1;

// One row of the plan as the game's design gives it.
struct PlanRow {
  int level;
  const char* tracking;          // the one tracking operation scheduled 5 s later
  // expectRow looks at the first entry alone to tell whether the level has a spawner, so a spawner
  // row needs a nonzero count at difficulty 0. Level 24 holds 40, 60, 80, so difficulty 1 expects
  // 60.
  int count[3];                  // spawner count by difficulty 0/1/2; 0 for no spawner
  const char* snake;             // snake step operation now pending, or null
  int block;                     // moving block created, or 0
  bool wall3, wall4;
  int light;                     // lightcontroller afterwards, or kNoLight (left alone)
  const char* ambience;          // ambient object shown, or null
};

// The tests look rows up as kRows[level - 1], so the rows must stay in level order without gaps:
// level 23 is kRows[22].
const PlanRow kRows[40] = {
    {1, "TrackStaticBricks", {0, 0, 0}, nullptr, 0, false, false, kNoLight, nullptr},
    {2, "TrackFallingBricks", {20, 40, 60}, nullptr, 0, false, false, kNoLight, nullptr},
    {3, "TrackStaticBricks", {0, 0, 0}, nullptr, 0, true, false, kNoLight, nullptr},
    {4, "TrackFallingBricks", {40, 60, 80}, nullptr, 0, false, false, kNoLight, nullptr},
    {5, "TrackStaticBricks", {0, 0, 0}, nullptr, 0, true, false, kNoLight, nullptr},
    {6, "TrackFallingBricks", {60, 80, 100}, nullptr, 0, false, false, kNoLight, nullptr},
    {7, "TrackStaticBricks", {0, 0, 0}, nullptr, 0, true, true, kNoLight, nullptr},
    {8, "TrackFallingBricks", {80, 100, 120}, nullptr, 0, false, false, kNoLight, nullptr},
    {9, "TrackStaticBricks", {0, 0, 0}, nullptr, 0, true, true, kNoLight, nullptr},
    {10, "TrackFallingBricks", {100, 120, 140}, nullptr, 0, false, false, kNoLight, nullptr},
    {11, "TrackSnakeBricks", {0, 0, 0}, "Master1", 0, false, false, kNoLight, "snakeaudio"},
    {12, "TrackMovingBricks", {0, 0, 0}, nullptr, 2, false, false, kNoLight, nullptr},
    {13, "TrackSnakeBricks", {0, 0, 0}, "Master3", 0, false, false, kNoLight, "snakeaudio"},
    {14, "TrackMovingBricks", {0, 0, 0}, nullptr, 4, true, false, kNoLight, nullptr},
    {15, "TrackSnakeBricks", {0, 0, 0}, "Master5", 0, false, false, kNoLight, "snakeaudio"},
    {16, "TrackMovingBricks", {0, 0, 0}, nullptr, 6, true, false, kNoLight, nullptr},
    {17, "TrackSnakeBricks", {0, 0, 0}, "Master7", 0, false, false, kNoLight, "snakeaudio"},
    {18, "TrackMovingBricks", {0, 0, 0}, nullptr, 8, true, true, kNoLight, nullptr},
    {19, "TrackSnakeBricks", {0, 0, 0}, "Master7", 0, false, false, kNoLight, "snakeaudio"},
    {20, "TrackMovingBricks", {0, 0, 0}, nullptr, 10, true, true, 0, nullptr},
    {21, "TrackBomberBricks", {0, 0, 0}, nullptr, 0, false, false, 1, "airraidaudio"},
    {22, "TrackBomberFallingBricks", {20, 40, 60}, nullptr, 0, false, false, 0, nullptr},
    {23, "TrackBomberBricks", {0, 0, 0}, nullptr, 0, true, false, 1, "airraidaudio"},
    {24, "TrackBomberFallingBricks", {40, 60, 80}, nullptr, 0, false, false, 0, nullptr},
    {25, "TrackBomberBricks", {0, 0, 0}, nullptr, 0, true, false, 1, "airraidaudio"},
    {26, "TrackBomberFallingBricks", {60, 80, 100}, nullptr, 0, false, false, 0, nullptr},
    {27, "TrackBomberBricks", {0, 0, 0}, nullptr, 0, true, true, 1, "airraidaudio"},
    {28, "TrackBomberFallingBricks", {80, 100, 120}, nullptr, 0, false, false, 0, nullptr},
    {29, "TrackBomberBricks", {0, 0, 0}, nullptr, 0, true, true, 1, "airraidaudio"},
    {30, "TrackBomberFallingBricks", {100, 120, 140}, nullptr, 0, false, false, 0, nullptr},
    {31, "TrackInvasionBomberbricks", {0, 0, 0}, nullptr, 0, false, false, kNoLight, "alieninvasion"},
    {32, "TrackInvasionFighterBricks", {60, 80, 100}, nullptr, 0, false, false, kNoLight, nullptr},
    {33, "TrackInvasionBomberbricks", {0, 0, 0}, nullptr, 0, true, false, kNoLight, "alieninvasion"},
    {34, "TrackInvasionFighterBricks", {80, 100, 120}, nullptr, 0, false, false, kNoLight, nullptr},
    {35, "TrackInvasionBomberbricks", {0, 0, 0}, nullptr, 0, true, false, kNoLight, "alieninvasion"},
    {36, "TrackInvasionFighterBricks", {100, 120, 140}, nullptr, 0, false, false, kNoLight, nullptr},
    {37, "TrackInvasionBomberbricks", {0, 0, 0}, nullptr, 0, true, true, kNoLight, "alieninvasion"},
    {38, "TrackInvasionFighterBricks", {120, 140, 160}, nullptr, 0, false, false, kNoLight, nullptr},
    {39, "TrackInvasionBomberbricks", {0, 0, 0}, nullptr, 0, true, true, kNoLight, "alieninvasion"},
    {40, "TrackInvasionFighterBricks", {140, 160, 180}, nullptr, 0, false, false, kNoLight, nullptr},
};

// expectRow checks all of these names, so an operation scheduled in addition to the row's own
// fails too. The last test expects exactly eight, so its count has to change along with this list.
const char* const kTrackingOps[] = {"TrackStaticBricks",        "TrackFallingBricks",        "TrackMovingBricks",
                                    "TrackSnakeBricks",         "TrackBomberBricks",         "TrackBomberFallingBricks",
                                    "TrackInvasionBomberbricks", "TrackInvasionFighterBricks"};
const char* const kAmbience[] = {"snakeaudio", "airraidaudio", "alieninvasion"};
// Master9 stands in no row, so the checks require that it is not pending at any level.
const char* const kSnakeSteps[] = {"Master1", "Master3", "Master5", "Master7", "Master9"};

// Differs from the 0 and 1 that rows expect, so finding it afterwards shows that the plan did not
// write lightcontroller.
constexpr int kLightSentinel = 7;

// A test calls runPlan and then expectRow with no frame between them, so the checks see the state
// exactly as LevelSelector left it, before a timer or countdown can move on.
class LevelPlanTest : public GameTest {
 protected:
  /// Loads the scene with pp_level and the difficulty stored, then runs the plan.
  void runPlan(int level, float difficulty) {
    // Stored before load(), because the scene takes its level and difficulty from the store as it
    // comes up.
    storeProgress(level, 3, 0, difficulty);
    load();
    frames(1);  // every manager started
    // Set after the start-up frame and right before the plan, so nothing but LevelSelector can
    // replace it.
    Spotlights::lightcontroller = kLightSentinel;
    cycle().LevelSelector();
  }

  /// Checks everything the row promises, right after the plan ran.
  void expectRow(const PlanRow& row, int difficulty, const std::string& where) {
    SCOPED_TRACE(where);
    LevelCycle& lc = cycle();
    // Compares both ways: the row's operation must be pending and the other seven must not be.
    for (const char* t : kTrackingOps) EXPECT_EQ(pending(lc, t), std::string(t) == row.tracking) << t;
    // Without a spawner the count must be 0, and the spawning frequency is left unchecked.
    if (row.count[0] != 0) {
      EXPECT_EQ(lc.numberofbricks, row.count[difficulty]);
      EXPECT_FLOAT_EQ(lc.frequenceyofbricks, 60);
    } else {
      EXPECT_EQ(lc.numberofbricks, 0);
    }
    auto& snakes = get<SnakeManager>();
    // The null test comes first because building a std::string from a null pointer is undefined. A
    // row without a snake step therefore expects none of the names to be pending.
    for (const char* s : kSnakeSteps) EXPECT_EQ(pending(snakes, s), row.snake && std::string(s) == row.snake) << s;
    for (int b : {2, 4, 6, 8, 10}) {
      const std::string name = "Block" + std::to_string(b);
      EXPECT_EQ(world->find(name) != nullptr, row.block == b) << name;
    }
    // Only blocks 6, 8 and 10 have a move flag. For blocks 2 and 4, as for no block, all three
    // flags must be false.
    EXPECT_EQ(LevelCycle::move6, row.block == 6);
    EXPECT_EQ(LevelCycle::move8, row.block == 8);
    EXPECT_EQ(LevelCycle::move10, row.block == 10);
    auto& walls = get<StaticWallManager>();
    EXPECT_EQ(walls.wall3isactive, row.wall3);
    EXPECT_EQ(walls.wall4isactive, row.wall4);
    // Level 1 leaves the light alone and expects 7, level 20 expects 0 and level 21 expects 1.
    EXPECT_EQ(Spotlights::lightcontroller, row.light == kNoLight ? kLightSentinel : row.light);
    for (const char* a : kAmbience) EXPECT_EQ(shown(a), row.ambience && std::string(a) == row.ambience) << a;
    EXPECT_TRUE(LevelCycle::levelisactive);
    // The full 3.5 is still there because no frame has run since the plan set it.
    EXPECT_FLOAT_EQ(BillboardManager::countdown, 3.5f);
    EXPECT_EQ(BillboardManager::countdowninitiate, 1);
  }
};

// Runs 40 rows at 3 difficulties, 120 cases in all. SetUp() is called again for each one so that
// pending operations, blocks and flags of the previous case cannot satisfy or spoil the next.
TEST_F(LevelPlanTest, EveryRowAtEveryDifficulty) {
  for (const PlanRow& row : kRows) {
    for (int d = 0; d < 3; ++d) {
      SetUp();
      runPlan(row.level, float(d));
      expectRow(row, d, "level " + std::to_string(row.level) + " difficulty " + std::to_string(d));
    }
  }
}

// Values above, between and below the known difficulties all use the first count column: levels 2
// and 22 expect 20 bricks, level 40 expects 140.
TEST_F(LevelPlanTest, UnknownDifficultyCountsAsDifficultyZero) {
  for (int level : {2, 22, 40}) {
    for (float d : {3.0f, 0.5f, -1.0f}) {
      SetUp();
      runPlan(level, d);
      expectRow(kRows[level - 1], 0, "level " + std::to_string(level) + " difficulty " + std::to_string(d));
    }
  }
}

// Loads a valid level first and then overwrites the mirror, so that LevelSelector itself has to
// cope with the value.
TEST_F(LevelPlanTest, LevelZeroOrBelowPlaysLevelOne) {
  for (int level : {0, -3}) {
    SetUp();
    storeProgress(1);
    load();
    frames(1);
    P::pp_level = level;  // the store repairs a stored 0, so set the mirror as a writer would
    Spotlights::lightcontroller = kLightSentinel;
    cycle().LevelSelector();
    expectRow(kRows[0], 0, "level " + std::to_string(level));
  }
}

TEST_F(LevelPlanTest, TrackingStartsFiveSecondsAfterTheLevel) {
  storeProgress(2);
  load();
  frames(1);
  // The five seconds count from this call, not from the load or the start-up frame.
  cycle().LevelSelector();
  // A falling brick keeps the level watched once tracking is on.
  buildMarker(*world, "FallingBrick", "Brick");
  // At 30 frames a second, 149 frames are just short of 5 s and the next one completes them.
  frames(149);
  EXPECT_FALSE(cycle().fallingbricks);
  frames(1);
  EXPECT_TRUE(cycle().fallingbricks);
}

/// The row a random level plays is the generator's next draw from 1 to 40.
int nextDraw(uint64_t seed) {
  // Seeding and drawing moves the generator on, so a caller that wants the game to draw the same
  // number must seed again with the same value.
  Random::seed(seed);
  return Random::range(1, 40);
}

// Tries seeds until row 1, row 23 and more than 20 different rows have been played. The seeds are
// fixed, so a failure can be repeated.
TEST_F(LevelPlanTest, RandomLevelPlaysTheDrawnRowAndKeepsLevel41) {
  std::set<int> seen;
  bool sawStatic = false, sawAirRaid = false;
  for (uint64_t seed = 1; seed < 400 && !(sawStatic && sawAirRaid && seen.size() > 20); ++seed) {
    const int r = nextDraw(seed);
    // A row already checked is skipped before the costly scene load; rows 1 and 23 are let through
    // again.
    if (seen.count(r) && r != 1 && r != 23) continue;
    SetUp();
    storeProgress(41, 3, 0, 1);
    load();
    frames(1);
    Spotlights::lightcontroller = kLightSentinel;
    // Seeded only after the load and the first frame, since any draw made there would shift the
    // sequence. LevelSelector's first draw is then r.
    Random::seed(seed);
    cycle().LevelSelector();
    // A copy, because the light expectation is adjusted below while kRows stays constant.
    PlanRow expected = kRows[r - 1];
    // lightcontroller is set to 0 before the row: rows that leave it show 0, not the old value.
    if (expected.light == kNoLight) expected.light = 0;
    // The 1 matches the difficulty stored above, so a spawner row expects its middle count.
    expectRow(expected, 1, "random row " + std::to_string(r));
    EXPECT_EQ(P::pp_level, 41);
    seen.insert(r);
    sawStatic |= r == 1;
    sawAirRaid |= r == 23;
  }
  // These keep the test from passing if the loop ran out of seeds before reaching the wanted rows.
  EXPECT_TRUE(sawStatic);
  EXPECT_TRUE(sawAirRaid);
  EXPECT_GT(seen.size(), 20u);
}

// Coverage is measured by tracking operations. Each of the eight belongs to five of the forty
// rows, so with even draws 400 tries leave practically no chance of missing one.
TEST_F(LevelPlanTest, RandomDrawsCoverTheWholeTable) {
  storeProgress(41);
  load();
  frames(1);
  std::set<std::string> ops;
  for (int i = 0; i < 400; ++i) {
    // Drops what the previous draw scheduled, so the operation found pending below comes from this
    // draw.
    cycle().cancelInvoke();
    cycle().RandomLevel();
    for (const char* t : kTrackingOps)
      if (pending(cycle(), t)) ops.insert(t);
  }
  EXPECT_EQ(ops.size(), 8u);
}

}  // namespace
}  // namespace smash::test
