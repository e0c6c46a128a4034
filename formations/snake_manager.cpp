#include "formations/snake_manager.h"

namespace smash {

void SnakeManager::Master1Count(int brickcount) {
  snakemanagercount = brickcount;
  Master1();
}
void SnakeManager::Master3Count(int brickcount) {
  snakemanagercount = brickcount;
  Master3();
}
void SnakeManager::Master5Count(int brickcount) {
  snakemanagercount = brickcount;
  Master5();
}
void SnakeManager::Master7Count(int brickcount) {
  snakemanagercount = brickcount;
  Master7();
}
void SnakeManager::Master9Count(int brickcount) {
  snakemanagercount = brickcount;
  Master9();
}

void SnakeManager::Master1() { step("Master1"); }
void SnakeManager::Master3() { step("Master3"); }
void SnakeManager::Master5() { step("Master5"); }
void SnakeManager::Master7() { step("Master7"); }
void SnakeManager::Master9() { step("Master9"); }

void SnakeManager::step(const char* name) {
  --snakemanagercount;
  if (snakemanagercount < 1) return;
  invoke(name, 1.0f);
}

SMASH_REGISTER(SnakeManager)

}  // namespace smash
