// The rules the five moving blocks share (formations/blocks.h): joining "MovingBricksSpawn",
// filling the cells of their rows, sinking into the arena, the phase of their motion, rows moved
// in counter-phase along one axis and the pendulum's swing. Each block is a row of data over these.
#pragma once

#include <span>
#include <string>

#include "platform/core/object.h"

namespace smash::blockrules {

/// Local height the blocks sink to, and their step per physics step down or back up.
constexpr float kLowest = -3.34f;
constexpr float kSinkStep = 0.025f;
/// The pendulum's rest angle about z: its frame hangs upside down, so what it carries hangs below.
constexpr float kRestAngle = 180.0f;
/// Rest height of the bobbing rows of Block10, along their parent's y axis.
constexpr float kStartY = 5.0f;

enum class Axis { X, Y };

/// Makes the block a child of "MovingBricksSpawn", keeping its world position; the spawn found.
ObjectRef joinSpawn(GameObject& block);

/// For each row in order and each direct child of it (a cell) in the template's order: one kind
/// draw and that brick created at the cell with no rotation, made a child of the cell.
void fillRows(std::span<const ObjectRef* const> rows, const std::string& standard, const std::string& reward,
              const std::string& joker);

/// One physics step of height: down towards kLowest while `sinking`, else back up towards 0.
void sink(GameObject& block, bool sinking);

/// Advances the phase by the step's game time times `speed`; returns its cosine.
float advance(float& timecounter, float speed);

/// Rows 1, 3, 5, 7 to `rest + offset` along `axis`, then rows 2, 4, 6, 8 to `rest - offset`; their
/// other two coordinates stay.
void moveRows(std::span<const ObjectRef* const> rows, Axis axis, float rest, float offset);

/// Turns the pendulum to `z` degrees about its local z axis, keeping its x and y angles.
void swing(const ObjectRef& rootpendulum, float z);

}  // namespace smash::blockrules
