// The level cycle: the start, the watch, the level-up and its restart, the failure path, and
// their timings in rendered frames (30 a second) on game time.
#include "ballpaddle/static_wall_manager.h"
#include "game_fixture.h"
#include "platform/core/physics_system.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

class LevelCycleTest : public GameTest {
 protected:
  /// A stored game at this level, scene loaded and started.
  void startAt(int level, int lives = 3, float difficulty = 0) {
    storeProgress(level, lives, 0, difficulty);
    load();
    frames(1);
    press("startgamebtn");
  }
  void press(const char* name) { ASSERT_TRUE(widget<Button>(name).press()) << name; }
};

TEST_F(LevelCycleTest, WaitingForTheStartButton) {
  storeProgress(3);
  load();
  frames(30);
  EXPECT_FALSE(LevelCycle::gameisstarted);
  EXPECT_FALSE(LevelCycle::levelisactive);
  EXPECT_TRUE(shown("startgamebtn"));
  EXPECT_TRUE(world->find("StartBrick"));
  EXPECT_EQ(BillboardManager::countdowninitiate, 0);
  for (const char* a : {"snakeaudio", "airraidaudio", "alieninvasion"}) EXPECT_FALSE(shown(a)) << a;
}

TEST_F(LevelCycleTest, StartButtonStartsTheStoredLevel) {
  startAt(3);
  EXPECT_FALSE(shown("startgamebtn"));
  EXPECT_TRUE(LevelCycle::gameisstarted);
  EXPECT_TRUE(LevelCycle::levelisactive);
  EXPECT_EQ(BillboardManager::countdowninitiate, 1);
  EXPECT_TRUE(pending(cycle(), "TrackStaticBricks"));
  EXPECT_TRUE(get<StaticWallManager>().wall3isactive);
  frames(1);
  EXPECT_EQ(world->find("StartBrick"), nullptr);  // it burst
}

TEST_F(LevelCycleTest, ASecondStartAfterTheStartBrickBurstIsHarmless) {
  startAt(1);
  frames(2);  // the start brick has burst and is gone
  ASSERT_EQ(world->find("StartBrick"), nullptr);
  cycle().StartGame();  // a script or a double tap; the sanitizer build sees any use of the old brick
  frames(2);
  EXPECT_TRUE(LevelCycle::levelisactive);
}

struct GravityCase {
  float difficulty;
  float gravity;
};

TEST_F(LevelCycleTest, GravityFollowsTheDifficultyAtSceneStart) {
  for (GravityCase c : {GravityCase{0, -3}, GravityCase{1, -5}, GravityCase{2, -7}, GravityCase{3, -3},
                        GravityCase{0.5f, -3}}) {
    SetUp();
    storeProgress(1, 3, 0, c.difficulty);
    load();
    frames(1);
    EXPECT_FLOAT_EQ(world->physics().gravity().y, c.gravity) << c.difficulty;
    EXPECT_FLOAT_EQ(world->physics().gravity().x, 0);
    // Changing the difficulty while the scene runs does not change gravity.
    P::pp_difficulty = 2;
    frames(5);
    EXPECT_FLOAT_EQ(world->physics().gravity().y, c.gravity) << c.difficulty;
  }
}

