// The level plan: what each of the forty levels holds, one row a level, read by everyone who
// needs to know (the level cycle starts the row's formation, walls, lights and ambience; the
// billboard shows its kind's headline and counts its kind's targets; the moving-brick manager
// hands the row's move flag to the block it spawns). Nothing else works a level out from its
// number. Levels past the plan play a random row (the level cycle draws it).
#pragma once

#include <array>

#include "shared/game_state.h"

namespace smash {

/// The ambience shown while a kind of level plays.
enum class Ambience { None, Snake, AirRaid, Invasion };

/// What every level of one kind shares: the level cycle's watch, the ambience, and what the
/// billboard says and counts.
struct LevelKind {
  const char* name;
  /// The level cycle's operation that starts watching for the last target, 5 s after the start.
  const char* tracking;
  Ambience ambience;
  /// Billboard text keys: the headline after a serve, then the count of targets left.
  const char* headline;
  const char* countText;
  /// The targets counted: live objects of this tag, plus the spawner's bricks still to come.
  const char* countTag;
  const int* pending;
};

namespace levelkinds {
inline constexpr LevelKind kStatics{"statics", "TrackStaticBricks", Ambience::None,
                                    "billboard.smash_bricks", "billboard.bricks_left", "Brick", nullptr};
inline constexpr LevelKind kFalling{"falling", "TrackFallingBricks", Ambience::None,
                                    "billboard.smash_bricks", "billboard.falling_left", "Brick",
                                    &FallingBricksState::fallingbrickscounter};
inline constexpr LevelKind kSnakes{"snakes", "TrackSnakeBricks", Ambience::Snake,
                                   "billboard.smash_robots", "billboard.robots_left", "Brick",
                                   &SnakeManagerState::snakemanagercount};
inline constexpr LevelKind kMoving{"moving", "TrackMovingBricks", Ambience::None,
                                   "billboard.smash_bricks", "billboard.bricks_left", "Brick", nullptr};
inline constexpr LevelKind kBombers{"bombers", "TrackBomberBricks", Ambience::AirRaid,
                                    "billboard.stop_air_raid", "billboard.bombers_left", "BomberBrick", nullptr};
inline constexpr LevelKind kFighters{"fighters", "TrackBomberFallingBricks", Ambience::None,
                                     "billboard.smash_fighters", "billboard.fighters_left", "BlitzFighter",
                                     &BlitzFightersState::blitzfightercounter};
inline constexpr LevelKind kInvasion{"invasion", "TrackInvasionBomberbricks", Ambience::Invasion,
                                     "billboard.stop_invasion", "billboard.invasion_left", "InvasionBomber", nullptr};
inline constexpr LevelKind kAliens{"aliens", "TrackInvasionFighterBricks", Ambience::None,
                                   "billboard.smash_aliens", "billboard.aliens_left", "InvasionFighter",
                                   &InvasionFightersState::alienfightercounter};
}  // namespace levelkinds

/// The formation a level starts (the snakes by their variant).
enum class Formation { Static, Falling, Snake1, Snake3, Snake5, Snake7, Moving, Bombing, Fighters, Invasion, Aliens };

struct LevelRow {
  const LevelKind* kind;
  Formation formation;
  /// A dropping spawner's count at difficulty 0, 1 and 2 (any other difficulty plays as 0).
  std::array<int, 3> counts;
  /// The moving block spawned (2, 4, 6, 8 or 10; 0 for none) and the flag it sinks by (null:
  /// it always sinks). The level cycle raises the flag and lowers it once the bricks are gone.
  int block;
  bool* move;
  /// The higher walls raised for the level.
  bool wall3, wall4;
  /// The arena lights' mood set for the level, or kKeepLight.
  int light;
};

namespace levelplan {

constexpr int kLevels = 40;
constexpr int kKeepLight = -1;
/// The snakes' length, and the dropping spawners' frequency, on every level that has them.
constexpr int kSnakeCount = 20;
constexpr float kFrequency = 60;

/// Row of `level`: levels below 1 play row 1, and levels past the plan the last row (the
/// caller draws a random level for them).
const LevelRow& row(int level);
/// The move flag of moving block `block` (null for a block that always sinks, or no block).
bool* moveFlagOf(int block);

}  // namespace levelplan

}  // namespace smash
