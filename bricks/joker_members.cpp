// The member table of the joker brick family: one row a member (class lines in joker_members.h).
// Unnamed columns keep their defaults (joker_family.h): the clear-all removal guarded by
// `destroyself`, a draw from 1 to 4, the higher wall on levels 1, 3, 5, 7 and 9. The placements
// are in brick_rules.h.
#include "bricks/joker_members.h"

namespace smash {

namespace placements = brickrules::placements;
using brickrules::OnceGuard;

const JokerFamily::Row JokerBrickStatic::row = {.place = placements::kStatic, .drawUpTo = 5};
const JokerFamily::Row JokerBrickFalling::row = {.place = placements::kFalling, .guard = OnceGuard::Triggeronce};
const JokerFamily::Row AlienFallingJokerBrick::row = {.place = placements::kAlienFalling,
                                                      .guard = OnceGuard::Triggeronce};
const JokerFamily::Row BlitzFighterJoker::row = {.place = placements::kFighter, .guard = OnceGuard::None};
const JokerFamily::Row AlienJokerBrick::row = {.place = placements::kInvasion,
                                               .higherWallLevels = {31, 33, 35, 37, 39}};
const JokerFamily::Row BrickJokerSnake::row = {.place = placements::kSnakeSinking, .guard = OnceGuard::Triggeronce};
const JokerFamily::Row MovingBrickJoker::row = {.place = placements::kMoving};

SMASH_REGISTER(JokerBrickStatic)
SMASH_REGISTER(JokerBrickFalling)
SMASH_REGISTER(AlienFallingJokerBrick)
SMASH_REGISTER(BlitzFighterJoker)
SMASH_REGISTER(AlienJokerBrick)
SMASH_REGISTER(BrickJokerSnake)
SMASH_REGISTER(MovingBrickJoker)

}  // namespace smash
