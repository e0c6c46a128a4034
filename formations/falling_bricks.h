// The falling-brick spawner of levels 2, 4, 6, 8 and 10: bricks drop in one at a time from above the
// arena, at seven drop points, never twice in a row at the same point, each a standard,
// reward or joker template by a draw, until the count asked for is used up. The run itself is
// shared with the other dropping spawners (formations/dropping_run.h). The bricks name
// themselves "FallingBrick"; the level cycle watches that name.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class FallingBricks : public Behaviour {
  SMASH_BEHAVIOUR(FallingBricks)

 public:
  /// A scene reference nothing reads.
  GameObject* fallingbricks = nullptr;
  /// The seven drop points, numbered 1 (`two`) to 7 (`eight`); only their world positions matter.
  GameObject* two = nullptr;
  GameObject* three = nullptr;
  GameObject* four = nullptr;
  GameObject* five = nullptr;
  GameObject* six = nullptr;
  GameObject* seven = nullptr;
  GameObject* eight = nullptr;
  std::string standardbrick = "StandardBrickFalling";
  std::string rewardbrick = "RewardBrickFalling";
  std::string jokerbrick = "JokerBrickFalling";
  /// The drop point used last, 1..7 (0 before the first drop); kept from one run to the next.
  int selectedint = 0;
  float frequency = 0;
  /// Rendered frames to the next frame-driven drop.
  float frequencydrop = 0;
  /// Bricks still to come in the current run.
  static inline int fallingbrickscounter = 0;
  int levellimit = 0;
  /// 1 while the spawner runs.
  int brickdrops = 0;

  /// Starts a run of that many bricks: the first at once, then one every levelfrequency + 1
  /// rendered frames, and one more levelfrequency seconds after each drop while bricks remain.
  void StartDroppingBricks(int numberofbricks, float levelfrequency);
  void RandomNumberGenerator();
  void CheckNumber(int number);
  void InstantiaterandomBrick(int number);
  void KeepDroppingBricks();
  void StopDroppingBricks();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<FallingBricks>& c) {
    c.statics("fallingbrickscounter", &fallingbrickscounter);
    c.field("standardbrick", &FallingBricks::standardbrick);
    c.field("rewardbrick", &FallingBricks::rewardbrick);
    c.field("jokerbrick", &FallingBricks::jokerbrick);
    c.field("selectedint", &FallingBricks::selectedint);
    c.field("frequency", &FallingBricks::frequency);
    c.field("frequencydrop", &FallingBricks::frequencydrop);
    c.field("levellimit", &FallingBricks::levellimit);
    c.field("brickdrops", &FallingBricks::brickdrops);
    c.op("StartDroppingBricks", &FallingBricks::StartDroppingBricks);
    c.op("RandomNumberGenerator", &FallingBricks::RandomNumberGenerator);
    c.op("CheckNumber", &FallingBricks::CheckNumber);
    c.op("InstantiaterandomBrick", &FallingBricks::InstantiaterandomBrick);
    c.op("KeepDroppingBricks", &FallingBricks::KeepDroppingBricks);
    c.op("StopDroppingBricks", &FallingBricks::StopDroppingBricks);
  }
};

}  // namespace smash
