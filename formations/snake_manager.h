// The snake formations of levels 11 to 19: a chain of bricks, one step per second.
// Placeholder: the snake's bricks come with the snake work; for now each step only counts down
// the shared counter, one step per second, so a snake level runs its cycle.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class SnakeManager : public Behaviour {
  SMASH_BEHAVIOUR(SnakeManager)

 public:
  /// Steps left in the current snake, shared by all five variants.
  static inline int snakemanagercount = 0;

  // Start operations: set the counter and take the first step at once.
  void Master1Count(int brickcount);
  void Master3Count(int brickcount);
  void Master5Count(int brickcount);
  void Master7Count(int brickcount);
  void Master9Count(int brickcount);
  // Steps, scheduled by name one second apart.
  void Master1();
  void Master3();
  void Master5();
  void Master7();
  void Master9();

  void start() override { snakemanagercount = 0; }

  static void describe(ClassBuilder<SnakeManager>& c) {
    c.statics("snakemanagercount", &snakemanagercount);
    c.op("Master1Count", &SnakeManager::Master1Count);
    c.op("Master3Count", &SnakeManager::Master3Count);
    c.op("Master5Count", &SnakeManager::Master5Count);
    c.op("Master7Count", &SnakeManager::Master7Count);
    c.op("Master9Count", &SnakeManager::Master9Count);
    c.op("Master1", &SnakeManager::Master1);
    c.op("Master3", &SnakeManager::Master3);
    c.op("Master5", &SnakeManager::Master5);
    c.op("Master7", &SnakeManager::Master7);
    c.op("Master9", &SnakeManager::Master9);
  }

 private:
  void step(const char* name);
};

}  // namespace smash
