#include "core/replay_buttons.h"

#include <string>

#include "core/level_cycle.h"
#include "platform/core/world.h"

namespace smash {

void ReplayButtons::update() {
  const WorldServices::Replays& replays = world().services().replays;
  if (!replays) return;
  auto show = [&](const char* name, bool on) {
    if (GameObject* o = world().findAny(name); o && o->activeSelf() != on) o->setActive(on);
  };
  const bool last = replays.has("last");
  show("WatchReplay", last);
  // Between a level's end and the next level's start: the billboard's "Next Level!" or
  // "Restarting Level!".
  show("WatchReplayNow", last && LevelCycle::gameisstarted && !LevelCycle::levelisactive);
  for (int i = 1; i <= 5; ++i) show(("WatchBest" + std::to_string(i)).c_str(), replays.has("best" + std::to_string(i)));
}

SMASH_REGISTER(ReplayButtons)

}  // namespace smash
