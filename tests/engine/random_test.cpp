/*
 * Checks that random draws stay within their bounds, reach both ends for integers, and repeat for
 * a repeated seed. The generator is shared static state, so each test seeds it first and doesn't
 * depend on what ran before.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"

namespace smash {
namespace {

TEST(Random, IntegerRangesIncludeBothEnds) {
  Random::seed(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int r = Random::range(1, 40);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 40);
    seen.insert(r);
  }
  EXPECT_EQ(seen.size(), 40u);
  EXPECT_EQ(Random::range(5, 5), 5);
  EXPECT_EQ(Random::range(3, 3), 3);
  // Bounds given in the wrong order must still yield a value between them.
  int swapped = Random::range(10, 8);
  EXPECT_TRUE(swapped >= 8 && swapped <= 10);
}

TEST(Random, FloatRangesStayInside) {
  Random::seed(2);
  for (int i = 0; i < 1000; ++i) {
    float f = Random::rangef(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
  }
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
  Random::seed(42);
  std::vector<uint32_t> a, b;
  for (int i = 0; i < 50; ++i) a.push_back(Random::next());
  Random::seed(42);
  for (int i = 0; i < 50; ++i) b.push_back(Random::next());
  EXPECT_EQ(a, b);
  Random::seed(43);
  EXPECT_NE(Random::next(), a[0]);
}

}  // namespace
}  // namespace smash
