// The moving block formations of levels 12 to 20: one ready-made block, picked by number, is
// created at "MovingBricksSpawn"; the block fills itself with bricks and moves on its own
// (Block2 .. Block10, formations/blocks.h).
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace smash {

class MovingBrickManager : public Behaviour {
  SMASH_BEHAVIOUR(MovingBrickManager)

 public:
  // The moving bricks; the blocks carry their own copies of these names, and nothing reads these.
  std::string staticbrick = "MovingBrickStandard";
  std::string rewardbrick = "MovingBrickReward";
  std::string jokerbrick = "MovingBrickJoker";
  std::string block2 = "Block2";
  std::string block4 = "Block4";
  std::string block6 = "Block6";
  std::string block8 = "Block8";
  std::string block10 = "Block10";
  /// Where a block is created: the object named "MovingBricksSpawn", which the block then joins.
  ObjectRef movingbrickspawn;

  /// Creates the block selected by 2, 4, 6, 8 or 10 at `movingbrickspawn`, with no rotation and
  /// no parent; any other number creates nothing. Each call adds a block beside older ones that
  /// still hold bricks; an older block left empty (nothing of it shows) goes, so that the random
  /// levels, which never reload the scene, do not pile up empty blocks for as long as they last.
  void MovingManagerInitiatialisation(int block);

  void awake() override;

  static void describe(ClassBuilder<MovingBrickManager>& c) {
    c.field("staticbrick", &MovingBrickManager::staticbrick);
    c.field("rewardbrick", &MovingBrickManager::rewardbrick);
    c.field("jokerbrick", &MovingBrickManager::jokerbrick);
    c.field("block2", &MovingBrickManager::block2);
    c.field("block4", &MovingBrickManager::block4);
    c.field("block6", &MovingBrickManager::block6);
    c.field("block8", &MovingBrickManager::block8);
    c.field("block10", &MovingBrickManager::block10);
    c.op("MovingManagerInitiatialisation", &MovingBrickManager::MovingManagerInitiatialisation);
  }

 private:
  std::vector<ObjectRef> blocks_;  // the blocks this manager made that still hold bricks
};

}  // namespace smash
