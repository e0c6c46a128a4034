// Playing the level plan (shared/level_plan.h): a level's row, or a random one beyond the forty.
// Two operations of LevelCycle; they only start things (formations, walls, lighting, ambience,
// the billboard countdown) and schedule the level's tracking operation.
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
#include "shared/level_plan.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {

/// Difficulty 1 and 2 pick their own count; any other value plays as difficulty 0.
int difficultyIndex() {
  // The result indexes row.counts, so it has to stay within 0 to 2 whatever the stored difficulty
  // holds.
  const float d = PlayerPrefsManager::pp_difficulty;
  if (d == 1.0f) return 1;
  if (d == 2.0f) return 2;
  return 0;
}

// Marks the level active and arms the billboard countdown at 3.5.
void startCountdown() {
  LevelCycle::levelisactive = true;
  BillboardManager::countdown = 3.5f;
  BillboardManager::countdowninitiate = 1;
}

}  // namespace

// Common entry for the first start, the next level and a replay. It reads pp_level afresh each
// time, so callers set the level before calling it.
void LevelCycle::LevelSelector() {
  startCountdown();
  const int level = PlayerPrefsManager::pp_level;
  // Zero or a negative level plays row 1, which keeps playRow within its range.
  if (level <= 1) {
    playRow(1);
    return;
  }
  if (level > levelplan::kLevels) {
    // Set before the draw, so a random row with its own light still overrides it, and a row marked
    // kKeepLight runs with 0.
    Spotlights::lightcontroller = 0;
    RandomLevel();
    return;
  }
  playRow(level);
}

void LevelCycle::RandomLevel() {
  // The draw is not stored: pp_level stays 41, and everything that varies by level sees 41.
  const int r = Random::range(1, levelplan::kLevels);
  // LevelSelector has already done this on its way here, but RandomLevel is also a registered
  // operation that can be called directly. Repeating it just writes the same values.
  startCountdown();
  playRow(r);
}

// Launches the row's formation, schedules its tracking, then sets walls, light and ambience. A
// manager or sound object that was not found is skipped.
void LevelCycle::playRow(int level) {
  assert(level >= 1 && level <= levelplan::kLevels);
  const LevelRow& row = levelplan::row(level);
  const int count = row.counts[size_t(difficultyIndex())];
  // Used by the three formations that take a count and a frequency; the others leave the recorded
  // values from an earlier level in place.
  auto recordSpawn = [&] {
    numberofbricks = count;
    frequenceyofbricks = levelplan::kFrequency;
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
      if (snakemanager) snakemanager->Master1Count(levelplan::kSnakeCount);
      break;
    case Formation::Snake3:
      if (snakemanager) snakemanager->Master3Count(levelplan::kSnakeCount);
      break;
    case Formation::Snake5:
      if (snakemanager) snakemanager->Master5Count(levelplan::kSnakeCount);
      break;
    case Formation::Snake7:
      if (snakemanager) snakemanager->Master7Count(levelplan::kSnakeCount);
      break;
    case Formation::Moving:
      if (movingbrickmanager) movingbrickmanager->MovingManagerInitiatialisation(row.block);
      // move is a pointer to a flag and may be null, in which case the row switches none on.
      if (row.move) *row.move = true;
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
  // The 5 s delay gives the formation time to put bricks in the scene. Were the flag raised at
  // once, update() could find no brick yet and count the level as cleared.
  invoke(row.kind->tracking, 5.0f);
  if (wallmanager) {
    // Walls are only raised here, never lowered; LevelUp and LevelFailed have put them down before
    // the next row plays.
    if (row.wall3) wallmanager->Wall3ActivateDeactivate(1);
    if (row.wall4) wallmanager->Wall4ActivateDeactivate(1);
  }
  if (row.light != levelplan::kKeepLight) Spotlights::lightcontroller = row.light;
  // Switches on at most one sound object, which stays active until hideAmbience() runs at the
  // level's end.
  switch (row.kind->ambience) {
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
