// The Quarrogeddon episode from its button: walls 1 and 11 close, four balls come out one a
// physics step once wall 11 stands in place, and every one of them bursts when the power ends.
#include "ballpaddle/quarrogeddon_ball.h"
#include <algorithm>

#include "powerup_fixture.h"

namespace smash::test {
namespace {

/// Per physics step, after the wall manager: wall 11's place, the balls out, wall 1's count.
class QuarroStepRecorder : public Behaviour {
  SMASH_BEHAVIOUR(QuarroStepRecorder)

 public:
  struct Step {
    float wall11x;
    int balls;
    int counter1;
    int flag;
  };
  std::vector<Step> steps;
  StaticWallManager* walls = nullptr;

  void fixedUpdate() override {
    int n = 0;
    for (GameObject* o : world().objects())
      if (o->getComponent<Quarrogeddonballs>() && !o->destroyed()) ++n;
    steps.push_back({walls->wall11->localPosition().x, n, walls->counter1, Staticsandvariables::quarrogeddon});
  }
  static void describe(ClassBuilder<QuarroStepRecorder>&) {}
};
SMASH_REGISTER(QuarroStepRecorder)

class QuarroTest : public PowerUpTest {
 protected:
  QuarroStepRecorder& recorder() {
    auto& r = world->create("quarrorecorder")->addComponent<QuarroStepRecorder>();
    r.walls = &walls();
    return r;
  }
  int liveQuarroBalls() {
    int n = 0;
    for (GameObject* o : world->objects())
      if (o->getComponent<Quarrogeddonballs>() && !o->destroyed()) ++n;
    return n;
  }
  std::vector<GameObject*> explosionList() {
    std::vector<GameObject*> out;
    for (GameObject* o : world->objects())
      if (o->name() == "explosion" && !o->destroyed()) out.push_back(o);
    return out;
  }
};

TEST_F(QuarroTest, FourBallsOneAStepOnceWall11IsInAndEachBurstsOnceAtTheEnd) {
  load(0, 100);
  startPlay(5);
  QuarroStepRecorder& rec = recorder();
  ASSERT_TRUE(press("quarrogeddonbtn"));
  frames(1);
  // Watch the power to its end, keeping the balls seen on its last frame.
  std::vector<ObjectRef> balls;
  std::vector<GameObject*> explosionsBefore;
  for (int f = 0; f < 300 && Staticsandvariables::quarrogeddon != 0; ++f) {
    balls.clear();
    for (GameObject* o : world->objects())
      if (o->getComponent<Quarrogeddonballs>() && !o->destroyed()) {
        EXPECT_EQ(o->name(), "Quarrogeddonball");
        balls.push_back(o);
      }
    explosionsBefore = explosionList();
    frames(1);
  }
  ASSERT_EQ(Staticsandvariables::quarrogeddon, 0) << "the power outlasted 300 frames";
  ASSERT_EQ(balls.size(), 4u);
  size_t first = 0;
  while (first < rec.steps.size() && rec.steps[first].balls == 0) ++first;
  ASSERT_LT(first + 4, rec.steps.size());
  ASSERT_GT(first, 0u);
  EXPECT_GE(rec.steps[first - 1].wall11x, -1.994f - 1e-4f) << "released once wall 11 stood in place";
  if (first >= 2) {
    EXPECT_LT(rec.steps[first - 2].wall11x, -1.994f) << "and not before";
  }
  for (int k = 0; k < 4; ++k) EXPECT_EQ(rec.steps[first + k].balls, k + 1) << "one a step";
  int most = 0;
  for (const auto& s : rec.steps) most = std::max(most, s.balls);
  EXPECT_EQ(most, 4) << "never more than four";
  EXPECT_TRUE(walls().quarrowallinplace || rec.steps.back().flag == 0);
  // The frame that ended the power burst every ball, each leaving one explosion.
  for (auto& b : balls) EXPECT_FALSE(b) << "a ball outlived the power";
  int fresh = 0;
  for (GameObject* e : explosionList())
    fresh += std::find(explosionsBefore.begin(), explosionsBefore.end(), e) == explosionsBefore.end();
  EXPECT_EQ(fresh, 4);
  frames(40);
  EXPECT_LT(walls().wall11->localPosition().x, -1.994f) << "wall 11 slides back";
  EXPECT_EQ(walls().balls, 0);
  EXPECT_FALSE(walls().quarrowallinplace);
}

TEST_F(QuarroTest, ASecondQuarrogeddonReleasesFourAgain) {
  load(0, 100);
  startPlay(5);
  ASSERT_TRUE(press("quarrogeddonbtn"));
  frames(310);
  EXPECT_EQ(liveQuarroBalls(), 0);
  PlayerPrefsManager::pp_quarrogeddon = 150;
  frames(1);
  ASSERT_TRUE(press("quarrogeddonbtn"));
  EXPECT_EQ(PlayerPrefsManager::pp_quarrogeddon, 0) << "all the points, not just 100";
  frames(100);
  EXPECT_EQ(liveQuarroBalls(), 4);
}

TEST_F(QuarroTest, APlayerWallsCountPausesDuringThePowerAndResumesAfter) {
  // The power's flag driven directly, before any start: the four balls would clear level 1 and
  // the level-up sends every wall back.
  load();
  walls().Wall1ActivateDeactivate(1);
  frames(30);
  QuarroStepRecorder& rec = recorder();
  Staticsandvariables::quarrogeddon = 1;
  frames(120);
  Staticsandvariables::quarrogeddon = 0;
  frames(30);
  ASSERT_TRUE(walls().wall1isactive);
  int pausedAt = -1;
  bool paused = true, resumed = false;
  for (size_t i = 1; i < rec.steps.size(); ++i) {
    const auto& s = rec.steps[i];
    if (s.flag == 1) {
      if (pausedAt < 0) pausedAt = s.counter1;
      paused = paused && s.counter1 == pausedAt;
    } else if (pausedAt >= 0 && s.counter1 < pausedAt) {
      resumed = true;
    }
  }
  EXPECT_GT(pausedAt, 0);
  EXPECT_TRUE(paused) << "wall 1 counted during the Quarrogeddon";
  EXPECT_TRUE(resumed) << "wall 1 did not count on afterwards";
  EXPECT_NEAR(walls().wall1->localPosition().x, 0.309f, 0.1f) << "wall 1 stays in";
}

}  // namespace
}  // namespace smash::test
