// Play that never stalls and the controls players expect: the crowned paddle, the autopilot's aim
// and boost, the stall hint, personal bests, and keys, pad and focus loss through PlayControls and
// the harness.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/billboard_manager.h"
#include "platform/core/physics_components.h"
#include "platform/harness/harness.h"
#include "platform/input/play_controls.h"
#include "shared/personal_bests.h"
#include "tests/ballpaddle/powerups/powerup_fixture.h"

namespace smash::test {
namespace {

class PlayTest : public PowerUpTest {
 protected:
  void SetUp() override {
    PowerUpTest::SetUp();
    PersonalBests::world = 1;
    LevelCycle::gameisstarted = false;
    BallManager::ballisactive = false;
    GameMenu::ballboost1 = GameMenu::ballboost2 = GameMenu::ballboost3 = false;
    BillboardManager::countdowninitiate = 0;
  }
  Slider& steering() { return *world->findAny("playermover")->getComponent<Slider>(); }
  Button& button(const char* name) { return *world->findAny(name)->getComponent<Button>(); }
  /// A served ball at `at`, moving at `v` (its creation gives it the serve's velocity first).
  Rigidbody& ball(Vec3 at, Vec3 v) {
    GameObject* b = world->instantiate("Ball", at);
    EXPECT_NE(b, nullptr);
    auto* rb = b->getComponent<Rigidbody>();
    rb->setVelocity(v);
    return *rb;
  }
  /// Runs frames until the ball climbs again after a bounce; its velocity then.
  Vec3 afterBounce(Rigidbody& rb) {
    bool fell = false;
    for (int i = 0; i < 300; ++i) {
      frames(1);
      const Vec3 v = rb.velocity();
      if (v.y < 0) fell = true;
      if (fell && v.y > 0) return v;
    }
    ADD_FAILURE() << "the ball never came back up";
    return {};
  }
};

TEST_F(PlayTest, TheSideOfTheCrownThatMeetsTheBallSetsItsDirection) {
  load();
  struct Case {
    float offset;  // where the ball lands, from the paddle's centre
    int direction;
  };
  const Case cases[] = {{-0.49f, -1}, {-0.2f, -1}, {0.0f, 0}, {0.2f, 1}, {0.49f, 1}};
  float lastVx = -100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    Rigidbody& rb = ball({c.offset, -1.5f, 0}, {0, -3, 0});
    const Vec3 v = afterBounce(rb);
    if (c.direction == 0) EXPECT_NEAR(v.x, 0, 0.05f);
    else EXPECT_GT(v.x * float(c.direction), 0.5f);
    // The further out, the steeper: the crown is a smooth control, not two flat halves.
    EXPECT_GT(v.x, lastVx);
    lastVx = v.x;
    world->destroy(&rb.gameObject());
    frames(1);
  }
}

TEST_F(PlayTest, ABombBurstingOnAShapesRaisedEndCountsAHit) {
  load();
  // Shapes 1, 4 and 5 raise the ends or the humps beside the centre highest: the paddle's sensing
  // volume reaches over them.
  for (int shape : {1, 4, 5}) {
    mix().PaddleShapeChange(shape);
    frames(60);  // the segments ease to their heights
    for (float x : {-0.56f, -0.14f, 0.56f}) {
      SCOPED_TRACE("shape " + std::to_string(shape) + " at x " + std::to_string(x));
      const int hits = Paddle::paddlehits;
      GameObject* bomb = world->instantiate("BombBrick", {x, -1.5f, 0});
      ASSERT_NE(bomb, nullptr);
      const ObjectId id = bomb->id();
      for (int i = 0; i < 200 && world->resolve(id); ++i) frames(1);
      EXPECT_EQ(world->resolve(id), nullptr);
      EXPECT_EQ(Paddle::paddlehits, hits + 1);
    }
  }
}

TEST_F(PlayTest, TheAutopilotSendsTheFallingBallTowardsTheLowestTarget) {
  load();
  Paddle::autopilotonoff = 1;
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    GameObject* low = world->create("aimtarget");
    low->setTag("Brick");
    low->setPosition({1.6f * side, 2.0f, 0});
    GameObject* high = world->create("aimtarget");
    high->setTag("Brick");
    high->setPosition({-1.6f * side, 3.5f, 0});
    // Dropped straight down: the plain autopilot would send it back up (or off its lead).
    Rigidbody& rb = ball({0.3f, 0.5f, 0}, {0, -6, 0});
    const Vec3 v = afterBounce(rb);
    EXPECT_GT(v.x * side, 1.0f);
    world->destroy(&rb.gameObject());
    world->destroy(low);
    world->destroy(high);
    frames(1);
  }
}

