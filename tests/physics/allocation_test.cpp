// A warmed-up world steps without touching the heap: the game steps 50 times a second on a phone.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "scene_helpers.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Counts every allocation of the test program; the count is only read around the stepping below.
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace smash::physics {
namespace {

TEST(Allocation, WarmWorldStepsWithoutAllocating) {
  World w;
  w.setGravity({0, -5, 0});
  test::addArena(w, -3.3f, 3.3f, -4.5f, 7.0f);
  test::addBrickWall(w, 10, 20, 6.5f);
  ColliderId paddle = test::addBox(w, {0, -3.4f, 0}, {0.8f, 0.1f, 0.1f});
  test::Lcg rng(5);
  for (int i = 0; i < 40; ++i)
    test::addBall(w, {rng.range(-3, 3), rng.range(-3, 0.5f), 0}, {rng.range(-9, 9), rng.range(-9, 9), 0}, 0.1f, true);
  float x = 0, dir = 1;
  auto run = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      x += dir * 0.09f;
      if (x > 2.4f || x < -2.4f) dir = -dir;
      w.setColliderPose(paddle, Pose{{x, -3.4f, 0}, {}, {1, 1, 1}});
      w.step(0.02f);
    }
  };
  run(500);  // warm-up: every scratch buffer reaches its working size
  long before = gAllocations.load();
  run(500);
  EXPECT_EQ(gAllocations.load() - before, 0);
}

}  // namespace
}  // namespace smash::physics
