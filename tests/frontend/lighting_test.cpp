// The arena lighting: the main light settles on the light setting (a quarter of it in the air
// raid), the groups fade by their steps, the light show before play, plain light while paused
// before play, the colour cycle's stages and the sweeps on scaled time.
#include <cmath>

#include "fixture.h"
#include "platform/core/render_components.h"

namespace smash::test {
namespace {

class LightingTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    storeSettings();
    load("03-Game");
    frames(1);
  }
  Spotlights& spots() { return the<Spotlights>(); }
  Light& main() { return *spots().mainlight; }
  Light& floor() { return *spots().floorlighting.front(); }
  /// Play as the level cycle has it, on a normal (0) or air-raid (1) level.
  void playing(int controller) {
    LevelCycle::gameisstarted = true;
    Spotlights::lightcontroller = controller;
  }
};

TEST_F(LightingTest, NormalLevelMainLightClimbsByStepsAndSettlesExactlyOnTheSetting) {
  playing(0);
  main().intensity = 0;
  frames(1);
  EXPECT_NEAR(main().intensity, 0.02f, 1e-6);
  frames(200);
  EXPECT_FLOAT_EQ(main().intensity, 2.6f);
  // The slider moved to 4: a climb of 0.02 a frame, then exactly 4.
  Prefs::pp_light = 4;
  frames(1);
  EXPECT_NEAR(main().intensity, 2.62f, 1e-5);
  frames(10);
  EXPECT_NEAR(main().intensity, 2.82f, 1e-4);
  frames(100);
  EXPECT_FLOAT_EQ(main().intensity, 4);
  EXPECT_FLOAT_EQ(spots().mainlightintensity, 4);
}

TEST_F(LightingTest, AirRaidMainLightSettlesOnAQuarterOfTheSetting) {
  playing(1);
  frames(200);
  EXPECT_FLOAT_EQ(main().intensity, 0.65f);
  EXPECT_FLOAT_EQ(spots().mainlightintensity, 0.65f);
  EXPECT_TRUE(spots().rotatespots);
  EXPECT_FALSE(spots().spotlightupfloor);
  EXPECT_TRUE(floor().enabled);
  EXPECT_FLOAT_EQ(spots().airraidpaddlelight->intensity, 100);
  EXPECT_TRUE(spots().airraidpaddlelight->enabled);
  // The paddle's lamp and marker ride on the paddle carrier.
  GameObject* paddle = world->find("Paddle");
  ASSERT_NE(paddle, nullptr);
  EXPECT_EQ(spots().paddlelookat->parent(), paddle);
  EXPECT_EQ(spots().airraidpaddlelight->gameObject().parent(), paddle);
  // The paddle spotlight faces the marker on the paddle.
  GameObject* beam = spots().paddlespotlight.get();
  Vec3 to = normalize(spots().paddlelookat->position() - beam->position());
  EXPECT_NEAR(dot(beam->forward(), to), 1, 1e-4);
}

TEST_F(LightingTest, LeavingTheAirRaidFadesFloorAndPaddleLightAndStopsTheShow) {
  playing(1);
  frames(250);
  ASSERT_FLOAT_EQ(floor().intensity, 400);
  const float sweep = spots().timecounterfloor;
  const float red = spots().colorr, green = spots().colorg, blue = spots().colorb;
  Spotlights::lightcontroller = 0;
  frames(1);
  EXPECT_FLOAT_EQ(floor().intensity, 350);
  EXPECT_FLOAT_EQ(spots().airraidpaddlelight->intensity, 50);
  frames(1);
  EXPECT_FLOAT_EQ(spots().airraidpaddlelight->intensity, 0);
  EXPECT_FALSE(spots().airraidpaddlelight->enabled);
  frames(6);
  EXPECT_LE(floor().intensity, 0);
  EXPECT_FALSE(floor().enabled);
  EXPECT_FALSE(spots().rotatespots);
  EXPECT_FLOAT_EQ(spots().timecounterfloor, sweep);
  EXPECT_FLOAT_EQ(spots().colorr, red);
  EXPECT_FLOAT_EQ(spots().colorg, green);
  EXPECT_FLOAT_EQ(spots().colorb, blue);
}

