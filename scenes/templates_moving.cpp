// The five blocks, laid out for where they rest once sunk (their origin 3.34 under the spawn, at
// y 4.16), in the arena's x and y: every brick stays between the side walls and between y 1.3 and
// 4.0 (over safety walls 3 and 4, under the billboard) through its whole motion. A cell is an
// empty point; its brick is created there when the block starts. Nothing of a block but its bricks
// is seen, since an emptied block stays in the scene.
//
//   Block2   a hexagon of eight woven rows (4 5 6 5 6 5 4 3) whose odd and even rows slide apart
//            sideways and back
//   Block4   a crown of nine columns, the block's five rows being the centre column and the pairs
//            beside it: the columns at 0, 2 and 4 pitches out bob one way, those at 1 and 3 the
//            other, like an equaliser
//   Block6   a shield of eight rows hanging 2 to 4 units under its pivot, swinging 10 degrees
//   Block8   an hourglass of eight rows on a shorter pendulum (8 degrees) whose rows also slide
//   Block10  a diamond of columns on a pendulum, the columns bobbing in counter-phase
#include "scenes/templates_moving.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "bricks/joker_members.h"
#include "bricks/reward_members.h"
#include "bricks/standard_members.h"
#include "formations/block_rules.h"
#include "formations/blocks.h"
#include "formations/moving_brick_manager.h"
#include "platform/core/world.h"
#include "scenes/templates_bricks.h"
#include "scenes/templates_parts.h"

