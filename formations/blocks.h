// The five moving blocks, one class each, every one a template's own script: once started it joins
// "MovingBricksSpawn", fills the cells of its rows with bricks and then, every physics step, sinks
// into the arena and moves (formations/block_rules.h holds the rules they share):
//
//   block    rows  sinks           rows move, every step               pendulum (local z)   level
//   Block2   1..8  always          odd x = +0.5 cos t, even x = -0.5    -                    12
//   Block4   1..5  always          odd y = +0.5 cos t, even y = -0.5    -                    14
//   Block6   1..8  while move6     -                                    180 - 10 cos t       16
//   Block8   1..8  while move8     odd x = +0.25 cos t, even -0.25      180 - 8 cos t        18
//   Block10  1..5  while move10    odd y = 5 + 0.5 cos t, even 5 - 0.5  180 - 10 cos t       20
//
// t counts seconds of game time since the block started. A block without its flag climbs back
// to its starting height. Nothing destroys a block: only its bricks go.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class Block2 : public Behaviour {
  SMASH_BEHAVIOUR(Block2)

 public:
  ObjectRef row1, row2, row3, row4, row5, row6, row7, row8;
  float speed = 0, timecounter = 0, widthamount = 0, cosine = 0;
  std::string standardbrick = "MovingBrickStandard", rewardbrick = "MovingBrickReward", jokerbrick = "MovingBrickJoker";
  ObjectRef parent;

  void InstantiateRows();
  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<Block2>& c);
};

class Block4 : public Behaviour {
  SMASH_BEHAVIOUR(Block4)

 public:
  ObjectRef row1, row2, row3, row4, row5;
  std::string standardbrick = "MovingBrickStandard", rewardbrick = "MovingBrickReward", jokerbrick = "MovingBrickJoker";
  float speed = 0, timecounter = 0, widthamount = 0, cosine = 0;
  ObjectRef parent;

  void InstantiateRows();
  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<Block4>& c);
};

class Block6 : public Behaviour {
  SMASH_BEHAVIOUR(Block6)

 public:
  ObjectRef rootpendulum;
  ObjectRef row1, row2, row3, row4, row5, row6, row7, row8;
  std::string standardbrick = "MovingBrickStandard", rewardbrick = "MovingBrickReward", jokerbrick = "MovingBrickJoker";
  /// `widthamount` is the pendulum's amplitude in degrees here.
  float speed = 0, timecounter = 0, widthamount = 0, cosine = 0, zrotation = 0, z = 0;
  ObjectRef parent;

  void InstantiateRows();
  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<Block6>& c);
};

class Block8 : public Behaviour {
  SMASH_BEHAVIOUR(Block8)

 public:
  ObjectRef row1, row2, row3, row4, row5, row6, row7, row8;
  ObjectRef rootpendulum;
  std::string standardbrick = "MovingBrickStandard", rewardbrick = "MovingBrickReward", jokerbrick = "MovingBrickJoker";
  float speed = 0, timecounter = 0, widthamount = 0, pendulumwidthamount = 0, pendulumcosine = 0, cosine = 0,
        zrotation = 0, z = 0;
  ObjectRef parent;

  void InstantiateRows();
  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<Block8>& c);
};

class Block10 : public Behaviour {
  SMASH_BEHAVIOUR(Block10)

 public:
  ObjectRef row1, row2, row3, row4, row5;
  ObjectRef rootpendulum;
  std::string standardbrick = "MovingBrickStandard", rewardbrick = "MovingBrickReward", jokerbrick = "MovingBrickJoker";
  float speed = 0, timecounter = 0, widthamount = 0, pendulumwidthamount = 0, pendulumcosine = 0, cosine = 0,
        zrotation = 0, z = 0, starty = 0;
  ObjectRef parent;

  void InstantiateRows();
  void start() override;
  void fixedUpdate() override;
  static void describe(ClassBuilder<Block10>& c);
};

}  // namespace smash