TEST_F(LevelCycleTest, LevelUpOnTheFirstFrameWithoutWatchedBricks) {
  startAt(1, 1);
  GameObject* brick = buildMarker(*world, "StaticBrick", "Brick");
  sweep("StaticBrick", brick);  // the formation's own bricks are gone at once
  // Tracking 5 s (150 frames) after the start: the brick keeps the level going.
  frames(151);
  EXPECT_TRUE(cycle().staticbricks);
  EXPECT_TRUE(LevelCycle::levelisactive);
  world->takeSoundsStarted();
  world->destroy(brick);
  frames(1);  // destroyed at the end of this frame
  EXPECT_TRUE(LevelCycle::levelisactive);
  frames(1);  // the watch sees no brick: level up
  EXPECT_FALSE(cycle().staticbricks);
  EXPECT_FALSE(LevelCycle::levelisactive);
  EXPECT_TRUE(LevelCycle::destroyball);
  EXPECT_FALSE(BallManager::ballisactive);
  EXPECT_EQ(P::pp_level, 2);
  EXPECT_EQ(store.getInt("Master_Level"), 2);
  EXPECT_EQ(billboard().billboardtextactive, "Next Level!");
  EXPECT_TRUE(sameColor(billboard().textcolor, BillboardManager::kGreen));
  EXPECT_TRUE(soundStarted("levelup"));
  EXPECT_TRUE(pending(cycle(), "RestartCycle"));
  auto& walls = get<StaticWallManager>();
  EXPECT_FALSE(walls.wall1isactive || walls.wall2isactive || walls.wall3isactive || walls.wall4isactive);
  frames(5);
  EXPECT_EQ(boardText(), "Next Level!");  // held until the next countdown

  // 3 s later (90 frames) the next level starts by itself, lives raised to 3.
  frames(84);
  EXPECT_FALSE(pending(cycle(), "TrackFallingBricks"));
  frames(1);
  EXPECT_TRUE(pending(cycle(), "TrackFallingBricks"));
  EXPECT_FALSE(LevelCycle::destroyball);
  EXPECT_TRUE(LevelCycle::levelisactive);
  EXPECT_EQ(P::pp_lives, 3);
  EXPECT_EQ(store.getInt("Master_Lives"), 3);
  EXPECT_EQ(BillboardManager::countdowninitiate, 1);
}

TEST_F(LevelCycleTest, BricksGoneBeforeTrackingLevelsUpRightAfterIt) {
  startAt(1);
  sweep("StaticBrick");
  int f = framesUntil([] { return !LevelCycle::levelisactive; });
  // Tracking runs after the frame hooks of frame 150; the watch levels up on the next frame.
  EXPECT_EQ(f, 151);
  EXPECT_EQ(P::pp_level, 2);
}

TEST_F(LevelCycleTest, LivesAboveThreeSurviveTheRestart) {
  startAt(1, 5);
  sweep("StaticBrick");
  framesUntil([] { return !LevelCycle::levelisactive; });
  framesUntil([] { return LevelCycle::levelisactive; });
  EXPECT_EQ(P::pp_lives, 5);
}

struct LevelUpCase {
  int level;
  int next;
  const char* message;
};

TEST_F(LevelCycleTest, LevelNumberAfterALevelUp) {
  for (LevelUpCase c : {LevelUpCase{1, 2, "Next Level!"}, LevelUpCase{39, 40, "Next Level!"},
                        LevelUpCase{40, 41, "Playing Random Level!"},
                        LevelUpCase{41, 41, "Playing Random Level!"}, LevelUpCase{57, 41, "Playing Random Level!"}}) {
    SetUp();
    storeProgress(c.level);
    load();
    frames(1);
    cycle().LevelUp();
    EXPECT_EQ(P::pp_level, c.next) << c.level;
    EXPECT_EQ(store.getInt("Master_Level"), c.next) << c.level;
    EXPECT_EQ(billboard().billboardtextactive, c.message) << c.level;
  }
}

TEST_F(LevelCycleTest, MovingBlockLevelClearsTheMoveFlags) {
  for (int level : {16, 18, 20}) {
    SetUp();
    startAt(level);
    sweep("MovingBrick");
    EXPECT_TRUE(LevelCycle::move6 || LevelCycle::move8 || LevelCycle::move10) << level;
    framesUntil([] { return !LevelCycle::levelisactive; });
    EXPECT_FALSE(LevelCycle::move6 || LevelCycle::move8 || LevelCycle::move10) << level;
    EXPECT_EQ(P::pp_level, level + 1);
  }
}

TEST_F(LevelCycleTest, AmbienceHiddenAtTheEndOfTheLevel) {
  startAt(21);
  sweep("BomberBrick");
  EXPECT_TRUE(shown("airraidaudio"));
  EXPECT_EQ(Spotlights::lightcontroller, 1);
  framesUntil([] { return !LevelCycle::levelisactive; });
  EXPECT_FALSE(shown("airraidaudio"));
}

