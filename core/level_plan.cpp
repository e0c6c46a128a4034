// The level plan: what each of the forty levels contains, and the random level beyond them.
// Two operations of LevelCycle; they only start things (formations, walls, lighting, ambience,
// the billboard countdown) and schedule the level's tracking operation.
#include <array>
#include <cassert>

#include "ballpaddle/static_wall_manager.h"
#include "core/billboard_manager.h"
#include "core/level_cycle.h"
#include "formations/blitz_fighters.h"
#include "formations/blitz_manager.h"
#include "formations/falling_bricks.h"
#include "formations/invasion_bombers.h"
#include "formations/invasion_fighters.h"
#include "formations/moving_brick_manager.h"
#include "formations/snake_manager.h"
#include "formations/static_bricks.h"
#include "frontend/spotlights.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {

enum class Formation { Static, Falling, Snake1, Snake3, Snake5, Snake7, Moving, Bombing, Fighters, Invasion, Aliens };
enum class Ambience { None, Snake, AirRaid, Invasion };

struct LevelRow {
  Formation formation;
  std::array<int, 3> counts;  // spawner count by difficulty 0 / 1 / 2, or the moving block number
  bool wall3, wall4;
  int light;                  // lightcontroller to set, -1 leaves it
  Ambience ambience;
  const char* tracking;
};

constexpr int kKeep = -1;
constexpr int kSnakeCount = 20;
constexpr float kLevelFrequency = 60;

// Row n is level n + 1.
constexpr LevelRow kPlan[40] = {
    {Formation::Static, {}, false, false, kKeep, Ambience::None, "TrackStaticBricks"},
    {Formation::Falling, {20, 40, 60}, false, false, kKeep, Ambience::None, "TrackFallingBricks"},
    {Formation::Static, {}, true, false, kKeep, Ambience::None, "TrackStaticBricks"},
    {Formation::Falling, {40, 60, 80}, false, false, kKeep, Ambience::None, "TrackFallingBricks"},
    {Formation::Static, {}, true, false, kKeep, Ambience::None, "TrackStaticBricks"},
    {Formation::Falling, {60, 80, 100}, false, false, kKeep, Ambience::None, "TrackFallingBricks"},
    {Formation::Static, {}, true, true, kKeep, Ambience::None, "TrackStaticBricks"},
    {Formation::Falling, {80, 100, 120}, false, false, kKeep, Ambience::None, "TrackFallingBricks"},
    {Formation::Static, {}, true, true, kKeep, Ambience::None, "TrackStaticBricks"},
    {Formation::Falling, {100, 120, 140}, false, false, kKeep, Ambience::None, "TrackFallingBricks"},
    // 11-20: snakes and moving blocks
    {Formation::Snake1, {}, false, false, kKeep, Ambience::Snake, "TrackSnakeBricks"},
    {Formation::Moving, {2, 2, 2}, false, false, kKeep, Ambience::None, "TrackMovingBricks"},
    {Formation::Snake3, {}, false, false, kKeep, Ambience::Snake, "TrackSnakeBricks"},
    {Formation::Moving, {4, 4, 4}, true, false, kKeep, Ambience::None, "TrackMovingBricks"},
    {Formation::Snake5, {}, false, false, kKeep, Ambience::Snake, "TrackSnakeBricks"},
    {Formation::Moving, {6, 6, 6}, true, false, kKeep, Ambience::None, "TrackMovingBricks"},
    {Formation::Snake7, {}, false, false, kKeep, Ambience::Snake, "TrackSnakeBricks"},
    {Formation::Moving, {8, 8, 8}, true, true, kKeep, Ambience::None, "TrackMovingBricks"},
    {Formation::Snake7, {}, false, false, kKeep, Ambience::Snake, "TrackSnakeBricks"},
    {Formation::Moving, {10, 10, 10}, true, true, 0, Ambience::None, "TrackMovingBricks"},
    // 21-30: air raids and fighter squadrons
    {Formation::Bombing, {}, false, false, 1, Ambience::AirRaid, "TrackBomberBricks"},
    {Formation::Fighters, {20, 40, 60}, false, false, 0, Ambience::None, "TrackBomberFallingBricks"},
    {Formation::Bombing, {}, true, false, 1, Ambience::AirRaid, "TrackBomberBricks"},
    {Formation::Fighters, {40, 60, 80}, false, false, 0, Ambience::None, "TrackBomberFallingBricks"},
    {Formation::Bombing, {}, true, false, 1, Ambience::AirRaid, "TrackBomberBricks"},
    {Formation::Fighters, {60, 80, 100}, false, false, 0, Ambience::None, "TrackBomberFallingBricks"},
    {Formation::Bombing, {}, true, true, 1, Ambience::AirRaid, "TrackBomberBricks"},
    {Formation::Fighters, {80, 100, 120}, false, false, 0, Ambience::None, "TrackBomberFallingBricks"},
    {Formation::Bombing, {}, true, true, 1, Ambience::AirRaid, "TrackBomberBricks"},
    {Formation::Fighters, {100, 120, 140}, false, false, 0, Ambience::None, "TrackBomberFallingBricks"},
    // 31-40: alien invasions and alien fighters
    {Formation::Invasion, {}, false, false, kKeep, Ambience::Invasion, "TrackInvasionBomberbricks"},
    {Formation::Aliens, {60, 80, 100}, false, false, kKeep, Ambience::None, "TrackInvasionFighterBricks"},
    {Formation::Invasion, {}, true, false, kKeep, Ambience::Invasion, "TrackInvasionBomberbricks"},
    {Formation::Aliens, {80, 100, 120}, false, false, kKeep, Ambience::None, "TrackInvasionFighterBricks"},
    {Formation::Invasion, {}, true, false, kKeep, Ambience::Invasion, "TrackInvasionBomberbricks"},
    {Formation::Aliens, {100, 120, 140}, false, false, kKeep, Ambience::None, "TrackInvasionFighterBricks"},
    {Formation::Invasion, {}, true, true, kKeep, Ambience::Invasion, "TrackInvasionBomberbricks"},
    {Formation::Aliens, {120, 140, 160}, false, false, kKeep, Ambience::None, "TrackInvasionFighterBricks"},
    {Formation::Invasion, {}, true, true, kKeep, Ambience::Invasion, "TrackInvasionBomberbricks"},
    {Formation::Aliens, {140, 160, 180}, false, false, kKeep, Ambience::None, "TrackInvasionFighterBricks"},
};

