#include "formations/blocks.h"

namespace smash {

using Axis = blockrules::Axis;

// Amplitudes: of the rows' motion (scene units), and of the pendulum (degrees).
// Block2: eight rows swinging sideways in counter-phase.
const MovingBlock::Row Block2::row = {.rows = 8, .axis = Axis::X, .width = 0.5f};
// Block4: five rows bobbing in counter-phase.
const MovingBlock::Row Block4::row = {.rows = 5, .axis = Axis::Y, .width = 0.5f};
// Block6: a pendulum of eight rows (its `widthamount` is the swing in degrees).
const MovingBlock::Row Block6::row = {.rows = 8, .rowsMove = false, .width = 10.0f, .pendulum = true};
// Block8: a pendulum whose eight rows also swing sideways.
const MovingBlock::Row Block8::row = {.rows = 8, .axis = Axis::X, .width = 0.25f, .pendulum = true, .swing = 8.0f};
// Block10: a pendulum whose five rows bob in counter-phase about starty.
const MovingBlock::Row Block10::row = {
    .rows = 5, .axis = Axis::Y, .width = 0.5f, .pendulum = true, .swing = 10.0f, .bobsAboutStart = true};

SMASH_REGISTER(Block2)
SMASH_REGISTER(Block4)
SMASH_REGISTER(Block6)
SMASH_REGISTER(Block8)
SMASH_REGISTER(Block10)

}  // namespace smash
