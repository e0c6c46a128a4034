// The moving block formations of levels 12 to 20: one ready-made block selected by number.
// Placeholder: the blocks' bricks and motion come with the moving-blocks work; for now the
// selected block's template is created when one is registered, and nothing otherwise.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class MovingBrickManager : public Behaviour {
  SMASH_BEHAVIOUR(MovingBrickManager)

 public:
  std::string block2 = "Block2";
  std::string block4 = "Block4";
  std::string block6 = "Block6";
  std::string block8 = "Block8";
  std::string block10 = "Block10";

  /// Creates the block selected by 2, 4, 6, 8 or 10 at "MovingBricksSpawn".
  void MovingManagerInitiatialisation(int block);

  static void describe(ClassBuilder<MovingBrickManager>& c) {
    c.field("block2", &MovingBrickManager::block2);
    c.field("block4", &MovingBrickManager::block4);
    c.field("block6", &MovingBrickManager::block6);
    c.field("block8", &MovingBrickManager::block8);
    c.field("block10", &MovingBrickManager::block10);
    c.op("MovingManagerInitiatialisation", &MovingBrickManager::MovingManagerInitiatialisation);
  }
};

}  // namespace smash
