// What the autopilot does besides following the ball, as a player would: it taps boost when no
// ball in play can climb to the bricks any more (two balls that meet share their energy out anew,
// and one can be left bouncing on the paddle under bricks it never reaches), and it pushes the ball
// towards the bricks when none has gone for twenty seconds (a ball settled into a loop).
#include "platform/core/physics_components.h"
#include "platform/core/physics_system.h"
#include "snake_fixture.h"

namespace smash::test {
namespace {

class AutopilotTest : public SnakesTest {
 protected:
  /// Level 11 started with the autopilot on, its snake laid as markers that nothing breaks (named
  /// as snake bricks, so the level goes on).
  Ref<Rigidbody> startWithMarkers() {
    load(11);
    SnakeManager& m = the<SnakeManager>();
    for (std::string* f : {&m.master1standard, &m.master1reward, &m.master1joker}) {
      registerMarkerTemplate("SnakeBrick");
      *f = "marker:SnakeBrick";
    }
    the<LevelCycle>().StartGame();
    the<GameMenu>().AutopilotOnOff();
    frames(110);  // the ball is in play
    GameObject* ball = world->find("Ball");
    return ball ? ball->getComponent<Rigidbody>() : nullptr;  // a Ref: reads null once the ball is gone
  }
  float reach(const Rigidbody& rb) {
    const float g = -world->physics().gravity().y;
    const Vec3 v = rb.velocity();
    return rb.gameObject().position().y + (v.x * v.x + v.y * v.y) / (2 * g);
  }
};

TEST_F(AutopilotTest, ItBoostsABallThatCanNoLongerClimbToTheBricks) {
  Ref<Rigidbody> rb = startWithMarkers();
  ASSERT_TRUE(rb);
  ASSERT_GT(reach(*rb.get()), 4.2f) << "a served ball climbs to the ceiling";
  frames(30);
  ASSERT_TRUE(rb);
  EXPECT_FALSE(GameMenu::ballboost1) << "a lively ball is left alone";
  // Drained: it could only bounce on the paddle now.
  rb->gameObject().setPosition({0.3f, -2.5f, 0});
  rb->setVelocity({0.4f, 1.0f, 0});
  const float weak = reach(*rb.get());
  ASSERT_LT(weak, 0);
  frames(1);
  EXPECT_TRUE(GameMenu::ballboost1 && GameMenu::ballboost2 && GameMenu::ballboost3);
  // Boost after boost until the ball climbs to the ceiling again; then no more.
  int boosts = 0;
  for (int f = 0; f < 90; ++f) {
    const bool before = GameMenu::ballboost1;
    frames(1);
    boosts += !before && GameMenu::ballboost1;
  }
  ASSERT_TRUE(rb);
  EXPECT_GT(reach(*rb.get()), 4.2f);
  EXPECT_LE(boosts, 6);
  frames(15);
  for (int f = 0; f < 60; ++f) {
    frames(1);
    EXPECT_FALSE(GameMenu::ballboost1) << "lively again: left alone";
  }
}

TEST_F(AutopilotTest, ItBoostsOnlyUnderTheAutopilotWithTheNormalPaddle) {
  Ref<Rigidbody> rb = startWithMarkers();
  ASSERT_TRUE(rb);
  the<GameMenu>().AutopilotOnOff();  // off: the player decides
  ASSERT_EQ(Paddle::autopilotonoff, 0);
  rb->gameObject().setPosition({0.3f, -2.5f, 0});
  rb->setVelocity({0.4f, 1.0f, 0});
  frames(3);
  EXPECT_FALSE(GameMenu::ballboost1);
}

TEST_F(AutopilotTest, ItPushesTheBallTowardsTheBricksWhenNoneHasGoneForTwentySeconds) {
  Ref<Rigidbody> rb = startWithMarkers();
  ASSERT_TRUE(rb);
  // The snake's last marker comes 18 s after the start: from then on the count stands still.
  frames(30 * 12);
  int lastChange = 0, pushedAt = -1;
  int count = world->countWithTag("Brick");
  for (int f = 1; f <= 30 * 25 && pushedAt < 0; ++f) {
    // Keep the ball to the right of the markers (at the hatch, x -1.25), away from the walls.
    if (rb->gameObject().position().x < 0) rb->gameObject().setPosition({0.8f, rb->gameObject().position().y, 0});
    frames(1);
    if (world->countWithTag("Brick") != count) {
      count = world->countWithTag("Brick");
      lastChange = f;
    }
    EXPECT_FALSE(GameMenu::ballmoveright1) << "never away from the bricks";
    if (GameMenu::ballmoveleft1) pushedAt = f;
  }
  ASSERT_GT(pushedAt, 0) << "pushed within 25 s";
  EXPECT_NEAR(pushedAt - lastChange, 600, 2) << "twenty seconds after the last change";
}

}  // namespace
}  // namespace smash::test
