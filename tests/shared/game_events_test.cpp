// What the bricks, balls and gun tell the directors above them, through the game's events: each
// event reaches its director at once, a world without the director takes it quietly, and an
// event has one answer.
#include <gtest/gtest.h>

#include <string>

#include "core/ball_manager.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "platform/core/log.h"
#include "shared/game_events.h"
#include "shared/player_prefs_manager.h"
#include "tests/common/game_world_test.h"

namespace smash::test {
namespace {

using Prefs = PlayerPrefsManager;

class GameEventsTest : public GameWorldTest {
 protected:
  void SetUp() override { makeWorld(5); }
  /// The game scene for a player on level 3 with 20 points, 40 gun rounds and 30 Quarrogeddon
  /// points.
  void loadWithStocks() {
    store.setInt("Master_AAGunRounds", 40);
    store.setInt("Master_Quarrogeddon", 30);
    loadGame({.level = 3, .score = 20});
  }
};

TEST_F(GameEventsTest, ScoresAndPrizesGoOnTheBooksAtOnce) {
  loadWithStocks();
  struct Case {
    GameEvent event;
    int amount;
    int* mirror;
    const char* key;
    int expected;
  };
  const Case cases[] = {
      {GameEvent::Scored, 3, &Prefs::pp_score, "Master_Score", 23},
      {GameEvent::LifeWon, 1, &Prefs::pp_lives, "Master_Lives", 4},
      {GameEvent::GunRoundsWon, 10, &Prefs::pp_aagunrounds, "Master_AAGunRounds", 50},
      {GameEvent::QuarroPointsWon, 10, &Prefs::pp_quarrogeddon, "Master_Quarrogeddon", 40},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameEvents::tell(*world, c.event, c.amount), 0) << c.key;  // a report has no answer
    EXPECT_EQ(*c.mirror, c.expected) << c.key;
    EXPECT_EQ(store.getInt(c.key), c.expected) << c.key;  // stored before the next hook runs
  }
}

TEST_F(GameEventsTest, CheerShowsOnTheBillboardAndServeIsRequested) {
  loadWithStocks();
  GameEvents::tell(*world, GameEvent::Cheered, 0, "New Life Added");
  EXPECT_EQ(the<BillboardManager>().billboardtextactive, "New Life Added");
  EXPECT_EQ(the<BillboardManager>().transitiontimer, BillboardManager::kMessageSteps);

  BallManager& balls = the<BallManager>();
  ASSERT_EQ(balls.droponeball, 0);
  GameEvents::tell(*world, GameEvent::ServeWanted);
  EXPECT_EQ(balls.droponeball, 1);
  EXPECT_EQ(balls.balldropcounter, BallManager::kServeDelayFrames);
}

TEST_F(GameEventsTest, StallQuestionReadsTheMenusCount) {
  loadWithStocks();
  the<GameMenu>().stallframes = 1234;
  EXPECT_EQ(GameEvents::tell(*world, GameEvent::StallFramesAsked), 1234);
}

TEST_F(GameEventsTest, AWorldWithoutDirectorsTakesEveryEventQuietly) {
  world->create("lonely");
  const GameEvent all[] = {GameEvent::Scored,  GameEvent::LifeWon,    GameEvent::GunRoundsWon,
                           GameEvent::QuarroPointsWon, GameEvent::Cheered, GameEvent::ServeWanted,
                           GameEvent::StallFramesAsked};
  for (GameEvent e : all) EXPECT_EQ(GameEvents::tell(*world, e, 5, "text"), 0);
  EXPECT_EQ(Prefs::pp_score, 0);
  EXPECT_EQ(Prefs::pp_lives, 0);
  EXPECT_TRUE(Log::all().empty());
}

TEST_F(GameEventsTest, AnEventHasOneAnswer) {
  loadWithStocks();
  int calls = 0;
  EXPECT_FALSE(GameEvents::answer(GameEvent::Scored, [&calls](World&, int, const std::string&) {
    ++calls;
    return 0;
  }));
  EXPECT_EQ(logCount("game event 0 has an answer already; the second is ignored"), 1);
  GameEvents::tell(*world, GameEvent::Scored, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Prefs::pp_score, 21);  // the menu's answer stays
}

}  // namespace
}  // namespace smash::test
