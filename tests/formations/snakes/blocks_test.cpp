// The moving blocks: the manager's choice by number, each block joining "MovingBricksSpawn" and
// filling every cell of its rows, each block's motion (axis, amplitude, phase, pendulum) against
// its table, sinking only with its flag and climbing back without it, and the five blocks' scene
// data keeping every brick inside the arena and clear of its neighbours through a whole swing.
#include <array>
#include <functional>

#include "formations/block_rules.h"
#include "formations/blocks.h"
#include "snake_fixture.h"

namespace smash::test {
namespace {

constexpr float kStep = 0.02f;

class BlocksTest : public SnakesTest {
 protected:
  /// Creates block n through the scene's manager; its bricks are markers unless `realBricks`.
  GameObject* create(int n, bool realBricks = false) {
    the<MovingBrickManager>().MovingManagerInitiatialisation(n);
    created = world->stepCount();
    std::vector<GameObject*> all = named("Block" + std::to_string(n));
    if (all.empty()) return nullptr;
    GameObject* block = all.back();
    if (!realBricks) {
      for (const char* f : {"standardbrick", "rewardbrick", "jokerbrick"}) {
        registerMarkerTemplate(f);
        for (const auto& c : block->components())
          if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            if (const FieldInfo* fi = b->classInfo().findField(f))
              *static_cast<std::string*>(fi->address(*b)) = std::string("marker:") + f;
      }
    }
    return block;
  }
  /// Physics steps since the block was created (it starts on the first frame after).
  int stepsRun() const { return int(world->stepCount() - created); }
  int64_t created = 0;
};

/// The rows of a block in order (row1 first), found by name as the template lays them out.
std::vector<GameObject*> rowsOf(GameObject* block, int count) {
  std::vector<GameObject*> rows;
  std::function<GameObject*(GameObject*, const std::string&)> find = [&](GameObject* o, const std::string& n) {
    if (o->name() == n) return o;
    for (GameObject* c : o->children())
      if (GameObject* f = find(c, n)) return f;
    return static_cast<GameObject*>(nullptr);
  };
  for (int i = 1; i <= count; ++i) rows.push_back(find(block, "row" + std::to_string(i)));
  return rows;
}

struct Motion {
  int block;
  int level;
  int rows;
  bool* flag;           // null: sinks always
  bool axisX;           // rows move along x (else y); no row motion when amplitude is 0
  float rest;           // the rows' coordinate at rest
  float amplitude;      // of the rows' motion
  float swing;          // pendulum amplitude in degrees, 0 for none
};
const Motion kMotions[] = {
    {2, 12, 8, nullptr, true, 0, 0.5f, 0},
    {4, 14, 5, nullptr, false, 0, 0.5f, 0},
    {6, 16, 8, &LevelCycle::move6, true, 0, 0, 10},
    {8, 18, 8, &LevelCycle::move8, true, 0, 0.25f, 8},
    {10, 20, 5, &LevelCycle::move10, false, 5, 0.5f, 10},
};

TEST_F(BlocksTest, TheManagerCreatesTheBlockOfItsNumberAtTheSpawnAndNothingForAnyOtherNumber) {
  load(12);
  GameObject* spawn = world->findAny("MovingBricksSpawn");
  ASSERT_NE(spawn, nullptr);
  for (int n : {0, 3, 12, -2, 1}) {
    const size_t before = world->objects().size();
    the<MovingBrickManager>().MovingManagerInitiatialisation(n);
    EXPECT_EQ(world->objects().size(), before) << n;
    EXPECT_EQ(logCount("MovingBrickManager: no block numbered " + std::to_string(n)), 1);
  }
  for (const Motion& m : kMotions) {
    GameObject* block = create(m.block);
    ASSERT_NE(block, nullptr) << m.block;
    EXPECT_EQ(block->parent(), nullptr) << "created with no parent";
    EXPECT_NEAR(distance(block->position(), spawn->position()), 0, 1e-6f);
    EXPECT_EQ(block->rotation(), Quat::identity());
    frames(1);
    // Its first frame: it has joined the spawn, at the spawn's own position.
    EXPECT_EQ(block->parent(), spawn) << m.block;
    EXPECT_NEAR(block->localPosition().x, 0, 1e-6f);
    EXPECT_NEAR(block->localPosition().z, 0, 1e-6f);
  }
  // Each call adds a block beside the older ones that still hold bricks; the empty ones go (the
  // blocks above hold only markers, no moving brick).
  GameObject* first = create(2);
  frames(1);
  EXPECT_TRUE(named("Block4").empty() && named("Block10").empty()) << "empty blocks go when the next one comes";
  GameObject* brick = world->create("MovingBrick");
  brick->setParent(first, false);
  create(2);
  frames(1);
  EXPECT_EQ(named("Block2").size(), 2u);
  world->destroy(brick);
  frames(1);
  create(2);
  frames(1);
  EXPECT_EQ(named("Block2").size(), 1u) << "the block emptied since went too";
}

TEST_F(BlocksTest, EveryCellOfEveryRowGetsOneBrickFollowingIt) {
  for (const Motion& m : kMotions) {
    SCOPED_TRACE(m.block);
    SetUp();
    load(m.level);
    GameObject* block = create(m.block);
    ASSERT_NE(block, nullptr);
    std::vector<GameObject*> rows = rowsOf(block, m.rows);
    int cells = 0;
    for (GameObject* row : rows) {
      ASSERT_NE(row, nullptr);
      cells += row->childCount();
    }
    EXPECT_GT(cells, 20);
    frames(1);
    int bricks = 0;
    for (GameObject* row : rows) {
      for (GameObject* cell : row->children()) {
        ASSERT_EQ(cell->childCount(), 1) << "one brick per cell";
        GameObject* brick = cell->child(0);
        EXPECT_TRUE(brick->name() == "standardbrick" || brick->name() == "rewardbrick" || brick->name() == "jokerbrick");
        EXPECT_NEAR(distance(brick->position(), cell->position()), 0, 1e-4f);
        ++bricks;
      }
    }
    EXPECT_EQ(bricks, cells);
    EXPECT_EQ(countNamed("standardbrick") + countNamed("rewardbrick") + countNamed("jokerbrick"), cells);
  }
}

TEST_F(BlocksTest, ABlockWithEmptyRowsMakesNoBricks) {
  load(12);
  GameObject* block = world->create("Block2");
  auto& b = block->addComponent<Block2>();
  b.row1 = world->create("row1");
  b.row1->setParent(block, false);
  b.standardbrick = b.rewardbrick = b.jokerbrick = "marker:standardbrick";
  registerMarkerTemplate("standardbrick");
  frames(3);
  EXPECT_EQ(countNamed("standardbrick"), 0);
  EXPECT_GT(b.timecounter, 0) << "an empty block goes on moving";
}

TEST_F(BlocksTest, EachBlockMovesItsRowsAndPendulumByItsTable) {
  for (const Motion& m : kMotions) {
    SCOPED_TRACE("Block" + std::to_string(m.block));
    SetUp();
    load(m.level);
    if (m.flag) *m.flag = true;
    GameObject* block = create(m.block);
    ASSERT_NE(block, nullptr);
    std::vector<GameObject*> rows = rowsOf(block, m.rows);
    std::vector<Vec3> laid;
    for (GameObject* r : rows) laid.push_back(r->localPosition());
    GameObject* pendulum = nullptr;
    for (GameObject* c : block->children())
      if (c->name() == "rootpendulum") pendulum = c;
    EXPECT_EQ(pendulum != nullptr, m.swing > 0);
    for (int target : {1, 2, 37, 160, 400}) {
      steps(target - stepsRun());
      const int n = stepsRun();
      const float t = float(n) * kStep;
      const float c = std::cos(t);
      for (size_t i = 0; i < rows.size(); ++i) {
        const Vec3 p = rows[i]->localPosition();
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;  // row1 is odd
        const float moved = m.axisX ? p.x : p.y;
        const float kept = m.axisX ? p.y : p.x;
        if (m.amplitude > 0) {
          EXPECT_NEAR(moved, m.rest + sign * m.amplitude * c, 1e-4f) << "row " << i + 1 << " step " << n;
        } else {
          EXPECT_NEAR(moved, m.axisX ? laid[i].x : laid[i].y, 1e-6f) << "row " << i + 1;
        }
        EXPECT_NEAR(kept, m.axisX ? laid[i].y : laid[i].x, 1e-6f) << "row " << i + 1;
        EXPECT_NEAR(p.z, laid[i].z, 1e-6f);
      }
      if (pendulum) {
        EXPECT_NEAR(pendulum->localEulerAngles().z, 180 - m.swing * c, 2e-3f) << "step " << n;
        EXPECT_NEAR(pendulum->localEulerAngles().x, 0, 1e-3f);
      }
    }
  }
}

TEST_F(BlocksTest, TheFirstStepPutsEveryMotionAtItsPeak) {
  load(20);
  LevelCycle::move10 = true;
  GameObject* block = create(10);
  frames(1);  // one or two steps
  const int n = stepsRun();
  ASSERT_TRUE(n == 1 || n == 2);
  auto& b = *block->getComponent<Block10>();
  EXPECT_FLOAT_EQ(b.timecounter, float(n) * kStep);
  EXPECT_NEAR(b.cosine, 0.5f, 1e-3f);
  EXPECT_NEAR(b.pendulumcosine, 10.0f, 1e-2f);
  EXPECT_NEAR(b.z, 170.0f, 1e-2f);
  EXPECT_FLOAT_EQ(b.starty, 5);
  std::vector<GameObject*> rows = rowsOf(block, 5);
  EXPECT_NEAR(rows[0]->localPosition().y, 5.5f, 1e-3f);
  EXPECT_NEAR(rows[1]->localPosition().y, 4.5f, 1e-3f);
}

TEST_F(BlocksTest, BlocksTwoAndFourAlwaysSinkAndStayDown) {
  for (int n : {2, 4}) {
    SetUp();
    load(n == 2 ? 12 : 14);
    GameObject* block = create(n);
    steps(134);
    EXPECT_NEAR(block->localPosition().y, -3.35f, 2e-3f) << n;
    steps(300);
    EXPECT_NEAR(block->localPosition().y, -3.35f, 2e-3f) << n << " stays at its lowest";
  }
}

TEST_F(BlocksTest, BlocksSixEightAndTenSinkOnlyWithTheirFlagAndClimbBackWithoutIt) {
  for (const Motion& m : kMotions) {
    if (!m.flag) continue;
    SCOPED_TRACE(m.block);
    SetUp();
    load(m.level);
    // Another block's flag does not move this one.
    for (bool* f : {&LevelCycle::move6, &LevelCycle::move8, &LevelCycle::move10}) *f = f != m.flag;
    GameObject* block = create(m.block);
    steps(100);
    EXPECT_FLOAT_EQ(block->localPosition().y, 0) << "no flag, no sinking";
    *m.flag = true;
    steps(134);
    EXPECT_NEAR(block->localPosition().y, -3.35f, 2e-3f);
    steps(50);
    EXPECT_NEAR(block->localPosition().y, -3.35f, 2e-3f);
    *m.flag = false;
    steps(135);
    EXPECT_NEAR(block->localPosition().y, 0.025f, 2e-3f) << "back up, a step past its start";
    steps(50);
    EXPECT_NEAR(block->localPosition().y, 0.025f, 2e-3f);
  }
}

TEST_F(BlocksTest, AClearedMovingLevelLowersTheFlagsAndItsBlockClimbsBack) {
  load(16);
  the<LevelCycle>().StartGame();
  ASSERT_TRUE(LevelCycle::move6);
  GameObject* block = named("Block6").back();
  steps(150);
  EXPECT_LT(block->localPosition().y, -3.3f);
  frames(150);  // tracking on
  LevelCycle::destroystatics = true;  // every moving brick clears itself
  frames(3);
  EXPECT_FALSE(LevelCycle::move6 || LevelCycle::move8 || LevelCycle::move10);
  EXPECT_EQ(P::pp_level, 17);
  steps(140);
  EXPECT_NEAR(block->localPosition().y, 0.025f, 2e-3f);
}

// Scene data: the five blocks as a player sees them, with their real bricks, from the moment they
// have sunk through a whole swing and more.
TEST_F(BlocksTest, EveryBrickStaysInsideTheArenaAndClearOfItsNeighboursThroughTheMotion) {
  for (const Motion& m : kMotions) {
    SCOPED_TRACE("Block" + std::to_string(m.block));
    SetUp();
    load(m.level, 2);
    if (m.flag) *m.flag = true;
    create(m.block, true);
    steps(140);
    const Vec3 half{0.23f, 0.09f, 0};
    float lowest = 99, highest = -99, widest = 0;
    for (int sample = 0; sample < 90; ++sample) {  // every fourth step for 7.2 s, more than a swing
      steps(4);
      std::vector<GameObject*> bricks = named("MovingBrick");
      ASSERT_GT(bricks.size(), 20u);
      std::vector<std::array<float, 4>> boxes;  // world bounds of each rotated brick
      for (GameObject* b : bricks) {
        std::array<float, 4> box{99, 99, -99, -99};
        for (float sx : {-1.0f, 1.0f})
          for (float sy : {-1.0f, 1.0f}) {
            const Vec3 c = b->position() + b->rotation().rotate({sx * half.x, sy * half.y, 0});
            box = {std::min(box[0], c.x), std::min(box[1], c.y), std::max(box[2], c.x), std::max(box[3], c.y)};
          }
        boxes.push_back(box);
        lowest = std::min(lowest, box[1]);
        highest = std::max(highest, box[3]);
        widest = std::max({widest, -box[0], box[2]});
      }
      // Neighbours moving in counter-phase must pass each other, never run into each other.
      for (size_t i = 0; i < bricks.size(); ++i)
        for (size_t j = i + 1; j < bricks.size(); ++j) {
          const float dx = std::abs(bricks[i]->position().x - bricks[j]->position().x);
          const float dy = std::abs(bricks[i]->position().y - bricks[j]->position().y);
          EXPECT_FALSE(dx < 0.44f && dy < 0.16f) << "bricks " << i << " and " << j << " overlap";
        }
    }
    EXPECT_LT(widest, 2.3f) << "inside the side walls";
    EXPECT_LT(highest, 4.05f) << "under the billboard and the ceiling";
    EXPECT_GT(lowest, 1.3f) << "over safety walls 3 and 4";
  }
}

}  // namespace
}  // namespace smash::test
