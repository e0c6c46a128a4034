#include "formations/blitz_manager.h"

namespace smash {

void BlitzManager::BombingRunTriggered() {}

SMASH_REGISTER(BlitzManager)

}  // namespace smash
