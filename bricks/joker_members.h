// The members of the joker brick family (rules: joker_family.h). Each is a row in
// joker_members.cpp and a class line here.
//
// To add a member: write its row in joker_members.cpp (its placement: a shared one of
// brick_rules.h or its own, with the object name and container of the standard member of that
// placement; the once-guard of its clear-all removal, its draw range and its higher-wall
// levels), add its SMASH_REGISTER line there and its class line here, and register its template
// under the class name in scenes/.
#pragma once

#include "bricks/joker_family.h"
#include "shared/family_member.h"

namespace smash {

SMASH_FAMILY_MEMBER(JokerBrickStatic, JokerFamily);
SMASH_FAMILY_MEMBER(JokerBrickFalling, JokerFamily);
SMASH_FAMILY_MEMBER(AlienFallingJokerBrick, JokerFamily);
SMASH_FAMILY_MEMBER(BlitzFighterJoker, JokerFamily);
SMASH_FAMILY_MEMBER(AlienJokerBrick, JokerFamily);
SMASH_FAMILY_MEMBER(BrickJokerSnake, JokerFamily);
SMASH_FAMILY_MEMBER(MovingBrickJoker, JokerFamily);

}  // namespace smash
