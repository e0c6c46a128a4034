// The ball manager: the serve 15 frames after a request, the watch for the last ball, lost
// lives and game over, and the serve refused while the gun paddle is in use.
#include "game_fixture.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

class BallManagerTest : public GameTest {
 protected:
  void loadAt(int level, int lives) {
    storeProgress(level, lives);
    load();
    frames(1);
  }
  /// Frames until the served ball is present.
  int framesUntilBall(int limit = 200) {
    return framesUntil([&] { return servedBall() != nullptr; }, limit);
  }
};

TEST_F(BallManagerTest, CountdownServeEntersPlayFifteenFramesLater) {
  loadAt(1, 3);
  widget<Button>("startgamebtn").press();
  const int requested = framesUntil([] { return BillboardManager::countdowninitiate == 0; });
  ASSERT_GT(requested, 0);
  EXPECT_TRUE(BallSliderMovement::ballwarning);
  EXPECT_TRUE(BallSliderMovement::ballcover);
  EXPECT_EQ(ballManager().droponeball, 1);
  EXPECT_EQ(framesUntilBall(), 15);
  GameObject* ball = servedBall();
  const Vec3 servePoint = world->find("ballinstantiation")->position();
  EXPECT_FLOAT_EQ(ball->position().x, servePoint.x);
  EXPECT_FLOAT_EQ(ball->position().y, servePoint.y);
  EXPECT_TRUE(BallManager::ballisactive);
  EXPECT_FALSE(BallSliderMovement::ballwarning);
  EXPECT_EQ(ballManager().droponeball, 2);
}

TEST_F(BallManagerTest, ASecondRequestRestartsTheWaitAndServesOneBall) {
  loadAt(1, 3);
  ballManager().InstantiateBall();
  frames(10);
  ballManager().InstantiateBall();
  // Requested between frames: 15 frames count down, the 16th serves.
  EXPECT_EQ(framesUntilBall(), 16);
  frames(30);
  EXPECT_EQ(world->findWithTag("Ball").size(), 1u);
}

TEST_F(BallManagerTest, LosingTheLastBallCostsALifeAndServesAgain) {
  loadAt(1, 3);
  P::pp_lives = 2;
  ballManager().InstantiateBall();
  framesUntilBall();
  world->takeSoundsStarted();
  world->destroy(servedBall());
  frames(1);  // gone at the end of this frame
  EXPECT_EQ(P::pp_lives, 2);
  frames(1);  // the watch finds no ball
  EXPECT_EQ(P::pp_lives, 1);
  EXPECT_EQ(store.getInt("Master_Lives"), 1);
  EXPECT_FALSE(BallManager::ballisactive);
  EXPECT_EQ(billboard().billboardtextactive, "Player life lost!");
  EXPECT_TRUE(sameColor(billboard().textcolor, BillboardManager::kRed));
  EXPECT_EQ(billboard().nonflashing, 0);
  EXPECT_TRUE(soundStarted("lostlife"));
  // The request came from this frame's watch: the new ball 15 frames later.
  EXPECT_EQ(framesUntilBall(), 15);
  EXPECT_TRUE(BallManager::ballisactive);
}

TEST_F(BallManagerTest, OneOfTwoBallsLostCostsNothing) {
  loadAt(1, 3);
  ballManager().InstantiateBall();
  framesUntilBall();
  GameObject* second = buildMarker(*world, "Ball2", "Ball2");
  world->destroy(servedBall());
  frames(5);
  EXPECT_EQ(P::pp_lives, 3);
  EXPECT_TRUE(BallManager::ballisactive);
  world->destroy(second);
  frames(2);
  EXPECT_EQ(P::pp_lives, 2);
}

TEST_F(BallManagerTest, NoLifeLeftEndsTheGameWithoutANewBall) {
  loadAt(9, 3);
  widget<Button>("startgamebtn").press();
  framesUntilBall();
  P::pp_lives = 0;  // the last life already spent
  world->takeSoundsStarted();
  world->destroy(servedBall());
  frames(2);
  EXPECT_EQ(P::pp_lives, 3);  // game over gives the replay 3 lives
  EXPECT_FALSE(soundStarted("lostlife"));
  frames(5);
  EXPECT_EQ(boardText(), "Restarting Level!");
  EXPECT_TRUE(sameColor(boardColor(), BillboardManager::kRed));
  // No ball until the level restarts (6 s after the failure) and its countdown serves one.
  const int f = framesUntilBall(400);
  EXPECT_GT(f, 180 - 7);
  EXPECT_EQ(P::pp_level, 9);
}

TEST_F(BallManagerTest, GunPaddleRefusesTheServeButKeepsTheWatch) {
  loadAt(1, 3);
  Paddle::activepaddle = 1;
  BallSliderMovement::ballwarning = true;
  buildMarker(*world, "Ball", "Untagged");  // the gun paddle's stand-in ball
  Log::clear();
  ballManager().InstantiateBall();
  EXPECT_TRUE(Log::contains("No ball instantiated, aa gun is active"));
  EXPECT_FALSE(BallSliderMovement::ballwarning);
  EXPECT_TRUE(BallManager::ballisactive);
  EXPECT_NE(ballManager().droponeball, 1);
  frames(30);
  EXPECT_EQ(servedBall(), nullptr);
  EXPECT_EQ(P::pp_lives, 3);
}

TEST_F(BallManagerTest, LevelUpDropsAServeStillPending) {
  loadAt(2, 3);
  P::pp_lives = 2;
  ballManager().InstantiateBall();
  framesUntilBall();
  world->destroy(servedBall());
  frames(2);  // lost: a new serve is pending
  ASSERT_EQ(ballManager().droponeball, 1);
  EXPECT_EQ(P::pp_lives, 1);
  cycle().LevelUp();  // the last falling brick left the arena meanwhile
  frames(30);
  EXPECT_EQ(servedBall(), nullptr);
  EXPECT_FALSE(BallManager::ballisactive);
  EXPECT_EQ(P::pp_lives, 1);
  // The next level's countdown serves the ball.
  EXPECT_GT(framesUntilBall(300), 0);
}

TEST_F(BallManagerTest, LevelUpWithTheBallInPlayCostsNoLife) {
  loadAt(1, 3);
  sweep("StaticBrick");
  widget<Button>("startgamebtn").press();
  framesUntilBall();
  ASSERT_TRUE(BallManager::ballisactive);
  framesUntil([] { return !LevelCycle::levelisactive; });
  EXPECT_FALSE(BallManager::ballisactive);
  world->destroy(servedBall());  // as the ball does when destroyball is set
  frames(5);
  EXPECT_EQ(P::pp_lives, 3);
  EXPECT_NE(billboard().billboardtextactive, "Player life lost!");
}

}  // namespace
}  // namespace smash::test
