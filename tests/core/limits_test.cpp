// Values at the ends of the int: a stored or scripted value next to INT_MAX or INT_MIN stops there
// instead of wrapping round (signed overflow is undefined, and a wrapped score is a lost one), and
// nothing is capped below the limits.
#include <climits>

#include "game_fixture.h"
#include "ballpaddle/static_wall_manager.h"
#include "platform/core/physics_components.h"
#include "platform/core/saturate.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

TEST(Saturate, AddsAndSubtractsUpToTheLimitsAndNoFurther) {
  struct Case {
    int a, b, sum, difference;
  };
  const Case cases[] = {
      {2, 3, 5, -1},
      {INT_MAX, 1, INT_MAX, INT_MAX - 1},
      {INT_MAX, INT_MAX, INT_MAX, 0},
      {INT_MIN, -1, INT_MIN, INT_MIN + 1},
      {INT_MIN, INT_MIN, INT_MIN, 0},
      {INT_MIN, INT_MAX, -1, INT_MIN},
      {-5, INT_MIN, INT_MIN, INT_MAX - 4},
      {5, INT_MIN, INT_MIN + 5, INT_MAX},
      {0, INT_MIN, INT_MIN, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(satAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(satSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
}

class LimitsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    storeProgress(1);
    load();
    frames(2);
  }
};

struct Bookkeeping {
  const char* what;
  int* mirror;
  const char* key;
  int start;
  void (*apply)(GameMenu&);
  int expected;
};

TEST_F(LimitsTest, BookkeepingStopsAtTheLimitsAndStoresWhatItShows) {
  const Bookkeeping cases[] = {
      {"AddScore", &P::pp_score, "Master_Score", INT_MAX - 1, [](GameMenu& m) { m.AddScore(5); }, INT_MAX},
      {"AddScore below", &P::pp_score, "Master_Score", INT_MIN, [](GameMenu& m) { m.AddScore(-1); }, INT_MIN},
      {"DecreaseScore", &P::pp_score, "Master_Score", INT_MIN + 2, [](GameMenu& m) { m.DecreaseScore(3); }, INT_MIN},
      {"DecreaseScore by INT_MIN", &P::pp_score, "Master_Score", 0, [](GameMenu& m) { m.DecreaseScore(INT_MIN); },
       INT_MAX},
      {"AddLives", &P::pp_lives, "Master_Lives", INT_MAX, [](GameMenu& m) { m.AddLives(1); }, INT_MAX},
      {"RemoveLives", &P::pp_lives, "Master_Lives", 5, [](GameMenu& m) { m.RemoveLives(INT_MIN); }, INT_MAX},
      {"AddLevel", &P::pp_level, "Master_Level", INT_MAX - 3, [](GameMenu& m) { m.AddLevel(10); }, INT_MAX},
      {"DecreaseLeve", &P::pp_level, "Master_Level", INT_MIN, [](GameMenu& m) { m.DecreaseLeve(1); }, INT_MIN},
      {"TestAddScore", &P::pp_score, "Master_Score", INT_MAX - 9999, [](GameMenu& m) { m.TestAddScore(); }, INT_MAX},
      {"TestAddLives", &P::pp_lives, "Master_Lives", INT_MAX - 999, [](GameMenu& m) { m.TestAddLives(); }, INT_MAX},
      {"TestAddLevel", &P::pp_level, "Master_Level", INT_MAX, [](GameMenu& m) { m.TestAddLevel(); }, INT_MAX},
      {"AddQuarroPoints", &P::pp_quarrogeddon, "Master_Quarrogeddon", INT_MAX - 5,
       [](GameMenu& m) { m.AddQuarroPoints(10); }, INT_MAX},
      {"AddGunRounds at the top", &P::pp_aagunrounds, "Master_AAGunRounds", INT_MAX,
       [](GameMenu& m) { m.AddGunRounds(10); }, 999},
      {"AddGunRounds of INT_MAX", &P::pp_aagunrounds, "Master_AAGunRounds", 5,
       [](GameMenu& m) { m.AddGunRounds(INT_MAX); }, INT_MAX},
      // Below the limits nothing changes: the game's own rules hold as they are.
      {"AddScore plain", &P::pp_score, "Master_Score", 100, [](GameMenu& m) { m.AddScore(1); }, 101},
      {"AddLives plain", &P::pp_lives, "Master_Lives", 9999, [](GameMenu& m) { m.AddLives(1); }, 10000},
  };
  for (const Bookkeeping& c : cases) {
    *c.mirror = c.start;
    c.apply(menu());
    EXPECT_EQ(*c.mirror, c.expected) << c.what;
    EXPECT_EQ(store.getInt(c.key), c.expected) << c.what;
  }
}

TEST_F(LimitsTest, AStoredMaximumScoreStaysMaximumOnTheNextBrick) {
  P::pp_score = INT_MAX;
  menu().AddScore(1);  // what a brick does when it breaks
  frames(1);
  EXPECT_EQ(P::pp_score, INT_MAX);
  EXPECT_EQ(labelText("score"), "Score: Max");
}

TEST_F(LimitsTest, AStoredMinimumScoreAndAFullStallCountPlayOn) {
  // The stall hint measures progress as the score less the targets left: at INT_MIN it must not
  // wrap, and its frame count stops at INT_MAX (the sanitizer build would stop on either).
  P::pp_score = INT_MIN;
  cycle().StartGame();  // the wall of bricks stands at once
  BallManager::ballisactive = true;
  frames(3);
  menu().stallframes = INT_MAX;
  frames(2);
  EXPECT_EQ(menu().stallframes, INT_MAX);
  EXPECT_EQ(menu().stallhint, 1);
}

TEST_F(LimitsTest, APaddleHitAndADestroyedPaddleAtTheLimits) {
  Paddle& paddle = get<Paddle>();
  GameObject* brick = buildMarker(*world, "brick", "Brick");
  Collider& hit = Collider::box(*brick, {1, 1, 1});
  Paddle::paddlehits = INT_MAX;
  paddle.onTriggerEnter(hit);
  EXPECT_EQ(Paddle::paddlehits, INT_MAX);
  // Worn out: the next frame destroys the paddle and takes a life from a stored INT_MIN.
  P::pp_lives = INT_MIN;
  frames(1);
  EXPECT_EQ(paddle.paddledestroyed, 1);
  EXPECT_EQ(P::pp_lives, INT_MIN);
  EXPECT_EQ(store.getInt("Master_Lives"), INT_MIN);
}

TEST_F(LimitsTest, TheBillboardCountsHugeCountersWithoutWrapping) {
  struct Band {
    int level;
    int* counter;
  };
  const Band bands[] = {{2, &FallingBricks::fallingbrickscounter},
                        {11, &SnakeManager::snakemanagercount},
                        {22, &BlitzFighters::blitzfightercounter},
                        {32, &InvasionFighters::alienfightercounter}};
  const char* tags[] = {"Brick", "Brick", "BlitzFighter", "InvasionFighter"};
  for (size_t i = 0; i < std::size(bands); ++i) {
    P::pp_level = bands[i].level;
    *bands[i].counter = INT_MAX;
    GameObject* target = buildMarker(*world, "target", tags[i]);
    world->frame();
    EXPECT_EQ(billboard().updatetext, "2147483647") << "level " << bands[i].level;
    *bands[i].counter = 0;
    world->destroy(target);
    world->frame();
  }
}

TEST_F(LimitsTest, TimersTheHarnessCanSetStopAtTheLimits) {
  BillboardManager& b = billboard();
  b.started = 1;
  b.transitiontimer = 0;
  b.texttransition = INT_MIN;
  world->frame();
  EXPECT_EQ(b.texttransition, INT_MIN);

  StaticWallManager& walls = get<StaticWallManager>();
  walls.wall1isactive = walls.wall2isactive = true;
  walls.counter1 = walls.counter2 = INT_MIN;
  world->frame();
  EXPECT_FALSE(walls.wall1isactive);
  EXPECT_FALSE(walls.wall2isactive);
  EXPECT_EQ(walls.counter1, INT_MIN);

  // The light show's colour cycle steps on from a stage a script set past its end.
  Spotlights& lights = get<Spotlights>();
  lights.colormix = INT_MAX;
  lights.colorb = 1;  // the stage's channel at its bound: the cycle moves to the next stage
  frames(1);
  EXPECT_EQ(lights.colormix, INT_MAX % 6);
}

}  // namespace
}  // namespace smash::test
