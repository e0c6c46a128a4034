// The anti-aircraft gun: the swap run that brings it in, its firing cycle over four barrels with
// recoil, the rounds it spends and stores, the return when empty, and its shells.
#include "bricks/standard_brick_static.h"
#include "ballpaddle/gun_balls.h"
#include "powerup_fixture.h"

namespace smash::test {
namespace {

/// What the gun did in each physics step, seen after the gun's own step (made after the scene).
class GunStepRecorder : public Behaviour {
  SMASH_BEHAVIOUR(GunStepRecorder)

 public:
  struct Step {
    int guninplace;
    int rounds;
    int shells;  // live shells
    Vec3 lowestShell;
    float barrelY[4];
    float barrelX[4];  // world x
  };
  std::vector<Step> steps;
  AAGun* gun = nullptr;

  void fixedUpdate() override {
    Step s{Paddle::guninplace, PlayerPrefsManager::pp_aagunrounds, 0, {0, 1e9f, 0}, {}, {}};
    for (GameObject* o : world().objects()) {
      auto* shell = o->getComponent<GunBalls>();
      if (!shell || o->destroyed() || shell->onlyonce != 0) continue;
      ++s.shells;
      if (o->position().y < s.lowestShell.y) s.lowestShell = o->position();
    }
    const ObjectRef barrels[4] = {gun->barrel1, gun->barrel2, gun->barrel3, gun->barrel4};
    for (int i = 0; i < 4; ++i) {
      s.barrelY[i] = barrels[i]->localPosition().y;
      s.barrelX[i] = barrels[i]->position().x;
    }
    steps.push_back(s);
  }
  static void describe(ClassBuilder<GunStepRecorder>&) {}
};
SMASH_REGISTER(GunStepRecorder)

class GunTest : public PowerUpTest {
 protected:
  GunStepRecorder& recorder() {
    auto& r = world->create("gunrecorder")->addComponent<GunStepRecorder>();
    r.gun = &gun();
    return r;
  }
  /// Presses the gun button and follows the swap run frame by frame: the carrier's x per frame.
  std::vector<float> bringInTheGun() {
    std::vector<float> xs;
    EXPECT_TRUE(press("aagunbtn"));
    for (int i = 0; i < 200 && Paddle::guninplace == 0; ++i) {
      frames(1);
      xs.push_back(paddle().gameObject().position().x);
    }
    EXPECT_EQ(Paddle::guninplace, 1);
    return xs;
  }
};

TEST_F(GunTest, TheSwapRunLeavesToTheLeftAndComesInFromTheRight) {
  load(5);
  startPlay(5);
  world->takeSoundsStarted();
  std::vector<float> xs = bringInTheGun();
  EXPECT_TRUE(soundStarted("aagun"));
  ASSERT_GT(xs.size(), 10u);
  size_t jump = 0;
  for (size_t i = 1; i < xs.size(); ++i)
    if (xs[i] > xs[i - 1] + 1) jump = i;
  ASSERT_GT(jump, 0u) << "no jump from the left edge to the right one";
  for (size_t i = 1; i < jump; ++i) EXPECT_LE(xs[i], xs[i - 1]) << "leaving, frame " << i;
  EXPECT_LE(xs[jump - 1], -3.5f);
  EXPECT_FLOAT_EQ(xs[jump], 3.5f);
  // In 0.4 a frame to the centre; the run ends on the next frame, where the carrier stays.
  for (size_t i = jump + 1; i + 1 < xs.size(); ++i) EXPECT_NEAR(xs[i - 1] - xs[i], 0.4f, 1e-4f) << "entering " << i;
  EXPECT_EQ(xs[xs.size() - 2], xs.back());
  EXPECT_LE(xs.back(), 0.0f);
  EXPECT_GT(xs.back(), -0.4f);
  EXPECT_EQ(Paddle::activepaddle, 1);
  EXPECT_TRUE(world->findAny("aagun")->activeInHierarchy());
  EXPECT_FALSE(world->findAny("paddlemixplayer")->activeInHierarchy());
  EXPECT_TRUE(paddle().balldummy->activeInHierarchy()) << "the stand-still ball rides on the gun";
}

TEST_F(GunTest, FiresEvery30StepsFromBarrelsInTurnAndReturnsWhenEmpty) {
  load(3);
  startPlay();
  bringInTheGun();
  GunStepRecorder& rec = recorder();
  Log::clear();
  const int lives = PlayerPrefsManager::pp_lives;
  frames(60);  // 100 physics steps
  ASSERT_GE(rec.steps.size(), 95u);
  // Steps (from 1) in which a shell left, and the rounds after each.
  std::vector<int> shotSteps;
  int spent = 0;
  for (size_t i = 0; i < rec.steps.size(); ++i) {
    int before = i == 0 ? 3 : rec.steps[i - 1].rounds;
    if (rec.steps[i].rounds < before) {
      shotSteps.push_back(int(i) + 1);
      spent += before - rec.steps[i].rounds;
      const int barrel = int(shotSteps.size());  // barrels 1, 2, 3 in turn
      EXPECT_NEAR(rec.steps[i].lowestShell.x, rec.steps[i].barrelX[barrel - 1], 1e-4f) << "shot " << barrel;
      EXPECT_NEAR(rec.steps[i].lowestShell.y, paddle().gameObject().position().y + 0.2f +
                                                   AAGun::kRestHeight * 0.1f + 1.0f, 1e-3f)
          << "a shell leaves 1 unit above its barrel at rest";
    }
  }
  ASSERT_EQ(shotSteps, (std::vector<int>{2, 32, 62})) << "first on the second step, then every 30";
  EXPECT_EQ(spent, 3);
  EXPECT_EQ(store.getInt("Master_AAGunRounds"), 0) << "every shot is stored";
  // Recoil and return of barrel 1 after its shot in step 2.
  float lowest = 1e9f;
  for (size_t i = 1; i < 30; ++i) lowest = std::min(lowest, rec.steps[i].barrelY[0]);
  EXPECT_LE(lowest, AAGun::kRecoilBottom);
  EXPECT_GE(rec.steps[29].barrelY[0], AAGun::kRestHeight);
  EXPECT_FALSE(gun().fire1);
  // Empty: one return swap and one refused serve, the watch kept alive, no life lost.
  int refused = 0;
  for (const std::string& l : Log::all()) refused += l == "No ball instantiated, aa gun is active";
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(BallManager::ballisactive);
  ASSERT_GT(framesUntil([] { return Paddle::activepaddle == 0 && !Paddle::paddleswapper; }, 100), 0);
  EXPECT_EQ(Paddle::guninplace, 0);
  EXPECT_EQ(PlayerPrefsManager::pp_lives, lives);
  EXPECT_FALSE(usable("aagunbtn")) << "no rounds left";
}

TEST_F(GunTest, NoShotWhileTheLevelIsNotActive) {
  load(10);
  startPlay(5);
  bringInTheGun();
  LevelCycle::levelisactive = false;
  frames(60);
  EXPECT_EQ(PlayerPrefsManager::pp_aagunrounds, 10);
  EXPECT_EQ(gun().triggeronce, 0);
  LevelCycle::levelisactive = true;
  frames(3);
  EXPECT_EQ(PlayerPrefsManager::pp_aagunrounds, 9);
}

TEST_F(GunTest, ABarrelHiddenInMidRecoilFinishesItsCycleWhenShownAgain) {
  load(10);
  startPlay(5);
  bringInTheGun();
  ASSERT_GT(framesUntil([&] { return gun().fire1int == 1; }, 10), 0);
  // Hide the gun in mid-cycle, as a swap run's switching stage does.
  Paddle::activepaddle = 0;
  frames(1);
  ASSERT_FALSE(world->findAny("aagun")->activeInHierarchy());
  const float hiddenAt = gun().barrel1->localPosition().y;
  const int stage = gun().fire1int;
  frames(30);
  EXPECT_EQ(gun().barrel1->localPosition().y, hiddenAt);
  EXPECT_EQ(gun().fire1int, stage);
  EXPECT_TRUE(gun().fire1);
  Paddle::activepaddle = 1;
  ASSERT_GT(framesUntil([&] { return !gun().fire1; }, 60), 0);
  EXPECT_GE(gun().barrel1->localPosition().y, AAGun::kRestHeight);
  EXPECT_EQ(gun().fire1int, 0);
}

TEST_F(GunTest, TheAutopilotSweepsTheGunFromSideToSide) {
  load(999);
  startPlay(5);
  bringInTheGun();
  ASSERT_TRUE(press("autopilotbtn"));
  float lo = 1e9f, hi = -1e9f;
  for (int f = 0; f < 200; ++f) {
    frames(1);
    float x = paddle().gameObject().position().x;
    EXPECT_FLOAT_EQ(x, Staticsandvariables::cosx) << "frame " << f;
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_LT(lo, -1.5f);
  EXPECT_GT(hi, 1.5f);
}

/// The lowest brick of the wall: nothing stands between it and a shell rising from below.
GameObject* findStaticBrick(World& w) {
  GameObject* lowest = nullptr;
  for (GameObject* o : w.objects())
    if (o->name() == "StaticBrick" && o->activeInHierarchy() && !o->destroyed())
      if (!lowest || o->position().y < lowest->position().y) lowest = o;
  return lowest;
}

TEST_F(GunTest, AShellRisesThroughBallsAndBurstsOnTheFirstBrick) {
  load();
  startPlay(5);
  // Until the wall has sunk into place (its lowest row from 5.02 down by 2.8).
  ASSERT_GT(framesUntil([&] {
    GameObject* b = findStaticBrick(*world);
    return b && b->position().y < 2.25f;
  }, 900), 0);
  GameObject* brick = findStaticBrick(*world);
  ASSERT_NE(brick, nullptr);
  StandardBrickStatic* hitBrick = brick->getComponent<StandardBrickStatic>();
  ObjectRef brickRef = brick;
  const float x = brick->position().x;
  const float brickY = brick->position().y;
  // A ball standing in the shell's way: tagged "Ball", sensed through a trigger.
  GameObject* ball = world->create("standingball");
  ball->setTag("Ball");
  ball->setPosition({x, -1.0f, 0});
  Collider::sphere(*ball, 0.15f, true);
  GameObject* shell = world->instantiate("GunBalls", {x, -2.0f, 0});
  ObjectRef shellRef = shell;
  EXPECT_EQ(shell->name(), "Ball");
  EXPECT_EQ(shell->tag(), "Ball");
  const int explosions = 0 + [&] {
    int n = 0;
    for (GameObject* o : world->objects()) n += o->name() == "explosion" && !o->destroyed();
    return n;
  }();
  const int hitsBefore = hitBrick ? hitBrick->hits : 0;
  frames(3);  // 5 physics steps, 0.1 s
  ASSERT_TRUE(shellRef);
  EXPECT_NEAR(shellRef->position().y, -1.0f, 0.02f) << "10 units a second, straight up";
  EXPECT_NEAR(shellRef->position().x, x, 1e-4f);
  frames(3);
  ASSERT_TRUE(shellRef) << "the shell burst on a ball";
  EXPECT_GT(shellRef->position().y, -0.5f);
  float lastY = 0;
  int f = framesUntil([&] {
    if (shellRef) lastY = shellRef->position().y;
    return !shellRef;
  }, 60);
  ASSERT_GT(f, 0) << "the shell never burst";
  EXPECT_LT(lastY, brickY) << "it burst on the way up to the brick, not beyond";
  EXPECT_GT(lastY, brickY - 1.0f);
  int after = 0;
  for (GameObject* o : world->objects()) after += o->name() == "explosion" && !o->destroyed();
  EXPECT_GE(after, explosions + 1);
  if (brickRef) {
    EXPECT_GT(hitBrick->hits, hitsBefore) << "the brick took a ball hit";
  }
}

TEST_F(GunTest, ShellsLostOrClearedLeaveWithoutABurst) {
  load();
  auto explosions = [&] {
    int n = 0;
    for (GameObject* o : world->objects()) n += o->name() == "explosion" && !o->destroyed();
    return n;
  };
  const int before = explosions();
  ObjectRef low = world->instantiate("GunBalls", {0, -4.8f, 0});
  low->getComponent<Rigidbody>()->setVelocity({0, 0, 0});
  ObjectRef high = world->instantiate("GunBalls", {1.0f, 0, 0});
  frames(1);
  EXPECT_FALSE(low) << "below -4.5 the shell is removed";
  ASSERT_TRUE(high);
  LevelCycle::destroyball = true;
  frames(1);
  LevelCycle::destroyball = false;
  EXPECT_FALSE(high) << "cleared with the balls";
  EXPECT_EQ(explosions(), before);
}

}  // namespace
}  // namespace smash::test
