// Transforms: Euler read-back, parenting, movement along own axes.
#include <gtest/gtest.h>

#include "tests/engine/fixture.h"

namespace smash {
namespace {

// Checks object poses against vectors worked out by hand, comparing each component within a
// tolerance because rotations leave small float errors. Each test builds a fresh world, sets
// positions, angles or parents, and reads the result back in world or local terms. Angles are in
// degrees.
void expectVec(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct EulerCase {
  Vec3 set;
  Vec3 readBack;
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadBack, AnglesComeBackInZeroTo360) {
  test::TestWorld w;
  GameObject* o = w->create("o");
  o->setLocalEulerAngles(GetParam().set);
  expectVec(o->localEulerAngles(), GetParam().readBack, 2e-3f);
}

// Angles outside the range wrap by whole turns: -30 reads 330, 370 reads 10 and 720 reads 0. The
// cases with three nonzero angles also need the axes taken apart in the order they were combined.
INSTANTIATE_TEST_SUITE_P(Angles, EulerReadBack,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 0, -30}, {0, 0, 330}},
                                           EulerCase{{0, 370, 0}, {0, 10, 0}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{-45, 0, 0}, {315, 0, 0}},
                                           EulerCase{{0, 0, 720}, {0, 0, 0}},
                                           EulerCase{{30, 200, 100}, {30, 200, 100}}));

TEST(Transform, SetParentKeepsTheWorldPose) {
  test::TestWorld w;
  GameObject* parent = w->create("parent");
  parent->setPosition({1, 2, 0});
  parent->setEulerAngles({0, 0, 90});
  parent->setLocalScale({2, 2, 2});
  GameObject* child = w->create("child");
  child->setPosition({3, 2, 0});
  child->setParent(parent);
  expectVec(child->position(), {3, 2, 0});
  // The world offset from the parent is (2, 0, 0); turning it back by 90 degrees gives (0, -2, 0),
  // and dividing by the scale of 2 gives (0, -1, 0).
  expectVec(child->localPosition(), {0, -1, 0});
  expectVec(child->lossyScale(), {1, 1, 1});
  parent->setPosition({0, 0, 0});
  expectVec(child->position(), {2, 0, 0});
  child->setParent(nullptr);
  expectVec(child->position(), {2, 0, 0});
  // Without keeping the world pose the local values stay as they were.
  child->setLocalPosition({1, 0, 0});
  // The local (1, 0, 0) is doubled by the parent's scale and turned onto the y axis, giving (0, 2,
  // 0).
  child->setParent(parent, false);
  expectVec(child->position(), {0, 2, 0});
}

TEST(Transform, TranslateMovesAlongOwnAxesOrTheWorlds) {
  test::TestWorld w;
  GameObject* o = w->create("o");
  o->setEulerAngles({0, 0, 90});
  // After the quarter turn about z the object's own x axis points along the world's y.
  o->translate({1, 0, 0});
  expectVec(o->position(), {0, 1, 0});
  o->translate({1, 0, 0}, Space::World);
  expectVec(o->position(), {1, 1, 0});
}

TEST(Transform, LookAtTurnsForwardTowardsTheTarget) {
  test::TestWorld w;
  GameObject* o = w->create("o");
  o->setPosition({0, 0, -10});
  o->lookAt({0, 10, 0});
  Vec3 f = o->forward();
  expectVec(f, normalize(Vec3{0, 10, 10}));
}

TEST(Transform, AnObjectCannotBecomeItsOwnDescendant) {
  test::TestWorld w;
  GameObject* a = w->create("a");
  GameObject* b = w->create("b");
  b->setParent(a);
#ifdef NDEBUG
  a->setParent(b);
  // The refused call leaves a without a parent; this is checked only when NDEBUG is defined.
  EXPECT_EQ(a->parent(), nullptr);
#endif
  EXPECT_EQ(b->parent(), a);
}

}  // namespace
}  // namespace smash