TEST_F(LevelCycleTest, GameOverReplaysTheSameLevel) {
  startAt(17, 0);
  GameObject* brick = buildMarker(*world, "SnakeBrick", "Brick");
  frames(160);
  ASSERT_TRUE(cycle().snakebricks);
  InvasionBombers::invasionmoverint = 1;
  world->takeSoundsStarted();
  menu().GameOver();
  EXPECT_EQ(billboard().billboardtextactive, "Restarting Level!");
  EXPECT_TRUE(sameColor(billboard().textcolor, BillboardManager::kRed));
  EXPECT_TRUE(soundStarted("levelfailed"));
  EXPECT_EQ(P::pp_lives, 3);
  EXPECT_FALSE(cycle().snakebricks);
  EXPECT_EQ(InvasionBombers::invasionmoverint, 0);
  EXPECT_TRUE(LevelCycle::levelisactive);  // still, until the bricks are cleared
  frames(3);
  EXPECT_EQ(boardText(), "Restarting Level!");
  EXPECT_TRUE(sameColor(boardColor(), BillboardManager::kRed));

  // 3 s after the failure every brick is told to destroy itself.
  const int cleared = framesUntil([] { return LevelCycle::destroystatics; });
  EXPECT_EQ(cleared, 90 - 3);
  EXPECT_TRUE(LevelCycle::destroyfalling);
  EXPECT_FALSE(LevelCycle::levelisactive);
  world->destroy(brick);  // as the snake brick does when told

  // 6 s after the failure the same level starts again with a fresh countdown.
  const int restarted = framesUntil([] { return LevelCycle::levelisactive; });
  EXPECT_EQ(cleared + restarted, 180 - 3);
  EXPECT_FALSE(LevelCycle::destroystatics);
  EXPECT_FALSE(LevelCycle::destroyfalling);
  EXPECT_EQ(P::pp_level, 17);
  EXPECT_EQ(BillboardManager::countdowninitiate, 1);
  EXPECT_TRUE(pending(cycle(), "TrackSnakeBricks"));
  EXPECT_TRUE(pending(get<SnakeManager>(), "Master7"));
  EXPECT_TRUE(shown("snakeaudio"));
}

TEST_F(LevelCycleTest, GameOverBeforeTrackingStillReplaysTheLevel) {
  startAt(5);
  sweep("StaticBrick");
  frames(60);  // 2 s in: tracking not yet on
  menu().GameOver();
  EXPECT_FALSE(pending(cycle(), "TrackStaticBricks"));
  framesUntil([] { return LevelCycle::destroystatics; });
  framesUntil([] { return LevelCycle::levelisactive; });
  EXPECT_EQ(P::pp_level, 5);
  EXPECT_TRUE(pending(cycle(), "TrackStaticBricks"));
}

TEST_F(LevelCycleTest, PauseFreezesTheCycleTimers) {
  startAt(1);
  sweep("StaticBrick");
  frames(100);
  world->setTimeScale(0);
  frames(300);
  EXPECT_TRUE(pending(cycle(), "TrackStaticBricks"));
  EXPECT_FALSE(cycle().staticbricks);
  world->setTimeScale(1);
  const int f = framesUntil([] { return !LevelCycle::levelisactive; });
  EXPECT_EQ(f, 51);
}

TEST_F(LevelCycleTest, TriggerCountdownAndReturnToMain) {
  storeProgress(1);
  load();
  frames(1);
  cycle().TriggerCountdown();
  EXPECT_FLOAT_EQ(BillboardManager::countdown, 3.5f);
  EXPECT_EQ(BillboardManager::countdowninitiate, 1);
  const int loads = world->sceneLoads();
  menu().sceneselector = 1;
  cycle().ReturntoMain();
  EXPECT_TRUE(menu().exittoscene);
  EXPECT_EQ(menu().sceneselector, 0);
  framesUntil([&] { return world->sceneLoads() != loads; }, 30);
  EXPECT_EQ(world->sceneName(), "03-Game");
}

}  // namespace
}  // namespace smash::test
