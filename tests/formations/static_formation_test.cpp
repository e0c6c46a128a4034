// The static formation: the eight layouts, the kind odds by difficulty, and the sinking wall.
#include "formations/static_bricks.h"
#include "tests/ballpaddle/fixture.h"

namespace smash::test {
namespace {

class FormationTest : public ArenaTest {
 protected:
  StaticBricks& formation() { return the<StaticBricks>(); }
  // Destroys the bricks, then runs one frame so they are gone from the world's object list before
  // the next count.
  void clearBricks() {
    for (GameObject* o : world->objects())
      if (o->name() == "StaticBrick") world->destroy(o);
    frames(1);
  }
};

TEST_F(FormationTest, EachLayoutIndexBuildsItsBricksOnTheGrid) {
  load(1, 0);
  // Indices -1..8: below 2 the diamond, 2..6 their own, above 6 the last layout.
  const int expected[] = {25, 25, 25, 24, 24, 28, 23, 24, 20, 20};
  // The index runs from -1, so the table is read at i + 1: index -1 takes the first 25, index 8
  // the last 20.
  for (int i = -1; i <= 8; ++i) {
    formation().BrickRows(i);
    int n = countNamed("StaticBrick");
    EXPECT_EQ(n, expected[i + 1]) << "index " << i;
    for (GameObject* o : world->objects()) {
      if (o->name() != "StaticBrick" || o->destroyed()) continue;
      Vec3 p = o->position();
      // Inverts the grid: columns stand 0.51 apart from x = -1.53 and rows 0.22 apart from y =
      // 5.02, so x = 0 gives column 3. A brick off the grid leaves a fraction.
      float col = (p.x + 1.53f) / 0.51f, row = (p.y - 5.02f) / 0.22f;
      EXPECT_NEAR(col, std::round(col), 1e-3f);
      EXPECT_NEAR(row, std::round(row), 1e-3f);
      EXPECT_EQ(p.z, 0);
    }
    clearBricks();
  }
}

TEST_F(FormationTest, KindOddsFollowTheDifficulty) {
  struct Case {
    float difficulty;
    double standard, reward, joker;
  };
  // Difficulty 5 repeats the odds of 2: higher values don't change the draw further.
  const Case cases[] = {{0, 0.5, 0.2, 0.3}, {1, 0.6, 0.2, 0.2}, {2, 0.8, 0.1, 0.1}, {5, 0.8, 0.1, 0.1}};
  for (const Case& c : cases) {
    load(1, c.difficulty);
    int counts[3] = {0, 0, 0};
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
      formation().RandomiseGameObjects(0, 20, 0);
      const std::string& t = formation().obj;
      counts[t == "StandardBrickStatic" ? 0 : t == "RewardBrickStatic" ? 1 : 2]++;
      if (i % 100 == 99) clearBricks();
    }
    // With 3000 draws the standard deviation of a share is at most about 0.009, so 0.03 leaves
    // over three of them.
    EXPECT_NEAR(counts[0] / double(draws), c.standard, 0.03) << c.difficulty;
    EXPECT_NEAR(counts[1] / double(draws), c.reward, 0.03) << c.difficulty;
    EXPECT_NEAR(counts[2] / double(draws), c.joker, 0.03) << c.difficulty;
  }
}

TEST_F(FormationTest, TheWallSinksTwoPointEightAtGameSpeedAndStandsStillWhenPaused) {
  load(1, 0);
  formation().InstantiateStatics();
  GameObject* container = world->find("StaticBricks");
  EXPECT_EQ(formation().newbricks, 1);
  frames(30);
  // Thirty frames are one second, so the speed is about 1 unit a second; 0.04 allows just over one
  // frame's step of 0.033.
  EXPECT_NEAR(container->position().y, -1.0f, 0.04f);
  world->setTimeScale(0);
  frames(30);
  EXPECT_NEAR(container->position().y, -1.0f, 0.04f);
  world->setTimeScale(1);
  // A new build while sinking snaps the container back and starts again.
  clearBricks();
  formation().InstantiateStatics();
  EXPECT_FLOAT_EQ(container->position().y, 0);
  // At that speed 2.8 units take about 84 frames, hence the bound of 80 below.
  int done = framesUntil([&] { return formation().newbricks == 0; }, 200);
  EXPECT_GT(done, 80);
  EXPECT_LE(container->position().y, -2.8f);
  // The last step may overshoot, but by no more than about one frame's travel.
  EXPECT_GT(container->position().y, -2.8f - 0.04f);
  // Bricks ride with it: the lowest row rests near 2.22.
  float lowest = 10;
  for (GameObject* o : world->objects())
    if (o->name() == "StaticBrick") lowest = std::min(lowest, o->position().y);
  // The lowest row is built at 5.02, and 5.02 - 2.8 = 2.22.
  EXPECT_NEAR(lowest, 2.22f, 0.05f);
}

}  // namespace
}  // namespace smash::test
