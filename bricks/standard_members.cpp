// The member table of the standard brick family: one row a member (class lines in
// standard_members.h). Unnamed columns keep their defaults (standard_family.h): the brick's own
// renderer shows the hits, the cooldown counts down after the clear-all check, the explosion
// comes at any height, no weapon, no spin. The placements are in brick_rules.h.
#include "bricks/standard_members.h"

namespace smash {

namespace placements = brickrules::placements;
using Swap = StandardFamily::Swap;
using Weapon = StandardFamily::Weapon;

const StandardFamily::Row StandardBrickStatic::row = {
    .place = placements::kStatic,
    .startLevels = {1, 3, 5, 7},
};

const StandardFamily::Row StandardBrickFalling::row = {
    .place = placements::kFalling,
    .startLevels = {2, 4, 6, 8},
    .explosionInArenaOnly = true,
};

const StandardFamily::Row AlienFallingStandardBrick::row = {
    .place = placements::kAlienFalling,
    .startLevels = {32, 34, 36, 38},
    .swap = Swap::Child,
    .child = &StandardFamily::model1,
    .explosionInArenaOnly = true,
    .weapon = Weapon::InArena,
    .spinsChild = true,
};

const StandardFamily::Row BlitzFighterStandard::row = {
    .place = placements::kFighter,
    .startLevels = {22, 24, 26, 28},
    .swap = Swap::Child,
    .child = &StandardFamily::plane,
    .explosionInArenaOnly = true,
    .weapon = Weapon::InArena,
};

const StandardFamily::Row AlienStandardBrick::row = {
    .place = placements::kInvasion,
    .startLevels = {31, 33, 35, 37},
    .swap = Swap::Child,
    .child = &StandardFamily::model,
    .weapon = Weapon::Invasion,
};

// The snake's robot: no motion of its own (its template's route carries it), every part of its
// model showing the hits, the cooldown counted before the clear-all check.
const StandardFamily::Row BrickStandardSnake::row = {
    .place = {.objectName = "SnakeBrick", .clearAll = brickrules::ClearAll::Falling},
    .startLevels = {11, 13, 15, 17},
    .swap = Swap::AllOfMaterialswap,
    .countsDownFirst = true,
    .explosionInArenaOnly = true,
};

const StandardFamily::Row MovingBrickStandard::row = {
    .place = placements::kMoving,
    .startLevels = {12, 14, 16, 18},
};

SMASH_REGISTER(StandardBrickStatic)
SMASH_REGISTER(StandardBrickFalling)
SMASH_REGISTER(AlienFallingStandardBrick)
SMASH_REGISTER(BlitzFighterStandard)
SMASH_REGISTER(AlienStandardBrick)
SMASH_REGISTER(BrickStandardSnake)
SMASH_REGISTER(MovingBrickStandard)

}  // namespace smash
