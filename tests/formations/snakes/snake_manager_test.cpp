// The snake formations: one step a second from the manager's spot, the count lowered before it is
// tested, Master5 and Master7 always ten, Master7's heads in matching pairs, the kind draw by
// difficulty, the shared counter, the billboard's count lagging a second behind the last brick,
// and a failed snake level replaying its own snake.
#include "formations/kind_draw.h"
#include "snake_fixture.h"

namespace smash::test {
namespace {

using kinddraw::BrickKind;

const char* const kFields[] = {"master1standard", "master3standard", "master5standard", "master71standard",
                               "master72standard", "master9standard", "master1reward",   "master3reward",
                               "master5reward",    "master71reward",   "master72reward",  "master9reward",
                               "master1joker",     "master3joker",     "master5joker",    "master71joker",
                               "master72joker",    "master9joker"};

class SnakeManagerTest : public SnakesTest {
 protected:
  /// The scene's manager, its eighteen templates swapped for markers named after their fields.
  SnakeManager& manager(int level = 11, float difficulty = 0) {
    load(level, difficulty);
    SnakeManager& m = the<SnakeManager>();
    for (const char* f : kFields) {
      registerMarkerTemplate(f);
      *static_cast<std::string*>(m.classInfo().findField(f)->address(m)) = std::string("marker:") + f;
    }
    return m;
  }
  /// Bricks laid so far by the head whose template fields start with `head` ("master1", "master71").
  int laid(const std::string& head) {
    int n = 0;
    for (const char* kind : {"standard", "reward", "joker"}) n += countNamed(head + kind);
    return n;
  }
  int laidAll() {
    int n = 0;
    for (const char* f : kFields) n += countNamed(f);
    return n;
  }
};

TEST_F(SnakeManagerTest, ACountOfTwentyLaysNineteenBricksOneSecondApartAndTheCounterLagsBehindTheLast) {
  SnakeManager& m = manager();
  m.Master1Count(20);
  EXPECT_EQ(laid("master1"), 1);  // the first step at once
  EXPECT_EQ(SnakeManager::snakemanagercount, 19);
  for (int k = 2; k <= 19; ++k) {
    frames(29);
    EXPECT_EQ(laid("master1"), k - 1) << "a step comes a whole second after the one before";
    frames(1);
    EXPECT_EQ(laid("master1"), k);
    EXPECT_EQ(SnakeManager::snakemanagercount, 20 - k);
  }
  // After the last brick the counter still reads 1; it drops to 0 a second later, with no brick,
  // and nothing is left pending.
  EXPECT_EQ(SnakeManager::snakemanagercount, 1);
  EXPECT_TRUE(pending(m, "Master1"));
  frames(30);
  EXPECT_EQ(SnakeManager::snakemanagercount, 0);
  EXPECT_EQ(laid("master1"), 19);
  EXPECT_FALSE(pending(m, "Master1"));
  frames(90);
  EXPECT_EQ(laidAll(), 19);
}

TEST_F(SnakeManagerTest, EachVariantStepsByItsOwnNameWithItsOwnTemplates) {
  struct Case {
    void (SnakeManager::*start)(int);
    const char* step;
    std::vector<const char*> heads;
    int steps;  // with a count of 20
  };
  const Case cases[] = {
      {&SnakeManager::Master1Count, "Master1", {"master1"}, 19},
      {&SnakeManager::Master3Count, "Master3", {"master3"}, 19},
      {&SnakeManager::Master5Count, "Master5", {"master5"}, 9},
      {&SnakeManager::Master7Count, "Master7", {"master71", "master72"}, 9},
      {&SnakeManager::Master9Count, "Master9", {"master9"}, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    SetUp();
    SnakeManager& m = manager();
    (m.*c.start)(20);
    EXPECT_TRUE(pending(m, c.step));
    frames(30 * 25);
    for (const char* head : c.heads) EXPECT_EQ(laid(head), c.steps) << head;
    EXPECT_EQ(laidAll(), c.steps * int(c.heads.size()));
  }
}

TEST_F(SnakeManagerTest, MasterFiveAndSevenRunTenWhateverTheCount) {
  for (int count : {20, 10, 1, 500}) {
    SetUp();
    SnakeManager& m = manager();
    m.Master5Count(count);
    EXPECT_EQ(SnakeManager::snakemanagercount, 9) << count;
    frames(30 * 12);
    EXPECT_EQ(laid("master5"), 9) << count;
  }
}

TEST_F(SnakeManagerTest, ACountOfOneOrLessLaysNothingAndSchedulesNothing) {
  for (int count : {1, 0, -4}) {
    SetUp();
    SnakeManager& m = manager();
    m.Master1Count(count);
    m.Master3Count(count);
    m.Master9Count(count);
    EXPECT_FALSE(m.isInvoking()) << count;
    frames(60);
    EXPECT_EQ(laidAll(), 0) << count;
  }
}

TEST_F(SnakeManagerTest, MasterSevenLaysMatchingPairsAtOneSpotUnderTheSpawnContainer) {
  SnakeManager& m = manager(17);
  const Vec3 spot = m.gameObject().position();
  GameObject* spawn = world->findAny("snakespawn");
  ASSERT_NE(spawn, nullptr);
  m.Master7Count(20);
  for (int step = 1; step <= 9; ++step) {
    for (const char* kind : {"standard", "reward", "joker"})
      EXPECT_EQ(countNamed(std::string("master71") + kind), countNamed(std::string("master72") + kind))
          << "step " << step << ", " << kind;
    EXPECT_EQ(laid("master71") + laid("master72"), 2 * step);
    frames(30);
  }
  int kinds = 0;
  for (const char* kind : {"standard", "reward", "joker"}) kinds += countNamed(std::string("master71") + kind) > 0;
  EXPECT_GE(kinds, 2) << "nine draws at difficulty 0 give more than one kind";
  for (const char* f : kFields) {
    for (GameObject* b : named(f)) {
      EXPECT_EQ(b->parent(), spawn);
      EXPECT_NEAR(distance(b->position(), spot), 0, 1e-5f);
      EXPECT_EQ(b->rotation(), Quat::identity());
    }
  }
}

TEST_F(SnakeManagerTest, TheKindDrawFollowsTheDifficulty) {
  struct Odds {
    float difficulty;
    int standard, reward, joker;  // of the ten draws 1..10
  };
  for (const Odds& o : {Odds{0, 4, 3, 3}, Odds{1, 6, 2, 2}, Odds{2, 7, 1, 2}, Odds{3, 4, 3, 3}, Odds{0.5f, 4, 3, 3},
                        Odds{-1, 4, 3, 3}}) {
    int n[3] = {};
    BrickKind last = BrickKind::Standard;
    for (int draw = 1; draw <= 10; ++draw) {
      const BrickKind k = kinddraw::kindFor(draw, o.difficulty);
      EXPECT_GE(int(k), int(last)) << "standard draws come first, then reward, then joker";
      last = k;
      ++n[int(k)];
    }
    EXPECT_EQ(n[0], o.standard) << o.difficulty;
    EXPECT_EQ(n[1], o.reward) << o.difficulty;
    EXPECT_EQ(n[2], o.joker) << o.difficulty;
  }
}

TEST_F(SnakeManagerTest, AtDifficultyTwoTwoStepsInTenAreJokers) {
  SnakeManager& m = manager(11, 2);
  m.Master9Count(401);  // four hundred steps
  frames(30 * 400);
  const int all = laid("master9");
  ASSERT_EQ(all, 400);
  EXPECT_NEAR(countNamed("master9joker") / double(all), 0.2, 0.06);
  EXPECT_NEAR(countNamed("master9reward") / double(all), 0.1, 0.045);
}

TEST_F(SnakeManagerTest, ASecondStartResetsTheSharedCounterAndBothChainsRunOnIt) {
  SnakeManager& m = manager();
  m.Master1Count(20);
  frames(30 * 4);  // five bricks, counter 15
  ASSERT_EQ(laid("master1"), 5);
  m.Master3Count(20);
  EXPECT_EQ(SnakeManager::snakemanagercount, 19);
  frames(30 * 15);
  // The counter's nineteen steps are shared out between the two chains, about two a second.
  EXPECT_EQ(laid("master1") - 5 + laid("master3"), 19);
  EXPECT_GT(laid("master1"), 5);
  EXPECT_FALSE(m.isInvoking());
}

TEST_F(SnakeManagerTest, TheBillboardCountsTheStepsToComeAndTheBricksAlive) {
  SnakeManager& m = manager(11);
  auto& board = the<BillboardManager>();
  m.Master1Count(20);
  for (int k = 1; k < 19; ++k) {
    steps(2);
    EXPECT_EQ(board.updatetext, std::to_string(SnakeManager::snakemanagercount + laidAll()));
    frames(30);
  }
  // One step after the last brick the board still counts the counter's 1 on top of the 19 bricks.
  steps(2);
  EXPECT_EQ(laidAll(), 19);
  EXPECT_EQ(board.updatetext, "20");
  frames(30);
  steps(2);
  EXPECT_EQ(board.updatetext, "19");
}

TEST_F(SnakeManagerTest, AFailedSnakeLevelReplaysItsOwnSnake) {
  load(13);
  SnakeManager& m = the<SnakeManager>();
  LevelCycle& cycle = the<LevelCycle>();
  cycle.StartGame();
  frames(30 * 20);  // the whole snake is out
  ASSERT_FALSE(m.isInvoking());
  ASSERT_GT(countNamed("SnakeBrick"), 0);
  cycle.LevelFailed();
  frames(30 * 3 + 5);
  EXPECT_EQ(countNamed("SnakeBrick"), 0) << "cleared three seconds after the failure";
  frames(30 * 3);
  EXPECT_EQ(P::pp_level, 13);
  EXPECT_TRUE(pending(m, "Master3"));
  EXPECT_GE(SnakeManager::snakemanagercount, 17);
  EXPECT_GT(countNamed("SnakeBrick"), 0);
  EXPECT_TRUE(shown("snakeaudio"));
}

}  // namespace
}  // namespace smash::test
