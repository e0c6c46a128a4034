// The invasion: the grid of each layout (cells, rows, models), the sink, the eight-phase march
// with its steps down and its sound (on through a pause), firing once it marches, and the march
// flag cleared at the end of a level.
#include <cmath>
#include <map>
#include <set>

#include "airraid_fixture.h"
#include "bricks/reward_members.h"
#include "bricks/standard_members.h"
#include "formations/brick_layouts.h"

namespace smash::test {
namespace {

class InvasionTest : public AirRaidTest {
 protected:
  InvasionBombers& invasion() { return the<InvasionBombers>(); }
  GameObject* grid() { return world->find("InvasionBricks"); }
  /// The alien model an invasion brick was built from, told by its parts.
  static std::string modelOf(const GameObject& alien) {
    const GameObject* figure = alien.findChild("figure");
    if (!figure) return "none";
    if (figure->findChild("skirt")) return "alien3";
    if (figure->findChild("antenna")) return "alien2";
    return "alien1";
  }
  /// Sinks the grid and returns once the march has begun (a frame after the sinking ends).
  void sink() {
    for (int i = 0; i < 200 && InvasionBombers::invasionmoverint == 0; ++i) frames(1);
    ASSERT_EQ(InvasionBombers::invasionmoverint, 1);
  }
};

TEST_F(InvasionTest, EachLayoutBuildsItsCellsWithTheModelOfEachRow) {
  const float rowY[7] = {4.22f, 4.66f, 5.10f, 5.54f, 5.98f, 6.42f, 6.86f};
  const char* rowModel[7] = {"alien1", "alien2", "alien3", "alien3", "alien1", "alien2", "alien2"};
  const int bricks[8] = {25, 25, 24, 24, 28, 23, 24, 20};
  for (int index = 0; index < 8; ++index) {
    load(31);
    invasion().BrickRows(index);
    frames(1);
    const int layout = bricklayouts::layoutOf(index);
    std::vector<GameObject*> aliens = named("InvasionBrick");
    EXPECT_EQ(int(aliens.size()), bricks[index]) << "layout " << index;
    std::set<std::pair<int, int>> cells;
    for (GameObject* a : aliens) {
      EXPECT_EQ(a->parent(), grid());
      EXPECT_EQ(a->tag(), "InvasionBomber");
      const Vec3 p = a->position();
      const int col = int(std::lround((p.x + 1.53f) / 0.51f)) + 1;
      int row = 0;
      for (int r = 0; r < 7; ++r)
        if (std::abs(p.y - rowY[r]) < 1e-4f) row = r + 1;
      ASSERT_GE(row, 1) << p.y;
      EXPECT_NEAR(p.x, bricklayouts::kColumnX[col - 1], 1e-4f);
      EXPECT_TRUE(bricklayouts::occupied(layout, row, col)) << "layout " << index << " row " << row << " col " << col;
      cells.insert({row, col});
      std::string want = rowModel[row - 1];
      if (layout == 6 && row == 5) want = "alien3";
      if (layout == 6 && row == 6) want = "alien1";
      EXPECT_EQ(modelOf(*a), want) << "layout " << index << " row " << row;
    }
    EXPECT_EQ(int(cells.size()), bricks[index]) << "one alien a cell";
  }
}

TEST_F(InvasionTest, KindsFollowTheDifficultysOdds) {
  struct Case {
    float difficulty;
    double standard, reward;
  };
  for (const Case& c : {Case{0, 0.5, 0.2}, Case{1, 0.6, 0.2}, Case{2, 0.8, 0.1}, Case{5, 0.8, 0.1}}) {
    load(31, c.difficulty);
    std::map<std::string, int> n;
    for (int i = 0; i < 40; ++i) {
      invasion().BrickRows(4);  // 28 aliens
      for (GameObject* a : named("InvasionBrick")) {
        n[a->getComponent<AlienStandardBrick>() ? "standard" : a->getComponent<AlienRewardBrick>() ? "reward" : "joker"]++;
        world->destroy(a);
      }
      frames(1);
    }
    const double total = 40 * 28;
    EXPECT_NEAR(n["standard"] / total, c.standard, 0.05) << c.difficulty;
    EXPECT_NEAR(n["reward"] / total, c.reward, 0.04) << c.difficulty;
  }
}

TEST_F(InvasionTest, TheGridSinksOnGameTimeThenTheMarchBegins) {
  load(31);
  invasion().InstantiateInvasion();
  EXPECT_EQ(invasion().newbricks, 1);
  EXPECT_EQ(InvasionBombers::invasionmoverint, 0);
  frames(30);
  EXPECT_NEAR(grid()->position().y, -1.0f, 1e-3f) << "a unit a second";
  world->setTimeScale(0);
  frames(60);
  EXPECT_NEAR(grid()->position().y, -1.0f, 1e-3f) << "a paused game does not sink";
  world->setTimeScale(1);
  sink();
  EXPECT_EQ(invasion().newbricks, 0);
  EXPECT_LE(grid()->position().y, -2.8f);
  EXPECT_GT(grid()->position().y, -2.84f);
  EXPECT_EQ(grid()->position().x, 0.0f);
}

TEST_F(InvasionTest, TheMarchRunsItsEightPhasesWithSevenStepsDownAndEnds) {
  load(31);
  invasion().InstantiateInvasion();
  sink();
  GameObject* g = grid();
  const float y0 = g->localPosition().y;
  // Every 31 rendered frames a step; record where each leaves the grid.
  std::vector<Vec3> at;
  int sounds = 0;
  world->takeSoundsStarted();
  for (int i = 0; i < 40 * 31; ++i) {
    const Vec3 before = g->localPosition();
    frames(1);
    sounds += soundsNamed("march");
    if (!(g->localPosition() == before)) at.push_back(g->localPosition());
  }
  // 35 moving steps, 28 of them sideways and 7 down, then it stands in the middle.
  int side = 0, down = 0;
  for (size_t i = 0; i < at.size(); ++i) {
    const Vec3 prev = i == 0 ? Vec3{0, y0, 0} : at[i - 1];
    if (at[i].y != prev.y) {
      ++down;
      EXPECT_NEAR(prev.y - at[i].y, 0.08f, 1e-5f);
      EXPECT_EQ(at[i].x, prev.x);
    } else {
      ++side;
      EXPECT_NEAR(std::abs(at[i].x - prev.x), 0.21f, 1e-5f);
    }
    EXPECT_LE(std::abs(at[i].x), 0.42f + 1e-6f);
  }
  EXPECT_EQ(side, 28);
  EXPECT_EQ(down, 7);
  EXPECT_NEAR(g->localPosition().y, y0 - 0.56f, 1e-4f);
  EXPECT_EQ(g->localPosition().x, 0.0f);
  EXPECT_TRUE(invasion().endofmotiontracked);
  EXPECT_EQ(invasion().movermotion, 7);
  // The sweeps: 2 right, then 4 each way, turning on the step that reaches the edge.
  const float xs[8] = {0.21f, 0.42f, 0.42f, 0.21f, 0.0f, -0.21f, -0.42f, -0.42f};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(at[size_t(i)].x, xs[i], 1e-6f) << i;
  EXPECT_GE(sounds, 1) << "the march sound plays while it marches";
  EXPECT_EQ(InvasionBombers::invasionmoverint, 1) << "the aliens keep firing after the end";
  frames(100);
  EXPECT_EQ(soundsNamed("march"), 0) << "and stops once the march has ended";
}

TEST_F(InvasionTest, StepsComeEvery31FramesAndGoOnThroughAPause) {
  load(31);
  invasion().InstantiateInvasion();
  sink();
  GameObject* g = grid();
  // The frame that ends the sinking is the clock's first: 31 frames to the first step.
  frames(29);
  EXPECT_EQ(g->localPosition().x, 0.0f) << "not yet";
  frames(1);
  EXPECT_NEAR(g->localPosition().x, 0.21f, 1e-6f) << "the first step 31 frames after the sinking";
  world->setTimeScale(0);
  frames(31);
  EXPECT_NEAR(g->localPosition().x, 0.42f, 1e-6f) << "the march clock counts rendered frames, paused or not";
  world->setTimeScale(1);
}

TEST_F(InvasionTest, AnAlienFiresOnlyOnceTheInvasionMarchesAndThenKeepsFiring) {
  load(31);
  auto& alien = spawn<AlienStandardBrick>("alien2standard", {0, 1.0f, 0});
  EXPECT_GE(alien.firingrate, 40);
  EXPECT_LE(alien.firingrate, 119);
  frames(200);
  EXPECT_FALSE(alien.isfiring);
  EXPECT_EQ(countNamed("Bomb"), 0);
  InvasionBombers::invasionmoverint = 1;
  alien.firingrate = 3;
  frames(1);
  EXPECT_TRUE(alien.isfiring);
  frames(3);
  ASSERT_EQ(countNamed("Bomb"), 1);
  EXPECT_NEAR(named("Bomb")[0]->position().x, alien.firingpoint->position().x, 1e-3f);
  EXPECT_GE(alien.firingrate, 89);
  EXPECT_LE(alien.firingrate, 139);
  InvasionBombers::invasionmoverint = 0;  // the flag goes down; the alien fires on
  alien.firingrate = 2;
  frames(4);
  EXPECT_EQ(countNamed("Bomb") + countNamed("explosion"), 2);
  // A paused game holds the alien's fire.
  world->setTimeScale(0);
  alien.firingrate = 1;
  frames(60);
  EXPECT_EQ(alien.firingrate, 1);
  world->setTimeScale(1);
}

TEST_F(InvasionTest, TheMarchFlagIsClearedWhenTheLevelEndsAndSetAgainByAGridStillSinking) {
  for (bool failed : {false, true}) {
    load(31);
    auto& cycle = the<LevelCycle>();
    cycle.StartGame();
    frames(2);
    sink();
    if (failed) cycle.LevelFailed();
    else cycle.LevelUp();
    EXPECT_EQ(InvasionBombers::invasionmoverint, 0) << (failed ? "failed" : "level up");
  }
  load(31);
  invasion().InstantiateInvasion();
  frames(10);
  InvasionBombers::invasionmoverint = 0;
  sink();  // the sinking grid raises it again at the bottom
  EXPECT_EQ(InvasionBombers::invasionmoverint, 1);
}

TEST_F(InvasionTest, AFailedInvasionReplaysWithAFreshGrid) {
  load(31, 2);
  auto& cycle = the<LevelCycle>();
  cycle.StartGame();
  frames(150);  // sunk and marching
  ASSERT_GT(countNamed("InvasionBrick"), 0);
  EXPECT_NE(grid()->position().y, 0.0f);
  cycle.LevelFailed();
  EXPECT_EQ(InvasionBombers::invasionmoverint, 0);
  frames(95);  // 3 s: every alien clears itself
  EXPECT_EQ(countNamed("InvasionBrick"), 0);
  frames(95);  // 6 s: a new grid above the arena
  EXPECT_GE(countNamed("InvasionBrick"), 20);
  EXPECT_GT(grid()->position().y, -0.5f);
  EXPECT_EQ(invasion().newbricks, 1);
  EXPECT_EQ(invasion().movermotion, 0);
}

TEST_F(InvasionTest, ANewInvasionResetsTheMarchAndPlaysItsSoundAgain) {
  load(31);
  auto& inv = invasion();
  inv.InstantiateInvasion();
  sink();
  inv.movermotion = 7;
  inv.endofmotiontracked = true;
  inv.InstantiateInvasion();
  EXPECT_EQ(inv.movermotion, 0);
  EXPECT_FALSE(inv.endofmotiontracked);
  EXPECT_EQ(InvasionBombers::invasionmoverint, 0);
  EXPECT_EQ(grid()->position().y, 0.0f);
  sink();
  world->takeSoundsStarted();
  frames(31);
  EXPECT_EQ(soundsNamed("march"), 1);
}

}  // namespace
}  // namespace smash::test
