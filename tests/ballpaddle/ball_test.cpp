// The three player balls and the Quarrogeddon ball: launch by difficulty, names and the take-over
// of "Ball", the modifier countdown, loss and removal, bounce-sound bands and the sound delay.
#include "ballpaddle/ball.h"
#include "ballpaddle/ball2.h"
#include "ballpaddle/ball3.h"
#include "ballpaddle/quarrogeddon_ball.h"
#include "fixture.h"

namespace smash::test {
namespace {

// These tests load the game scene with gravity off, so a ball's speed changes come from its launch
// and the modifier pushes rather than from falling. They set the static switches of GameMenu,
// LevelCycle and Staticsandvariables, step whole frames, and read back velocity, name, countdown
// fields and the number of named objects. Contacts with a wall are made by calling the ball's
// trigger handler directly. Since the switches are static and reach every ball in the world, a
// test must set them only after loading and spawning what it means to observe.
class BallTest : public ArenaTest {
 protected:
  void loadWithoutGravity(int level = 1, float difficulty = 0) {
    load(level, difficulty);
    world->physics().setGravity({0, 0, 0});
  }
  static Vec3 velocityOf(const Behaviour& b) { return b.gameObject().getComponent<Rigidbody>()->velocity(); }
};

TEST_F(BallTest, LaunchVelocityAndNameByClassAndDifficulty) {
  struct Case {
    float difficulty;
    const char* templ;
    Vec3 velocity;
    const char* name;
  };
  // Difficulties 0, 1 and 2 give 3, 5 and 7 per axis; 4, 0.5 and -1 match none of them and fall
  // back to 3. The template sets the direction: down, up-left or up-right.
  const Case cases[] = {
      {0, "Ball", {0, -3, 0}, "Ball"},   {1, "Ball", {0, -5, 0}, "Ball"},   {2, "Ball", {0, -7, 0}, "Ball"},
      {4, "Ball", {0, -3, 0}, "Ball"},   {0, "Ball2", {-3, 3, 0}, "Ball2"}, {1, "Ball2", {-5, 5, 0}, "Ball2"},
      {2, "Ball2", {-7, 7, 0}, "Ball2"}, {0.5f, "Ball2", {-3, 3, 0}, "Ball2"}, {0, "Ball3", {3, 3, 0}, "Ball3"},
      {2, "Ball3", {7, 7, 0}, "Ball3"},  {-1, "Ball3", {3, 3, 0}, "Ball3"},
  };
  loadWithoutGravity();
  for (const Case& c : cases) {
    // The static is written directly, without a new load, because the launch reads it when the
    // ball is instantiated. The velocity is then checked before any frame runs.
    P::pp_difficulty = c.difficulty;
    GameObject* b = world->instantiate(c.templ, {0, 0, 0});
    ASSERT_NE(b, nullptr);
    Vec3 v = b->getComponent<Rigidbody>()->velocity();
    EXPECT_FLOAT_EQ(v.x, c.velocity.x) << c.templ << " at difficulty " << c.difficulty;
    EXPECT_FLOAT_EQ(v.y, c.velocity.y) << c.templ << " at difficulty " << c.difficulty;
    EXPECT_EQ(b->name(), c.name);
    world->destroy(b);
    frames(1);
  }
}

TEST_F(BallTest, ABoostPushesEveryBallOnNineFramesAndStopsAllOnTheTenth) {
  loadWithoutGravity();
  auto& ball = spawn<Ball>("Ball", {0, 0, 0});
  auto& ball2 = spawn<Ball2>("Ball2", {1, 0, 0});
  frames(1);
  // Baseline for the sum at the end: -3 at difficulty 0, so nine pushes of 0.4 should leave about
  // -6.6.
  const float vy0 = velocityOf(ball).y;  // moving down: the boost pushes down
  GameMenu::ballboost1 = GameMenu::ballboost2 = GameMenu::ballboost3 = true;
  int stopped = framesUntil([] { return !GameMenu::ballboost1; }, 30);
  EXPECT_EQ(stopped, 10);
  // No Ball3 was spawned, yet its flag is cleared too: the end of one countdown ends the boost for
  // all three.
  EXPECT_FALSE(GameMenu::ballboost2);
  EXPECT_FALSE(GameMenu::ballboost3);
  // The countdown is back at its full 10 once the boost ends, ready for the next one.
  EXPECT_EQ(ball.boostfor, 10);
  EXPECT_EQ(ball2.boostfor, 10);
  frames(2);  // the last push acts on the following physics step
  // Nine pushes of 20 for one 0.02 s step each.
  EXPECT_NEAR(velocityOf(ball).y - vy0, -9 * 20 * 0.02f, 1e-3f);
}

TEST_F(BallTest, SlowLeftAndRightPushTheirWay) {
  loadWithoutGravity();
  auto& ball = spawn<Ball>("Ball", {0, 0, 0});
  frames(1);
  GameMenu::ballslow1 = GameMenu::ballslow2 = GameMenu::ballslow3 = true;
  GameMenu::ballmoveleft1 = GameMenu::ballmoveleft2 = GameMenu::ballmoveleft3 = true;
  // Ten frames for the countdown, and two more so that the last push has reached the velocity.
  frames(12);
  Vec3 v = velocityOf(ball);
  // Pushed up while moving down: eight pushes bring -3 to 0.2, so the ninth pushes down again.
  EXPECT_NEAR(v.y, -3 + 8 * 0.4f - 0.4f, 1e-3f);
  // Sideways pushes don't turn with the motion: nine of 0.4 to the left give -3.6, and the nine to
  // the right below bring x back to 0.
  EXPECT_NEAR(v.x, -3.6f, 1e-3f);
  EXPECT_FALSE(GameMenu::ballslow1);
  EXPECT_FALSE(GameMenu::ballmoveleft1);
  GameMenu::ballmoveright1 = GameMenu::ballmoveright2 = GameMenu::ballmoveright3 = true;
  frames(12);
  EXPECT_NEAR(velocityOf(ball).x, 0, 1e-3f);
}

TEST_F(BallTest, AFlagClearedFromOutsideResetsTheCountdown) {
  loadWithoutGravity();
  auto& ball = spawn<Ball>("Ball", {0, 0, 0});
  GameMenu::ballmoveright1 = true;
  frames(4);
  // One is taken off per frame, so four frames leave 10 - 4 = 6.
  EXPECT_EQ(ball.rightfor, 6);
  GameMenu::ballmoveright1 = false;
  frames(1);
  EXPECT_EQ(ball.rightfor, 10);
  EXPECT_EQ(ball.ballboostrightcounter, 1);
}

TEST_F(BallTest, ALostBallGoesWithoutBurstAClearedBallBurstsOnce) {
  loadWithoutGravity();
  // Already past the lower edge when spawned, so a single frame is enough to lose it.
  spawn<Ball>("Ball", {0, -4.6f, 0});
  frames(1);
  EXPECT_EQ(countNamed("Ball"), 0);
  EXPECT_EQ(countNamed("explosion"), 0);

  spawn<Ball2>("Ball2", {0, 1, 0});
  LevelCycle::destroyball = true;  // held for several frames: still one burst
  frames(3);
  EXPECT_EQ(countNamed("Ball2"), 0);
  EXPECT_EQ(countNamed("explosion"), 1);
  LevelCycle::destroyball = false;
}

TEST_F(BallTest, ExtraBallTakesOverTheNameAfterItsWaitAndFeedsTheAutopilot) {
  loadWithoutGravity();
  auto& b2 = spawn<Ball2>("Ball2", {0.7f, 0, 0});
  // Replaces the random wait with a known one: three frames count it down to 0 under the old name,
  // and the fourth makes the take-over.
  b2.randomap = 3;
  for (int i = 0; i < 3; ++i) {
    frames(1);
    EXPECT_EQ(b2.gameObject().name(), "Ball2") << "frame " << i + 1;
  }
  EXPECT_EQ(b2.randomap, 0);
  frames(1);
  EXPECT_EQ(b2.gameObject().name(), "Ball");
  EXPECT_TRUE(b2.activeball);
  EXPECT_FLOAT_EQ(Paddle::autopilotx, b2.gameObject().position().x);

  // A third ball never takes over while the promoted one is alive, and keeps its count.
  auto& b3 = spawn<Ball3>("Ball3", {-0.7f, 0, 0});
  const int wait = b3.randomap;
  EXPECT_GE(wait, 15);
  EXPECT_LE(wait, 29);
  // Longer than the greatest wait of 29, so a count that was running would have ended. The
  // unchanged value shows that it stands still while another object is named "Ball".
  frames(40);
  EXPECT_EQ(b3.gameObject().name(), "Ball3");
  EXPECT_EQ(b3.randomap, wait);
  EXPECT_FALSE(b3.activeball);
}

TEST_F(BallTest, BounceVolumeFollowsTheSpeedMeasureBands) {
  struct Case {
    Vec3 velocity;
    float share;
  };
  // The measure is |vx + vy|, not the speed: (3, -3) is silent-ish although fast.
  const Case cases[] = {{{0, -0.5f, 0}, 0.1f}, {{0, 1, 0}, 0.25f}, {{0.5f, -1.5f, 0}, 0.25f},
                        {{0, -2, 0}, 1.0f},    {{3, -3, 0}, 0.1f},  {{1.5f, 0.4f, 0}, 0.25f}};
  loadWithoutGravity();
  auto& ball = spawn<Ball>("Ball", {0, 0, 0});
  auto* rb = ball.gameObject().getComponent<Rigidbody>();
  for (const Case& c : cases) {
    // The volume is worked out again each frame, so one frame must pass before it is read. The
    // bands include their lower ends: a measure of 1 gives a quarter and 2 gives full volume,
    // while 1.9 is still a quarter.
    rb->setVelocity(c.velocity);
    frames(1);
    EXPECT_FLOAT_EQ(ball.boing->volume, P::pp_volumesound * c.share) << c.velocity.x << "," << c.velocity.y;
  }
}

TEST_F(BallTest, AServedBallIsSilentForThirtyFramesThenSoundsOnWallsAndPaddle) {
  loadWithoutGravity();
  auto& ball = spawn<Ball>("Ball", {0, 0, 0});
  Collider& wall = *world->find("LeftWall")->getComponent<Collider>();
  frames(29);
  // Empties the list of started sounds, so the next check sees only what this contact starts.
  world->takeSoundsStarted();
  ball.onTriggerEnter(wall);
  EXPECT_TRUE(world->takeSoundsStarted().empty());
  // The thirtieth frame brings the delay to 0, and the same contact now sounds.
  frames(1);
  EXPECT_EQ(ball.instantiationdelay, 0);
  ball.onTriggerEnter(wall);
  auto sounds = world->takeSoundsStarted();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].substr(0, 6), "bounce");
}

