// Game time, time scale and delayed calls by name.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/fixture.h"

namespace smash {
namespace {

// Runs delayed calls and the time scale against a small behaviour that counts its own frames,
// fixed steps and calls. A test adds it to an object in a fresh world, schedules an operation by
// name with invoke, runs a set number of frames and reads the counters. At normal speed a frame
// adds 1/30 s of game time, so 30 frames make a second. Later tests cover cancelling, destroying
// or hiding the owner, and names that cannot be scheduled, which release and debug builds handle
// differently.
class Timer : public Behaviour {
  SMASH_BEHAVIOUR(Timer)

 public:
  int rings = 0;
  int frames = 0;
  int steps = 0;
  // Starts at -1 because 0 is a real frame number: a call with no delay rings in frame 0.
  int64_t rangAtFrame = -1;
  void Ring() {
    ++rings;
    rangAtFrame = world().frameCount();
  }
  void Twice(int) {}
  void update() override { ++frames; }
  void fixedUpdate() override { ++steps; }
  static void describe(ClassBuilder<Timer>& c) {
    c.op("Ring", &Timer::Ring);
    c.op("Twice", &Timer::Twice);
  }
};

struct DelayCase {
  float delay;
  int64_t expectedFrame;  // frameCount() inside the frame that runs the call
};

class DelayedCalls : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayedCalls, FallDueOnTheFrameWhoseGameTimeReachesThem) {
  test::TestWorld w;
  auto& t = w->create("t")->addComponent<Timer>();
  t.invoke("Ring", GetParam().delay);
  // 200 frames are about 6.7 s, past the longest delay of 5 s, with time left for a wrongly
  // repeated call to show in rings.
  w->runFrames(200);
  EXPECT_EQ(t.rings, 1);
  EXPECT_EQ(t.rangAtFrame, GetParam().expectedFrame);
}

// Frame k (counting from 0) ends at game time (k + 1) / 30 s.
INSTANTIATE_TEST_SUITE_P(Delays, DelayedCalls,
                         ::testing::Values(DelayCase{0.0f, 0}, DelayCase{0.1f, 2}, DelayCase{1.0f, 29},
                                           DelayCase{3.0f, 89}, DelayCase{5.0f, 149}));

TEST(TimeScale, ZeroStopsStepsAndDelayedCallsButNotFrames) {
  test::TestWorld w;
  auto& t = w->create("t")->addComponent<Timer>();
  w->runFrames(3);
  t.invoke("Ring", 0.5f);
  int steps = t.steps;
  w->setTimeScale(0);
  w->runFrames(100);
  EXPECT_EQ(t.steps, steps);
  EXPECT_EQ(t.rings, 0);
  EXPECT_EQ(t.frames, 103);
  EXPECT_EQ(w->deltaTime(), 0.0f);
  w->setTimeScale(1);
  // The 100 stopped frames added no game time, so the call still needs its whole 0.5 s, which is
  // 15 frames.
  w->runFrames(15);
  EXPECT_EQ(t.rings, 1);
  EXPECT_GT(t.steps, steps);
}

TEST(TimeScale, AbsurdValuesAreRefusedWithOneLine) {
  test::TestWorld w;
  w->setTimeScale(0.5f);
  w->setTimeScale(-1);
  w->setTimeScale(std::nanf(""));
  EXPECT_EQ(w->timeScale(), 0.5f);
  EXPECT_EQ(Log::all().size(), 2u);
}

TEST(TimeScale, HalfSpeedRunsHalfTheSteps) {
  test::TestWorld w;
  auto& t = w->create("t")->addComponent<Timer>();
  w->setTimeScale(0.5f);
  w->runFrames(60);  // 1 s of game time
  EXPECT_EQ(t.steps, 50);
  EXPECT_NEAR(w->time(), 1.0, 1e-9);
}

TEST(DelayedCallsLife, CancelStopsEveryPendingCallOfTheBehaviour) {
  test::TestWorld w;
  auto& t = w->create("t")->addComponent<Timer>();
  auto& other = w->create("u")->addComponent<Timer>();
  t.invoke("Ring", 0.2f);
  t.invoke("Ring", 0.4f);
  other.invoke("Ring", 0.2f);
  EXPECT_TRUE(t.isInvoking());
  EXPECT_TRUE(t.isInvoking("Ring"));
  t.cancelInvoke();
  EXPECT_FALSE(t.isInvoking());
  // One second passes both cancelled due times, while the call of the same name on the other
  // behaviour still rings.
  w->runFrames(30);
  EXPECT_EQ(t.rings, 0);
  EXPECT_EQ(other.rings, 1);
}

TEST(DelayedCallsLife, CallsDieWithTheirObject) {
  test::TestWorld w;
  GameObject* o = w->create("t");
  auto& t = o->addComponent<Timer>();
  t.invoke("Ring", 1.0f);
  w->destroy(o);
  // The count is read after a full frame has followed destroy; t must not be used from here on.
  w->frame();
  EXPECT_EQ(w->pendingCallCount(), 0u);
  w->runFrames(60);  // nothing runs on freed memory (the sanitizer build would see it)
}

TEST(DelayedCallsLife, CallsGoOnWhileTheObjectIsHidden) {
  test::TestWorld w;
  GameObject* o = w->create("t");
  auto& t = o->addComponent<Timer>();
  t.invoke("Ring", 0.1f);
  o->setActive(false);
  w->runFrames(5);
  EXPECT_EQ(t.rings, 1);
}

#ifdef NDEBUG
TEST(DelayedCallsLife, AnUnknownOperationLogsOneLineInRelease) {
  test::TestWorld w;
  auto& t = w->create("t")->addComponent<Timer>();
  t.invoke("NoSuchOperation", 1.0f);
  t.invoke("Twice", 1.0f);  // takes an argument: cannot be a delayed call
  EXPECT_EQ(w->pendingCallCount(), 0u);
  EXPECT_TRUE(Log::contains("Delayed call of unknown operation Timer.NoSuchOperation"));
  EXPECT_EQ(Log::all().size(), 2u);
}
#else
TEST(DelayedCallsLifeDeathTest, AnUnknownOperationAssertsInDebug) {
  // The threadsafe style runs the test binary afresh for the child process, and the world is built
  // inside the statement so that it lives there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        test::TestWorld w;
        w->create("t")->addComponent<Timer>().invoke("NoSuchOperation", 1.0f);
      },
      "unknown operation");
}
#endif

}  // namespace
}  // namespace smash
