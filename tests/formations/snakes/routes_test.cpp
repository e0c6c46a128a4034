// The snakes' paths (scene data): every route stays between the walls, under the billboard and
// well above the paddle; each is its own shape; bricks a second apart never run into each other,
// nor into their own chain further along, nor into the other head of the two-headed snake; and a
// brick's travel follows its route while a sinking prize drifts off it.
#include <map>

#include "scenes/templates_snake_routes.h"
#include "snake_fixture.h"

namespace smash::test {
namespace {

constexpr float kHalfWidth = 0.23f;   // a robot brick's half size
constexpr float kHalfHeight = 0.11f;

bool boxesOverlap(Vec3 a, Vec3 b) {
  return std::abs(a.x - b.x) < 2 * kHalfWidth && std::abs(a.y - b.y) < 2 * kHalfHeight;
}

class RoutesTest : public SnakesTest {};

TEST_F(RoutesTest, EveryRouteStaysInsideTheArenaUnderTheBillboardAndAboveThePaddle) {
  ASSERT_EQ(SnakeRoute::all().size(), 6u);
  for (const SnakeRoute& r : SnakeRoute::all()) {
    SCOPED_TRACE(r.name());
    EXPECT_EQ(r.samples().front(), kSnakeSpawn);
    for (size_t i = 0; i < r.samples().size(); ++i) {
      const Vec3 p = r.samples()[i];
      EXPECT_LT(std::abs(p.x) + kHalfWidth, 2.25f) << "sample " << i;
      EXPECT_LT(p.y + kHalfHeight, 4.85f) << "under the ceiling's sensing volume";
      EXPECT_GT(p.y, -1.0f) << "far above the paddle";
      EXPECT_FLOAT_EQ(p.z, 0);
      if (int(i) >= r.loopStart()) {
        EXPECT_LT(p.y + kHalfHeight, 3.7f) << "the loop passes under the billboard";
      }
    }
    EXPECT_GT(r.loopLength(), 5.0f);
  }
}

TEST_F(RoutesTest, EachRouteHasItsOwnShape) {
  // The farthest any point of one loop is from the other loop, both ways (their Hausdorff
  // distance): two shapes that differ somewhere by two bricks' heights or more.
  auto farthest = [](const SnakeRoute& a, const SnakeRoute& b) {
    float worst = 0;
    for (size_t i = size_t(a.loopStart()); i < a.samples().size(); ++i) {
      float best = 1e9f;
      for (size_t j = size_t(b.loopStart()); j < b.samples().size(); ++j)
        best = std::min(best, distance(a.samples()[i], b.samples()[j]));
      worst = std::max(worst, best);
    }
    return worst;
  };
  const auto& all = SnakeRoute::all();
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_GT(std::max(farthest(all[i], all[j]), farthest(all[j], all[i])), 0.5f)
          << all[i].name() << " and " << all[j].name();
}

TEST_F(RoutesTest, BricksOneSecondApartNeverRunIntoEachOtherOrIntoTheirOwnChain) {
  for (const SnakeRoute& r : SnakeRoute::all()) {
    SCOPED_TRACE(r.name());
    const float total = r.leadLength() + 2 * r.loopLength();
    for (float d = 0; d < total; d += 0.05f)
      EXPECT_FALSE(boxesOverlap(r.at(d), r.at(d + r.speed()))) << "at " << d;
    // Two places of one lap far apart along the loop are far apart in the arena too.
    const auto& s = r.samples();
    const float lap = r.loopLength();
    for (size_t a = size_t(r.loopStart()); a < s.size(); a += 2)
      for (size_t b = a + 2; b < s.size(); b += 2) {
        const float along = std::abs(float(b - a)) * lap / float(s.size() - size_t(r.loopStart()));
        if (along < 1.0f || lap - along < 1.0f) continue;
        EXPECT_FALSE(boxesOverlap(s[a], s[b])) << "samples " << a << " and " << b;
      }
  }
}

TEST_F(RoutesTest, TheTwoHeadsPartAtTheHatchAndNeverMeet) {
  const SnakeRoute* left = SnakeRoute::find("lefthead");
  const SnakeRoute* right = SnakeRoute::find("righthead");
  ASSERT_TRUE(left && right);
  // Laid together, the two bricks of a pair travel at one speed: compare them at equal distances.
  EXPECT_FLOAT_EQ(left->speed(), right->speed());
  int apart = 0;
  for (float d = 0; d < left->leadLength() + 3 * left->loopLength(); d += 0.02f) {
    if (!boxesOverlap(left->at(d), right->at(d))) ++apart;
    else EXPECT_LT(apart, 1) << "once apart, a pair never meets again (at " << d << ")";
  }
  // Nor do the chains: no point of one head's loop is on the other's.
  for (size_t a = size_t(left->loopStart()); a < left->samples().size(); ++a)
    for (size_t b = size_t(right->loopStart()); b < right->samples().size(); ++b)
      EXPECT_FALSE(boxesOverlap(left->samples()[a], right->samples()[b]));
}

TEST_F(RoutesTest, EveryHeadsTemplatesCarryItsRoute) {
  const std::map<std::string, std::string> route = {{"1", "racetrack"}, {"3", "meander"},   {"5", "hourglass"},
                                                    {"71", "lefthead"}, {"72", "righthead"}, {"9", "zigzag"}};
  load(11);
  for (const auto& [head, name] : route)
    for (const char* kind : {"BrickStandardSnake", "BrickRewardSnake", "BrickJokerSnake"}) {
      GameObject* b = world->instantiate(kind + head, kSnakeSpawn);
      ASSERT_NE(b, nullptr) << kind << head;
      EXPECT_EQ(b->name(), "SnakeBrick");
      EXPECT_EQ(b->tag(), "Brick");
      ASSERT_NE(b->getComponent<SnakeTravel>(), nullptr);
      EXPECT_EQ(b->getComponent<SnakeTravel>()->route, name);
    }
}

TEST_F(RoutesTest, ABrickFollowsItsRouteAndASinkingPrizeDriftsBelowIt) {
  load(15);
  const SnakeRoute& r = *SnakeRoute::find("hourglass");
  GameObject* robot = world->instantiate("BrickStandardSnake5", kSnakeSpawn);
  GameObject* prize = world->instantiate("BrickRewardSnake5", kSnakeSpawn);
  const int64_t from = world->stepCount();
  frames(120);  // 200 steps: the prize a unit below the chain, still in the arena
  const int n = int(world->stepCount() - from);
  const float travelled = float(n) * 0.02f * r.speed();
  EXPECT_NEAR(robot->getComponent<SnakeTravel>()->travelled, travelled, 1e-3f);
  EXPECT_NEAR(distance(robot->position(), r.at(travelled)), 0, 2e-3f);
  // The prize sinks 0.005 a step by itself while it sways with the chain.
  EXPECT_NEAR(prize->position().x, r.at(travelled).x, 2e-3f);
  EXPECT_NEAR(prize->position().y, r.at(travelled).y - 0.005f * float(n), 2e-3f);
  EXPECT_FALSE(prize->destroyed());
}

}  // namespace
}  // namespace smash::test
