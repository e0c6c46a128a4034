// Trigger events: enter and leave pairing, same-step touches, ordering, and which pairs count.
#include <vector>

#include <gtest/gtest.h>

#include "scene_helpers.h"

namespace smash::physics {
namespace {

using test::addBall;
using test::addBox;
using K = TriggerEvent::Kind;


// Collects every event a world reports, with the step it came in.
struct Recorder {
  struct Seen {
    int step;
    TriggerEvent e;
  };
  std::vector<Seen> seen;
  int steps = 0;
  void step(World& w, int n = 1) {
    for (int i = 0; i < n; ++i) {
      w.step(kDt);
      ++steps;
      for (const TriggerEvent& e : w.triggerEvents()) seen.push_back({steps, e});
    }
  }
  std::vector<Seen> of(ColliderId x, ColliderId y) const {
    std::vector<Seen> out;
    for (const Seen& s : seen)
      if ((s.e.a == x && s.e.b == y) || (s.e.a == y && s.e.b == x)) out.push_back(s);
    return out;
  }
};

ColliderId addSphere(World& w, Vec3 c, float r, bool trigger, BodyId body = {}, uint64_t group = 0) {
  ColliderDesc d;
  d.shape = Shape::Sphere;
  d.radius = r;
  d.trigger = trigger;
  d.group = group;
  Pose p;
  p.position = c;
  return w.createCollider(d, body, p);
}

TEST(Triggers, SlowBallEntersOnceAndLeavesOnce) {
  World w;
  w.setGravity({});
  // Trigger zone x in [1, 2]; the ball (r 0.1) at 1 u/s from x = 0 touches it at x = 0.9.
  ColliderId zone = addBox(w, {1.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0, 0, true, 0, 77);
  auto ball = addBall(w, {0, 0, 0}, {1, 0, 0}, 0.1f, false, 1, 0, false);
  Recorder r;
  r.step(w, 160);
  auto ev = r.of(ball.solid, zone);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].e.kind, K::Enter);
  EXPECT_EQ(ev[0].step, 45);  // x = 0.9 after 45 steps
  EXPECT_EQ(ev[1].e.kind, K::Leave);
  EXPECT_EQ(ev[1].step, 106);  // x = 2.1 after 105 steps; the first step past it
  // The lower index is `a`, and the users come back with their colliders.
  EXPECT_LT(ev[0].e.a.index, ev[0].e.b.index);
  EXPECT_EQ(ev[0].e.a == zone ? ev[0].e.userA : ev[0].e.userB, 77u);
}

TEST(Triggers, FastBallThroughAThinTriggerEntersAndLeavesInOneStep) {
  World w;
  w.setGravity({});
  ColliderId gate = addBox(w, {0.4f, 0, 0}, {0.025f, 1, 0.5f}, 0, 0, true);
  auto ball = addBall(w, {0, 0, 0}, {40, 0, 0}, 0.1f, false, 1, 0, false);
  Recorder r;
  r.step(w, 3);
  auto ev = r.of(ball.solid, gate);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].step, 1);
  EXPECT_EQ(ev[0].e.kind, K::Enter);
  EXPECT_EQ(ev[1].step, 1);
  EXPECT_EQ(ev[1].e.kind, K::Leave);
}

TEST(Triggers, EventsOfAStepAreSortedByColliderPair) {
  World w;
  w.setGravity({});
  std::vector<ColliderId> gates;
  for (int i = 0; i < 5; ++i) gates.push_back(addBox(w, {0.2f + 0.1f * float(i), 0, 0}, {0.02f, 1, 0.5f}, 0, 0, true));
  auto ball = addBall(w, {0, 0, 0}, {40, 0, 0}, 0.1f, true, 1, 0, false);
  w.step(kDt);
  const auto& ev = w.triggerEvents();
  // The ball ends at x = 0.8, past every gate: both ball colliders, five gates, enter and leave.
  ASSERT_EQ(ev.size(), 5u * 2 * 2);
  for (size_t i = 1; i < ev.size(); ++i) {
    bool ordered = ev[i - 1].a.index < ev[i].a.index ||
                   (ev[i - 1].a.index == ev[i].a.index && ev[i - 1].b.index < ev[i].b.index) ||
                   (ev[i - 1].a == ev[i].a && ev[i - 1].b == ev[i].b && ev[i - 1].kind == K::Enter &&
                    ev[i].kind == K::Leave);
    EXPECT_TRUE(ordered) << "at " << i;
  }
  (void)ball;
}

struct OverlapFixture : ::testing::Test {
  World w;
  ColliderId zone;
  test::Ball ball;
  Recorder r;
  void SetUp() override {
    w.setGravity({});
    zone = addBox(w, {0, 0, 0}, {1, 1, 0.5f}, 0, 0, true);
    ball = addBall(w, {0, 0, 0}, {0.5f, 0, 0}, 0.1f, false, 1, 0, false);
    r.step(w);
    ASSERT_EQ(r.of(ball.solid, zone).size(), 1u);  // entered
  }
};

TEST_F(OverlapFixture, DisablingEndsTheOverlapSilentlyAndEnablingEntersAgain) {
  w.setColliderEnabled(ball.solid, false);
  r.step(w, 3);
  EXPECT_EQ(r.of(ball.solid, zone).size(), 1u);
  EXPECT_EQ(w.bodyPosition(ball.body).x, 0.01f);  // a body with nothing switched on stays put
  w.setColliderEnabled(ball.solid, true);
  r.step(w);
  auto ev = r.of(ball.solid, zone);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1].e.kind, K::Enter);
}

