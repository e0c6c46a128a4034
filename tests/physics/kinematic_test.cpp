// Colliders without a body move by their pose: they push balls in their way (never through a
// wall), carry what rests on them, and a ball bouncing off one keeps its speed.
#include <cmath>

#include <gtest/gtest.h>

#include "scene_helpers.h"

namespace smash::physics {
namespace {

using test::addBall;
using test::addBox;


Pose at(Vec3 p, float zDegrees = 0) {
  Pose pose;
  pose.position = p;
  pose.rotation = Quat::axisAngle({0, 0, 1}, zDegrees);
  return pose;
}

// A paddle 1.6 x 0.2 moving along +x by `perStep`, the ball resting at paddle height ahead of it.
class PaddlePush : public ::testing::TestWithParam<float> {};

TEST_P(PaddlePush, BallEndsAheadOfTheLeadingFace) {
  const float perStep = GetParam();
  World w;
  w.setGravity({});
  ColliderId paddle = addBox(w, {0, 0, 0}, {0.8f, 0.1f, 0.1f});
  auto ball = addBall(w, {1.0f, 0.05f, 0}, {}, 0.1f, false, 1, 0, false);
  float x = 0;
  for (int i = 0; i < 10; ++i) {
    x += perStep;
    w.setColliderPose(paddle, at({x, 0, 0}));
    w.step(kDt);
    Vec3 p = w.bodyPosition(ball.body);
    if (x + 0.8f > 0.9f) {
      EXPECT_GE(p.x, x + 0.8f + 0.1f - 1e-4f) << "step " << i;
    }
    EXPECT_NEAR(p.y, 0.05f, 1e-6f);
  }
  EXPECT_EQ(length(w.bodyVelocity(ball.body)), 0.0f);  // pushed along, not kicked
}

// Per step: a slow slide, a fast one, and a jump of more than the ball's size.
INSTANTIATE_TEST_SUITE_P(Speeds, PaddlePush, ::testing::Values(0.02f, 0.15f, 0.5f));

class SqueezeAgainstWall : public ::testing::TestWithParam<float> {};

TEST_P(SqueezeAgainstWall, BallNeverCrossesTheWall) {
  const float perStep = GetParam();
  World w;
  w.setGravity({});
  addBox(w, {3.325f, 0, 0}, {0.025f, 2, 0.5f});  // wall face at x = 3.3
  ColliderId paddle = addBox(w, {0, 0, 0}, {0.8f, 0.1f, 0.1f});
  auto ball = addBall(w, {1.5f, 0, 0}, {}, 0.1f, false, 1, 0, false);
  float x = 0;
  for (int i = 0; i < 60; ++i) {
    x += perStep;  // the paddle runs on into the wall: the ball must stay on this side
    w.setColliderPose(paddle, at({x, 0, 0}));
    w.step(kDt);
    EXPECT_LE(w.bodyPosition(ball.body).x, 3.3f - 0.1f + 1e-4f) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, SqueezeAgainstWall, ::testing::Values(0.05f, 0.3f, 1.2f));

TEST(MovingColliders, RisingPlatformCarriesARestingBall) {
  World w;
  w.setGravity({0, -5, 0});
  ColliderId platform = addBox(w, {0, 0, 0}, {1, 0.1f, 0.5f}, 0, 0.5f);
  auto ball = addBall(w, {0, 0.2f, 0}, {}, 0.1f, false, 0, 0.5f);
  float y = 0;
  for (int i = 0; i < 100; ++i) {
    y += 0.01f;
    w.setColliderPose(platform, at({0, y, 0}));
    w.step(kDt);
    EXPECT_NEAR(w.bodyPosition(ball.body).y, y + 0.2f, 2e-3f) << "step " << i;
  }
}

TEST(MovingColliders, SlidingPlatformCarriesARestingBallByFriction) {
  World w;
  w.setGravity({0, -5, 0});
  ColliderId platform = addBox(w, {0, 0, 0}, {2, 0.1f, 0.5f}, 0, 1);
  auto ball = addBall(w, {0, 0.2f, 0}, {}, 0.1f, false, 0, 1);
  float x = 0;
  for (int i = 0; i < 50; ++i) {
    x += 0.01f;  // 0.5 u/s
    w.setColliderPose(platform, at({x, 0, 0}));
    w.step(kDt);
  }
  EXPECT_NEAR(w.bodyVelocity(ball.body).x, 0.5f, 0.02f);
  EXPECT_NEAR(w.bodyPosition(ball.body).x, x, 0.05f);
  EXPECT_NEAR(w.bodyPosition(ball.body).y, 0.2f, 2e-3f);
}

TEST(MovingColliders, SwingingBlockPushesTheBallOutNotIn) {
  World w;
  w.setGravity({});
  ColliderId block = addBox(w, {0, 0, 0}, {1, 0.1f, 0.1f});
  // Just above the block's right end; the block turns anticlockwise into the ball.
  auto ball = addBall(w, {0.9f, 0.21f, 0}, {}, 0.1f, false, 1, 0, false);
  for (int i = 1; i <= 30; ++i) {
    w.setColliderPose(block, at({}, 3.0f * float(i)));
    w.step(kDt);
    Vec3 p = w.bodyPosition(ball.body);
    // Distance from the block's long axis stays at least the half thickness plus the radius.
    float a = 3.0f * float(i) * kDeg2Rad;
    Vec3 axis{std::cos(a), std::sin(a), 0};
    float along = dot(p, axis);
    float across = std::fabs(-p.x * axis.y + p.y * axis.x);
    if (along < 1.0f) {
      EXPECT_GE(across, 0.2f - 1e-3f) << "step " << i;
    }
  }
}

TEST(MovingColliders, BounceOffAMovingPaddleKeepsTheBallsSpeed) {
  World w;
  w.setGravity({});
  ColliderId paddle = addBox(w, {0, 0, 0}, {0.8f, 0.1f, 0.1f});
  auto ball = addBall(w, {0.2f, 1.0f, 0}, {1, -7, 0}, 0.1f, false, 1, 0, false);
  float x = 0;
  for (int i = 0; i < 30; ++i) {
    x += 0.1f;  // 5 u/s sideways under the ball
    w.setColliderPose(paddle, at({x, 0, 0}));
    w.step(kDt);
  }
  Vec3 v = w.bodyVelocity(ball.body);
  EXPECT_GT(v.y, 0);
  EXPECT_NEAR(length(v), std::sqrt(50.0f), 1e-5f);
}

TEST(MovingColliders, ResetPoseJumpsWithoutPushing) {
  World w;
  w.setGravity({});
  ColliderId paddle = addBox(w, {-2, 0, 0}, {0.8f, 0.1f, 0.1f});
  auto ball = addBall(w, {0, 0, 0}, {}, 0.1f, false, 1, 0, false);
  w.resetColliderPose(paddle, at({2, 0, 0}));  // straight across the ball
  w.step(kDt);
  EXPECT_EQ(w.bodyPosition(ball.body).x, 0.0f);
  EXPECT_EQ(w.lastStepStats().pushes, 0u);
  // The same jump as a move sweeps the paddle through the ball and pushes it along.
  w.setColliderPose(paddle, at({-2, 0, 0}));
  w.step(kDt);
  EXPECT_LT(w.bodyPosition(ball.body).x, -2.8f);
  EXPECT_EQ(w.lastStepStats().pushes, 1u);
}

}  // namespace
}  // namespace smash::physics
