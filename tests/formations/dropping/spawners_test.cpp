// The three dropping spawners: counts, the two clocks, the seven drop points, the kind draw,
// stopping, and what each member's bricks are called and where they go.
#include <algorithm>
#include <map>

#include "bricks/joker_brick_falling.h"
#include "bricks/reward_brick_falling.h"
#include "bricks/standard_brick_falling.h"
#include "dropping_fixture.h"

namespace smash::test {
namespace {

constexpr float kColumns[7] = {-1.53f, -1.02f, -0.51f, 0.0f, 0.51f, 1.02f, 1.53f};

/// Watches the world for new objects of one name, frame by frame.
class DropLog {
 public:
  DropLog(World& w, std::string name) : w_(w), name_(std::move(name)) {}
  /// Records bricks that appeared since the last look, with the frame they were seen on.
  void look() {
    for (GameObject* o : w_.objects()) {
      if (o->name() != name_ || o->destroyed()) continue;
      const uint64_t key = (uint64_t(o->id().index) << 32) | o->id().generation;
      if (seen_.insert(key).second) {
        frames.push_back(w_.frameCount());
        xs.push_back(o->position().x);
      }
    }
  }
  void run(int n) {
    for (int i = 0; i < n; ++i) {
      w_.frame();
      look();
    }
  }
  std::vector<int64_t> frames;
  std::vector<float> xs;