TEST_F(PlayTest, TheAutopilotStillLeadsAClimbingBallAndBoostsOneTooSlowToReachAnyTarget) {
  load();
  LevelCycle::gameisstarted = true;
  Paddle::autopilotonoff = 1;
  GameObject* target = world->create("aimtarget");
  target->setTag("Brick");
  target->setPosition({0, 3.0f, 0});
  // Climbing fast enough to reach the target: no boost, and the paddle leads the ball by 0.2.
  Rigidbody& quick = ball({1.0f, -1.0f, 0}, {0, 9, 0});
  frames(2);
  EXPECT_FALSE(GameMenu::ballboost1);
  EXPECT_NEAR(paddle().gameObject().position().x, Paddle::autopilotx + 0.2f, 0.35f);
  world->destroy(&quick.gameObject());
  frames(1);
  // Too slow even straight up (balls hitting each other share their energy out anew).
  ball({1.0f, -2.0f, 0}, {0.5f, 1.5f, 0});
  frames(2);
  EXPECT_TRUE(GameMenu::ballboost1);
}

TEST_F(PlayTest, APushHintPulsesAfterTwentySecondsWithoutProgressAndStopsAtTheNextPoint) {
  load();
  LevelCycle::gameisstarted = true;
  world->create("Ball")->setPosition({0, 20, 0});  // a ball in play that reaches nothing
  BallManager::ballisactive = true;
  const Color base = button("leftbtn").color;
  frames(GameMenu::kStallHintFrames - 2);
  EXPECT_EQ(menu().stallhint, 0);
  // A pause holds the count.
  world->setTimeScale(0);
  frames(100);
  EXPECT_EQ(menu().stallhint, 0);
  world->setTimeScale(1);
  frames(3);
  EXPECT_EQ(menu().stallhint, 1);
  bool pulsed = false;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    pulsed = pulsed || !(button("leftbtn").color == base);
    EXPECT_TRUE(button("rightbtn").interactable);  // only the look changes
  }
  EXPECT_TRUE(pulsed);
  menu().AddScore(1);
  frames(1);
  EXPECT_EQ(menu().stallhint, 0);
  EXPECT_EQ(button("leftbtn").color, base);
}

TEST_F(PlayTest, BestsRiseWithPlayStayThroughAResetAndBelongToTheLaunchedWorld) {
  load();
  PlayerPrefsManager::pp_score = 500;
  PlayerPrefsManager::pp_level = 7;
  frames(1);
  EXPECT_EQ(store.getInt("Smash_BestScore1"), 500);
  EXPECT_EQ(store.getInt("Smash_BestLevel1"), 7);
  PlayerPrefsManager::pp_score = 20;  // a new game scores less: the best stays
  PlayerPrefsManager::pp_level = 2;
  frames(1);
  EXPECT_EQ(store.getInt("Smash_BestScore1"), 500);
  EXPECT_EQ(store.getInt("Smash_BestLevel1"), 7);
  ASSERT_TRUE(press("PauseGame"));
  EXPECT_EQ(world->findAny("pausebest")->getComponent<Label>()->text, "Best 500 \u00b7 Level 7");
  menu().ResetGame();
  frames(1);
  EXPECT_EQ(store.getInt("Master_Score"), 0);
  EXPECT_EQ(store.getInt("Smash_BestScore1"), 500);

  world->loadScene("100-SceneSelection");
  frames(2);
  EXPECT_EQ(world->findAny("worldbest1")->getComponent<Label>()->text, "Best 500 \u00b7 Level 7");
  EXPECT_EQ(world->findAny("worldbest4")->getComponent<Label>()->text, "No best yet");
  ASSERT_TRUE(press("Asteroids"));
  ASSERT_TRUE(press("LaunchAsteroids"));
  frames(10);
  ASSERT_EQ(world->sceneName(), "03-Game");
  EXPECT_EQ(PlayerPrefsManager::levelselected, 1);  // the game still plays slot 1
  PlayerPrefsManager::pp_score = 90;
  PlayerPrefsManager::pp_level = 41;
  frames(1);
  EXPECT_EQ(store.getInt("Smash_BestScore4"), 90);
  EXPECT_EQ(store.getInt("Smash_BestScore1"), 500);
  EXPECT_EQ(PersonalBests::Summary(4), "Best 90 \u00b7 Level Mix");
}

