// The five moving blocks, each a member of the moving block's rule set (formations/moving_block.h)
// whose row (formations/blocks.cpp) says how it moves; each is a template's own script.
#pragma once

#include "formations/moving_block.h"
#include "shared/family_member.h"

namespace smash {

SMASH_FAMILY_MEMBER(Block2, MovingBlock);
SMASH_FAMILY_MEMBER(Block4, MovingBlock);
SMASH_FAMILY_MEMBER(Block6, MovingBlock);
SMASH_FAMILY_MEMBER(Block8, MovingBlock);
SMASH_FAMILY_MEMBER(Block10, MovingBlock);

}  // namespace smash
