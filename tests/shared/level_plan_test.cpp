// The level plan's rows: every level's kind and what comes with it, the move flags of the blocks,
// and the flag reaching the block the manager spawns.
#include <gtest/gtest.h>

#include <string>

#include "formations/blocks.h"
#include "formations/moving_brick_manager.h"
#include "shared/level_plan.h"
#include "tests/common/game_world_test.h"

namespace smash::test {
namespace {

namespace k = levelkinds;

// The parity test uses the level number itself, which works because every band starts on an odd
// level. Level 16 lies in the band from 11 and is even, so it must be kMoving. Kinds are compared
// by address, so a row has to point at the shared kind object, not at an equal copy.
TEST(LevelPlan, EachBandOfTenAlternatesItsTwoKinds) {
  struct Band {
    int first;
    const LevelKind* odd;
    const LevelKind* even;
  };
  const Band bands[] = {{1, &k::kStatics, &k::kFalling},
                        {11, &k::kSnakes, &k::kMoving},
                        {21, &k::kBombers, &k::kFighters},
                        {31, &k::kInvasion, &k::kAliens}};
  for (const Band& b : bands)
    for (int level = b.first; level < b.first + 10; ++level)
      EXPECT_EQ(levelplan::row(level).kind, level % 2 ? b.odd : b.even) << level;
}

// Levels are clamped, not wrapped: 0 and -5 read row 1, 41 and 1000000 read row 40. Comparing
// addresses also requires row() to return a reference into the plan.
TEST(LevelPlan, LevelsOutsideThePlanReadItsEnds) {
  EXPECT_EQ(&levelplan::row(0), &levelplan::row(1));
  EXPECT_EQ(&levelplan::row(-5), &levelplan::row(1));
  EXPECT_EQ(&levelplan::row(41), &levelplan::row(40));
  EXPECT_EQ(&levelplan::row(1000000), &levelplan::row(40));
}

TEST(LevelPlan, KindsCountWhatTheirLevelsBring) {
  struct Case {
    const LevelKind* kind;
    const char* tag;
    // The address of the live counter, or null for a kind that has none.
    const int* pending;
  };
  const Case cases[] = {
      {&k::kStatics, "Brick", nullptr},
      {&k::kFalling, "Brick", &FallingBricksState::fallingbrickscounter},
      {&k::kSnakes, "Brick", &SnakeManagerState::snakemanagercount},
      {&k::kMoving, "Brick", nullptr},
      {&k::kBombers, "BomberBrick", nullptr},
      {&k::kFighters, "BlitzFighter", &BlitzFightersState::blitzfightercounter},
      {&k::kInvasion, "InvasionBomber", nullptr},
      {&k::kAliens, "InvasionFighter", &InvasionFightersState::alienfightercounter},
  };
  for (const Case& c : cases) {
    // Wrapped in a string so that the text is compared; the counter below is compared as a pointer
    // on purpose.
    EXPECT_EQ(std::string(c.kind->countTag), c.tag) << c.kind->name;
    EXPECT_EQ(c.kind->pending, c.pending) << c.kind->name;
  }
}

TEST(LevelPlan, OnlyTheMovingLevelsSpawnABlockAndOnlyBlocksSixEightAndTenWaitForAFlag) {
  for (int level = 1; level <= levelplan::kLevels; ++level) {
    const LevelRow& r = levelplan::row(level);
    const bool moving = r.kind == &k::kMoving;
    EXPECT_EQ(r.formation == Formation::Moving, moving) << level;
    EXPECT_EQ(r.block != 0, moving) << level;
    if (moving) {
      // Level 16 brings block 6. The moving levels are the even ones from 12 to 20, so the blocks
      // run 2, 4, 6, 8, 10.
      EXPECT_EQ(r.block, level - 10) << level;
    }
    // Holds for the other levels too: their block is 0, and moveFlagOf(0) is null.
    EXPECT_EQ(r.move, levelplan::moveFlagOf(r.block)) << level;
  }
  struct Case {
    int block;
    bool* flag;
  };
  const Case cases[] = {{2, nullptr},
                        {4, nullptr},
                        {6, &LevelCycleState::move6},
                        {8, &LevelCycleState::move8},
                        {10, &LevelCycleState::move10},
                        {0, nullptr},
                        {3, nullptr},
                        {12, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(levelplan::moveFlagOf(c.block), c.flag) << c.block;
}

class LevelPlanBlocks : public GameWorldTest {};

TEST_F(LevelPlanBlocks, TheManagerHandsTheBlockItsFlag) {
  makeWorld(3);
  loadGame({.level = 16});
  for (int n : {2, 4, 6, 8, 10}) {
    the<MovingBrickManager>().MovingManagerInitiatialisation(n);
    const std::vector<GameObject*> made = named("Block" + std::to_string(n));
    // Has to stop the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(made.empty()) << n;
    const MovingBlock* b = made.back()->getComponent<MovingBlock>();
    ASSERT_NE(b, nullptr) << n;
    // Blocks 2 and 4 must carry a null flag; 6, 8 and 10 must point at the shared static itself.
    EXPECT_EQ(b->move, levelplan::moveFlagOf(n)) << n;
  }
}

}  // namespace
}  // namespace smash::test
