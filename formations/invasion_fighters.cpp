/*
 * Fills the table that binds the shared dropping spawner to this formation's operation and field
 * names, its own static counter and its three templates, then registers the behaviour.
 */
#include "formations/invasion_fighters.h"

namespace smash {

const DroppingSpawner::Row InvasionFighters::row = {
    .startOp = "StartLaunchingInvasionFighters",
    .keepOp = "KeepLaunchingInvasionFighters",
    .stopOp = "StopLaunchingInvasionFighters",
    .runningField = "invasionfighterdrops",
    .counterField = "alienfightercounter",
    .counter = &InvasionFighters::alienfightercounter,
    .templateFields = {"standardfighter", "rewardfighter", "jokerfighter"},
    .templates = {"AlienFallingStandardBrick", "AlienFallingrewardBrick", "AlienFallingJokerBrick"},
};

SMASH_REGISTER(InvasionFighters)

}  // namespace smash
