#include "formations/invasion_fighters.h"

namespace smash {

void InvasionFighters::StartLaunchingInvasionFighters(int /*count*/, float /*levelfrequency*/) {}

SMASH_REGISTER(InvasionFighters)

}  // namespace smash
