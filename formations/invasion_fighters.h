// The alien fighter spawner of levels 32 to 40 (even): alien fighters drop in one at a time from
// above the arena, at seven drop points, never twice in a row at the same point, each a standard,
// reward or joker template by a draw, until the count asked for is used up. The run itself is
// shared with the other dropping spawners (formations/dropping_run.h). The bricks name
// themselves "AlienFallingBrick"; the level cycle watches that name.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class InvasionFighters : public Behaviour {
  SMASH_BEHAVIOUR(InvasionFighters)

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
  std::string standardfighter = "AlienFallingStandardBrick";
  std::string rewardfighter = "AlienFallingrewardBrick";
  std::string jokerfighter = "AlienFallingJokerBrick";
  /// The drop point used last, 1..7 (0 before the first drop); kept from one run to the next.
  int selectedint = 0;
  float frequency = 0;
  /// Rendered frames to the next frame-driven drop.
  float frequencydrop = 0;
  /// Bricks still to come in the current run.
  static inline int alienfightercounter = 0;
  int levellimit = 0;
  /// 1 while the spawner runs.
  int invasionfighterdrops = 0;

  /// Starts a run of that many bricks: the first at once, then one every levelfrequency + 1
  /// rendered frames, and one more levelfrequency seconds after each drop while bricks remain.
  void StartLaunchingInvasionFighters(int numberoffighters, float levelfrequency);
  void RandomNumberGenerator();
  void CheckNumber(int number);
  void InstantiaterandomBrick(int number);
  void KeepLaunchingInvasionFighters();
  void StopLaunchingInvasionFighters();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<InvasionFighters>& c) {
    c.statics("alienfightercounter", &alienfightercounter);
    c.field("standardfighter", &InvasionFighters::standardfighter);
    c.field("rewardfighter", &InvasionFighters::rewardfighter);
    c.field("jokerfighter", &InvasionFighters::jokerfighter);
    c.field("selectedint", &InvasionFighters::selectedint);
    c.field("frequency", &InvasionFighters::frequency);
    c.field("frequencydrop", &InvasionFighters::frequencydrop);
    c.field("levellimit", &InvasionFighters::levellimit);
    c.field("invasionfighterdrops", &InvasionFighters::invasionfighterdrops);
    c.op("StartLaunchingInvasionFighters", &InvasionFighters::StartLaunchingInvasionFighters);
    c.op("RandomNumberGenerator", &InvasionFighters::RandomNumberGenerator);
    c.op("CheckNumber", &InvasionFighters::CheckNumber);
    c.op("InstantiaterandomBrick", &InvasionFighters::InstantiaterandomBrick);
    c.op("KeepLaunchingInvasionFighters", &InvasionFighters::KeepLaunchingInvasionFighters);
    c.op("StopLaunchingInvasionFighters", &InvasionFighters::StopLaunchingInvasionFighters);
  }
};

}  // namespace smash
