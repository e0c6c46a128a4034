// The power-up buttons: usability before and after the start, the ball flags' nine frames, the
// gun label, the Quarrogeddon's cost and timer, the autopilot toggle and the stock rewards.
#include "ballpaddle/ball.h"
#include "ballpaddle/ball2.h"
#include "powerup_fixture.h"

namespace smash::test {
namespace {

// The order matters: UsabilityCase::expected is indexed with the same positions, so a button added
// or moved here needs the same change in each row of that table.
const char* kAllButtons[] = {"boostbtn", "slowbtn",         "leftbtn",     "rightbtn",
                             "shapebtn", "aagunbtn", "quarrogeddonbtn", "autopilotbtn"};

TEST_F(PowerUpTest, EveryButtonIsUnusableBeforeTheStartWhateverTheStocks) {
  // The stocks, 999 rounds and 5000 points, are far more than the gun and the Quarrogeddon need,
  // so a refusal can't be put down to a lack of either.
  load(999, 5000);
  frames(30);
  for (const char* b : kAllButtons) {
    EXPECT_FALSE(usable(b)) << b;
    EXPECT_FALSE(press(b)) << b << " took a tap";
  }
  // A refused tap must also leave no effect behind: no boost flag raised and no swap run started.
  EXPECT_EQ(GameMenu::ballboost1, false);
  EXPECT_EQ(Paddle::paddleswapper, false);
}

struct UsabilityCase {
  const char* what;
  int gunInUse;
  bool boostRunning, slowRunning;
  int rounds, points;
  // boost, slow, left, right, shape, gun, quarrogeddon, autopilot
  bool expected[8];
};

TEST_F(PowerUpTest, AfterTheStartEachButtonFollowsItsRuleWithinOneFrame) {
  // The rows show three independent rules. Stocks decide the last-but-two and last-but-one
  // columns: one round frees the gun, and 100 points, not 99, free the Quarrogeddon. A running
  // boost or slow blocks just those two buttons. The gun paddle blocks the first five, which act
  // on the balls or the paddle's shape.
  const UsabilityCase cases[] = {
      {"nothing in stock", 0, false, false, 0, 0, {true, true, true, true, true, false, false, true}},
      {"one round, 99 points", 0, false, false, 1, 99, {true, true, true, true, true, true, false, true}},
      {"100 points", 0, false, false, 0, 100, {true, true, true, true, true, false, true, true}},
      {"boost running", 0, true, false, 5, 0, {false, false, true, true, true, true, false, true}},
      {"slow running", 0, false, true, 5, 0, {false, false, true, true, true, true, false, true}},
      {"gun paddle in use", 1, false, false, 5, 200, {false, false, false, false, false, true, true, true}},
  };
  load();
  startPlay(5);
  // All rows share one scene, so each one sets all five inputs; otherwise a flag from the row
  // before would carry over.
  for (const auto& c : cases) {
    Paddle::activepaddle = c.gunInUse;
    GameMenu::ballboost2 = c.boostRunning;  // any one of the six flags holds them back
    GameMenu::ballslow3 = c.slowRunning;
    PlayerPrefsManager::pp_aagunrounds = c.rounds;
    PlayerPrefsManager::pp_quarrogeddon = c.points;
    frames(1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(usable(kAllButtons[i]), c.expected[i]) << c.what << ": " << kAllButtons[i];
  }
}

TEST_F(PowerUpTest, TheGunButtonShowsTheRoundsCappedAt999) {
  // The cap applies to the label: 1500 rounds are shown as 999. The rounds are written directly to
  // the static here, because AddGunRounds stops at 999 and could not produce such a stock.
  const struct {
    int rounds;
    const char* shown;
    bool usable;
  } cases[] = {{0, "0", false}, {1, "1", true}, {998, "998", true}, {999, "999", true}, {1500, "999", true}};
  load(7);
  // This is read before startPlay and without running a frame, so the label can't depend on the
  // game having started.
  EXPECT_EQ(world->findAny("aagunbtn")->getComponent<Button>()->text, "7") << "the count is set up at the start";
  startPlay(5);
  for (const auto& c : cases) {
    PlayerPrefsManager::pp_aagunrounds = c.rounds;
    frames(1);
    EXPECT_EQ(world->findAny("aagunbtn")->getComponent<Button>()->text, c.shown) << c.rounds;
    EXPECT_EQ(usable("aagunbtn"), c.usable) << c.rounds;
  }
}

// The flags a button raises, and each ball's countdown of that modifier.
struct ModifierCase {
  // Pointers to the static flags and to the counter members let one loop drive all four buttons.
  // Ball and Ball2 are separate classes, so each needs a member pointer of its own.
  const char* button;
  bool* flags[3];
  int Ball::*count1;
  int Ball2::*count2;
  const char* sound;
};

TEST_F(PowerUpTest, BallModifiersChangeEveryLiveBallForNineFramesAndClearOnTheTenth) {
  const ModifierCase cases[] = {
      {"boostbtn", {&GameMenu::ballboost1, &GameMenu::ballboost2, &GameMenu::ballboost3}, &Ball::boostfor,
       &Ball2::boostfor, "boost"},
      {"slowbtn", {&GameMenu::ballslow1, &GameMenu::ballslow2, &GameMenu::ballslow3}, &Ball::slowfor, &Ball2::slowfor,
       "slow"},
      {"leftbtn", {&GameMenu::ballmoveleft1, &GameMenu::ballmoveleft2, &GameMenu::ballmoveleft3}, &Ball::leftfor,
       &Ball2::leftfor, "boost"},
      {"rightbtn", {&GameMenu::ballmoveright1, &GameMenu::ballmoveright2, &GameMenu::ballmoveright3},
       &Ball::rightfor, &Ball2::rightfor, "boost"},
  };
  load();
  startPlay();
  Ball* first = world->findObjectOfType<Ball>();
  ASSERT_NE(first, nullptr) << "the countdown served no ball";
  // A second live ball, high in the arena, clear of the paddle.
  world->instantiate("Ball2", {-1.0f, 1.0f, 0});
  Ball2* second = world->findObjectOfType<Ball2>();
  ASSERT_NE(second, nullptr);
  for (const auto& c : cases) {
    // This comes right before the tap so that the sound check concerns this button alone: both
    // pushes use the same "boost" sound as the boost button.
    world->takeSoundsStarted();
    ASSERT_TRUE(press(c.button)) << c.button;
    EXPECT_TRUE(soundStarted(c.sound)) << c.button;
    for (bool* f : c.flags) EXPECT_TRUE(*f) << c.button;
    Vec3 before = first->gameObject().getComponent<Rigidbody>()->velocity();
    // The counters stand at 9 after the first frame and at 1 after the ninth. Both balls must
    // count in step, and the flags must stay up throughout, so that each ball gets its full share
    // of the modifier.
    for (int frame = 1; frame <= 9; ++frame) {
      frames(1);
      EXPECT_EQ(first->*c.count1, 10 - frame) << c.button << " frame " << frame;
      EXPECT_EQ(second->*c.count2, 10 - frame) << c.button << " frame " << frame;
      for (bool* f : c.flags) EXPECT_TRUE(*f) << c.button << " frame " << frame;
    }
    Vec3 after = first->gameObject().getComponent<Rigidbody>()->velocity();
    // The length of the velocity difference is checked, not a difference in speed, so a sideways
    // push counts as a change just as a boost does.
    EXPECT_GT(length(after - before), 1e-3f) << c.button << " did not change the ball";
    frames(1);
    for (bool* f : c.flags) EXPECT_FALSE(*f) << c.button << " still set on the 10th frame";
    // On the tenth frame the counters go back to 10 as the flags drop, ready for the next press.
    EXPECT_EQ(first->*c.count1, 10);
    EXPECT_EQ(second->*c.count2, 10);
    frames(1);  // the buttons are usable again for the next case
  }
}

TEST_F(PowerUpTest, BoostHoldsBackBoostAndSlowButNotThePushes) {
  load();
  startPlay(5);  // no ball yet: nothing clears the flags
  ASSERT_TRUE(press("boostbtn"));
  frames(1);
  EXPECT_FALSE(usable("boostbtn"));
  EXPECT_FALSE(usable("slowbtn"));
  EXPECT_TRUE(usable("leftbtn"));
  EXPECT_TRUE(usable("rightbtn"));
  // The refused tap must not raise the slow flag either, or both modifiers would run at once.
  EXPECT_FALSE(press("slowbtn"));
  EXPECT_FALSE(GameMenu::ballslow1);
}

TEST_F(PowerUpTest, QuarrogeddonNeeds100PointsSpendsThemAllAndRuns300FramesThroughAPause) {
  load(0, 99);
  startPlay(5);
  EXPECT_FALSE(usable("quarrogeddonbtn"));
  PlayerPrefsManager::pp_quarrogeddon = 100;
  frames(1);
  ASSERT_TRUE(usable("quarrogeddonbtn"));
  world->takeSoundsStarted();
  ASSERT_TRUE(press("quarrogeddonbtn"));
  EXPECT_TRUE(soundStarted("quarrogeddon"));
  EXPECT_EQ(PlayerPrefsManager::pp_quarrogeddon, 0);
  EXPECT_EQ(store.getInt("Master_Quarrogeddon"), 0) << "the spent points are stored";
  // Scaled time stands still from here on, so the 300 below can only come from counting frames.
  world->setTimeScale(0);  // the power counts rendered frames
  int on = 0;
  // The limit of 320 leaves 20 frames beyond the expected end: a power that runs too long shows up
  // as a count above 300 instead of an endless loop.
  for (int i = 0; i < 320; ++i) {
    frames(1);
    if (Staticsandvariables::quarrogeddon == 1) ++on;
    else break;
  }
  EXPECT_EQ(on, 300);
  EXPECT_EQ(Staticsandvariables::quarrogeddon, 0);
  EXPECT_EQ(menu().quarrogeddontimer, 0);
  // The button stays off after the power has ended because the points are gone, not because the
  // timer is still running.
  EXPECT_FALSE(usable("quarrogeddonbtn"));
}

TEST_F(PowerUpTest, AutopilotTogglesTheSteeringControlsAndTheLamp) {
  load();
  startPlay(5);
  auto lamp = [&] { return world->findAny("autopilotimage")->getComponent<Image>()->color; };
  // The lookup has to find hidden objects too, since the controls are checked in both states.
  auto shown = [&](const char* n) { return world->findAny(n)->activeInHierarchy(); };
  ASSERT_TRUE(press("autopilotbtn"));
  EXPECT_EQ(Paddle::autopilotonoff, 1);
  // The state is kept twice, in the paddle's static for steering and in the menu's switch, and
  // both must change with the tap itself: no frame runs in between.
  EXPECT_EQ(menu().autopilotswitch, 1);
  EXPECT_FALSE(shown("playermover"));
  EXPECT_TRUE(shown("playerleft"));
  EXPECT_TRUE(shown("playerright"));
  EXPECT_EQ(lamp(), (Color{0, 1, 0.1394582f, 1}));
  EXPECT_EQ(menu().autopilotcolor, lamp());
  ASSERT_TRUE(press("autopilotbtn"));
  EXPECT_EQ(Paddle::autopilotonoff, 0);
  EXPECT_EQ(menu().autopilotswitch, 0);
  EXPECT_TRUE(shown("playermover"));
  EXPECT_FALSE(shown("playerleft"));
  EXPECT_FALSE(shown("playerright"));
  EXPECT_EQ(lamp(), (Color{1, 0, 0, 1}));
}

TEST_F(PowerUpTest, GunRoundRewardsTopUpTo999AndStayThere) {
  // With 10 rounds added, 985 gives 995 and 989 lands on exactly 999, both without a message. 990
  // would give 1000, so it is held at 999 and logged; from 999 nothing changes but the message
  // still comes.
  const struct {
    int before, after;
    bool logged;
  } cases[] = {{985, 995, false}, {989, 999, false}, {990, 999, true}, {995, 999, true}, {999, 999, true}};
  load();
  for (const auto& c : cases) {
    // Clearing the log for each row keeps a message from an earlier row from satisfying this one.
    Log::clear();
    PlayerPrefsManager::pp_aagunrounds = c.before;
    menu().AddGunRounds(10);
    EXPECT_EQ(PlayerPrefsManager::pp_aagunrounds, c.after) << c.before;
    EXPECT_EQ(store.getInt("Master_AAGunRounds"), c.after) << c.before;
    EXPECT_EQ(logHas("reached max aa rounds"), c.logged) << c.before;
  }
  PlayerPrefsManager::pp_quarrogeddon = 5000;
  menu().AddQuarroPoints(10);
  EXPECT_EQ(PlayerPrefsManager::pp_quarrogeddon, 5010) << "no upper limit";
  EXPECT_EQ(store.getInt("Master_Quarrogeddon"), 5010);
}

}  // namespace
}  // namespace smash::test
