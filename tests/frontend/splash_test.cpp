// The splash: the three texts grow in turn, the first run is marked once, the robot gets one of
// its four gestures, the fader fades in, holds, fades out and loads the game once, the music swells
// to a quarter of the music volume, and the skip button fades out from wherever the panel is.
#include <set>

#include "fixture.h"
#include "frontend/faderpanel.h"
#include "frontend/robot.h"
#include "frontend/splash_script.h"
#include "platform/core/audio_source.h"

namespace smash::test {
namespace {

class SplashTest : public FrontEndTest {
 protected:
  float fontSize(const char* name) { return comp<Label>(name).fontSize; }
  Faderpanel& fader() { return the<Faderpanel>(); }
  float music() { return comp<AudioSource>("faderpanel").volume; }
  /// Frames until the game scene is loaded (-1 if not within `limit`).
  int framesUntilGame(int limit = 400) {
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (world->sceneName() == "03-Game") return i;
    }
    return -1;
  }
};

TEST_F(SplashTest, TheThreeTextsGrowOneAfterTheOther) {
  load("01-Splash");
  struct Step {
    int frames;  // total frames run
    float presenting, title, arcade;
  };
  const Step steps[] = {{1, 2, 0, 0}, {25, 50, 0, 0}, {26, 50, 10, 0}, {49, 50, 240, 0}, {50, 50, 240, 4},
                        {74, 50, 240, 100}, {90, 50, 240, 100}};
  int run = 0;
  for (const Step& s : steps) {
    frames(s.frames - run);
    run = s.frames;
    EXPECT_FLOAT_EQ(fontSize("presenting"), s.presenting) << "frame " << run;
    EXPECT_FLOAT_EQ(fontSize("title"), s.title) << "frame " << run;
    EXPECT_FLOAT_EQ(fontSize("arcade"), s.arcade) << "frame " << run;
  }
}

TEST_F(SplashTest, TheScriptsObjectTurnsADegreeAFrameAboutZOnly) {
  load("01-Splash");
  frames(30);
  Vec3 e = the<SplashScript>().gameObject().localEulerAngles();
  EXPECT_NEAR(e.z, 30, 1e-3);
  EXPECT_NEAR(e.x, 0, 1e-3);
  EXPECT_NEAR(e.y, 0, 1e-3);
}

TEST_F(SplashTest, TheFirstRunIsMarkedOnceAndLoggedOnlyThen) {
  load("01-Splash");
  frames(1);
  EXPECT_EQ(store.getInt("Master_FirstRun"), 1);
  EXPECT_EQ(Prefs::pp_firstRun, 1);
  EXPECT_TRUE(Log::contains("First Run Triggered"));
  // The splash's store applied the first-run defaults before the mark.
  EXPECT_FLOAT_EQ(store.getFloat("Master_Zoom"), 67);

  Log::clear();
  load("01-Splash");
  frames(1);
  EXPECT_FALSE(Log::contains("First Run Triggered"));
  EXPECT_FALSE(Log::contains("First Run not triggered"));
  EXPECT_EQ(store.getInt("Master_FirstRun"), 1);
}

TEST_F(SplashTest, TheRobotGetsExactlyOneOfTheFourGesturesAndAllFourOccur) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::seed(seed);
    load("01-Splash");
    frames(1);
    Robot& r = the<Robot>();
    const bool flags[4] = {r.twohandedwave, r.onehandwave, r.flapping, r.whatgives};
    int on = 0;
    for (int i = 0; i < 4; ++i)
      if (flags[i]) {
        ++on;
        seen.insert(i);
      }
    EXPECT_EQ(on, 1) << "seed " << seed;
    EXPECT_FALSE(r.defaultmovement);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SplashTest, FadeInHoldFadeOutThenOneLoadOfTheGame) {
  load("01-Splash");
  frames(25);
  EXPECT_NEAR(fader().alpha, 0.5f, 1e-4);
  EXPECT_NEAR(comp<Image>("faderpanel").color.a, 0.5f, 1e-4);
  frames(27);  // clear by now, holding
  EXPECT_LE(fader().alpha, 0);
  EXPECT_FALSE(fader().fadeout);
  EXPECT_GE(fader().pause, 1);
  EXPECT_FLOAT_EQ(comp<Image>("faderpanel").color.a, 0);
  const int loads = world->sceneLoads();
  const int more = framesUntilGame();
  // 50 frames in (51 when the float sum stops just above 0), 51 held, 50 or 51 out.
  EXPECT_GE(52 + more, 150);
  EXPECT_LE(52 + more, 154);
  EXPECT_EQ(world->sceneLoads(), loads + 1);
}

TEST_F(SplashTest, MusicSwellsToAQuarterOfTheMusicVolumeAndNoHigher) {
  struct Case {
    float volume, expected;
  };
  for (Case c : {Case{0, 0}, Case{0.8f, 0.2f}, Case{0.5f, 0.125f}}) {
    store.deleteAll();
    storeSettings(c.volume);
    load("01-Splash");
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
      frames(1);
      highest = std::max(highest, music());
    }
    EXPECT_FLOAT_EQ(music(), c.expected) << c.volume;
    EXPECT_FLOAT_EQ(highest, c.expected) << c.volume;
  }
}

TEST_F(SplashTest, MusicFadesOutWithThePanel) {
  storeSettings(0.8f);
  load("01-Splash");
  frames(60);
  ASSERT_FLOAT_EQ(music(), 0.2f);
  press("SkipButton");
  frames(10);
  EXPECT_NEAR(music(), 0.15f, 1e-4);
}

TEST_F(SplashTest, SkipWhileHalfDarkDarkensAgainFromThereAndLoadsOnceBlack) {
  load("01-Splash");
  frames(25);
  const float before = fader().alpha;
  ASSERT_NEAR(before, 0.5f, 1e-4);
  ASSERT_TRUE(press("SkipButton"));
  frames(1);
  EXPECT_NEAR(fader().alpha, before + 0.02f, 1e-4);
  const int loads = world->sceneLoads();
  const int more = framesUntilGame();
  EXPECT_GE(more, 24);
  EXPECT_LE(more, 26);
  EXPECT_EQ(world->sceneLoads(), loads + 1);
}

TEST_F(SplashTest, IntroLightDimsOnlyOnceTheCameraIsCloseAndThenGoes) {
  load("01-Splash");
  frames(1);
  GameObject* cam = obj("IntroCamera");
  Light& light = comp<Light>("IntroLight");
  const float start = light.intensity;
  // Hold the camera far away: nothing happens.
  cam->getComponent<Behaviour>()->setEnabled(false);
  cam->setPosition({0, 0, -15});
  frames(10);
  EXPECT_FLOAT_EQ(light.intensity, start);
  cam->setPosition({0, 0, -14.9f});
  frames(10);
  EXPECT_NEAR(light.intensity, start - 0.5f, 1e-4);
  frames(int(start / 0.05f) + 2);
  EXPECT_EQ(world->findAny("IntroLight"), nullptr);
}

}  // namespace
}  // namespace smash::test