TEST_F(BallTest, BombingRunLevelsDressTheBallForTheAirRaid) {
  // Level 22 is the contrast: it must keep the default material and leave the halo off.
  for (int level : {21, 22}) {
    loadWithoutGravity(level);
    auto& ball = spawn<Ball>("Ball", {0, 0, 0});
    bool airraid = level == 21;
    EXPECT_EQ(ball.meshrenderer->material, airraid ? ball.airraidmaterial : ball.defaultmaterial);
    EXPECT_EQ(ball.halo->activeSelf(), airraid);
  }
}

TEST_F(BallTest, QuarrogeddonBallsFlyUpRightAndBurstWhenThePowerEnds) {
  loadWithoutGravity();
  // Set before the spawn, since these balls live only while the power is on.
  Staticsandvariables::quarrogeddon = 1;
  auto& q = spawn<Quarrogeddonballs>("Quarrogeddonballs", {0, 0, 0});
  Vec3 v = velocityOf(q);
  EXPECT_GE(v.x, 5);
  EXPECT_LE(v.x, 7);
  EXPECT_GE(v.y, 5);
  EXPECT_LE(v.y, 7);
  // The cast drops any fraction, so equality holds only for a whole number: 5, 6 or 7.
  EXPECT_EQ(v.x, float(int(v.x)));
  EXPECT_EQ(q.gameObject().name(), "Quarrogeddonball");
  frames(5);
  EXPECT_EQ(countNamed("Quarrogeddonball"), 1);
  Staticsandvariables::quarrogeddon = 0;
  frames(3);
  EXPECT_EQ(countNamed("Quarrogeddonball"), 0);
  EXPECT_EQ(countNamed("explosion"), 1);
}

}  // namespace
}  // namespace smash::test