TEST_F(OverlapFixture, DestroyedBodyLeavesNoEventsAndItsHandlesGoStale) {
  w.destroyBody(ball.body);
  EXPECT_FALSE(w.colliderValid(ball.solid));
  r.step(w, 3);
  EXPECT_EQ(r.of(ball.solid, zone).size(), 1u);
  EXPECT_TRUE(w.triggerEvents().empty());
}

TEST_F(OverlapFixture, NoLongerATriggerLeaves) {
  w.setColliderTrigger(zone, false);
  r.step(w);
  auto ev = r.of(ball.solid, zone);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1].e.kind, K::Leave);
}

TEST(Triggers, RestingBodylessPairsStayQuietButAMovedOneReports) {
  World w;
  ColliderId brick = addBox(w, {0, 0, 0}, {0.225f, 0.09f, 0.1f});
  ColliderId zone = addBox(w, {0.1f, 0, 0}, {0.2f, 0.2f, 0.2f}, 0, 0, true);  // made overlapping
  Recorder r;
  r.step(w, 3);
  EXPECT_TRUE(r.seen.empty());
  // Moved away: a moved body-less collider is looked at, and it no longer overlaps (it never
  // entered, so nothing to leave). Moved back onto the brick: it enters.
  Pose away;
  away.position = {3, 0, 0};
  w.setColliderPose(zone, away);
  r.step(w);
  EXPECT_TRUE(r.seen.empty());
  Pose back;
  back.position = {0.3f, 0, 0};
  w.setColliderPose(zone, back);
  r.step(w);
  auto ev = r.of(brick, zone);
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].e.kind, K::Enter);
  // Resting again: still overlapping, nothing more.
  r.step(w, 5);
  EXPECT_EQ(r.of(brick, zone).size(), 1u);
}

TEST(Triggers, GrowingBlastEntersEachBrickAsItReachesIt) {
  World w;
  std::vector<ColliderId> bricks;
  for (int i = 1; i <= 4; ++i) bricks.push_back(addBox(w, {0.5f * float(i), 0, 0}, {0.225f, 0.09f, 0.1f}));
  ColliderDesc d;
  d.shape = Shape::Sphere;
  d.radius = 0.5f;
  d.trigger = true;
  Pose p;
  p.scale = {0.1f, 0.1f, 0.1f};
  ColliderId blast = w.createCollider(d, {}, p);
  Recorder r;
  std::vector<int> enteredAt(4, -1);
  for (int i = 0; i < 8; ++i) {
    float s = 0.1f + 0.2f * float(i + 1);  // radius 0.5 * s: 0.15, 0.25, 0.35 ... 0.85
    p.scale = {s, s, s};
    w.setColliderPose(blast, p);
    r.step(w);
    for (int b = 0; b < 4; ++b)
      if (enteredAt[b] < 0 && !r.of(blast, bricks[b]).empty()) enteredAt[b] = r.steps;
  }
  // Brick b's near face is at 0.5 b - 0.225: 0.275 is reached on step 3, 0.775 on step 8.
  EXPECT_EQ(enteredAt[0], 3);
  EXPECT_EQ(enteredAt[1], 8);
  EXPECT_EQ(enteredAt[2], -1);
  for (const auto& s : r.seen) EXPECT_EQ(s.e.kind, K::Enter);
}

TEST(Triggers, OneGroupNeverPairs) {
  // A brick's solid and its own trigger sink together in their container: same group, no events.
  World w;
  ColliderId solid = addBox(w, {0, 0, 0}, {0.225f, 0.09f, 0.1f});
  ColliderDesc d;
  d.shape = Shape::Box;
  d.halfExtents = {0.245f, 0.11f, 0.12f};
  d.trigger = true;
  d.group = 5;
  ColliderId trig = w.createCollider(d, {}, Pose{});
  ColliderDesc ds = d;
  ds.trigger = false;
  ds.halfExtents = {0.225f, 0.09f, 0.1f};
  ColliderId grouped = w.createCollider(ds, {}, Pose{});
  Recorder r;
  for (int i = 0; i < 5; ++i) {
    Pose p;
    p.position = {0, -0.005f * float(i + 1), 0};
    w.setColliderPose(trig, p);
    w.setColliderPose(grouped, p);
    r.step(w);
  }
  EXPECT_TRUE(r.of(trig, grouped).empty());
  EXPECT_EQ(r.of(trig, solid).size(), 1u);  // another object's solid does pair
}

TEST(Triggers, BallsPassingEachOtherReportTheirTriggers) {
  World w;
  w.setGravity({});
  // Two trigger-only bodies cross paths; solids in one group pass through each other.
  BodyDesc bd;
  bd.useGravity = false;
  bd.position = {-1, 0, 0};
  bd.velocity = {20, 0, 0};
  BodyId a = w.createBody(bd);
  bd.position = {1, 0.05f, 0};
  bd.velocity = {-20, 0, 0};
  BodyId b = w.createBody(bd);
  ColliderId ta = addSphere(w, {}, 0.1f, true, a);
  ColliderId tb = addSphere(w, {}, 0.1f, true, b);
  Recorder r;
  r.step(w, 6);
  auto ev = r.of(ta, tb);
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].e.kind, K::Enter);
  EXPECT_EQ(ev[1].e.kind, K::Leave);
  EXPECT_EQ(ev[0].step, ev[1].step);  // 40 u/s closing: they meet and part inside one step
  EXPECT_GT(w.bodyPosition(a).x, 1.0f);  // triggers do not collide
}

}  // namespace
}  // namespace smash::physics
