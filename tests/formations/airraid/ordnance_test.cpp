// The ordnance: what a bomb bursts on, its removal, and, with real physics, bombs and rockets
// meeting the paddle (counted as hits, never passing through it) and being shot down by a ball
// without score.
#include "airraid_fixture.h"
#include "ballpaddle/paddle.h"
#include "bricks/bomb_brick.h"

namespace smash::test {
namespace {

class OrdnanceTest : public AirRaidTest {};

TEST_F(OrdnanceTest, ABombBurstsOnBallsBlastsAndThePaddleOnly) {
  load(21);
  struct Case {
    const char* tag;
    bool bursts;
  };
  for (const Case& c : {Case{"Ball", true}, Case{"Ball2", true}, Case{"Ball3", true}, Case{"ExplodingBrick", true},
                        Case{"Player", true}, Case{"Wall", false}, Case{"Brick", false}, Case{"BomberBrick", false},
                        Case{"InvasionBomber", false}, Case{"Bomb", false}, Case{"Untagged", false}}) {
    for (const char* templ : {"BombBrick", "AlienBomb"}) {
      auto& b = spawn<BombBrick>(templ, {-1, 2, 0});
      EXPECT_EQ(b.gameObject().name(), "Bomb");
      const ObjectId id = b.gameObject().id();
      world->takeSoundsStarted();
      b.onTriggerEnter(toucher(c.tag));
      b.onTriggerEnter(toucher(c.tag));  // a second contact in the same step bursts nothing more
      frames(1);
      EXPECT_EQ(world->resolve(id) == nullptr, c.bursts) << templ << " " << c.tag;
      EXPECT_EQ(soundsNamed("explosion"), c.bursts ? 1 : 0) << templ << " " << c.tag;
      if (!c.bursts) world->destroy(world->resolve(id));
      frames(1);
    }
  }
  EXPECT_EQ(P::pp_score, 0) << "shooting ordnance down scores nothing";
}

TEST_F(OrdnanceTest, BombsAreRemovedBelowTheFloorAndByTheClearAllFlag) {
  load(21);
  auto& low = spawn<BombBrick>("BombBrick", {0, -7.95f, 0});
  const ObjectId lowId = low.gameObject().id();
  frames(12);  // 0.4 s of fall takes it past -8
  EXPECT_EQ(world->resolve(lowId), nullptr);
  auto& high = spawn<BombBrick>("BombBrick", {0, 3, 0});
  const ObjectId highId = high.gameObject().id();
  LevelCycle::destroyfalling = true;
  frames(2);
  LevelCycle::destroyfalling = false;
  EXPECT_EQ(world->resolve(highId), nullptr);
}

TEST_F(OrdnanceTest, OrdnanceThatReachesThePaddleBurstsOnItAndCountsAsAHit) {
  // Every kind of ordnance, at every difficulty's gravity, dropped over the paddle's middle and
  // both ends from high and low: each one bursts on the paddle, never under its top, and adds
  // one hit.
  for (float difficulty : {0.0f, 1.0f, 2.0f}) {
    load(21, difficulty);
    GameObject* paddle = world->find("Paddle");
    ASSERT_NE(paddle, nullptr);
    const float top = paddle->position().y + 0.34f;
    for (const char* templ : {"BombBrick", "AlienBomb", "RocketBrick"})
      for (float x : {0.0f, -0.6f, 0.6f})
        for (float height : {4.0f, -1.0f}) {
          const int hits0 = Paddle::paddlehits;
          world->takeSoundsStarted();
          GameObject* o = world->instantiate(templ, {x, height, 0});
          ASSERT_NE(o, nullptr);
          const ObjectId id = o->id();
          float lowest = height;
          int n = 0;
          for (; n < 200 && world->resolve(id); ++n) {
            lowest = std::min(lowest, world->resolve(id)->position().y);
            frames(1);
          }
          const std::string what = std::string(templ) + " at x " + std::to_string(x) + " from " +
                                   std::to_string(height) + ", difficulty " + std::to_string(int(difficulty));
          EXPECT_LT(n, 200) << what;
          EXPECT_GT(lowest, top - 0.25f) << "through the paddle: " << what;
          EXPECT_EQ(Paddle::paddlehits, hits0 + 1) << what;
          EXPECT_EQ(soundsNamed("explosion"), 1) << what;
          frames(40);  // the explosion is gone
        }
    EXPECT_EQ(P::pp_score, 0);
  }
}

TEST_F(OrdnanceTest, ABallShootsABombDownWithoutScoreAndKeepsItsSpeed) {
  load(21);
  GameObject* ball = world->instantiate("Ball", {1.5f, 0.5f, 0});
  GameObject* bomb = world->instantiate("BombBrick", {1.5f, -1.0f, 0});
  ASSERT_NE(ball, nullptr);
  ASSERT_NE(bomb, nullptr);
  const ObjectId bombId = bomb->id();
  auto* rb = ball->getComponent<Rigidbody>();
  auto energy = [&] { return rb->velocity().y * rb->velocity().y / 2 + 3.0f * ball->position().y; };
  const float e0 = energy();
  for (int i = 0; i < 40 && world->resolve(bombId); ++i) frames(1);
  EXPECT_EQ(world->resolve(bombId), nullptr);
  EXPECT_EQ(countNamed("explosion"), 1);
  EXPECT_NEAR(energy(), e0, 0.02f) << "the ball flies on";
  EXPECT_EQ(P::pp_score, 0);
}

}  // namespace
}  // namespace smash::test