TEST_F(LightingTest, BeforePlayTheLightShowRunsAndAFloorSpotReaches400After200Frames) {
  // Frame 1 has already brought every floor spot to 2.
  EXPECT_FLOAT_EQ(floor().intensity, 2);
  frames(199);
  EXPECT_FLOAT_EQ(floor().intensity, 400);
  frames(10);
  EXPECT_FLOAT_EQ(floor().intensity, 400);
  // "While below": steps of 0.2 summed in floats stop one step past 10 and 2.
  EXPECT_GE(spots().walllighting.front()->intensity, 10);
  EXPECT_LT(spots().walllighting.front()->intensity, 10.2f + 1e-3f);
  EXPECT_GE(spots().ceilinglighting.front()->intensity, 2);
  EXPECT_LT(spots().ceilinglighting.front()->intensity, 2.2f + 1e-3f);
  EXPECT_FLOAT_EQ(main().intensity, 0);
  EXPECT_TRUE(shown("billboardlight"));
  EXPECT_FALSE(spots().mainlightup);
  EXPECT_TRUE(spots().rotatespots);
}

TEST_F(LightingTest, PausedBeforePlayGivesPlainLightAtTheSetting) {
  frames(100);
  the<GameMenu>().PauseGame();
  ASSERT_TRUE(GameMenu::lightadjustment);
  frames(200);
  EXPECT_FLOAT_EQ(main().intensity, 2.6f);
  EXPECT_FALSE(floor().enabled);
  EXPECT_FALSE(shown("billboardlight"));
  EXPECT_FALSE(spots().rotatespots);
}

TEST_F(LightingTest, TheColourCycleRunsItsStagesAndVisitsPureRed) {
  Spotlights& s = spots();
  s.colorr = s.colorg = s.colorb = 1;
  s.colormix = 0;
  bool sawRed = false;
  int stagesSeen = 0, lastStage = 0;
  for (int i = 0; i < 400; ++i) {
    frames(1);
    if (s.colormix != lastStage) {
      EXPECT_EQ(s.colormix, (lastStage + 1) % 6);
      lastStage = s.colormix;
      ++stagesSeen;
    }
    if (s.colormix == 4 && s.colorr == 1 && s.colorg == 0 && s.colorb == 0) sawRed = true;
    for (float c : {s.colorr, s.colorg, s.colorb}) {
      EXPECT_GE(c, 0);
      EXPECT_LE(c, 1);
    }
  }
  EXPECT_TRUE(sawRed);
  EXPECT_GE(stagesSeen, 6);
  Color c = s.allspots.back()->color;
  EXPECT_EQ(c, (Color{s.colorr, s.colorg, s.colorb, s.colora}));
}

TEST_F(LightingTest, SweepsRunOnScaledTimeAndMirrorTheWallTargets) {
  Spotlights& s = spots();
  frames(30);
  EXPECT_NEAR(s.timecounterfloor, 31.0f / 30.0f, 1e-4);
  EXPECT_NEAR(s.cosfloor, std::cos(31.0f / 30.0f) * 5, 1e-4);
  Vec3 l = s.lookatobjectleft->localPosition(), r = s.lookatobjectright->localPosition();
  EXPECT_NEAR(l.x, -r.x, 1e-6);
  EXPECT_NEAR(l.y, r.y, 1e-6);
  EXPECT_NEAR(l.x, s.coswall, 1e-6);
  EXPECT_NEAR(l.y, std::sin(s.timecounterwall) * 3, 1e-5);
  Vec3 aim = s.spotlightfloor.front()->localRotation().rotate({0, 0, 1});
  Vec3 expected = Quat::euler({180 + s.cosfloor, s.sinfloor, 90}).rotate({0, 0, 1});
  EXPECT_NEAR(dot(aim, expected), 1, 1e-5);
  world->setTimeScale(0);
  const float t = s.timecounterfloor;
  frames(10);
  EXPECT_FLOAT_EQ(s.timecounterfloor, t);
}

}  // namespace
}  // namespace smash::test
