// The game menu: HUD texts and caps, the fades and scene exits, bookkeeping, pause and continue,
// reset, the developer panel, the maker's page and the power-up buttons before the start.
#include "game_fixture.h"

namespace smash::test {
namespace {

using P = PlayerPrefsManager;

// Adds two shorthands to the fixture: one brings up the game scene with stored progress, the other
// presses a button by its object name. SetUp has already built an empty store and a fresh world
// when a test body starts.
class GameMenuTest : public GameTest {
 protected:
  // The progress is stored before the scene is loaded, so the scene starts from it. The one frame
  // run here already moves the opening fade from 1 to 0.8, so tests that need a clear screen run
  // ten more frames first.
  void loadReturning(int level = 1, int lives = 3, int score = 0) {
    storeProgress(level, lives, score);
    load();
    frames(1);
  }
  // Passes on the button's own answer, which is false when the button is not interactable, so a
  // test can assert that a press took effect or was turned down.
  bool press(const char* name) { return widget<Button>(name).press(); }
};

// One row of the HUD table: the values put into the statics and the three label texts expected a
// frame later.
struct HudCase {
  int score, lives, level;
  const char* scoreText;
  const char* livesText;
  const char* levelText;
};

// Each cap is tested on both sides of its edge: 99999 is the last score shown as a number and
// 100000 reads "Max", lives turn at 10000, and level 41 turns to "Mix". Negative values are shown
// as they are.
TEST_F(GameMenuTest, HudShowsTheValuesWithTheirCaps) {
  loadReturning();
  const HudCase cases[] = {
      {0, 3, 1, "Score: 0", "Lives: 3", "Level: 1"},
      {99999, 9999, 40, "Score: 99999", "Lives: 9999", "Level: 40"},
      {100000, 10000, 41, "Score: Max", "Lives: Max", "Level: Mix"},
      {2000000, 123456, 99, "Score: Max", "Lives: Max", "Level: Mix"},
      {-5, -1, 0, "Score: -5", "Lives: -1", "Level: 0"},
  };
  for (const HudCase& c : cases) {
    // The statics are written directly, with no setter called, so the labels can only pick the
    // values up from the frame that follows.
    P::pp_score = c.score;
    P::pp_lives = c.lives;
    P::pp_level = c.level;
    frames(1);
    EXPECT_EQ(labelText("score"), c.scoreText);
    EXPECT_EQ(labelText("lives"), c.livesText);
    EXPECT_EQ(labelText("level"), c.levelText);
  }
}

// Uses storeProgress and load rather than loadReturning, because the extra frame there would use
// up the first step of the fade.
TEST_F(GameMenuTest, SceneFadesInFromBlackAtAFifthAFrame) {
  storeProgress(1);
  load();
  EXPECT_TRUE(shown("faderpanel"));
  EXPECT_TRUE(widget<Image>("faderpanel").blocksInput);
  const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f};
  for (float a : expected) {
    frames(1);
    EXPECT_NEAR(menu().alpha, a, 1e-5f);
    EXPECT_NEAR(widget<Image>("faderpanel").color.a, a, 1e-5f);
    // Both alphas are set to 0 so that only red, green and blue are compared: the panel must stay
    // black while its alpha falls.
    EXPECT_TRUE(sameColor(Color{0, 0, 0, 0}, Color{widget<Image>("faderpanel").color.r,
                                                   widget<Image>("faderpanel").color.g,
                                                   widget<Image>("faderpanel").color.b, 0}));
  }
  frames(1);
  EXPECT_NEAR(menu().alpha, 0, 1e-5f);
  // Hidden on the first frame that finds the panel clear.
  const int hidden = framesUntil([&] { return !shown("faderpanel"); }, 5);
  // framesUntil returns -1 when its limit runs out, so this lower bound is what fails if the panel
  // is still showing after 5 frames.
  EXPECT_GE(hidden, 1);
  EXPECT_LE(hidden, 2);
}

// The statics are given leftover values before the load, as an earlier scene might leave them.
// SetUp does not reset these, so the checks below show that the scene's own start does.
TEST_F(GameMenuTest, StartSetsUpTheMenu) {
  P::levelselected = 5;
  GameMenu::lightadjustment = true;
  GameMenu::ballboost2 = GameMenu::ballslow1 = GameMenu::ballmoveleft3 = GameMenu::ballmoveright1 = true;
  loadReturning();
  EXPECT_EQ(P::levelselected, 1);
  EXPECT_FALSE(GameMenu::lightadjustment);
  EXPECT_FALSE(GameMenu::ballboost2 || GameMenu::ballslow1 || GameMenu::ballmoveleft3 || GameMenu::ballmoveright1);
  for (const char* p : {"testpanel", "options", "blurpanel", "resetpanel"}) EXPECT_FALSE(shown(p)) << p;
  auto& slider = widget<Slider>("playermover");
  EXPECT_FLOAT_EQ(slider.minValue, -1.68f);
  EXPECT_FLOAT_EQ(slider.maxValue, 1.68f);
  EXPECT_FLOAT_EQ(slider.value(), 0);
  // Dragging changes the slider at once, but the paddle's movement value follows only when a frame
  // runs, hence the frame after each drag.
  EXPECT_TRUE(slider.drag(1.2f));
  frames(1);
  EXPECT_FLOAT_EQ(GameMenu::playermovementvector, 1.2f);
  slider.drag(9);  // beyond the range: held at the end
  frames(1);
  EXPECT_FLOAT_EQ(GameMenu::playermovementvector, 1.68f);
}

// The caps belong to the HUD alone, so the store takes totals beyond them and below zero. The
// calls build on each other: 100 + 1 = 101, then 101 - 500 = -399; for the level 5 + 50 = 55, then
// 55 - 60 = -5. No frame runs in between, so each call must write the store itself.
TEST_F(GameMenuTest, BookkeepingStoresEveryChangeUncapped) {
  loadReturning(5, 4, 100);
  GameMenu& m = menu();
  m.AddScore(1);
  EXPECT_EQ(store.getInt("Master_Score"), 101);
  m.DecreaseScore(500);
  EXPECT_EQ(store.getInt("Master_Score"), -399);
  m.AddLives(20000);
  EXPECT_EQ(store.getInt("Master_Lives"), 20004);
  m.ResetLives(3);
  EXPECT_EQ(store.getInt("Master_Lives"), 3);
  m.AddLevel(50);
  EXPECT_EQ(store.getInt("Master_Level"), 55);
  m.DecreaseLeve(60);
  EXPECT_EQ(store.getInt("Master_Level"), -5);
  EXPECT_EQ(P::pp_level, -5);
}

// Losing the last life still serves a ball, because the count only reaches 0. The game is over at
// the next loss, when the count is already 0: lives go back to 3, the level stays at 4 and the
// bricks are set to be cleared.
TEST_F(GameMenuTest, RemoveLivesServesAgainUntilNoLifeIsLeft) {
  loadReturning(4, 3);
  GameMenu& m = menu();
  P::pp_lives = 1;
  m.RemoveLives(1);
  EXPECT_EQ(P::pp_lives, 0);
  EXPECT_EQ(store.getInt("Master_Lives"), 0);
  EXPECT_EQ(ballManager().droponeball, 1);
  EXPECT_EQ(ballManager().balldropcounter, BallManager::kServeDelayFrames);

  // A marker value: a serve would set this to 1, so finding 2 afterwards proves that no ball was
  // asked for.
  ballManager().droponeball = 2;
  m.RemoveLives(1);  // at 0 lives: game over
  EXPECT_EQ(P::pp_lives, 3);
  EXPECT_EQ(store.getInt("Master_Lives"), 3);
  EXPECT_EQ(ballManager().droponeball, 2);  // no new ball
  EXPECT_EQ(billboard().billboardtextactive, "Restarting Level!");
  EXPECT_EQ(P::pp_level, 4);
  EXPECT_TRUE(pending(cycle(), "DestroyAllBricks"));
}

TEST_F(GameMenuTest, PauseAndContinue) {
  loadReturning();
  // Takes out the sounds started while loading, so the beep checked below has to come from the
  // press.
  world->takeSoundsStarted();
  ASSERT_TRUE(press("PauseGame"));
  EXPECT_FLOAT_EQ(world->timeScale(), 0);
  EXPECT_TRUE(shown("options"));
  EXPECT_TRUE(shown("blurpanel"));
  EXPECT_FALSE(shown("playermover"));
  EXPECT_FALSE(shown("playerleft"));
  EXPECT_FALSE(shown("playerright"));
  EXPECT_TRUE(GameMenu::lightadjustment);
  EXPECT_EQ(menu().controlpanels, 1);
  EXPECT_TRUE(soundStarted("beep"));
  frames(3);  // frame hooks go on while paused
  EXPECT_EQ(labelText("score"), "Score: 0");

  // The second press continues.
  ASSERT_TRUE(press("PauseGame"));
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  EXPECT_FALSE(shown("options"));
  EXPECT_FALSE(shown("blurpanel"));
  EXPECT_TRUE(shown("playermover"));
  EXPECT_FALSE(GameMenu::lightadjustment);
  EXPECT_EQ(menu().controlpanels, 0);
}

// Autopilot decides which controls come back: the left and right buttons when it is on, the slider
// when it is off.
TEST_F(GameMenuTest, ContinueRestoresTheControlsOfTheAutopilotState) {
  loadReturning();
  for (int autopilot : {1, 0}) {
    menu().PauseGame();
    // Changed after the pause, so continuing has to look at the state as it is now and not at what
    // was visible when the game was paused.
    Paddle::autopilotonoff = autopilot;
    press("ContinueGame");
    EXPECT_EQ(shown("playerleft"), autopilot == 1);
    EXPECT_EQ(shown("playerright"), autopilot == 1);
    EXPECT_EQ(shown("playermover"), autopilot == 0);
  }
}

// Options shows the same two panels as a pause, but time keeps running.
TEST_F(GameMenuTest, OptionsOpenWithoutPausing) {
  loadReturning();
  menu().Options();
  EXPECT_TRUE(shown("options"));
  EXPECT_TRUE(shown("blurpanel"));
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
}

TEST_F(GameMenuTest, SaveAndExitFadesOutAndReloadsTheGameOnce) {
  loadReturning(7, 5, 321);
  frames(10);  // faded in
  // A value changed without its setter is stored by the exit.
  P::pp_score = 400;
  menu().PauseGame();
  ASSERT_TRUE(press("SaveandExit"));
  EXPECT_EQ(store.getInt("Master_Score"), 400);
  EXPECT_EQ(store.getInt("Master_Level"), 7);
  EXPECT_EQ(store.getInt("Master_Lives"), 5);
  EXPECT_FALSE(shown("options"));
  EXPECT_FALSE(shown("blurpanel"));
  EXPECT_TRUE(menu().exittoscene);
  // Counted before any frame of the fade. The exit leads back to the same scene name, so only the
  // load count can show that a reload happened.
  const int loads = world->sceneLoads();
  world->setTimeScale(1);  // the fade runs on frames either way
  frames(1);
  EXPECT_TRUE(shown("faderpanel"));
  // One frame of the fade has already run above, so f counts the frames after it. A load that
  // never comes gives -1 and fails the lower bound.
  const int f = framesUntil([&] { return world->sceneLoads() != loads; }, 30);
  EXPECT_GE(f, 5);   // 0 to 1 in steps of 0.2 before the load
  EXPECT_LE(f, 7);
  EXPECT_EQ(world->sceneLoads(), loads + 1);
  EXPECT_EQ(world->sceneName(), "03-Game");
  // Enough frames for another whole fade, to show that the reloaded scene does not start an exit
  // of its own.
  frames(20);
  EXPECT_EQ(world->sceneLoads(), loads + 1);
}

// A request is counted either when loadscene goes from 0 to 1 with the game scene still there, or
// when a frame ends in another scene. The second ends the loop, so a total of 1 means that no
// frame before the change had already asked for the load.
TEST_F(GameMenuTest, TheLoadIsRequestedOnceWhileTheFadeHoldsBlack) {
  loadReturning();
  frames(10);
  menu().SceneSelectionInt(1);
  int requests = 0;
  for (int i = 0; i < 12 && world->sceneName() == "03-Game"; ++i) {
    const int before = menu().loadscene;
    frames(1);
    // The scene name is tested first, so menu() is not looked up again once the game scene has
    // been replaced.
    if (world->sceneName() == "03-Game" && before == 0 && menu().loadscene == 1) ++requests;
    if (world->sceneName() != "03-Game") ++requests;
  }
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(world->sceneName(), "100-SceneSelection");
}

TEST_F(GameMenuTest, SceneNumbersChooseTheExit) {
  struct Case {
    int i;
    const char* scene;
  };
  for (Case c : {Case{0, "03-Game"}, Case{1, "100-SceneSelection"}, Case{2, "03-Game"}}) {
    // Running SetUp again gives each row a new world, an empty store and reset statics, so one
    // exit cannot affect the next.
    SetUp();
    loadReturning();
    const int loads = world->sceneLoads();
    menu().SceneSelectionInt(c.i);
    // Waits for the load count to change, since scene numbers 0 and 2 lead to the name the world
    // already has.
    framesUntil([&] { return world->sceneLoads() != loads; }, 30);
    EXPECT_EQ(world->sceneName(), c.scene) << c.i;
  }
}

// 3 and -1 lie just outside the accepted numbers 0 to 2. The ten frames let the opening fade
// finish, so a fader panel showing at the end could only come from an exit.
TEST_F(GameMenuTest, BadSceneNumberIsRefused) {
  loadReturning();
  frames(10);
  for (int bad : {3, -1, 100}) {
    // Cleared for each number, so every refusal has to log its own message.
    Log::clear();
    menu().SceneSelectionInt(bad);
    EXPECT_TRUE(Log::contains("Problem Here")) << bad;
    EXPECT_FALSE(menu().exittoscene);
    EXPECT_EQ(menu().sceneselector, 0);
  }
  const int loads = world->sceneLoads();
  frames(20);
  EXPECT_FALSE(shown("faderpanel"));
  EXPECT_EQ(world->sceneLoads(), loads);
}

// The seeded values are of two kinds: those the first-run defaults write again, such as lives and
// levels, and those they leave out, such as difficulty and gun rounds, which must read 0 after the
// wipe.
TEST_F(GameMenuTest, ResetWipesTheStoreAndStartsOverAtTheSplash) {
  storeProgress(23, 40, 5000, 2);
  store.setInt("Master_Level4", 9);
  store.setInt("Master_Score3", 77);
  store.setInt("Master_AAGunRounds", 500);
  store.setInt("Master_Quarrogeddon", 150);
  load();
  frames(1);
  menu().PauseGame();
  ASSERT_TRUE(press("ResetButton"));
  EXPECT_TRUE(shown("resetpanel"));
  const int loads = world->sceneLoads();
  ASSERT_TRUE(press("ResetGame"));
  // No fade: pressed between frames, the splash is loaded at once, and its store, finding the
  // first-run flag wiped, writes the first-run defaults over the empty store straight away.
  EXPECT_EQ(world->sceneName(), "01-Splash");
  EXPECT_EQ(world->sceneLoads(), loads + 1);
  // What the wipe removed and the defaults do not set is gone.
  EXPECT_FLOAT_EQ(store.getFloat("Master_Difficulty"), 0);
  // The first-run flag is among the keys reading 0 because no frame of the splash has run yet; it
  // is set to 1 later, as the splash plays out.
  for (const char* k : {"Master_FirstRun", "Master_Score", "Master_Score2", "Master_Score3", "Master_Score4",
                        "Master_Score5", "Master_AAGunRounds", "Master_Quarrogeddon"})
    EXPECT_EQ(store.getInt(k), 0) << k;
  // Everything else is back at its first-run default.
  for (const char* k : {"Master_Lives", "Master_Lives2", "Master_Lives3", "Master_Lives4", "Master_Lives5"})
    EXPECT_EQ(store.getInt(k), 3) << k;
  for (const char* k : {"Master_Level", "Master_Level2", "Master_Level3", "Master_Level4", "Master_Level5"})
    EXPECT_EQ(store.getInt(k), 1) << k;
  EXPECT_FLOAT_EQ(store.getFloat("Master_Zoom"), 67);
  EXPECT_FLOAT_EQ(store.getFloat("Master_Light"), 2.6f);
  EXPECT_FLOAT_EQ(P::pp_zoom, 67);
  // The splash runs its intro, marks the first run done and goes on to the game.
  for (int i = 0; i < 400 && world->sceneName() != "03-Game"; ++i) frames(1);
  // The loop above stops after 400 frames, so a splash that never moves on fails here and does not
  // hang the test.
  EXPECT_EQ(world->sceneName(), "03-Game");
  EXPECT_EQ(store.getInt("Master_FirstRun"), 1);
  // This slot held 9 before the reset, so 1 shows that the default also outlasts the load of the
  // game scene.
  EXPECT_EQ(store.getInt("Master_Level4"), 1);
}

TEST_F(GameMenuTest, ResetCanBeDeclined) {
  loadReturning(8);
  menu().Options();
  ASSERT_TRUE(press("ResetButton"));
  ASSERT_TRUE(press("resetcancel"));
  EXPECT_FALSE(shown("resetpanel"));
  // Gives a delayed reset time to show itself before the scene and the stored level are checked.
  frames(5);
  EXPECT_EQ(world->sceneName(), "03-Game");
  EXPECT_EQ(store.getInt("Master_Level"), 8);
}

// The fixture's callback counts each request and answers with faceHasAboutPage. The menu asks in
// both cases, so the count reaches 2, but it opens its own panel only when the answer is false.
TEST_F(GameMenuTest, MakersPageIsTheBundledAboutPage) {
  // A face with a page of its own (the web build) shows it; the game's panel stays hidden.
  loadReturning();
  faceHasAboutPage = true;
  menu().PauseGame();
  ASSERT_TRUE(press("YouTube"));
  EXPECT_EQ(aboutPageRequests, 1);
  EXPECT_FALSE(shown("aboutpanel"));
  // A face without one, or one whose page could not open (a refused tab): the About panel, which
  // closes back to the pause card.
  faceHasAboutPage = false;
  ASSERT_TRUE(press("YouTube"));
  EXPECT_EQ(aboutPageRequests, 2);
  EXPECT_TRUE(shown("aboutpanel"));
  ASSERT_TRUE(press("aboutclose"));
  EXPECT_FALSE(shown("aboutpanel"));
  EXPECT_TRUE(shown("options"));
}

// Builds a second world over the same store with the about-page callback left unset. The panel
// must then open without anything being logged.
TEST_F(GameMenuTest, MakersPageWithoutAFacePageShowsThePanel) {
  world.reset();
  WorldServices s;
  s.store = &store;
  world = std::make_unique<World>(s);
  load();
  frames(1);
  Log::clear();
  menu().YouTube();
  EXPECT_TRUE(shown("aboutpanel"));
  EXPECT_TRUE(Log::all().empty());
}

// One press of a developer button: the values before it, the values expected after it in both the
// statics and the store, and the line it logs. A null line means the log must stay empty.
struct DevCase {
  const char* button;
  int score, lives, level;  // before
  int scoreAfter, livesAfter, levelAfter;
  const char* logLine;      // or null
};

// The rows cover each button's step and its floor: adding gives 5 + 10000 = 10005 points or 3 +
// 1000 = 1003 lives, a score of 0 or less is left alone, level 1 is the lowest, and removing a
// life at 0 puts the count back to 3.
TEST_F(GameMenuTest, DeveloperButtons) {
  const DevCase cases[] = {
      {"TestAddScore", 5, 3, 2, 10005, 3, 2, nullptr},
      {"TestDecreaseScore", 5, 3, 2, 4, 3, 2, nullptr},
      {"TestDecreaseScore", 0, 3, 2, 0, 3, 2, "Score is 0"},
      {"TestDecreaseScore", -4, 3, 2, -4, 3, 2, "Score is 0"},
      {"TestAddLives", 0, 3, 2, 0, 1003, 2, nullptr},
      {"TestRemoveLives", 0, 3, 2, 0, 2, 2, nullptr},
      {"TestRemoveLives", 0, 0, 2, 0, 3, 2, "Game Over"},
      {"TestAddLevel", 0, 3, 2, 0, 3, 3, nullptr},
      {"TestDecreaseLeve", 0, 3, 2, 0, 3, 1, nullptr},
      {"TestDecreaseLeve", 0, 3, 1, 0, 3, 1, "Alerady at the lowest level"},
  };
  for (const DevCase& c : cases) {
    SetUp();
    storeProgress(c.level, 3, c.score);
    load();
    frames(1);
    // The store is loaded with 3 lives in every row and the row's count is set afterwards, so the
    // row with 0 lives reaches the button without a 0 being loaded from the store.
    P::pp_lives = c.lives;
    menu().PauseGame();
    ASSERT_TRUE(press("opentestpanel"));
    ASSERT_TRUE(shown("testpanel"));
    // Cleared once the panel is open, so what is checked below was logged by the button alone.
    Log::clear();
    ASSERT_TRUE(press(c.button)) << c.button;
    SCOPED_TRACE(c.button);
    EXPECT_EQ(P::pp_score, c.scoreAfter);
    EXPECT_EQ(P::pp_lives, c.livesAfter);
    EXPECT_EQ(P::pp_level, c.levelAfter);
    EXPECT_EQ(store.getInt("Master_Score"), c.scoreAfter);
    EXPECT_EQ(store.getInt("Master_Lives"), c.livesAfter);
    EXPECT_EQ(store.getInt("Master_Level"), c.levelAfter);
    if (c.logLine) {
      EXPECT_TRUE(Log::contains(c.logLine));
    } else {
      EXPECT_TRUE(Log::all().empty());
    }
  }
}

TEST_F(GameMenuTest, DeveloperTimeAndClearButtons) {
  loadReturning();
  menu().TestPauseGame();
  EXPECT_FLOAT_EQ(world->timeScale(), 0);
  menu().TestContinueGame();
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  menu().TestDestroyStatics();
  EXPECT_TRUE(LevelCycle::destroystatics);
  // The two clearing flags are separate: asking for the statics to go must not also bring down the
  // falling bricks.
  EXPECT_FALSE(LevelCycle::destroyfalling);
  menu().TestDestroyFalling();
  EXPECT_TRUE(LevelCycle::destroyfalling);
  // Removing a life from the panel serves no ball.
  menu().TestRemoveLives();
  // RemoveLives would have set this to 1 with lives remaining; the panel's version only changes
  // the count.
  EXPECT_NE(ballManager().droponeball, 1);
}

// Runs no frame after the call, so the splash must load within it and the first-run flag still
// reads 0. The sounds are emptied beforehand to show that this way of resetting is silent.
TEST_F(GameMenuTest, DeveloperDefaultsResetLikeTheResetButton) {
  storeProgress(12, 9, 900);
  load();
  frames(1);
  world->takeSoundsStarted();
  menu().TestResetToDefaults();
  EXPECT_EQ(store.getInt("Master_Level"), 1);
  EXPECT_EQ(store.getInt("Master_Score"), 0);
  EXPECT_EQ(store.getInt("Master_FirstRun"), 0);
  EXPECT_TRUE(world->takeSoundsStarted().empty());
  EXPECT_EQ(world->sceneName(), "01-Splash");
}

// Gun rounds and Quarrogeddon are well stocked, so an empty stock cannot be why their buttons
// refuse the press. The gun's label still shows its 500 rounds.
TEST_F(GameMenuTest, PowerUpButtonsAreUnusableBeforeTheStart) {
  storeProgress(1);
  store.setInt("Master_AAGunRounds", 500);
  store.setInt("Master_Quarrogeddon", 300);
  load();
  frames(2);
  for (const char* b : {"boostbtn", "slowbtn", "leftbtn", "rightbtn", "shapebtn", "aagunbtn", "quarrogeddonbtn",
                        "autopilotbtn"}) {
    EXPECT_TRUE(shown(b)) << b;
    EXPECT_FALSE(widget<Button>(b).interactable) << b;
    EXPECT_FALSE(press(b)) << b;
  }
  EXPECT_EQ(widget<Button>("aagunbtn").text, "500");
}

// 998 is shown as it is, and 5000 is cut to "999". The value 999 reads the same whether or not the
// cap applies, so it checks that nothing odd happens at the edge.
TEST_F(GameMenuTest, GunButtonLabelCapsAt999) {
  for (int rounds : {998, 999, 5000}) {
    SetUp();
    storeProgress(1);
    store.setInt("Master_AAGunRounds", rounds);
    load();
    frames(1);
    EXPECT_EQ(widget<Button>("aagunbtn").text, rounds > 998 ? "999" : std::to_string(rounds));
  }
}

}  // namespace
}  // namespace smash::test
