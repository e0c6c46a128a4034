// The member table of the standard brick family: one row a member (class lines in
// standard_members.h). Unnamed columns keep their defaults (standard_family.h, brick_rules.h):
// no container, every rendered frame, `destroystatics`, no fall-out, no motion, the brick's own
// renderer, the cooldown counted after the check, the explosion at any height, no weapon.
#include "bricks/standard_members.h"

namespace smash {

using brickrules::ClearAll;
using brickrules::Motion;
using brickrules::Tick;
using Swap = StandardFamily::Swap;
using Weapon = StandardFamily::Weapon;

const StandardFamily::Row StandardBrickStatic::row = {
    .place = {.objectName = "StaticBrick", .container = "StaticBricks", .containerMustExist = true},
    .startLevels = {1, 3, 5, 7},
};

const StandardFamily::Row StandardBrickFalling::row = {
    .place = {.objectName = "FallingBrick", .container = "FallingBricks", .tick = Tick::PhysicsStep,
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fall},
    .startLevels = {2, 4, 6, 8},
    .explosionInArenaOnly = true,
};

const StandardFamily::Row AlienFallingStandardBrick::row = {
    .place = {.objectName = "AlienFallingBrick", .container = "FallingBricks", .tick = Tick::PhysicsStep,
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fall},
    .startLevels = {32, 34, 36, 38},
    .swap = Swap::Child,
    .child = &StandardFamily::model1,
    .explosionInArenaOnly = true,
    .weapon = Weapon::InArena,
    .spinsChild = true,
};

const StandardFamily::Row BlitzFighterStandard::row = {
    .place = {.objectName = "BomberFallingBrick", .container = "BlitzFightersMain",
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fighter},
    .startLevels = {22, 24, 26, 28},
    .swap = Swap::Child,
    .child = &StandardFamily::plane,
    .explosionInArenaOnly = true,
    .weapon = Weapon::InArena,
};

SMASH_REGISTER(StandardBrickStatic)
SMASH_REGISTER(StandardBrickFalling)
SMASH_REGISTER(AlienFallingStandardBrick)
SMASH_REGISTER(BlitzFighterStandard)

}  // namespace smash
