// Dynamic against dynamic: balls bounce off each other with momentum and energy kept.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "scene_helpers.h"

namespace smash::physics {
namespace {

using test::addBall;


struct Pair {
  World w;
  test::Ball a, b;
  Pair(Vec3 pa, Vec3 va, Vec3 pb, Vec3 vb, float massB = 1, float bounciness = 1) {
    w.setGravity({});
    a = addBall(w, pa, va, 0.1f, false, bounciness, 0, false);
    b = addBall(w, pb, vb, 0.1f, false, bounciness, 0, false);
    w.setBodyMass(b.body, massB);
  }
  void run(int steps) {
    for (int i = 0; i < steps; ++i) w.step(kDt);
  }
  Vec3 momentum() const {
    return w.bodyVelocity(a.body) * w.bodyMass(a.body) + w.bodyVelocity(b.body) * w.bodyMass(b.body);
  }
  float energy() const {
    return 0.5f * (w.bodyMass(a.body) * lengthSq(w.bodyVelocity(a.body)) +
                   w.bodyMass(b.body) * lengthSq(w.bodyVelocity(b.body)));
  }
};

TEST(BallBall, HeadOnEqualMassesSwapVelocities) {
  Pair p({-1, 0, 0}, {3, 0, 0}, {1, 0, 0}, {-5, 0, 0});
  p.run(30);
  EXPECT_NEAR(p.w.bodyVelocity(p.a.body).x, -5, 1e-5f);
  EXPECT_NEAR(p.w.bodyVelocity(p.b.body).x, 3, 1e-5f);
  EXPECT_EQ(p.w.contacts().size() + 1, 1u);  // the hit is long past; nothing touching now
}

TEST(BallBall, UnequalMassesFollowTheElasticFormula) {
  // m1 = 1 at 4 u/s onto m2 = 3 at rest: v1 = (1-3)/4 * 4 = -2, v2 = 2/4 * 4 = 2.
  Pair p({-1, 0, 0}, {4, 0, 0}, {0, 0, 0}, {}, 3);
  p.run(30);
  EXPECT_NEAR(p.w.bodyVelocity(p.a.body).x, -2, 1e-5f);
  EXPECT_NEAR(p.w.bodyVelocity(p.b.body).x, 2, 1e-5f);
}

TEST(BallBall, GlancingHitKeepsMomentumAndEnergy) {
  Pair p({-1, 0.08f, 0}, {6, 0, 0}, {0, 0, 0}, {});
  Vec3 m0 = p.momentum();
  float e0 = p.energy();
  p.run(30);
  Vec3 va = p.w.bodyVelocity(p.a.body), vb = p.w.bodyVelocity(p.b.body);
  EXPECT_GT(length(vb), 0.5f);  // it was hit
  EXPECT_NEAR(p.momentum().x, m0.x, 1e-5f);
  EXPECT_NEAR(p.momentum().y, m0.y, 1e-5f);
  EXPECT_NEAR(p.energy(), e0, e0 * 1e-6f);
  EXPECT_NEAR(dot(va, vb), 0, 1e-4f);  // equal masses leave at right angles
}

TEST(BallBall, DeadBallsStopClosing) {
  Pair p({-1, 0, 0}, {3, 0, 0}, {1, 0, 0}, {-3, 0, 0}, 1, 0);
  p.run(30);
  EXPECT_NEAR(p.w.bodyVelocity(p.a.body).x, 0, 1e-5f);
  EXPECT_NEAR(p.w.bodyVelocity(p.b.body).x, 0, 1e-5f);
}

TEST(BallBall, FastBallsMeetInsideOneStepAndStillBounce) {
  // 80 u/s closing, 0.8 apart: they would pass through each other within the first step.
  Pair p({-0.4f, 0, 0}, {40, 0, 0}, {0.4f, 0, 0}, {-40, 0, 0});
  p.w.step(kDt);
  EXPECT_LT(p.w.bodyPosition(p.a.body).x, p.w.bodyPosition(p.b.body).x);
  EXPECT_NEAR(p.w.bodyVelocity(p.a.body).x, -40, 1e-4f);
  EXPECT_EQ(p.w.lastStepStats().bodyContacts, 1u);
}

TEST(BallBall, OverlappingSpawnsAreMovedApart) {
  // Released at the same point one step apart with the same velocity, as a burst of balls is.
  Pair p({0, 0, 0}, {5, 5, 0}, {0.05f, 0.05f, 0}, {5, 5, 0});
  p.w.step(kDt);
  EXPECT_GE(distance(p.w.bodyPosition(p.a.body), p.w.bodyPosition(p.b.body)), 0.2f - 1e-4f);
}

TEST(BallBall, CrowdInABoxNeverOverlapsOrEscapes) {
  World w;
  w.setGravity({0, -5, 0});
  test::addArena(w, -1, 1, -1, 1);
  std::vector<test::Ball> balls;
  test::Lcg rng(3);
  for (int i = 0; i < 30; ++i) {
    Vec3 pos{-0.8f + 0.4f * float(i % 5), -0.8f + 0.3f * float(i / 5), 0};
    balls.push_back(addBall(w, pos, {rng.range(-8, 8), rng.range(-8, 8), 0}));
  }
  float worst = 1;
  for (int s = 0; s < 500; ++s) {
    w.step(kDt);
    for (size_t i = 0; i < balls.size(); ++i) {
      Vec3 pi = w.bodyPosition(balls[i].body);
      ASSERT_TRUE(std::fabs(pi.x) < 0.9001f && std::fabs(pi.y) < 0.9001f) << "ball " << i << " step " << s;
      for (size_t j = i + 1; j < balls.size(); ++j)
        worst = std::fmin(worst, distance(pi, w.bodyPosition(balls[j].body)));
    }
  }
  EXPECT_GT(worst, 0.2f - 2e-3f);
}

}  // namespace
}  // namespace smash::physics
