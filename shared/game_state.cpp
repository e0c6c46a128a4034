#include "shared/game_state.h"

#include "platform/core/reflect.h"

namespace smash {

// Every process-wide field of the game is listed in its class's table (`c.statics`), which
// keeps the value it had at start-up: so the reset, `set` and `dump` all work from one list.
void resetGameState() { ClassRegistry::resetStatics(); }

}  // namespace smash
