// The static brick formation: builds one of eight patterns on a 7 x 7 grid, each cell a standard,
// reward or joker brick by the difficulty's odds, then sinks the whole wall 2.8 into the arena.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class StaticBricks : public Behaviour {
  SMASH_BEHAVIOUR(StaticBricks)

 public:
  /// 1 while the container is sinking.
  int newbricks = 0;
  std::string standardbrickstatic = "StandardBrickStatic";
  std::string rewardbrick = "RewardBrickStatic";
  std::string jokerbrick = "JokerBrickStatic";
  /// Template chosen for the most recent brick.
  std::string obj;
  /// The container that sinks: the object named "StaticBricks".
  ObjectRef staticbricks;
  /// The most recent kind draw, 0..9.
  int random2 = 0;

  /// Builds the wall (the level plan calls it on the static levels).
  void InstantiateStatics();
  /// Creates every brick of layout i (below 2: the diamond; 2..6; anything else: layout 7).
  void BrickRows(int i);
  /// One brick of a kind drawn by the difficulty's odds, at a point of the scene.
  void RandomiseGameObjects(float x, float y, float z);

  void start() override;
  void update() override;

  static void describe(ClassBuilder<StaticBricks>& c) {
    c.field("newbricks", &StaticBricks::newbricks);
    c.field("standardbrickstatic", &StaticBricks::standardbrickstatic);
    c.field("rewardbrick", &StaticBricks::rewardbrick);
    c.field("jokerbrick", &StaticBricks::jokerbrick);
    c.field("obj", &StaticBricks::obj);
    c.field("random2", &StaticBricks::random2);
    c.op("InstantiateStatics", &StaticBricks::InstantiateStatics);
    c.op("BrickRows", &StaticBricks::BrickRows);
    c.op("RandomiseGameObjects", &StaticBricks::RandomiseGameObjects);
  }
};

}  // namespace smash
