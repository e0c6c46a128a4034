// The member table of the reward brick family: one row a member (class lines in
// reward_members.h). The clear-all removal is guarded by `destroyself` unless the row names
// another guard. The placements are in brick_rules.h.
#include "bricks/reward_members.h"

namespace smash {

namespace placements = brickrules::placements;
using brickrules::OnceGuard;

const RewardFamily::Row RewardBrickStatic::row = {.place = placements::kStatic};
const RewardFamily::Row RewardBrickFalling::row = {.place = placements::kFalling, .guard = OnceGuard::Triggeronce};
const RewardFamily::Row AlienFallingrewardBrick::row = {.place = placements::kAlienFalling,
                                                        .guard = OnceGuard::Triggeronce};
const RewardFamily::Row BlitzFighterReward::row = {.place = placements::kFighter, .guard = OnceGuard::None};
const RewardFamily::Row AlienRewardBrick::row = {.place = placements::kInvasion};
const RewardFamily::Row BrickRewardSnake::row = {.place = placements::kSnakeSinking, .guard = OnceGuard::Triggeronce};
const RewardFamily::Row MovingBrickReward::row = {.place = placements::kMoving};

SMASH_REGISTER(RewardBrickStatic)
SMASH_REGISTER(RewardBrickFalling)
SMASH_REGISTER(AlienFallingrewardBrick)
SMASH_REGISTER(BlitzFighterReward)
SMASH_REGISTER(AlienRewardBrick)
SMASH_REGISTER(BrickRewardSnake)
SMASH_REGISTER(MovingBrickReward)

}  // namespace smash
