// The world's calls: bad input is refused without harm, handles go stale, forces and gravity act
// for the steps they should, and bodies stay in the play plane.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "scene_helpers.h"

namespace smash::physics {
namespace {

// Calls the physics World directly: each test builds its own world, adds bodies and colliders,
// steps it by kDt and reads the state back through handles. A refusal shows in two places, as an
// invalid handle or unchanged value and as one more in refusedCalls(). That counter runs for the
// life of the world, so tests compare it with a count taken earlier or with the number of bad
// calls so far. These two constants supply the non-finite input.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct BadBody {
  const char* what;
  BodyDesc desc;
};

// Changes one field of a default description. The default itself is accepted at the end of the
// test, so each refusal comes down to that one field. The parameter is a plain function pointer,
// so the lambdas passed in cannot capture anything.
BodyDesc bodyWith(void (*change)(BodyDesc&)) {
  BodyDesc d;
  change(d);
  return d;
}

TEST(BadInput, BodiesAreRefusedWithANullHandle) {
  const std::vector<BadBody> cases = {
      {"NaN position", bodyWith([](BodyDesc& d) { d.position.x = kNaN; })},
      {"infinite position", bodyWith([](BodyDesc& d) { d.position.y = kInf; })},
      {"infinite velocity", bodyWith([](BodyDesc& d) { d.velocity.x = -kInf; })},
      {"NaN velocity", bodyWith([](BodyDesc& d) { d.velocity.y = kNaN; })},
      {"zero mass", bodyWith([](BodyDesc& d) { d.mass = 0; })},
      {"negative mass", bodyWith([](BodyDesc& d) { d.mass = -1; })},
      {"NaN mass", bodyWith([](BodyDesc& d) { d.mass = kNaN; })},
      {"zero rotation", bodyWith([](BodyDesc& d) { d.rotation = {0, 0, 0, 0}; })},
  };
  World w;
  for (size_t i = 0; i < cases.size(); ++i) {
    BodyId id = w.createBody(cases[i].desc);
    // Checked after every case, so a body refused without being counted, or counted twice, is
    // pinned to its own line: after the third case the count must be 3.
    EXPECT_FALSE(id.valid()) << cases[i].what;
    EXPECT_EQ(w.refusedCalls(), i + 1) << cases[i].what;
  }
  EXPECT_TRUE(w.createBody(BodyDesc{}).valid());
}

struct BadCollider {
  const char* what;
  ColliderDesc desc;
  Pose pose;
};

TEST(BadInput, CollidersAreRefusedWithANullHandle) {
  auto sphere = [](float r) {
    ColliderDesc d;
    d.shape = Shape::Sphere;
    d.radius = r;
    return d;
  };
  // Leaves the shape at its default and sets only the half extents, which are half the side
  // lengths.
  auto box = [](Vec3 h) {
    ColliderDesc d;
    d.halfExtents = h;
    return d;
  };
  Pose nanPose;
  nanPose.position.x = kNaN;
  Pose infScale;
  infScale.scale.y = kInf;
  ColliderDesc nanCenter = box({1, 1, 1});
  nanCenter.center.z = kNaN;
  ColliderDesc nanBounce = sphere(1);
  nanBounce.bounciness = kNaN;
  const std::vector<BadCollider> cases = {
      {"zero radius", sphere(0), {}},
      {"negative radius", sphere(-0.1f), {}},
      {"NaN radius", sphere(kNaN), {}},
      {"zero box side", box({0.2f, 0, 0.1f}), {}},
      {"negative box side", box({0.2f, 0.1f, -0.1f}), {}},
      {"infinite box side", box({kInf, 0.1f, 0.1f}), {}},
      {"NaN centre", nanCenter, {}},
      {"NaN bounciness", nanBounce, {}},
      {"NaN pose", box({1, 1, 1}), nanPose},
      {"infinite scale", box({1, 1, 1}), infScale},
  };
  World w;
  // The empty braces are a default body handle, meaning no body, so the refusal has to come from
  // the description or the pose.
  for (const BadCollider& c : cases) EXPECT_FALSE(w.createCollider(c.desc, {}, c.pose).valid()) << c.what;
  EXPECT_EQ(w.refusedCalls(), cases.size());
  // A stale body handle is refused too.
  BodyId b = w.createBody(BodyDesc{});
  // Makes the handle stale: it once named a body, unlike the empty handle passed above.
  w.destroyBody(b);
  EXPECT_FALSE(w.createCollider(sphere(0.1f), b, Pose{}).valid());
  w.step(kDt);  // nothing half-made is left to trip the step
}

TEST(BadInput, SettersKeepTheOldValueAndTheStepShrugsOffABadDelta) {
  World w;
  w.setGravity({0, -5, 0});
  auto ball = test::addBall(w, {1, 2, 0}, {3, 0, 0});
  // Taken after the ball is made, so only the bad calls below are counted.
  uint32_t before = w.refusedCalls();
  w.setGravity({kNaN, 0, 0});
  w.setBodyPosition(ball.body, {kInf, 0, 0});
  w.setBodyVelocity(ball.body, {0, kNaN, 0});
  w.setBodyMass(ball.body, 0);
  w.setBodyMass(ball.body, -2);
  w.setBodyRotation(ball.body, {0, 0, 0, 0});
  w.addForce(ball.body, {kNaN, 0, 0});
  w.setColliderPose(ball.solid, Pose{{kNaN, 0, 0}, {}, {1, 1, 1}});
  w.setColliderMaterial(ball.solid, kNaN, 0);
  // One for each of the nine calls above; the two bad masses count separately.
  EXPECT_EQ(w.refusedCalls(), before + 9);
  EXPECT_EQ(w.gravity(), (Vec3{0, -5, 0}));
  EXPECT_EQ(w.bodyPosition(ball.body), (Vec3{1, 2, 0}));
  EXPECT_EQ(w.bodyVelocity(ball.body), (Vec3{3, 0, 0}));
  EXPECT_EQ(w.bodyMass(ball.body), 1.0f);
  // A zero delta is refused like the others, and each refusal is counted: 9 and 4 make the 13
  // below. The ball moves at 3 units a second, so any step let through would shift it.
  for (float dt : {0.0f, -0.02f, kNaN, kInf}) w.step(dt);
  EXPECT_EQ(w.bodyPosition(ball.body), (Vec3{1, 2, 0}));
  EXPECT_EQ(w.refusedCalls(), before + 13);
  // A good step afterwards shows that the refused NaN force and pose left nothing behind to spoil
  // the motion.
  w.step(kDt);
  EXPECT_TRUE(isFinite(w.bodyPosition(ball.body)));
}

TEST(Handles, DestroyedSlotsComeBackWithANewGeneration) {
  World w;
  auto ball = test::addBall(w, {}, {}, 0.1f, true);
  w.destroyBody(ball.body);
  EXPECT_FALSE(w.bodyValid(ball.body));
  // Destroying a body takes its colliders with it, both the solid one and the trigger.
  EXPECT_FALSE(w.colliderValid(ball.solid));
  EXPECT_FALSE(w.colliderValid(ball.trigger));
  // Reading through a stale handle gives a zero vector.
  EXPECT_EQ(w.bodyPosition(ball.body), Vec3{});
  auto again = test::addBall(w, {5, 0, 0}, {});
  EXPECT_EQ(again.body.index, ball.body.index);
  // The slot index is used again, so the generation is all that tells the old handle from the new
  // one.
  EXPECT_NE(again.body.generation, ball.body.generation);
  // The stale handle touches nothing of the new body.
  w.setBodyPosition(ball.body, {9, 9, 0});
  // These calls name the reused slot; without the generation check they would remove the new ball.
  w.destroyBody(ball.body);
  w.destroyCollider(ball.solid);
  EXPECT_TRUE(w.bodyValid(again.body));
  EXPECT_TRUE(w.colliderValid(again.solid));
  EXPECT_EQ(w.bodyPosition(again.body), (Vec3{5, 0, 0}));
}

TEST(Motion, BodiesStayInThePlayPlane) {
  World w;
  w.setGravity({0, -1, 4});
  BodyDesc d;
  d.position = {1, 2, 3};
  d.velocity = {1, 0, 5};
  BodyId b = w.createBody(d);
  ColliderDesc s;
  s.shape = Shape::Sphere;
  s.radius = 0.1f;
  w.createCollider(s, b, Pose{});
  // The z parts given at creation, 3 and 5, are dropped before any step runs.
  EXPECT_EQ(w.bodyPosition(b).z, 0.0f);
  EXPECT_EQ(w.bodyVelocity(b).z, 0.0f);
  // Gravity already pulls along z; this adds a force on the same axis. The checks after the steps
  // want exactly 0, so even a slight drift fails.
  w.addForce(b, {0, 0, 50});
  for (int i = 0; i < 10; ++i) w.step(kDt);
  EXPECT_EQ(w.bodyPosition(b).z, 0.0f);
  EXPECT_EQ(w.bodyVelocity(b).z, 0.0f);
}

TEST(Motion, FreeFallFollowsTheExactArc) {
  World w;
  w.setGravity({0, -5, 0});
  auto ball = test::addBall(w, {0, 0, 0}, {2, 3, 0});
  for (int i = 0; i < 50; ++i) w.step(kDt);
  float t = 50 * kDt;
  EXPECT_NEAR(w.bodyPosition(ball.body).x, 2 * t, 1e-5f);
  // After 50 steps of 0.02, t is 1 and y is 3 - 2.5 = 0.5. Updating the velocity first and then
  // moving by it would end about 0.05 lower, far outside the tolerance.
  EXPECT_NEAR(w.bodyPosition(ball.body).y, 3 * t - 2.5f * t * t, 1e-5f);
  EXPECT_NEAR(w.bodyVelocity(ball.body).y, 3 - 5 * t, 1e-5f);
}

TEST(Motion, ForceActsOverTheNextStepOnly) {
  World w;
  w.setGravity({0, -5, 0});
  // The last argument turns gravity off for this ball, so only the added forces move it.
  auto ball = test::addBall(w, {}, {}, 0.1f, false, 1, 0, false);
  w.setBodyMass(ball.body, 2);
  w.addForce(ball.body, {10, 0, 0});
  w.addForce(ball.body, {10, 0, 0});  // forces of one frame add up
  w.step(kDt);
  EXPECT_NEAR(w.bodyVelocity(ball.body).x, 20.0f / 2 * kDt, 1e-6f);
  // Two forces of 10 on a mass of 2 accelerate it by 10: over 0.02 that is a speed of 0.2 and a
  // distance of 0.002.
  EXPECT_NEAR(w.bodyPosition(ball.body).x, 0.5f * 10 * kDt * kDt, 1e-7f);
  w.step(kDt);
  EXPECT_NEAR(w.bodyVelocity(ball.body).x, 0.2f, 1e-6f);  // cleared: no more push
  EXPECT_EQ(w.bodyVelocity(ball.body).y, 0.0f);           // gravity off for this body
  w.setBodyUseGravity(ball.body, true);
  w.step(kDt);
  EXPECT_NEAR(w.bodyVelocity(ball.body).y, -5 * kDt, 1e-6f);
}

TEST(Motion, BodyWithoutCollidersIsLeftOut) {
  World w;
  BodyDesc d;
  d.velocity = {1, 0, 0};
  BodyId b = w.createBody(d);
  w.step(kDt);
  // At speed 1 a simulated body would have moved 0.02; without a collider it stays put and is not
  // counted in the step's bodies.
  EXPECT_EQ(w.bodyPosition(b), Vec3{});
  EXPECT_EQ(w.lastStepStats().bodies, 0u);
}

TEST(Motion, ColliderOffsetOnTheBodyIsWhereItCollides) {
  // A ball whose sphere sits 0.5 to the right of the body: the sphere, not the body, meets the wall.
  World w;
  w.setGravity({});
  test::addBox(w, {2, 0, 0}, {0.025f, 2, 0.5f});
  BodyDesc d;
  d.velocity = {5, 0, 0};
  d.useGravity = false;
  BodyId b = w.createBody(d);
  ColliderDesc s;
  s.shape = Shape::Sphere;
  s.radius = 0.1f;
  Pose local;
  local.position = {0.5f, 0, 0};
  w.createCollider(s, b, local);
  for (int i = 0; i < 30; ++i) w.step(kDt);
  EXPECT_LT(w.bodyVelocity(b).x, 0);
  float maxX = 0;
  // Sends the body at the wall a second time, from wherever the first bounce left it, now
  // recording how far it gets.
  w.setBodyVelocity(b, {5, 0, 0});
  for (int i = 0; i < 30; ++i) {
    w.step(kDt);
    maxX = std::fmax(maxX, w.bodyPosition(b).x);
  }
  // The body turns 0.6 short of the wall face (offset plus radius); steps of 0.1 sample the way there.
  EXPECT_LE(maxX, 2 - 0.025f - 0.1f - 0.5f + 1e-4f);
  // The wall face is at 1.975, so the body turns at 1.375. Positions are seen only after each
  // step, 0.1 apart, so the furthest one seen may fall up to 0.1 short, down to 1.275.
  EXPECT_GT(maxX, 2 - 0.025f - 0.1f - 0.5f - 0.1f);
  EXPECT_LT(w.bodyVelocity(b).x, 0);
}

}  // namespace
}  // namespace smash::physics
