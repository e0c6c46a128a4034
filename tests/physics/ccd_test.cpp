// Continuous collision: a ball of radius 0.1 at up to 40 units per second never passes through a
// 0.05-thick wall or a brick from any direction, and never slips through a brick's trigger unseen.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "scene_helpers.h"

namespace smash::physics {
namespace {

using test::addBall;
using test::addBox;

constexpr float kRadius = 0.1f;
const float kSpeeds[] = {2, 5, 10, 20, 30, 40};

Vec3 dirOf(float degrees) {
  float a = degrees * kDeg2Rad;
  return {std::cos(a), std::sin(a), 0};
}

// A thin wall through the origin turned by `wallDeg`; the ball comes at it from 1 unit away on the
// wall's +normal side with the given incidence, and a start phase so the hit falls anywhere in a step.
TEST(Tunnelling, ThinWallHoldsAtEverySpeedAndAngle) {
  int cases = 0;
  for (float speed : kSpeeds) {
    for (float wallDeg = 0; wallDeg < 360; wallDeg += 30) {
      for (float incidence : {0.0f, 30.0f, 60.0f, 80.0f}) {
        for (float phase : {0.0f, 0.37f, 0.81f}) {
          World w;
          w.setGravity({});
          addBox(w, {}, {0.025f, 20.0f, 0.5f}, 1, 0, false, wallDeg);  // long enough for grazing paths
          Vec3 normal = dirOf(wallDeg);
          Vec3 along = dirOf(wallDeg + 90);
          Vec3 in = normal * -std::cos(incidence * kDeg2Rad) + along * std::sin(incidence * kDeg2Rad);
          Vec3 start = normal * (1.0f + phase * speed * kDt);
          auto ball = addBall(w, start, in * speed, kRadius, false, 1, 0, false);
          bool back = false;
          for (int i = 0; i < 400 && !back; ++i) {
            w.step(kDt);
            Vec3 p = w.bodyPosition(ball.body);
            float side = dot(p, normal);
            ASSERT_GT(side, 0.025f + kRadius - 1e-3f)
                << "through the wall: speed " << speed << " wall " << wallDeg << " incidence " << incidence;
            back = dot(w.bodyVelocity(ball.body), normal) > 0 && side > 1.0f;
          }
          EXPECT_TRUE(back) << "speed " << speed << " wall " << wallDeg << " incidence " << incidence;
          ++cases;
        }
      }
    }
  }
  EXPECT_EQ(cases, 6 * 12 * 4 * 3);
}

struct BrickHit {
  std::vector<TriggerEvent> events;
  bool touchedSolid = false;
  float deepest = 1;  // smallest distance from the ball's centre to the solid box seen at a step end
};

// Distance from point p to the brick's solid box (axis-aligned, centred at the origin).
float distanceToBrick(Vec3 p) {
  float dx = std::fmax(std::fabs(p.x) - 0.225f, 0.0f), dy = std::fmax(std::fabs(p.y) - 0.09f, 0.0f);
  return std::sqrt(dx * dx + dy * dy);
}

// A ball with its trigger sphere, from `fromDeg` around the brick, aimed at a point `aimOffset` off
// the brick's centre, until it is 1.2 away again.
BrickHit throwAtBrick(float speed, float fromDeg, Vec3 aimOffset, float phase, test::Ball* out = nullptr,
                      test::Brick* brickOut = nullptr) {
  World w;
  w.setGravity({});
  test::Brick brick = test::addBrick(w, {});
  Vec3 start = dirOf(fromDeg) * (1.0f + phase * speed * kDt);
  Vec3 v = normalize(aimOffset - start) * speed;
  test::Ball ball = addBall(w, start, v, kRadius, true, 1, 0, false);
  BrickHit hit;
  for (int i = 0; i < 400; ++i) {
    w.step(kDt);
    for (const TriggerEvent& e : w.triggerEvents()) hit.events.push_back(e);
    for (const ContactEvent& c : w.contacts())
      if (c.a == brick.solid || c.b == brick.solid) hit.touchedSolid = true;
    Vec3 p = w.bodyPosition(ball.body);
    hit.deepest = std::fmin(hit.deepest, distanceToBrick(p));
    if (length(p) > 1.2f && dot(p, w.bodyVelocity(ball.body)) > 0) break;
  }
  if (out) *out = ball;
  if (brickOut) *brickOut = brick;
  return hit;
}

// Events of one pair, in order.
std::vector<TriggerEvent::Kind> pairEvents(const std::vector<TriggerEvent>& all, ColliderId x, ColliderId y) {
  std::vector<TriggerEvent::Kind> out;
  for (const TriggerEvent& e : all)
    if ((e.a == x && e.b == y) || (e.a == y && e.b == x)) out.push_back(e.kind);
  return out;
}

TEST(Tunnelling, BrickHoldsAndEveryHitIsSeenByItsTrigger) {
  using K = TriggerEvent::Kind;
  const std::vector<K> enterLeave{K::Enter, K::Leave};
  int hits = 0;
  for (float speed : kSpeeds) {
    for (float from = 0; from < 360; from += 15) {
      for (Vec3 aim : {Vec3{0, 0, 0}, Vec3{0.2f, 0.05f, 0}, Vec3{-0.3f, 0.12f, 0}}) {
        for (float phase : {0.0f, 0.5f}) {
          test::Ball ball;
          test::Brick brick;
          BrickHit h = throwAtBrick(speed, from, aim, phase, &ball, &brick);
          ASSERT_GT(h.deepest, kRadius - 1e-3f) << "into the brick: speed " << speed << " from " << from;
          if (!h.touchedSolid) continue;  // aimed past a corner
          ++hits;
          // Both of the ball's colliders enter the brick's trigger once and leave it once; the
          // ball's own trigger sphere also touches the solid as it bounces.
          EXPECT_EQ(pairEvents(h.events, ball.solid, brick.trigger), enterLeave) << "speed " << speed << " from " << from;
          EXPECT_EQ(pairEvents(h.events, ball.trigger, brick.trigger), enterLeave) << "speed " << speed << " from " << from;
          EXPECT_EQ(pairEvents(h.events, ball.trigger, brick.solid), enterLeave) << "speed " << speed << " from " << from;
          EXPECT_TRUE(pairEvents(h.events, ball.solid, brick.solid).empty());
        }
      }
    }
  }
  EXPECT_GT(hits, 6 * 24 * 2);
}

TEST(Tunnelling, TurnedBrickHoldsFromEveryDirection) {
  for (float turn : {30.0f, 75.0f}) {
    for (float speed : {10.0f, 40.0f}) {
      for (float from = 0; from < 360; from += 15) {
        World w;
        w.setGravity({});
        test::Brick brick = test::addBrick(w, {}, turn);
        Vec3 start = dirOf(from) * 1.0f;
        test::Ball ball = addBall(w, start, normalize(Vec3{} - start) * speed, kRadius, true, 1, 0, false);
        std::vector<TriggerEvent> events;
        bool hit = false;
        Vec3 ax = dirOf(turn), ay = dirOf(turn + 90);
        for (int i = 0; i < 100; ++i) {
          w.step(kDt);
          for (const TriggerEvent& e : w.triggerEvents()) events.push_back(e);
          for (const ContactEvent& c : w.contacts()) hit = hit || c.a == brick.solid || c.b == brick.solid;
          Vec3 p = w.bodyPosition(ball.body);
          // Distance from the centre to the turned box, in the brick's own axes.
          float dx = std::fmax(std::fabs(dot(p, ax)) - 0.225f, 0.0f), dy = std::fmax(std::fabs(dot(p, ay)) - 0.09f, 0.0f);
          ASSERT_GT(std::sqrt(dx * dx + dy * dy), kRadius - 1e-3f) << "turn " << turn << " speed " << speed << " from " << from;
        }
        EXPECT_TRUE(hit) << "turn " << turn << " speed " << speed << " from " << from;
        using K = TriggerEvent::Kind;
        EXPECT_EQ(pairEvents(events, ball.solid, brick.trigger), (std::vector<K>{K::Enter, K::Leave}))
            << "turn " << turn << " speed " << speed << " from " << from;
      }
    }
  }
}

TEST(Tunnelling, EnterAndLeaveInTheSameStepWhenTheBounceIsInsideOneStep) {
  // At 40 u/s a step covers 0.8: the ball reaches the trigger, bounces and is out again within it.
  World w;
  w.setGravity({});
  test::Brick brick = test::addBrick(w, {});
  test::Ball ball = addBall(w, {0, -0.45f, 0}, {0, 40, 0}, kRadius, true, 1, 0, false);
  w.step(kDt);
  // Solid face at y = -0.09: the ball turns there, 0.26 after the start, and ends 0.28 below it.
  EXPECT_LT(w.bodyVelocity(ball.body).y, 0);
  std::vector<TriggerEvent::Kind> kinds = pairEvents(w.triggerEvents(), ball.solid, brick.trigger);
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0], TriggerEvent::Kind::Enter);
  EXPECT_EQ(kinds[1], TriggerEvent::Kind::Leave);
  w.step(kDt);
  EXPECT_TRUE(pairEvents(w.triggerEvents(), ball.solid, brick.trigger).empty());
}

}  // namespace
}  // namespace smash::physics