TEST_F(PlayTest, AGameOverShowsItsResultBesideRestartingLevelUntilTheReplayCountsDown) {
  load();
  startPlay();
  PlayerPrefsManager::pp_score = 12;
  PlayerPrefsManager::pp_lives = 0;
  frames(1);
  menu().RemoveLives(1);  // the last life: game over
  frames(1);
  GameObject* result = world->findAny("gameoverresult");
  ASSERT_TRUE(result->activeInHierarchy());
  EXPECT_EQ(result->getComponentInChildren<Label>()->text, "Level 1 \u00b7 Score 12\nBest 12 \u00b7 Level 1");
  EXPECT_EQ(world->findAny("Billboard")->getComponent<WorldText>()->text, "Restarting Level!");
  // The level's own timings: the replay's countdown starts 6 s after the failure, and the result
  // goes with it.
  const int shownFor = framesUntil([] { return BillboardManager::countdowninitiate == 1; }, 400);
  EXPECT_NEAR(shownFor, 6 * 30, 2);
  frames(1);
  EXPECT_FALSE(result->activeInHierarchy());
}

class ControlsTest : public PlayTest {
 protected:
  std::unique_ptr<PlayControls> controls;
  void loadWithControls() {
    load();
    controls = std::make_unique<PlayControls>(*world);
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      controls->beforeFrame();
      world->frame();
    }
  }
  void key(const char* code, bool down) {
    PlayKey k;
    ASSERT_TRUE(playKeyFromCode(code, k)) << code;
    controls->key(k, down);
  }
};

TEST_F(ControlsTest, HeldKeysSteerWithAShortRampUpToFullSpeed) {
  loadWithControls();
  const float range = 1.68f * 2;
  const float full = range / float(PlayControls::kFramesAcrossRange);
  for (const char* code : {"ArrowRight", "KeyD"}) {
    SCOPED_TRACE(code);
    steering().setValue(-1.68f);
    key(code, true);
    float last = steering().value();
    std::vector<float> steps;
    for (int i = 0; i < PlayControls::kRampFrames + 2; ++i) {
      tick();
      steps.push_back(steering().value() - last);
      last = steering().value();
    }
    key(code, false);
    EXPECT_NEAR(steps.front(), full * 0.25f, 1e-4f);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_GE(steps[i], steps[i - 1] - 1e-6f);
    EXPECT_NEAR(steps.back(), full, 1e-4f);
    tick();
    EXPECT_FLOAT_EQ(steering().value(), last);  // let go: it stops
  }
  key("KeyA", true);
  key("ArrowRight", true);  // both ways at once: no steering
  const float before = steering().value();
  tick(3);
  EXPECT_FLOAT_EQ(steering().value(), before);
}

