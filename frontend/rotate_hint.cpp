#include "frontend/rotate_hint.h"

#include "platform/core/world.h"
#include "platform/ui/widgets.h"
#include "shared/game_state.h"

namespace smash {

void RotateHint::update() {
  if (!plate) return;
  if (!howtocard) howtocard = world().findAny("howtocard");  // found once the scene is live
  if (!pausepanel) pausepanel = world().findAny("options");
  const PlayerInput& in = world().input();
  // Once play starts the hint has been read or ignored: it goes with the Play button.
  const bool wanted = in.landscape && in.kind == InputKind::Touch && !LevelCycleState::gameisstarted;
  if (plate->activeSelf()) {
    if (!wanted) plate->setActive(false);
    return;
  }
  const bool busy = (howtocard && howtocard->activeInHierarchy()) || (pausepanel && pausepanel->activeInHierarchy());
  if (seen || !wanted || busy) return;
  seen = true;
  plate->setActive(true);
}

void RotateHint::Dismiss() {
  if (plate) plate->setActive(false);
}

void RotateHint::describe(ClassBuilder<RotateHint>& c) {
  c.statics("seen", &seen);
  c.op("Dismiss", &RotateHint::Dismiss);
}

SMASH_REGISTER(RotateHint)

}  // namespace smash