 private:
  World& w_;
  std::string name_;
  std::set<uint64_t> seen_;
};

int columnOf(float x) {
  for (int i = 0; i < 7; ++i)
    if (std::abs(x - kColumns[i]) < 1e-3f) return i + 1;
  return 0;
}

class SpawnersTest : public DroppingTest {};

TEST_F(SpawnersTest, ACountOfNYieldsExactlyNBricksAndTheCounterEndsAtZero) {
  for (int count : {1, 2, 7, 20}) {
    load(2);
    auto& s = the<FallingBricks>();
    DropLog log(*world, "FallingBrick");
    s.StartDroppingBricks(count, 60);
    log.look();
    EXPECT_EQ(log.frames.size(), 1u) << "the first brick comes with the call";
    EXPECT_EQ(FallingBricks::fallingbrickscounter, count - 1);
    log.run(61 * count + 100);
    EXPECT_EQ(int(log.frames.size()), count);
    EXPECT_EQ(FallingBricks::fallingbrickscounter, 0);
    EXPECT_EQ(s.brickdrops, 0);
    EXPECT_FALSE(world->pending(s)) << "the last drop cancels every pending call";
  }
}

TEST_F(SpawnersTest, ACountOfZeroOrLessStillDropsOneBrick) {
  for (int count : {0, -5}) {
    load(2);
    auto& s = the<FallingBricks>();
    DropLog log(*world, "FallingBrick");
    s.StartDroppingBricks(count, 60);
    log.run(400);
    EXPECT_EQ(log.frames.size(), 1u) << count;
    EXPECT_EQ(s.brickdrops, 0);
    EXPECT_EQ(s.levellimit, count);
  }
}

TEST_F(SpawnersTest, FrameClockDropsOnTheNextFrameThenEverySixtyOneFrames) {
  load(2);
  auto& s = the<FallingBricks>();
  DropLog log(*world, "FallingBrick");
  const int64_t f0 = world->frameCount();
  s.StartDroppingBricks(20, 60);
  log.look();
  log.run(61 * 6 + 1);
  ASSERT_GE(log.frames.size(), 7u);
  EXPECT_EQ(log.frames[0], f0);
  EXPECT_EQ(log.frames[1], f0 + 1);  // the countdown was left at 0 by the scene load
  for (size_t i = 2; i < 7; ++i) EXPECT_EQ(log.frames[i] - log.frames[i - 1], 61) << i;
  EXPECT_EQ(s.frequency, 60);
}

TEST_F(SpawnersTest, DelayedCallsAddDropsFromTheSixtiethSecond) {
  load(2);
  auto& s = the<BlitzFighters>();
  DropLog log(*world, "BomberFallingBrick");
  s.StartLaunchingFighters(140, 60);
  log.look();
  log.run(1799);  // the first minute, up to just before the first delayed call
  const size_t firstMinute = log.frames.size();
  log.run(1800);
  const size_t secondMinute = log.frames.size() - firstMinute;
  EXPECT_NEAR(double(firstMinute), 31.0, 1.0);  // the call, the next frame, then every 61 frames
  EXPECT_GE(secondMinute, 2 * firstMinute - 2);
  EXPECT_LE(secondMinute, 2 * firstMinute + 2);
  log.run(1800 * 2);
  EXPECT_EQ(log.frames.size(), 140u);
  EXPECT_EQ(BlitzFighters::blitzfightercounter, 0);
}

TEST_F(SpawnersTest, PausedGameKeepsTheFrameClockButHoldsTheDelayedOne) {
  load(2);
  auto& s = the<InvasionFighters>();
  world->setTimeScale(0);
  s.StartLaunchingInvasionFighters(200, 2);  // a 2 s delayed clock, 3 frames of countdown
  DropLog log(*world, "AlienFallingBrick");
  log.look();
  log.run(90);  // three seconds of frames, no game time
  // Frame clock only: the call, the next frame, then one every 3 frames.
  EXPECT_EQ(log.frames.size(), 31u);
  EXPECT_TRUE(world->pending(s));
  // Back in play, the 31 waiting calls all fall due 2 s on, on top of the frame clock.
  world->setTimeScale(1);
  log.run(59);
  EXPECT_EQ(log.frames.size(), 31u + 20u);
  log.run(1);
  EXPECT_EQ(log.frames.size(), 31u + 20u + 31u);
}

TEST_F(SpawnersTest, TwoBricksInARowNeverShareADropPointAcrossRuns) {
  load(2);
  auto& s = the<FallingBricks>();
  DropLog log(*world, "FallingBrick");
  std::map<int, int> uses;
  for (int run = 0; run < 6; ++run) {
    const int lastOfPreviousRun = s.selectedint;
    const size_t first = log.frames.size();
    s.StartDroppingBricks(25, 60);
    log.look();
    ASSERT_GT(log.xs.size(), first);
    EXPECT_NE(columnOf(log.xs[first]), lastOfPreviousRun) << "run " << run;
    log.run(61 * 25 + 10);
  }
  for (size_t i = 0; i < log.xs.size(); ++i) {
    const int c = columnOf(log.xs[i]);
    ASSERT_NE(c, 0) << "a brick off the seven drop points at x " << log.xs[i];
    ++uses[c];
    if (i > 0) {
      EXPECT_NE(c, columnOf(log.xs[i - 1])) << i;
    }
  }
  EXPECT_EQ(uses.size(), 7u);
}

TEST_F(SpawnersTest, KindDrawGivesFourNinthsStandardThreeReward_TwoJoker) {
  load(2);
  auto& s = the<FallingBricks>();
  s.brickdrops = 1;
  FallingBricks::fallingbrickscounter = 100000;
  int standard = 0, reward = 0, joker = 0;
  const int n = 2700;
  for (int i = 0; i < n; ++i) {
    s.selectedint = 1 + i % 7;
    s.InstantiaterandomBrick(s.selectedint);
  }
  s.StopDroppingBricks();
  for (GameObject* o : named("FallingBrick")) {
    standard += o->getComponent<StandardBrickFalling>() != nullptr;
    reward += o->getComponent<RewardBrickFalling>() != nullptr;
    joker += o->getComponent<JokerBrickFalling>() != nullptr;
  }
  EXPECT_EQ(standard + reward + joker, n);
  EXPECT_NEAR(double(standard) / n, 4.0 / 9, 0.03);
  EXPECT_NEAR(double(reward) / n, 3.0 / 9, 0.03);
  EXPECT_NEAR(double(joker) / n, 2.0 / 9, 0.03);
}

TEST_F(SpawnersTest, StopAndIdleCallsDropNothing) {
  load(2);
  auto& s = the<FallingBricks>();
  DropLog log(*world, "FallingBrick");
  s.StartDroppingBricks(50, 1);
  log.look();
  s.StopDroppingBricks();
  log.run(200);  // the pending delayed call and the frame clock find the spawner idle
  EXPECT_EQ(log.frames.size(), 1u);
  s.RandomNumberGenerator();
  s.CheckNumber(s.selectedint == 1 ? 2 : 1);
  log.look();
  EXPECT_EQ(log.frames.size(), 1u);
  // InstantiaterandomBrick on an idle spawner also drops every pending call.
  s.brickdrops = 1;
  s.KeepDroppingBricks();
  EXPECT_TRUE(world->pending(s));
  s.brickdrops = 0;
  s.InstantiaterandomBrick(3);
  EXPECT_FALSE(world->pending(s));
}

TEST_F(SpawnersTest, ANewRunOverwritesCountAndKeepsTheOldRunsPendingCalls) {
  load(2);
  auto& s = the<FallingBricks>();
  s.StartDroppingBricks(40, 5);  // one delayed call 5 s on
  frames(3);
  EXPECT_TRUE(world->pending(s));
  s.StartDroppingBricks(10, 60);
  EXPECT_EQ(s.levellimit, 10);
  EXPECT_EQ(FallingBricks::fallingbrickscounter, 9);
  EXPECT_TRUE(world->pending(s));
}

TEST_F(SpawnersTest, AMissingDropPointIsLoggedAndTheRunGoesOn) {
  load(2);
  auto& s = the<FallingBricks>();
  s.four = nullptr;  // drop point 3
  s.brickdrops = 1;
  FallingBricks::fallingbrickscounter = 5;
  s.selectedint = 3;
  s.InstantiaterandomBrick(3);
  EXPECT_EQ(logCount("Missing drop point 3 of FallingBricks"), 1);
  EXPECT_EQ(FallingBricks::fallingbrickscounter, 4);
  EXPECT_EQ(countNamed("FallingBrick"), 1);
  EXPECT_TRUE(world->pending(s));
}

TEST_F(SpawnersTest, EachMemberDropsItsOwnBricksIntoItsContainer) {
  struct Case {
    std::function<void(World&)> start;
    const char* name;
    const char* container;
    const char* tag;
    float height;
  };
  const Case cases[] = {
      {[](World& w) { w.findObjectOfType<FallingBricks>()->StartDroppingBricks(200, 60); }, "FallingBrick",
       "FallingBricks", "Brick", 5.6f},
      {[](World& w) { w.findObjectOfType<BlitzFighters>()->StartLaunchingFighters(200, 60); }, "BomberFallingBrick",
       "BlitzFightersMain", "BlitzFighter", 5.9f},
      {[](World& w) { w.findObjectOfType<InvasionFighters>()->StartLaunchingInvasionFighters(200, 60); },
       "AlienFallingBrick", "FallingBricks", "InvasionFighter", 5.9f},
  };
  for (const Case& c : cases) {
    load(2);
    c.start(*world);
    frames(61 * 7 + 2);  // the call, the next frame and 7 more: the last one frame ago
    auto bricks = named(c.name);
    EXPECT_EQ(bricks.size(), 9u) << c.name;
    for (GameObject* b : bricks) {
      EXPECT_EQ(b->parent(), world->find(c.container)) << c.name;
      EXPECT_EQ(b->tag(), c.tag) << c.name;
      EXPECT_LT(b->position().y, c.height) << c.name;  // already falling
    }
    // A fresh brick enters above the ceiling.
    EXPECT_NEAR(bricks.back()->position().y, c.height, 0.02f) << c.name;
  }
}

}  // namespace
}  // namespace smash::test
