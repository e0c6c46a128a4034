// The same scene and inputs give the same bits: a scripted game's positions, velocities and
// events hash to a constant kept here. The build forbids fused multiply-add and the solver uses
// only +, -, *, / and sqrt, so the desktop and the web compute this same number.
//
// A deliberate change to the solver changes the hash: run the test, check the change is the one
// meant, and copy the printed value into kExpectedHash.
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "scene_helpers.h"

namespace smash::physics {
namespace {

constexpr uint64_t kExpectedHash = 0xe66b4c14e2d58901ull;

struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void add(const void* p, size_t n) {
    const unsigned char* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
  }
  void add(float f) { add(&f, sizeof f); }
  void add(uint32_t v) { add(&v, sizeof v); }
  void add(Vec3 v) {
    add(v.x);
    add(v.y);
    add(v.z);
  }
};

// A game in miniature: arena, a 7 x 7 brick wall, a sinking row of bricks, a paddle sweeping back
// and forth, a block turning, a blast growing, ten balls under gravity with an occasional push.
uint64_t runScriptedGame(int steps) {
  World w;
  w.setGravity({0, -5, 0});
  test::addArena(w, -3.3f, 3.3f, -4.5f, 7.0f, 0.05f);
  test::addBrickWall(w, 7, 7, 6.0f);
  std::vector<test::Brick> sinking;
  for (int i = 0; i < 6; ++i) sinking.push_back(test::addBrick(w, {-1.5f + 0.6f * float(i), 3.5f, 0}));
  ColliderId paddle = test::addBox(w, {0, -3.4f, 0}, {0.8f, 0.1f, 0.1f});
  ColliderId block = test::addBox(w, {2.0f, 1.0f, 0}, {0.5f, 0.1f, 0.1f});
  ColliderDesc blastDesc;
  blastDesc.shape = Shape::Sphere;
  blastDesc.radius = 0.5f;
  blastDesc.trigger = true;
  Pose blastPose;
  blastPose.position = {0, 5.0f, 0};
  blastPose.scale = {0.1f, 0.1f, 0.1f};
  ColliderId blast = w.createCollider(blastDesc, {}, blastPose);

  std::vector<test::Ball> balls;
  test::Lcg rng(11);
  for (int i = 0; i < 10; ++i) {
    Vec3 p{rng.range(-2.5f, 2.5f), rng.range(-2.5f, 1.5f), 0};
    Vec3 v{rng.range(-9, 9), rng.range(-9, 9), 0};
    balls.push_back(test::addBall(w, p, v, 0.1f, true));
  }

  const Quat turn{0, 0, 0.0261769483f, 0.999657325f};  // 3 degrees about z
  Quat blockRot;
  Hasher h;
  float paddleX = 0, paddleDir = 1, sink = 0, blastScale = 0.1f;
  for (int s = 1; s <= steps; ++s) {
    paddleX += paddleDir * 0.09f;
    if (paddleX > 2.4f || paddleX < -2.4f) paddleDir = -paddleDir;
    w.setColliderPose(paddle, Pose{{paddleX, -3.4f, 0}, {}, {1, 1, 1}});
    sink += 0.005f;
    for (const test::Brick& b : sinking) {
      Pose p{b.center - Vec3{0, sink, 0}, {}, {1, 1, 1}};
      w.setColliderPose(b.solid, p);
      w.setColliderPose(b.trigger, p);
    }
    blockRot = blockRot * turn;
    w.setColliderPose(block, Pose{{2.0f, 1.0f, 0}, blockRot, {1, 1, 1}});
    if (blastScale < 1.5f) {
      blastScale += 0.2f;
      blastPose.scale = {blastScale, blastScale, blastScale};
      w.setColliderPose(blast, blastPose);
    }
    if (s % 10 == 0) w.addForce(balls[size_t(s / 10) % balls.size()].body, {20, 0, 0});
    w.step(0.02f);
    for (const TriggerEvent& e : w.triggerEvents()) {
      h.add(uint32_t(e.kind));
      h.add(e.a.index);
      h.add(e.b.index);
    }
    if (s % 50 == 0)
      for (const test::Ball& b : balls) {
        h.add(w.bodyPosition(b.body));
        h.add(w.bodyVelocity(b.body));
      }
  }
  return h.h;
}

TEST(Determinism, TwoRunsGiveTheSameBits) { EXPECT_EQ(runScriptedGame(400), runScriptedGame(400)); }

TEST(Determinism, ScriptedGameHashesToTheKeptConstant) {
  uint64_t got = runScriptedGame(1500);
  EXPECT_EQ(got, kExpectedHash) << "hash 0x" << std::hex << got;
}

}  // namespace
}  // namespace smash::physics
