// The player's personal bests: the best score and the highest level reached in each of the five
// worlds, kept in the store under keys of the game's own ("Smash_BestScore1" .. 5,
// "Smash_BestLevel1" .. 5) that Reset Game leaves alone. The game menu raises them as play goes on;
// the world-selection screen, the pause panel and a game over show them.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class PersonalBests : public Behaviour {
  SMASH_BEHAVIOUR(PersonalBests)

 public:
  static constexpr int kWorlds = 5;
  /// The world being played, 1 .. 5: set by launching a world (the game scene itself plays every
  /// world on progress slot 1 and sets levelselected back to 1).
  static inline int world = 1;

  static int BestScore(int world);
  static int BestLevel(int world);
  /// Raises the bests of the world being played to this score and level, where they are higher.
  static void Record(int score, int level);
  /// "Best 1234 · Level 7" (levels past the plan read "Mix", as on the HUD); "No best yet" before
  /// the first points of a world.
  static std::string Summary(int world);

  static void describe(ClassBuilder<PersonalBests>& c) {
    c.statics("world", &world);
    c.staticOp("BestScore", &BestScore);
    c.staticOp("BestLevel", &BestLevel);
    c.staticOp("Record", &Record);
  }
};

}  // namespace smash
