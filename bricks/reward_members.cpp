// The member table of the reward brick family: one row a member (class lines in
// reward_members.h). Unnamed columns keep their defaults (reward_family.h, brick_rules.h): no
// container, every rendered frame, `destroystatics` guarded by `destroyself`, no fall-out, no
// motion.
#include "bricks/reward_members.h"

namespace smash {

using brickrules::ClearAll;
using brickrules::Motion;
using brickrules::OnceGuard;
using brickrules::Tick;

const RewardFamily::Row RewardBrickStatic::row = {
    .place = {.objectName = "StaticBrick", .container = "StaticBricks", .containerMustExist = true},
};

const RewardFamily::Row RewardBrickFalling::row = {
    .place = {.objectName = "FallingBrick", .container = "FallingBricks", .tick = Tick::PhysicsStep,
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fall},
    .guard = OnceGuard::Triggeronce,
};

const RewardFamily::Row AlienFallingrewardBrick::row = {
    .place = {.objectName = "AlienFallingBrick", .container = "FallingBricks", .tick = Tick::PhysicsStep,
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fall},
    .guard = OnceGuard::Triggeronce,
};

const RewardFamily::Row BlitzFighterReward::row = {
    .place = {.objectName = "BomberFallingBrick", .container = "BlitzFightersMain",
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fighter},
    .guard = OnceGuard::None,
};

SMASH_REGISTER(RewardBrickStatic)
SMASH_REGISTER(RewardBrickFalling)
SMASH_REGISTER(AlienFallingrewardBrick)
SMASH_REGISTER(BlitzFighterReward)

}  // namespace smash
