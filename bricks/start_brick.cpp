/*
 * Swaps the start brick for its explosion at the same position, ignoring calls once it is
 * destroyed.
 */
#include "bricks/start_brick.h"

#include "platform/core/world.h"

namespace smash {

void StartBrick::DestroySelf() {
  if (gameObject().destroyed()) return;
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

SMASH_REGISTER(StartBrick)

}  // namespace smash
