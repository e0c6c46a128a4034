#include "formations/blitz_fighters.h"

namespace smash {

void BlitzFighters::StartLaunchingFighters(int /*count*/, float /*levelfrequency*/) {}

SMASH_REGISTER(BlitzFighters)

}  // namespace smash
