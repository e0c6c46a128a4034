// The snake formations of levels 11 to 19: a chain of bricks, one step per second from the
// manager's own position. Five variants, each with its standard, reward and joker templates;
// Master7 is two-headed, every step making one brick of each head. The bricks travel away along
// their snake's path by themselves (their templates carry it); the manager only lays them.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "shared/game_state.h"

namespace smash {

class SnakeManager : public Behaviour, public SnakeManagerState {
  SMASH_BEHAVIOUR(SnakeManager)

 public:
  /// Parent of every snake brick.
  ObjectRef snakespawn;
  std::string master1standard = "BrickStandardSnake1";
  std::string master3standard = "BrickStandardSnake3";
  std::string master5standard = "BrickStandardSnake5";
  std::string master71standard = "BrickStandardSnake71";
  std::string master72standard = "BrickStandardSnake72";
  std::string master9standard = "BrickStandardSnake9";
  std::string master1reward = "BrickRewardSnake1";
  std::string master3reward = "BrickRewardSnake3";
  std::string master5reward = "BrickRewardSnake5";
  std::string master71reward = "BrickRewardSnake71";
  std::string master72reward = "BrickRewardSnake72";
  std::string master9reward = "BrickRewardSnake9";
  std::string master1joker = "BrickJokerSnake1";
  std::string master3joker = "BrickJokerSnake3";
  std::string master5joker = "BrickJokerSnake5";
  std::string master71joker = "BrickJokerSnake71";
  std::string master72joker = "BrickJokerSnake72";
  std::string master9joker = "BrickJokerSnake9";

  /// The longest snake a start operation may ask for (the level plan asks for 20, the dropping
  /// spawners' bound is the same). Snake bricks stay in the arena until they are hit, so a longer
  /// one is refused with one log line.
  static constexpr int kMaxSnakeBricks = 1000;

  // Start operations: set the counter (Master5 and Master7 always 10) and take the first step.
  void Master1Count(int brickcount);
  void Master3Count(int brickcount);
  void Master5Count(int brickcount);
  void Master7Count(int brickcount);
  void Master9Count(int brickcount);
  // Steps, each rescheduling itself by name one second of game time later.
  void Master1();
  void Master3();
  void Master5();
  void Master7();
  void Master9();

  void awake() override;
  void start() override { snakemanagercount = 0; }

  static void describe(ClassBuilder<SnakeManager>& c);

 private:
  /// One step of a one-headed variant.
  void step(const char* name, const std::string& standard, const std::string& reward, const std::string& joker);
  /// False (and one log line) when `brickcount` is past kMaxSnakeBricks.
  bool acceptCount(const char* op, int brickcount) const;
  /// Creates one brick at the manager's position under `snakespawn`.
  void lay(const std::string& templ);
};

}  // namespace smash
