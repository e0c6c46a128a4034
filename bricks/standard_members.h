// The members of the standard brick family (rules: standard_family.h). Each is a row in
// standard_members.cpp and a class line here.
//
// To add a member: write its row in standard_members.cpp (its placement: a shared one of
// brick_rules.h or its own; its start-table levels, whose renderers show the hits, its weapon and
// its quirks), add its SMASH_REGISTER line there and its class line here, and register its
// template under the class name in scenes/ (the snake's robots are templates of one member, one
// per snake head: scenes/templates_snake.cpp).
#pragma once

#include "bricks/standard_family.h"
#include "shared/family_member.h"

namespace smash {

SMASH_FAMILY_MEMBER(StandardBrickStatic, StandardFamily);
SMASH_FAMILY_MEMBER(StandardBrickFalling, StandardFamily);
SMASH_FAMILY_MEMBER(AlienFallingStandardBrick, StandardFamily);
SMASH_FAMILY_MEMBER(BlitzFighterStandard, StandardFamily);
SMASH_FAMILY_MEMBER(AlienStandardBrick, StandardFamily);
SMASH_FAMILY_MEMBER(BrickStandardSnake, StandardFamily);
SMASH_FAMILY_MEMBER(MovingBrickStandard, StandardFamily);

}  // namespace smash