namespace smash {

namespace {

constexpr Vec3 kMovingBrickSize{0.46f, 0.18f, 0.3f};
/// Where a block's origin rests once sunk: the arena heights below are measured there.
constexpr float kSunkY = kMovingBricksSpawn.y + blockrules::kLowest;
constexpr float kPitchX = 0.51f;        // bricks side by side in a row
constexpr float kPitchY = 0.24f;        // rows one above another
constexpr float kCrownPitch = 0.5f;     // the bobbing columns of Block4
constexpr float kDiamondPitch = 0.48f;  // and of Block10, narrower: it swings as well

// --- the moving bricks: the static bricks' block and looks ------------------------------------

GameObject* buildMovingStandard(World& w) {
  GameObject* b = brickBlock(w, "MovingBrickStandard", standardBrickMaterial(0));
  parts::hitSound(*b, "brickhit");
  auto& s = b->addComponent<MovingBrickStandard>();
  parts::wearStages(s, standardBrickStages());
  s.meshrenderer = b->getComponent<MeshRenderer>();
  return b;
}

GameObject* buildMovingReward(World& w) {
  GameObject* b = brickBlock(w, "MovingBrickReward", rewardBrickMaterial());
  b->addComponent<MovingBrickReward>();
  return b;
}

GameObject* buildMovingJoker(World& w) {
  GameObject* b = brickBlock(w, "MovingBrickJoker", jokerBrickMaterial());
  // The extra balls appear under the joker's lower corners.
  ballPoints(w, b, b->addComponent<MovingBrickJoker>(), kMovingBrickSize, {0.12f, -0.28f, 0});
  return b;
}

// --- building blocks --------------------------------------------------------------------------

/// The block's row `i` (1-based), an empty child of `parent`.
GameObject* row(World& w, GameObject* parent, int i, Vec3 local = {}) {
  return parts::point(w, parent, ("row" + std::to_string(i)).c_str(), local);
}

/// A cell at an arena point of the sunk block at rest (the root is at the origin while it builds,
/// so a world position here is a position in the block).
void cell(World& w, GameObject* row, float x, float arenaY) {
  GameObject* c = parts::point(w, row, "cell", {});
  c->setPosition({x, arenaY - kSunkY, 0});
}

/// A row of `count` cells centred on x = 0 at one arena height.
void rowOfCells(World& w, GameObject* row, int count, float arenaY) {
  for (int i = 0; i < count; ++i) cell(w, row, (float(i) - float(count - 1) / 2) * kPitchX, arenaY);
}

/// A column of `count` cells at x, the top one at `topY`, each row below it.
void columnOfCells(World& w, GameObject* row, float x, int count, float topY) {
  for (int i = 0; i < count; ++i) cell(w, row, x, topY - float(i) * kPitchY);
}

template <class B>
B& blockRoot(World& w, GameObject*& root, const char* name) {
  root = w.create(name);
  return root->addComponent<B>();
}

/// The pendulum: turned to its rest angle, so that what hangs in it hangs below the pivot.
GameObject* pendulum(World& w, GameObject* root, float pivotArenaY) {
  GameObject* p = parts::point(w, root, "rootpendulum", {0, pivotArenaY - kSunkY, 0});
  p->setLocalEulerAngles({0, 0, blockrules::kRestAngle});
  return p;
}

// Row counts top to bottom of the woven blocks, and their top row's arena height.
constexpr int kHexagon[8] = {4, 5, 6, 5, 6, 5, 4, 3};
constexpr int kShield[8] = {7, 6, 7, 6, 5, 4, 3, 2};
constexpr int kHourglass[8] = {6, 5, 4, 3, 4, 5, 6, 5};
constexpr float kTopRowY = 3.7f;

GameObject* buildBlock2(World& w) {
  GameObject* root;
  auto& b = blockRoot<Block2>(w, root, "Block2");
  ObjectRef* rows[8] = {&b.row1, &b.row2, &b.row3, &b.row4, &b.row5, &b.row6, &b.row7, &b.row8};
  for (int i = 0; i < 8; ++i) {
    GameObject* r = row(w, root, i + 1);
    rowOfCells(w, r, kHexagon[i], kTopRowY - float(i) * kPitchY);
    *rows[i] = r;
  }
  return root;
}

GameObject* buildBlock4(World& w) {
  GameObject* root;
  auto& b = blockRoot<Block4>(w, root, "Block4");
  // Row k + 1 holds the columns k pitches either side of the centre (the centre column alone for
  // row 1), all standing on one line: a crown, its points at the centre and at one and two
  // pitches out, whose odd and even columns bob against each other.
  const int cells[5] = {6, 4, 5, 3, 4};
  ObjectRef* rows[5] = {&b.row1, &b.row2, &b.row3, &b.row4, &b.row5};
  constexpr float kBottom = 2.2f;
  for (int k = 0; k < 5; ++k) {
    GameObject* r = row(w, root, k + 1);
    const float x = float(k) * kCrownPitch;
    const float top = kBottom + float(cells[k] - 1) * kPitchY;
    columnOfCells(w, r, -x, cells[k], top);
    if (k > 0) columnOfCells(w, r, x, cells[k], top);
    *rows[k] = r;
  }
  return root;
}

/// The rows of a pendulum block: row i at its arena height, its cells centred on the pivot's line.
void pendulumRows(World& w, GameObject* pend, const int (&counts)[8], float topY, ObjectRef* const (&rows)[8]) {
  for (int i = 0; i < 8; ++i) {
    GameObject* r = row(w, pend, i + 1);
    const float y = topY - float(i) * kPitchY;
    r->setPosition({0, y - kSunkY, 0});  // rows slide along x from here; y stays
    rowOfCells(w, r, counts[i], y);
    *rows[i] = r;
  }
}

GameObject* buildBlock6(World& w) {
  GameObject* root;
  auto& b = blockRoot<Block6>(w, root, "Block6");
  b.rootpendulum = pendulum(w, root, 5.76f);
  // Its wide top rows tilt the most: they hang a little lower than the other blocks' tops.
  pendulumRows(w, b.rootpendulum.get(), kShield, kTopRowY - 0.15f, {&b.row1, &b.row2, &b.row3, &b.row4, &b.row5, &b.row6, &b.row7, &b.row8});
  return root;
}

GameObject* buildBlock8(World& w) {
  GameObject* root;
  auto& b = blockRoot<Block8>(w, root, "Block8");
  b.rootpendulum = pendulum(w, root, 5.3f);
  pendulumRows(w, b.rootpendulum.get(), kHourglass, kTopRowY, {&b.row1, &b.row2, &b.row3, &b.row4, &b.row5, &b.row6, &b.row7, &b.row8});
  return root;
}

GameObject* buildBlock10(World& w) {
  GameObject* root;
  auto& b = blockRoot<Block10>(w, root, "Block10");
  b.rootpendulum = pendulum(w, root, 5.4f);
  // The rows bob about 5 along the pendulum's own (downward) y axis; the cells carry the diamond:
  // row 5 caps the spine that row 1 holds, rows 2, 3 and 4 are the pairs of columns beside it.
  ObjectRef* rows[5] = {&b.row1, &b.row2, &b.row3, &b.row4, &b.row5};
  GameObject* made[5];
  for (int k = 0; k < 5; ++k) {
    made[k] = row(w, b.rootpendulum.get(), k + 1, {0, blockrules::kStartY, 0});
    *rows[k] = made[k];
  }
  constexpr float kSpineTop = 3.4f;
  columnOfCells(w, made[4], 0, 3, kSpineTop);
  columnOfCells(w, made[0], 0, 4, kSpineTop - 3 * kPitchY);
  const int cells[3] = {6, 5, 3};
  for (int k = 1; k <= 3; ++k) {
    const float x = float(k) * kDiamondPitch;
    const float top = kSpineTop - float(k) * kPitchY / 2;
    columnOfCells(w, made[k], -x, cells[k - 1], top);
    columnOfCells(w, made[k], x, cells[k - 1], top);
  }
  return root;
}

}  // namespace

void registerMovingTemplates() {
  static bool done = false;
  if (done) return;
  done = true;
  SceneRegistry::addTemplate("MovingBrickStandard", buildMovingStandard);
  SceneRegistry::addTemplate("MovingBrickReward", buildMovingReward);
  SceneRegistry::addTemplate("MovingBrickJoker", buildMovingJoker);
  SceneRegistry::addTemplate("Block2", buildBlock2);
  SceneRegistry::addTemplate("Block4", buildBlock4);
  SceneRegistry::addTemplate("Block6", buildBlock6);
  SceneRegistry::addTemplate("Block8", buildBlock8);
  SceneRegistry::addTemplate("Block10", buildBlock10);
}

void buildMovingFormation(World& w) {
  GameObject* spawn = w.create("MovingBricksSpawn");
  spawn->setPosition(kMovingBricksSpawn);
  w.create("MovingBrickManager")->addComponent<MovingBrickManager>().movingbrickspawn = spawn;
}

}  // namespace smash
