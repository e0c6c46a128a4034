// The fighter spawner of levels 22 to 30 (even): fighter planes fly in one at a time from above the
// arena, at seven drop points, never twice in a row at the same point, each a standard,
// reward or joker template by a draw, until the count asked for is used up. The run itself is
// shared with the other dropping spawners (formations/dropping_run.h). The bricks name
// themselves "BomberFallingBrick"; the level cycle watches that name.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class BlitzFighters : public Behaviour {
  SMASH_BEHAVIOUR(BlitzFighters)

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
  std::string standardfighter = "BlitzFighterStandard";
  std::string rewardfighter = "BlitzFighterReward";
  std::string jokerfighter = "BlitzFighterJoker";
  /// The drop point used last, 1..7 (0 before the first drop); kept from one run to the next.
  int selectedint = 0;
  float frequency = 0;
  /// Rendered frames to the next frame-driven drop.
  float frequencydrop = 0;
  /// Bricks still to come in the current run.
  static inline int blitzfightercounter = 0;
  int levellimit = 0;
  /// 1 while the spawner runs.
  int fighterdrops = 0;

  /// Starts a run of that many bricks: the first at once, then one every levelfrequency + 1
  /// rendered frames, and one more levelfrequency seconds after each drop while bricks remain.
  void StartLaunchingFighters(int numberoffighters, float levelfrequency);
  void RandomNumberGenerator();
  void CheckNumber(int number);
  void InstantiaterandomBrick(int number);
  void KeepLaunchingFighters();
  void StopLaunchingFighters();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<BlitzFighters>& c) {
    c.statics("blitzfightercounter", &blitzfightercounter);
    c.field("standardfighter", &BlitzFighters::standardfighter);
    c.field("rewardfighter", &BlitzFighters::rewardfighter);
    c.field("jokerfighter", &BlitzFighters::jokerfighter);
    c.field("selectedint", &BlitzFighters::selectedint);
    c.field("frequency", &BlitzFighters::frequency);
    c.field("frequencydrop", &BlitzFighters::frequencydrop);
    c.field("levellimit", &BlitzFighters::levellimit);
    c.field("fighterdrops", &BlitzFighters::fighterdrops);
    c.op("StartLaunchingFighters", &BlitzFighters::StartLaunchingFighters);
    c.op("RandomNumberGenerator", &BlitzFighters::RandomNumberGenerator);
    c.op("CheckNumber", &BlitzFighters::CheckNumber);
    c.op("InstantiaterandomBrick", &BlitzFighters::InstantiaterandomBrick);
    c.op("KeepLaunchingFighters", &BlitzFighters::KeepLaunchingFighters);
    c.op("StopLaunchingFighters", &BlitzFighters::StopLaunchingFighters);
  }
};

}  // namespace smash