/// Difficulty 1 and 2 pick their own count; any other value plays as difficulty 0.
int difficultyIndex() {
  const float d = PlayerPrefsManager::pp_difficulty;
  if (d == 1.0f) return 1;
  if (d == 2.0f) return 2;
  return 0;
}

void startCountdown() {
  LevelCycle::levelisactive = true;
  BillboardManager::countdown = 3.5f;
  BillboardManager::countdowninitiate = 1;
}

}  // namespace

void LevelCycle::LevelSelector() {
  startCountdown();
  const int level = PlayerPrefsManager::pp_level;
  if (level <= 1) {
    playRow(1);
    return;
  }
  if (level > 40) {
    Spotlights::lightcontroller = 0;
    RandomLevel();
    return;
  }
  playRow(level);
}

void LevelCycle::RandomLevel() {
  // The draw is not stored: pp_level stays 41, and everything that varies by level sees 41.
  const int r = Random::range(1, 40);
  startCountdown();
  playRow(r);
}

void LevelCycle::playRow(int level) {
  assert(level >= 1 && level <= 40);
  const LevelRow& row = kPlan[level - 1];
  const int count = row.counts[size_t(difficultyIndex())];
  auto recordSpawn = [&] {
    numberofbricks = count;
    frequenceyofbricks = kLevelFrequency;
  };
  switch (row.formation) {
    case Formation::Static:
      if (staticbrickformation) staticbrickformation->InstantiateStatics();
      break;
    case Formation::Falling:
      recordSpawn();
      if (fallingbricksformation) fallingbricksformation->StartDroppingBricks(numberofbricks, frequenceyofbricks);
      break;
    case Formation::Snake1:
      if (snakemanager) snakemanager->Master1Count(kSnakeCount);
      break;
    case Formation::Snake3:
      if (snakemanager) snakemanager->Master3Count(kSnakeCount);
      break;
    case Formation::Snake5:
      if (snakemanager) snakemanager->Master5Count(kSnakeCount);
      break;
    case Formation::Snake7:
      if (snakemanager) snakemanager->Master7Count(kSnakeCount);
      break;
    case Formation::Moving:
      if (movingbrickmanager) movingbrickmanager->MovingManagerInitiatialisation(row.counts[0]);
      if (row.counts[0] == 6) move6 = true;
      if (row.counts[0] == 8) move8 = true;
      if (row.counts[0] == 10) move10 = true;
      break;
    case Formation::Bombing:
      if (blitzmanager) blitzmanager->BombingRunTriggered();
      break;
    case Formation::Fighters:
      recordSpawn();
      if (blitzfighters) blitzfighters->StartLaunchingFighters(numberofbricks, frequenceyofbricks);
      break;
    case Formation::Invasion:
      if (invasionbombers) invasionbombers->InstantiateInvasion();
      break;
    case Formation::Aliens:
      recordSpawn();
      if (invasionfighters) invasionfighters->StartLaunchingInvasionFighters(numberofbricks, frequenceyofbricks);
      break;
  }
  invoke(row.tracking, 5.0f);
  if (wallmanager) {
    if (row.wall3) wallmanager->Wall3ActivateDeactivate(1);
    if (row.wall4) wallmanager->Wall4ActivateDeactivate(1);
  }
  if (row.light != kKeep) Spotlights::lightcontroller = row.light;
  switch (row.ambience) {
    case Ambience::None: break;
    case Ambience::Snake:
      if (snakeaudio) snakeaudio->setActive(true);
      break;
    case Ambience::AirRaid:
      if (airraidaudio) airraidaudio->setActive(true);
      break;
    case Ambience::Invasion:
      if (alieninvasion) alieninvasion->setActive(true);
      break;
  }
}

}  // namespace smash
