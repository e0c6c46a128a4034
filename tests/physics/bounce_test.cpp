// Bounces keep speed and energy: single hits at any speed, then long runs among bricks.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "scene_helpers.h"

namespace smash::physics {
namespace {

using test::addArena;
using test::addBall;
using test::addBox;
using test::addBrickWall;


#ifdef SMASH_PHYSICS_SHORT_SOAK
constexpr int kSoakSteps = 1000;
#else
constexpr int kSoakSteps = 10000;
#endif

struct SpeedCase {
  float speed;
  float angleDeg;  // direction of travel, 0 = +x
};

class SingleBounce : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SingleBounce, KeepsSpeedAndMirrorsDirection) {
  const SpeedCase c = GetParam();
  World w;
  w.setGravity({});
  addBox(w, {1.0f, 0, 0}, {0.025f, 3, 0.5f});  // a wall 0.05 thick, face at x = 0.975
  float a = c.angleDeg * kDeg2Rad;
  Vec3 v0{c.speed * std::cos(a), c.speed * std::sin(a), 0};
  auto ball = addBall(w, {0.5f, 0, 0}, v0, 0.1f, false, 1, 0, false);
  // Long enough to reach the wall and come back off it.
  int steps = int(std::ceil(1.0f / (c.speed * std::cos(a)) / kDt)) + 2;
  bool bounced = false;
  for (int i = 0; i < steps && !bounced; ++i) {
    w.step(kDt);
    bounced = w.bodyVelocity(ball.body).x < 0;
  }
  ASSERT_TRUE(bounced);
  Vec3 v = w.bodyVelocity(ball.body);
  EXPECT_NEAR(length(v), c.speed, c.speed * 2e-6f);
  EXPECT_NEAR(v.x, -v0.x, c.speed * 1e-5f);
  EXPECT_NEAR(v.y, v0.y, c.speed * 1e-5f);
  EXPECT_LT(w.bodyPosition(ball.body).x, 0.975f - 0.1f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SingleBounce,
                         ::testing::Values(SpeedCase{0.05f, 0}, SpeedCase{1, 0}, SpeedCase{3, 30}, SpeedCase{7, -45},
                                           SpeedCase{15, 60}, SpeedCase{40, 0}, SpeedCase{40, 75},
                                           SpeedCase{40, -80}));

TEST(MaterialBounce, BouncinessAndFrictionTakeTheLivelierAndTheSmoother) {
  // The ball is dead (0) and rough; the wall lively and smooth: max bounciness, min friction.
  World w;
  w.setGravity({});
  addBox(w, {1.0f, 0, 0}, {0.025f, 3, 0.5f}, 0.5f, 0);
  auto ball = addBall(w, {0.5f, 0, 0}, {4, 3, 0}, 0.1f, false, 0, 0.8f, false);
  for (int i = 0; i < 20; ++i) w.step(kDt);
  Vec3 v = w.bodyVelocity(ball.body);
  EXPECT_NEAR(v.x, -2.0f, 1e-4f);
  EXPECT_NEAR(v.y, 3.0f, 1e-4f);
}

TEST(MaterialBounce, FrictionSlowsTheSlideAlongTheSurface) {
  World w;
  w.setGravity({});
  addBox(w, {1.0f, 0, 0}, {0.025f, 3, 0.5f}, 0, 0.25f);
  auto ball = addBall(w, {0.5f, 0, 0}, {4, 3, 0}, 0.1f, false, 0, 1, false);
  for (int i = 0; i < 20; ++i) w.step(kDt);
  Vec3 v = w.bodyVelocity(ball.body);
  // Dead stop along the normal; the slide loses friction x normal impulse (0.25 x 4 = 1).
  EXPECT_NEAR(v.x, 0.0f, 1e-4f);
  EXPECT_NEAR(v.y, 2.0f, 1e-4f);
}

TEST(ShapeBounce, OffARestingSphereTheBallMirrorsAboutTheLineOfCentres) {
  World w;
  w.setGravity({});
  ColliderDesc bumper;
  bumper.shape = Shape::Sphere;
  bumper.radius = 0.3f;
  bumper.bounciness = 1;
  bumper.friction = 0;
  w.createCollider(bumper, {}, Pose{});
  // Aimed 0.2 off centre: it meets the bumper where the line of centres is at 30 degrees.
  auto ball = addBall(w, {-1, 0.2f, 0}, {5, 0, 0}, 0.1f, false, 1, 0, false);
  for (int i = 0; i < 20; ++i) w.step(kDt);
  Vec3 v = w.bodyVelocity(ball.body);
  EXPECT_NEAR(length(v), 5.0f, 1e-5f);
  // Normal at contact n = (-cos 30, sin 30): v' = v - 2 (v.n) n = (5 - 7.5, 4.33) = (-2.5, 4.33).
  EXPECT_NEAR(v.x, -2.5f, 1e-3f);
  EXPECT_NEAR(v.y, 4.3301f, 1e-3f);
}

TEST(ShapeBounce, DynamicBoxRestsOnTheSphereInsideItsSmallestHalfExtent) {
  World w;
  w.setGravity({0, -5, 0});
  addBox(w, {0, -0.5f, 0}, {3, 0.5f, 0.5f}, 0, 0.5f);  // floor top at y = 0
  BodyDesc bd;
  bd.position = {0, 1, 0};
  BodyId bomb = w.createBody(bd);
  ColliderDesc d;
  d.halfExtents = {0.1f, 0.15f, 0.1f};
  w.createCollider(d, bomb, Pose{});
  for (int i = 0; i < 200; ++i) w.step(kDt);
  EXPECT_NEAR(w.bodyPosition(bomb).y, 0.1f, 1e-3f);
  EXPECT_NEAR(length(w.bodyVelocity(bomb)), 0.0f, 1e-3f);
}

// A closed arena with 200 bricks and a handful of balls at 5 to 15 units per second.
struct BrickSoak {
  World w;
  std::vector<test::Ball> balls;

