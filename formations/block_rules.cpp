/*
 * Fills, sinks and moves blocks through free functions that keep no state of their own: the phase,
 * rows and angles belong to the caller. The cosine from advance lies in -1..1, ready to be scaled
 * into an offset or angle. An empty row, spawn or pendulum reference is skipped silently.
 */
#include "formations/block_rules.h"

#include <cmath>

#include "formations/kind_draw.h"
#include "platform/core/world.h"

namespace smash::blockrules {

ObjectRef joinSpawn(GameObject& block) {
  GameObject* spawn = world().find("MovingBricksSpawn");
  // Without a spawn the block keeps its parent and the returned reference is empty.
  if (spawn) block.setParent(spawn, true);
  return spawn;
}

void fillRows(std::span<const ObjectRef* const> rows, const std::string& standard, const std::string& reward,
              const std::string& joker) {
  for (const ObjectRef* row : rows) {
    if (!*row) continue;
    // The cells gain children (their bricks) as we go, the row itself does not.
    for (GameObject* cell : (*row)->children()) {
      GameObject* brick =
          world().instantiate(kinddraw::pick(kinddraw::draw(), standard, reward, joker), cell->position(), Quat::identity());
      if (brick) brick->setParent(cell, true);
    }
  }
}

void sink(GameObject& block, bool sinking) {
  Vec3 p = block.localPosition();
  // The test precedes the step, so the block can pass kLowest by less than one step: from 0, 134
  // steps end near -3.35.
  if (sinking && p.y > kLowest) {
    p.y -= kSinkStep;
  } else if (!sinking && p.y < 0) {
    p.y += kSinkStep;
  } else {
    return;
  }
  block.setLocalPosition(p);
}

float advance(float& timecounter, float speed) {
  timecounter += world().deltaTime() * speed;
  return std::cos(timecounter);
}

void moveRows(std::span<const ObjectRef* const> rows, Axis axis, float rest, float offset) {
  auto place = [&](const ObjectRef& row, float at) {
    if (!row) return;
    Vec3 p = row->localPosition();
    (axis == Axis::X ? p.x : p.y) = at;
    row->setLocalPosition(p);
  };
  // Empty rows still count, so a gap never flips the direction of later rows. With rest 5 and
  // offset 0.5, odd rows go to 5.5, even ones to 4.5.
  int n = 0;
  for (const ObjectRef* row : rows)
    if (n++ % 2 == 0) place(*row, rest + offset);
  n = 0;
  for (const ObjectRef* row : rows)
    if (n++ % 2 == 1) place(*row, rest - offset);
}

void swing(const ObjectRef& rootpendulum, float z) {
  if (!rootpendulum) return;
  const Vec3 e = rootpendulum->localEulerAngles();
  rootpendulum->setLocalEulerAngles({e.x, e.y, z});
}

}  // namespace smash::blockrules
