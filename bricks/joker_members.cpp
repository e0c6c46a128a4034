// The member table of the joker brick family: one row a member (class lines in
// joker_members.h). Unnamed columns keep their defaults (joker_family.h, brick_rules.h): no
// container, every rendered frame, `destroystatics` guarded by `destroyself`, no fall-out, no
// motion, a draw from 1 to 4, the higher wall on levels 1, 3, 5, 7 and 9.
#include "bricks/joker_members.h"

namespace smash {

using brickrules::ClearAll;
using brickrules::Motion;
using brickrules::OnceGuard;
using brickrules::Tick;

const JokerFamily::Row JokerBrickStatic::row = {
    .place = {.objectName = "StaticBrick", .container = "StaticBricks", .containerMustExist = true},
    .drawUpTo = 5,
};

const JokerFamily::Row JokerBrickFalling::row = {
    .place = {.objectName = "FallingBrick", .container = "FallingBricks", .tick = Tick::PhysicsStep,
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fall},
    .guard = OnceGuard::Triggeronce,
};

const JokerFamily::Row AlienFallingJokerBrick::row = {
    .place = {.objectName = "AlienFallingBrick", .container = "FallingBricks", .tick = Tick::PhysicsStep,
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fall},
    .guard = OnceGuard::Triggeronce,
};

const JokerFamily::Row BlitzFighterJoker::row = {
    .place = {.objectName = "BomberFallingBrick", .container = "BlitzFightersMain",
              .clearAll = ClearAll::Falling, .fallsOut = true, .motion = Motion::Fighter},
    .guard = OnceGuard::None,
};

SMASH_REGISTER(JokerBrickStatic)
SMASH_REGISTER(JokerBrickFalling)
SMASH_REGISTER(AlienFallingJokerBrick)
SMASH_REGISTER(BlitzFighterJoker)

}  // namespace smash
