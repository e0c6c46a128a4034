/*
 * Binds the shared dropping spawner to this spawner's operation names, counter and fighter
 * templates.
 */
#include "formations/blitz_fighters.h"

namespace smash {

// The counter entry is the static's address, so all instances share one count.
const DroppingSpawner::Row BlitzFighters::row = {
    .startOp = "StartLaunchingFighters",
    .keepOp = "KeepLaunchingFighters",
    .stopOp = "StopLaunchingFighters",
    .runningField = "fighterdrops",
    .counterField = "blitzfightercounter",
    .counter = &BlitzFighters::blitzfightercounter,
    .templateFields = {"standardfighter", "rewardfighter", "jokerfighter"},
    .templates = {"BlitzFighterStandard", "BlitzFighterReward", "BlitzFighterJoker"},
};

SMASH_REGISTER(BlitzFighters)

}  // namespace smash
