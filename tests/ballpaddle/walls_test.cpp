// The wall manager: stays by difficulty, the Quarrogeddon wall and its four balls, the sweeping
// walls' turns, and every wall sent back at a level end.
#include "ballpaddle/static_wall_manager.h"
#include "fixture.h"

namespace smash::test {
namespace {

class WallsTest : public ArenaTest {
 protected:
  StaticWallManager& walls() { return the<StaticWallManager>(); }
  static float lx(const ObjectRef& w) { return w->localPosition().x; }
  /// Runs frames until `steps` more physics steps have run.
  void steps(int64_t n) {
    int64_t until = world->stepCount() + n;
    while (world->stepCount() < until) world->frame();
  }
};

TEST_F(WallsTest, PlayerWallStaysByDifficultyThenSlidesBack) {
  const std::pair<float, int> stays[] = {{0, 700}, {1, 500}, {2, 300}, {7, 700}};
  for (auto [difficulty, stay] : stays) {
    load(1, difficulty);
    StaticWallManager& m = walls();
    m.Wall1ActivateDeactivate(1);
    EXPECT_EQ(m.counter1, stay);
    steps(30);
    EXPECT_NEAR(lx(m.wall1), 0.309f, 0.1f);  // in after 24 steps, then holds
    steps(stay - 31);
    EXPECT_TRUE(m.wall1isactive) << difficulty;
    steps(1);
    EXPECT_FALSE(m.wall1isactive) << difficulty;
    steps(30);
    EXPECT_GE(lx(m.wall1), 2.64f - 1e-4f);
  }
}

TEST_F(WallsTest, SwitchingOnAgainRestartsTheCountAndAnyOtherValueSwitchesOff) {
  load(1, 2);
  StaticWallManager& m = walls();
  m.Wall2ActivateDeactivate(1);
  steps(200);
  m.Wall2ActivateDeactivate(1);
  EXPECT_EQ(m.counter2, 300);
  steps(40);
  EXPECT_NEAR(lx(m.wall2), -1.38f, 0.1f);
  m.Wall2ActivateDeactivate(2);
  EXPECT_FALSE(m.wall2isactive);
  EXPECT_EQ(m.counter2, 0);
  steps(40);
  EXPECT_LE(lx(m.wall2), -4.46f + 1e-4f);
}

TEST_F(WallsTest, QuarrogeddonReleasesFourBallsOneAStepAndPausesThePlayerWall) {
  load(1, 0);
  StaticWallManager& m = walls();
  m.Wall1ActivateDeactivate(1);
  steps(30);
  for (int round = 0; round < 2; ++round) {
    const int countBefore = m.counter1;
    Staticsandvariables::quarrogeddon = 1;
    int64_t firstBallStep = -1;
    while (countNamed("Quarrogeddonball") == 0) {
      world->frame();
      if (m.quarrowallinplace && firstBallStep < 0) firstBallStep = world->stepCount();
    }
    EXPECT_GE(lx(m.wall11), -1.994f - 1e-4f);
    steps(6);
    EXPECT_EQ(countNamed("Quarrogeddonball"), 4) << "round " << round;
    EXPECT_EQ(m.balls, 4);
    EXPECT_EQ(m.counter1, countBefore);  // paused
    Staticsandvariables::quarrogeddon = 0;
    frames(2);
    EXPECT_EQ(countNamed("Quarrogeddonball"), 0);
    EXPECT_EQ(countNamed("explosion"), 4);
    steps(1);
    EXPECT_EQ(m.balls, 0);
    EXPECT_FALSE(m.quarrowallinplace);
    const int resumed = m.counter1;
    frames(40);  // the bursts fade
    EXPECT_LT(m.counter1, resumed);  // counting on afterwards
  }
  EXPECT_TRUE(m.wall1isactive);
}

TEST_F(WallsTest, SweepingWallsTurnAtTheirEnds) {
  load(3, 1);
  StaticWallManager& m = walls();
  m.Wall3ActivateDeactivate(1);
  // At the left end: turns and moves right in the same step.
  m.wall3->setLocalPosition({-3.7f, 0, 0});
  m.wall3oscillation = 0;
  m.fixedUpdate();
  EXPECT_EQ(m.wall3oscillation, 1);
  EXPECT_NEAR(lx(m.wall3), -3.7f + m.speed3, 1e-5f);
  // At the right end: turns without moving.
  m.wall3->setLocalPosition({2.77f, 0, 0});
  m.fixedUpdate();
  EXPECT_EQ(m.wall3oscillation, 0);
  EXPECT_FLOAT_EQ(lx(m.wall3), 2.77f);
  m.fixedUpdate();
  EXPECT_NEAR(lx(m.wall3), 2.77f - m.speed3, 1e-5f);
  // Wall 4 mirrors it.
  m.Wall4ActivateDeactivate(1);
  m.wall4->setLocalPosition({2.5f, 0, 0});
  m.wall4oscillation = 0;
  m.fixedUpdate();
  EXPECT_EQ(m.wall4oscillation, 1);
  EXPECT_NEAR(lx(m.wall4), 2.5f - m.speed4, 1e-5f);
}

TEST_F(WallsTest, ALevelEndSendsEveryWallBack) {
  load(7, 0);
  StaticWallManager& m = walls();
  m.Wall1ActivateDeactivate(1);
  m.Wall2ActivateDeactivate(1);
  m.Wall3ActivateDeactivate(1);
  m.Wall4ActivateDeactivate(1);
  steps(100);
  the<LevelCycle>().LevelUp();
  EXPECT_FALSE(m.wall1isactive || m.wall2isactive || m.wall3isactive || m.wall4isactive);
  steps(400);
  EXPECT_GE(lx(m.wall1), 2.64f - 1e-4f);
  EXPECT_GE(lx(m.wall3), 2.76f - 1e-4f);
  EXPECT_LE(lx(m.wall2), -4.46f + 1e-4f);
  EXPECT_LE(lx(m.wall4), -3.85f + 1e-4f);
  // At rest every wall is out of the arena (inside the side walls).
  for (const ObjectRef& w : {m.wall1, m.wall11, m.wall2, m.wall3, m.wall4}) {
    float half = w->lossyScale().x / 2;
    float x = w->position().x;
    EXPECT_TRUE(x - half >= 2.3f || x + half <= -2.3f) << w->name() << " at " << x;
  }
}

}  // namespace
}  // namespace smash::test
