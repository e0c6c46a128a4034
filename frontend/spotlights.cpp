#include "frontend/spotlights.h"

namespace smash {

SMASH_REGISTER(Spotlights)

}  // namespace smash