  // Balls of one group pass through each other: each then keeps its own speed.
  BrickSoak(Vec3 gravity, int count, bool ballsCollide) {
    w.setGravity(gravity);
    addArena(w, -3.3f, 3.3f, -4.5f, 7.0f);
    addBrickWall(w, 10, 20, 6.5f);
    test::Lcg rng(7);
    for (int i = 0; i < count; ++i) {
      Vec3 p{rng.range(-3.0f, 3.0f), rng.range(-4.0f, 0.5f), 0};
      Vec3 dir{rng.range(-1, 1), rng.range(-1, 1), 0};
      dir = normalize(dir + Vec3{0, 0.01f, 0});
      balls.push_back(addBall(w, p, dir * rng.range(5, 15), 0.1f, true, 1, 0, true, ballsCollide ? 0 : 1));
    }
  }
  double meanSpeed() const {
    double s = 0;
    for (const auto& b : balls) s += length(w.bodyVelocity(b.body));
    return s / double(balls.size());
  }
  double energy() const {
    double e = 0;
    Vec3 g = w.gravity();
    for (const auto& b : balls) {
      Vec3 v = w.bodyVelocity(b.body), p = w.bodyPosition(b.body);
      e += 0.5 * double(lengthSq(v)) - double(dot(g, p));
    }
    return e;
  }
  void expectAllInside() const {
    for (const auto& b : balls) {
      Vec3 p = w.bodyPosition(b.body);
      EXPECT_TRUE(p.x > -3.3f && p.x < 3.3f && p.y > -4.5f && p.y < 7.0f) << p.x << ", " << p.y;
    }
  }
};

TEST(BrickSoak, MeanSpeedHoldsWithoutGravity) {
  BrickSoak s({}, 20, false);
  std::vector<float> start;
  for (const auto& b : s.balls) start.push_back(length(s.w.bodyVelocity(b.body)));
  double mean0 = s.meanSpeed();
  uint32_t bounces = 0;
  for (int i = 0; i < kSoakSteps; ++i) {
    s.w.step(kDt);
    bounces += s.w.lastStepStats().bounces;
  }
  EXPECT_NEAR(s.meanSpeed() / mean0, 1.0, 1e-4);
  for (size_t i = 0; i < s.balls.size(); ++i)
    EXPECT_NEAR(length(s.w.bodyVelocity(s.balls[i].body)) / start[i], 1.0f, 1e-4f) << "ball " << i;
  EXPECT_GT(bounces, uint32_t(kSoakSteps));  // the run really was full of bounces
  s.expectAllInside();
}

TEST(BrickSoak, KineticEnergyHoldsWhenBallsHitEachOther) {
  // Hits between balls share speed out differently (the mean speed moves), never the energy.
  BrickSoak s({}, 20, true);
  double start = s.energy();
  uint32_t ballHits = 0;
  for (int i = 0; i < kSoakSteps; ++i) {
    s.w.step(kDt);
    ballHits += s.w.lastStepStats().bodyContacts;
  }
  EXPECT_NEAR(s.energy() / start, 1.0, 1e-5);
  EXPECT_GT(ballHits, 0u);
  s.expectAllInside();
}

TEST(BrickSoak, TotalEnergyHoldsWithGravity) {
  BrickSoak s({0, -5, 0}, 20, true);
  double start = s.energy();
  for (int i = 0; i < kSoakSteps; ++i) s.w.step(kDt);
  EXPECT_NEAR(s.energy() / start, 1.0, 1e-3);
  s.expectAllInside();
}

TEST(BrickSoak, TotalEnergyHoldsWithAPaddleSweepingThroughTheBalls) {
  // The paddle pushes balls about; a speed-keeping ball pushed up or down pays for the height in
  // speed, so the paddle neither pumps the balls up nor drains them.
  BrickSoak s({0, -5, 0}, 20, true);
  ColliderId paddle = addBox(s.w, {0, -3.4f, 0}, {0.8f, 0.1f, 0.1f});
  double start = s.energy();
  float x = 0, dir = 1;
  uint32_t pushes = 0;
  for (int i = 0; i < kSoakSteps; ++i) {
    x += dir * 0.09f;
    if (x > 2.2f || x < -2.2f) dir = -dir;
    s.w.setColliderPose(paddle, Pose{{x, -3.4f, 0}, {}, {1, 1, 1}});
    s.w.step(kDt);
    pushes += s.w.lastStepStats().pushes;
  }
  EXPECT_GT(pushes, 0u);
  EXPECT_NEAR(s.energy() / start, 1.0, 1e-3);
  s.expectAllInside();
}

}  // namespace
}  // namespace smash::physics
