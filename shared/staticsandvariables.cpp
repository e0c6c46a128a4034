/*
 * Puts the shared values back to their start, then advances them on each update. The two angles
 * step by frame, whatever its length; the sway follows delta time and stays within plus or minus
 * width.
 */
#include "shared/staticsandvariables.h"

#include <cmath>

#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void Staticsandvariables::start() {
  proprotate = 360;
  planediverotate = 360;
  quarrogeddon = 0;
  aaroundincrement = 10;
  quarrorewardincrement = 10;
  timercounter = 0;
  width = 1.83f;
  speed = 1;
  cosx = 0;
}

void Staticsandvariables::update() {
  // Twelve steps reach 0 and the next update returns to 360: a round of 13 updates.
  if (proprotate > 0) proprotate -= 30;
  else proprotate = 360;
  if (planediverotate > 0) planediverotate -= 10;
  else planediverotate = 360;
  aaroundincrement = PlayerPrefsManager::pp_aagunrounds < 999 ? 10 : 0;
  timercounter += world().deltaTime() * speed;
  cosx = std::cos(timercounter) * width;
}

SMASH_REGISTER(Staticsandvariables)

}  // namespace smash
