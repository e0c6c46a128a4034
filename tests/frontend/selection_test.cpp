// World selection: a world button shows its own panel only, a launch records the world and fades
// to the game once however often it is pressed, and the game sets the world back to 1.
#include "fixture.h"
#include "frontend/scene_selector.h"

namespace smash::test {
namespace {

// Plays the selection scene through its widgets: press a button, run frames, then read panel
// visibility, the scene name and Prefs::levelselected. The choice crosses to the game scene only
// through that shared preference, so its value has to be read before the game has run a frame.
class SelectionTest : public FrontEndTest {
 protected:
  SceneSelector& selector() { return the<SceneSelector>(); }
};

struct World5 {
  const char* button;
  const char* panel;
  const char* launch;
  int number;
};
// The number is what a launch must leave in Prefs::levelselected.
const World5 kWorlds[5] = {{"Retro", "retropanel", "LaunchRetro", 1},
                           {"Blitz", "blitzpanel", "LaunchBlitz", 2},
                           {"Nam", "nampanel", "LaunchNam", 3},
                           {"Asteroids", "asteroidspanel", "LaunchAsteroids", 4},
                           {"AlienInvasion", "alieninvasionpanel", "LaunchAlienInvasion", 5}};

TEST_F(SelectionTest, FadesInFromBlackWithEveryPanelHidden) {
  load("100-SceneSelection");
  frames(1);
  for (const World5& w : kWorlds) EXPECT_FALSE(shown(w.panel)) << w.panel;
  EXPECT_TRUE(shown("faderpanel"));
  // One frame takes 0.2 off a fully black panel, so it is clear after about five and hidden by the
  // seventh.
  EXPECT_NEAR(comp<Image>("faderpanel").color.a, 0.8f, 1e-5);
  frames(6);
  EXPECT_FALSE(shown("faderpanel"));
}

TEST_F(SelectionTest, EachWorldButtonShowsItsOwnPanelAndLeavesTheOthers) {
  load("100-SceneSelection");
  frames(6);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(press(kWorlds[i].button));
    // Panels add up: after the third button, panels 0, 1 and 2 are shown and 3 and 4 are not.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(shown(kWorlds[j].panel), j <= i) << kWorlds[i].button << " " << j;
  }
  selector().CloseAllPanels();
  for (const World5& w : kWorlds) EXPECT_FALSE(shown(w.panel));
}

TEST_F(SelectionTest, EveryLaunchRecordsItsWorldThenTheGameSetsItBackToOne) {
  for (const World5& w : kWorlds) {
    load("100-SceneSelection");
    frames(6);
    press(w.button);
    ASSERT_TRUE(press(w.launch));
    // Recorded by the press itself, before any frame of the fade.
    EXPECT_EQ(Prefs::levelselected, w.number) << w.launch;
    EXPECT_TRUE(selector().fadeout);
    EXPECT_FALSE(shown(w.panel));
    frames(1);
    EXPECT_EQ(world->sceneName(), "100-SceneSelection");
    frames(6);
    ASSERT_EQ(world->sceneName(), "03-Game") << w.launch;
    // The game scene needs one frame of its own to put the value back; for Blitz it goes from 2 to
    // 1.
    frames(1);
    EXPECT_EQ(Prefs::levelselected, 1);
  }
}

TEST_F(SelectionTest, ASecondLaunchDuringTheFadeStillLoadsOnce) {
  load("100-SceneSelection");
  frames(6);
  // Counted after the selection scene's own load, so the game must add exactly one.
  const int loads = world->sceneLoads();
  selector().LaunchAsteroids();
  frames(2);
  selector().LaunchBlitz();
  // The later press replaces the recorded world at once, although the fade is already running.
  EXPECT_EQ(Prefs::levelselected, 2);
  frames(2);
  selector().LaunchAsteroids();
  int seen = 0;
  // Stops at the frame the game appears, or after 10 if the repeated presses hold the fade back.
  for (int i = 0; i < 10 && world->sceneName() != "03-Game"; ++i) {
    frames(1);
    ++seen;
  }
  EXPECT_EQ(world->sceneName(), "03-Game");
  EXPECT_EQ(world->sceneLoads(), loads + 1);
}

}  // namespace
}  // namespace smash::test