TEST_F(ControlsTest, DigitsPressThePowerUpsInTheirOnScreenOrder) {
  loadWithControls();
  ASSERT_TRUE(press("startgamebtn"));
  tick(2);
  struct Case {
    const char* code;
    std::function<bool()> pressed;
  };
  const Case cases[] = {
      {"Digit1", [] { return GameMenu::ballboost1; }},
      {"Digit3", [] { return GameMenu::ballmoveleft1; }},
      {"Digit4", [] { return GameMenu::ballmoveright1; }},
      {"Digit5", [] { return PaddleMix::paddleshape == 1; }},
      {"Digit8", [] { return Paddle::autopilotonoff == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_FALSE(c.pressed());
    key(c.code, true);
    key(c.code, false);
    EXPECT_TRUE(c.pressed());
  }
  // Slow waits while the boost runs, as its button does.
  tick();
  key("Digit2", true);
  EXPECT_FALSE(GameMenu::ballslow1);
}

TEST_F(ControlsTest, PauseKeysToggleAndSpaceOrEnterPressTheFocusedButton) {
  loadWithControls();
  key("Space", true);
  EXPECT_TRUE(LevelCycle::gameisstarted);  // Play
  key("Space", false);
  key("KeyP", true);
  EXPECT_EQ(world->timeScale(), 0);
  key("Enter", true);  // the focused button on the pause panel: Continue
  EXPECT_EQ(world->timeScale(), 1);
  key("Escape", true);
  EXPECT_EQ(menu().controlpanels, 1);
  // A card over the pause panel takes Enter first: its Done, then Continue; the reset card's Keep.
  ASSERT_TRUE(press("SoundsOptions"));
  tick();
  key("Enter", true);
  tick();
  EXPECT_EQ(world->timeScale(), 0);
  EXPECT_FALSE(world->findAny("SoundsOptionsClose")->activeInHierarchy());
  ASSERT_TRUE(press("ResetButton"));
  key("Enter", true);
  EXPECT_FALSE(world->findAny("resetpanel")->activeInHierarchy());
  EXPECT_EQ(store.getInt("Master_FirstRun"), 1);  // kept: Enter never resets
  key("Escape", true);
  EXPECT_EQ(menu().controlpanels, 0);
  PlayKey k;
  EXPECT_FALSE(playKeyFromCode("KeyQ", k));
  EXPECT_FALSE(playKeyFromCode("", k));
}

TEST_F(ControlsTest, FocusLossPausesLikeThePauseButtonOnceAndNothingResumes) {
  loadWithControls();
  ASSERT_TRUE(press("startgamebtn"));
  key("ArrowLeft", true);
  tick(2);
  world->takeSoundsStarted();
  controls->focusLost();
  EXPECT_EQ(world->timeScale(), 0);
  EXPECT_EQ(menu().controlpanels, 1);
  EXPECT_TRUE(GameMenu::lightadjustment);
  EXPECT_TRUE(world->findAny("options")->activeInHierarchy());
  EXPECT_TRUE(soundStarted("beep"));
  controls->focusLost();  // again, while paused: stays paused
  tick(200);
  EXPECT_EQ(world->timeScale(), 0);
  EXPECT_EQ(menu().controlpanels, 1);
  // The held key was let go with the focus.
  ASSERT_TRUE(press("ContinueGame"));
  const float before = steering().value();
  tick(3);
  EXPECT_FLOAT_EQ(steering().value(), before);
}

TEST_F(ControlsTest, ThePadSteersSpendsOnItsEdgesAndPausesWithStart) {
  loadWithControls();
  PadState pad;
  pad.connected = true;
  pad.buttons[PadState::A] = true;
  controls->pad(pad);  // A on the start screen: Play
  EXPECT_TRUE(LevelCycle::gameisstarted);
  tick(2);
  controls->pad(pad);  // still held: nothing more
  EXPECT_FALSE(GameMenu::ballboost1);
  pad.buttons[PadState::A] = false;
  controls->pad(pad);
  pad.buttons[PadState::A] = true;
  controls->pad(pad);  // pressed again, in play: boost
  EXPECT_TRUE(GameMenu::ballboost1);
  pad.buttons[PadState::A] = false;
  pad.buttons[PadState::LeftShoulder] = true;
  controls->pad(pad);
  EXPECT_TRUE(GameMenu::ballmoveleft1);

  struct Lean {
    float stickX;
    float perFrame;  // share of full speed
  };
  const float full = 1.68f * 2 / float(PlayControls::kFramesAcrossRange);
  for (const Lean& l : {Lean{0.1f, 0}, Lean{-0.2f, 0}, Lean{0.6f, 0.5f}, Lean{-1.0f, -1.0f}, Lean{NAN, 0}}) {
    SCOPED_TRACE(l.stickX);
    steering().setValue(0);
    pad = PadState{};
    pad.connected = true;
    pad.stickX = l.stickX;
    controls->pad(pad);
    tick();
    EXPECT_NEAR(steering().value(), l.perFrame * full, 1e-4f);
  }
  pad = PadState{};
  pad.connected = true;
  pad.buttons[PadState::DpadRight] = true;
  steering().setValue(0);
  controls->pad(pad);
  tick();
  EXPECT_NEAR(steering().value(), 0.25f * full, 1e-4f);  // the d-pad ramps as the keys do

  pad.buttons[PadState::Start] = true;
  controls->pad(pad);
  EXPECT_EQ(menu().controlpanels, 1);
  controls->pad(PadState{});  // unplugged: nothing held, nothing pressed
  pad.buttons[PadState::DpadRight] = false;
  controls->pad(pad);  // plugged in again with Start held: a fresh press, continue
  EXPECT_EQ(menu().controlpanels, 0);
}

TEST_F(ControlsTest, TheHarnessDrivesKeysPadAndFocusAndRefusesBadLines) {
  load();
  std::ostringstream out, err;
  Harness h(*world, store, out, err);
  EXPECT_TRUE(h.runLine("key Space tap"));
  EXPECT_TRUE(LevelCycle::gameisstarted);
  EXPECT_TRUE(h.runLine("key ArrowRight down"));
  EXPECT_TRUE(h.runLine("frames 3"));
  EXPECT_GT(steering().value(), 0);
  EXPECT_TRUE(h.runLine("key ArrowRight up"));
  EXPECT_TRUE(h.runLine("pad stick -0.5 lb"));
  EXPECT_TRUE(GameMenu::ballmoveleft1);
  EXPECT_TRUE(h.runLine("pad off"));
  EXPECT_TRUE(h.runLine("focus lost"));
  EXPECT_EQ(world->timeScale(), 0);
  for (const char* bad : {"key", "key Space", "key Space sideways", "key KeyQ down", "pad stick", "pad stick 2",
                          "pad stick left", "pad lt 1.5", "pad jump", "pad off a", "focus", "focus found"}) {
    SCOPED_TRACE(bad);
    err.str({});
    EXPECT_FALSE(h.runLine(bad));
    EXPECT_NE(err.str().find("script line"), std::string::npos);
  }
}

}  // namespace
}  // namespace smash::test
