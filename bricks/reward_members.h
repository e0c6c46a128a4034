// The members of the reward brick family (rules: reward_family.h). Each is a row in
// reward_members.cpp and a class line here.
//
// To add a member: write its row in reward_members.cpp (its placement: a shared one of
// brick_rules.h or its own, with the object name and container of the standard member of that
// placement; the once-guard of its clear-all removal), add its SMASH_REGISTER line there and its
// class line here, and register its template under the class name in scenes/.
#pragma once

#include "bricks/reward_family.h"
#include "shared/family_member.h"

namespace smash {

SMASH_FAMILY_MEMBER(RewardBrickStatic, RewardFamily);
SMASH_FAMILY_MEMBER(RewardBrickFalling, RewardFamily);
SMASH_FAMILY_MEMBER(AlienFallingrewardBrick, RewardFamily);
SMASH_FAMILY_MEMBER(BlitzFighterReward, RewardFamily);
SMASH_FAMILY_MEMBER(AlienRewardBrick, RewardFamily);
SMASH_FAMILY_MEMBER(BrickRewardSnake, RewardFamily);
SMASH_FAMILY_MEMBER(MovingBrickReward, RewardFamily);

}  // namespace smash
