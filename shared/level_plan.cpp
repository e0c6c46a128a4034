/*
 * Holds the forty-row table that decides what a level contains, and answers lookups by level
 * number or by moving block. The rows are constant, but their pointers lead to shared data: the
 * kind records and the live flags in LevelCycleState, so writing through a row's `move` changes
 * the flag for all its readers. Two kinds alternate within each band of ten levels. Spawner counts
 * rise by 20 per difficulty and by 20 at each next level of the same kind: level 4 at difficulty 2
 * gives 80.
 */
#include "shared/level_plan.h"

#include <algorithm>

namespace smash::levelplan {

namespace {

namespace k = levelkinds;
using F = Formation;
// Rows with this value leave the mood as the previous level set it. Played in order, level 20 sets
// 0, the raids switch to 1 and the fighter levels back to 0, so levels 31 to 40 run on with the 0
// from level 30.
constexpr int kKeep = kKeepLight;
// Addresses, not copies: a row hands out the flag itself, so a change made through it is seen by
// code that reads LevelCycleState directly.
bool* const kMove6 = &LevelCycleState::move6;
bool* const kMove8 = &LevelCycleState::move8;
bool* const kMove10 = &LevelCycleState::move10;

// Row n is level n + 1: kind, formation, counts by difficulty, block and its move flag, walls 3
// and 4, light.
const LevelRow kPlan[kLevels] = {
    {&k::kStatics, F::Static, {}, 0, nullptr, false, false, kKeep},
    {&k::kFalling, F::Falling, {20, 40, 60}, 0, nullptr, false, false, kKeep},
    {&k::kStatics, F::Static, {}, 0, nullptr, true, false, kKeep},
    {&k::kFalling, F::Falling, {40, 60, 80}, 0, nullptr, false, false, kKeep},
    {&k::kStatics, F::Static, {}, 0, nullptr, true, false, kKeep},
    {&k::kFalling, F::Falling, {60, 80, 100}, 0, nullptr, false, false, kKeep},
    {&k::kStatics, F::Static, {}, 0, nullptr, true, true, kKeep},
    {&k::kFalling, F::Falling, {80, 100, 120}, 0, nullptr, false, false, kKeep},
    {&k::kStatics, F::Static, {}, 0, nullptr, true, true, kKeep},
    {&k::kFalling, F::Falling, {100, 120, 140}, 0, nullptr, false, false, kKeep},
    // 11-20: snakes and moving blocks
    {&k::kSnakes, F::Snake1, {}, 0, nullptr, false, false, kKeep},
    {&k::kMoving, F::Moving, {}, 2, nullptr, false, false, kKeep},
    {&k::kSnakes, F::Snake3, {}, 0, nullptr, false, false, kKeep},
    {&k::kMoving, F::Moving, {}, 4, nullptr, true, false, kKeep},
    {&k::kSnakes, F::Snake5, {}, 0, nullptr, false, false, kKeep},
    {&k::kMoving, F::Moving, {}, 6, kMove6, true, false, kKeep},
    {&k::kSnakes, F::Snake7, {}, 0, nullptr, false, false, kKeep},
    {&k::kMoving, F::Moving, {}, 8, kMove8, true, true, kKeep},
    {&k::kSnakes, F::Snake7, {}, 0, nullptr, false, false, kKeep},
    {&k::kMoving, F::Moving, {}, 10, kMove10, true, true, 0},
    // 21-30: air raids and fighter squadrons
    {&k::kBombers, F::Bombing, {}, 0, nullptr, false, false, 1},
    {&k::kFighters, F::Fighters, {20, 40, 60}, 0, nullptr, false, false, 0},
    {&k::kBombers, F::Bombing, {}, 0, nullptr, true, false, 1},
    {&k::kFighters, F::Fighters, {40, 60, 80}, 0, nullptr, false, false, 0},
    {&k::kBombers, F::Bombing, {}, 0, nullptr, true, false, 1},
    {&k::kFighters, F::Fighters, {60, 80, 100}, 0, nullptr, false, false, 0},
    {&k::kBombers, F::Bombing, {}, 0, nullptr, true, true, 1},
    {&k::kFighters, F::Fighters, {80, 100, 120}, 0, nullptr, false, false, 0},
    {&k::kBombers, F::Bombing, {}, 0, nullptr, true, true, 1},
    {&k::kFighters, F::Fighters, {100, 120, 140}, 0, nullptr, false, false, 0},
    // 31-40: alien invasions and alien fighters
    {&k::kInvasion, F::Invasion, {}, 0, nullptr, false, false, kKeep},
    {&k::kAliens, F::Aliens, {60, 80, 100}, 0, nullptr, false, false, kKeep},
    {&k::kInvasion, F::Invasion, {}, 0, nullptr, true, false, kKeep},
    {&k::kAliens, F::Aliens, {80, 100, 120}, 0, nullptr, false, false, kKeep},
    {&k::kInvasion, F::Invasion, {}, 0, nullptr, true, false, kKeep},
    {&k::kAliens, F::Aliens, {100, 120, 140}, 0, nullptr, false, false, kKeep},
    {&k::kInvasion, F::Invasion, {}, 0, nullptr, true, true, kKeep},
    {&k::kAliens, F::Aliens, {120, 140, 160}, 0, nullptr, false, false, kKeep},
    {&k::kInvasion, F::Invasion, {}, 0, nullptr, true, true, kKeep},
    {&k::kAliens, F::Aliens, {140, 160, 180}, 0, nullptr, false, false, kKeep},
};

}  // namespace

// Clamping comes before the step to a zero-based index, so no level number reads outside the
// table: 0 gives index 0 and 45 gives index 39.
const LevelRow& row(int level) { return kPlan[std::clamp(level, 1, kLevels) - 1]; }

// Finds the flag through the row that spawns the block: 6 matches level 16 and returns `move6`,
// while 2 matches level 12, whose flag is null. Each block number other than 0 stands in one row,
// so the first match is the only one; a block used in a second row would still get the first row's
// flag.
bool* moveFlagOf(int block) {
  for (const LevelRow& r : kPlan)
    if (r.block == block && block != 0) return r.move;
  return nullptr;
}

}  // namespace smash::levelplan
