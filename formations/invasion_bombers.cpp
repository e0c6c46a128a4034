#include "formations/invasion_bombers.h"

namespace smash {

void InvasionBombers::InstantiateInvasion() {}

SMASH_REGISTER(InvasionBombers)

}  // namespace smash
