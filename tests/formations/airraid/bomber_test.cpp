// The air-raid bomber: hits by difficulty, crippling, the kill and its score, the approach and
// the bays, "Bomber Destroyed!" for all but the last of a run, the clear-all flag, the drone; the
// bombing run's three spawn points, the formation that hunts the paddle, and a second run
// started while one is under way.
#include <algorithm>

#include "airraid_fixture.h"
#include "bricks/propeller.h"
#include "bricks/three_d_bomber.h"
#include "core/billboard_manager.h"
#include "formations/blitz_manager.h"
#include "platform/ui/widgets.h"

namespace smash::test {
namespace {

class BomberTest : public AirRaidTest {
 protected:
  /// A bomber at the leader's spawn point, which it joins.
  ThreeDBomber& bomber() {
    GameObject* lead = world->findAny("Blitzbomberspawn1");
    EXPECT_NE(lead, nullptr);
    return spawn<ThreeDBomber>("ThreeDBomber", lead ? lead->position() : Vec3{});
  }
  /// 1..5: which damage material the airframe wears.
  static int stage(const ThreeDBomber& b) {
    const MaterialRef& m = b.materialswap.front()->material;
    return m == b.one ? 1 : m == b.two ? 2 : m == b.three ? 3 : m == b.four ? 4 : m == b.five ? 5 : 0;
  }
  void hit(ThreeDBomber& b, int n) {
    static const char* const tags[3] = {"Ball", "Ball2", "Ball3"};
    b.onTriggerEnter(toucher(tags[n % 3]));
  }
};

TEST_F(BomberTest, HitsToCrippleAndToKillByDifficulty) {
  struct Case {
    float difficulty;
    int stageFrom[4];  // the hit that first shows two, three, four, five
    int cripple;       // the hit that closes the bays
    int kill;          // the fatal hit
    bool sound;        // non-fatal hits clang
  };
  const Case cases[] = {
      {0, {5, 7, 9, 11}, 9, 13, true},
      {1, {9, 13, 17, 21}, 17, 25, false},
      {2, {17, 25, 33, 41}, 33, 49, false},
      {3, {5, 7, 9, 11}, 9, 13, false},  // not a difficulty: as 0, silent, logged
  };
  for (const Case& c : cases) {
    load(21, c.difficulty);
    ThreeDBomber& b = bomber();
    EXPECT_EQ(b.gameObject().name(), "BomberBrick");
    EXPECT_EQ(stage(b), 1);
    b.ReleaseBombs();
    int clangs = 0;
    for (int n = 1; n <= c.kill; ++n) {
      hit(b, n);
      const int want = n >= c.stageFrom[3] ? 5 : n >= c.stageFrom[2] ? 4 : n >= c.stageFrom[1] ? 3 : n >= c.stageFrom[0] ? 2 : 1;
      EXPECT_EQ(stage(b), want) << "difficulty " << c.difficulty << " hit " << n;
      EXPECT_EQ(b.bomberisactive, n < c.cripple) << "difficulty " << c.difficulty << " hit " << n;
      EXPECT_EQ(P::pp_score, n < c.kill ? 0 : 1) << "difficulty " << c.difficulty << " hit " << n;
      frames(6);  // the clang is over before the next hit
      clangs += soundsNamed("metalhit");
    }
    EXPECT_EQ(clangs, c.sound ? c.kill - 1 : 0) << c.difficulty;
    EXPECT_EQ(logCount("Issue here"), c.difficulty == 3 ? c.kill : 0) << c.difficulty;
    EXPECT_EQ(countNamed("BomberBrick"), 0) << c.difficulty;
    EXPECT_EQ(countNamed("Bomberdestroyed"), 1) << "the wreck's cut-scene, difficulty " << c.difficulty;
  }
}

TEST_F(BomberTest, BlastsDoNotHurtIt) {
  load(21);
  ThreeDBomber& b = bomber();
  for (int i = 0; i < 20; ++i) b.onTriggerEnter(toucher("ExplodingBrick"));
  b.onTriggerEnter(toucher("Bomb"));
  EXPECT_EQ(b.hits, 0);
  EXPECT_EQ(stage(b), 1);
}

TEST_F(BomberTest, EveryHitInTheMomentBeforeItGoesScoresAgainAndLeavesOneWreck) {
  load(21);
  ThreeDBomber& b = bomber();
  for (int n = 1; n <= 13; ++n) hit(b, n);
  EXPECT_EQ(P::pp_score, 1);
  for (int n = 0; n < 3; ++n) hit(b, n);
  EXPECT_EQ(P::pp_score, 4);
  frames(4);
  EXPECT_EQ(countNamed("BomberBrick"), 0);
  EXPECT_EQ(countNamed("Bomberdestroyed"), 1);
}

TEST_F(BomberTest, FliesThreeUnitsDownToItsStationThenOpensItsBays) {
  load(21);
  world->setTimeScale(0.6f);  // one physics step a frame
  ThreeDBomber& b = bomber();
  GameObject& self = b.gameObject();
  ASSERT_EQ(self.parent(), world->find("Blitzbomberspawn1"));
  const float y0 = self.position().y;
  steps(50);  // one unit a second
  EXPECT_NEAR(self.position().y, y0 - 1.0f, 1e-3f);
  while (self.localPosition().y > -3.0f) {
    EXPECT_FALSE(b.bomberisactive);
    EXPECT_EQ(countNamed("Bomb"), 0) << "no bomb before the station";
    steps(1);
  }
  EXPECT_EQ(b.triggeronce, 0);
  steps(1);  // the first step found at the station opens the bays
  EXPECT_EQ(b.triggeronce, 1);
  EXPECT_TRUE(b.bomberisactive);
  const float station = self.localPosition().y;
  EXPECT_LE(station, -3.0f);
  EXPECT_GT(station, -3.03f);

  // Each bay counts down on its own and drops a bomb from its own point when it runs out.
  b.randomcounter1 = 0;
  b.randomcounter2 = 2;
  b.randomcounter3 = 5;
  const Vec3 bay1 = b.b1b1->position(), bay2 = b.b1b2->position();
  auto oneStep = [&] { steps(1); };
  oneStep();
  std::vector<GameObject*> bombs = named("Bomb");
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_NEAR(bombs[0]->position().x, bay1.x, 1e-4f);
  EXPECT_GE(b.randomcounter1, 60);
  EXPECT_LE(b.randomcounter1, 119);
  oneStep();
  EXPECT_EQ(countNamed("Bomb"), 1);
  oneStep();
  oneStep();
  bombs = named("Bomb");
  ASSERT_EQ(bombs.size(), 2u);
  EXPECT_NEAR(bombs[1]->position().x, bay2.x, 1e-4f);
  EXPECT_NEAR(self.localPosition().y, station, 1e-6f) << "on station it stays";

  // Once crippled, no bay drops again.
  b.StopBombs();
  const int before = int(named("Bomb").size());
  steps(300);
  int dropped = 0;
  for (GameObject* o : named("Bomb")) dropped += o->position().y > self.position().y - 0.5f;
  EXPECT_EQ(dropped, 0);
  EXPECT_GE(before, 2);
}

TEST_F(BomberTest, BayCountdownsStartInTheirRanges) {
  load(21);
  GameObject* lead = world->findAny("Blitzbomberspawn1");
  int lo[3] = {999, 999, 999}, hi[3] = {-1, -1, -1};
  for (int i = 0; i < 120; ++i) {
    auto& b = spawn<ThreeDBomber>("ThreeDBomber", lead->position());
    const int c[3] = {b.randomcounter1, b.randomcounter2, b.randomcounter3};
    for (int k = 0; k < 3; ++k) {
      lo[k] = std::min(lo[k], c[k]);
      hi[k] = std::max(hi[k], c[k]);
    }
    world->destroy(&b.gameObject());
  }
  EXPECT_EQ(lo[0], 30);
  EXPECT_EQ(hi[0], 119);
  EXPECT_GE(lo[1], 60);
  EXPECT_LE(lo[1], 63);
  EXPECT_EQ(hi[1], 119);
  EXPECT_GE(lo[2], 90);
  EXPECT_LE(hi[2], 119);
  EXPECT_GE(hi[2], 116);
}

TEST_F(BomberTest, BomberDestroyedIsShownForTwoOfThree) {
  load(21);
  the<BlitzManager>().BombingRunTriggered();
  std::vector<GameObject*> bombers = named("BomberBrick");
  ASSERT_EQ(bombers.size(), 3u);
  EXPECT_EQ(bombers[0]->parent(), world->find("Blitzbomberspawn1"));
  EXPECT_EQ(bombers[1]->parent(), world->find("Blitzbomberspawn2"));
  EXPECT_EQ(bombers[2]->parent(), world->find("Blitzbomberspawn3"));
  auto& board = the<BillboardManager>();
  for (int k = 0; k < 3; ++k) {
    frames(90);  // the last message has run out
    world->takeSoundsStarted();
    board.billboardtextactive = "count";
    auto* b = bombers[size_t(k)]->getComponent<ThreeDBomber>();
    for (int n = 1; n <= 13; ++n) hit(*b, n);
    const bool shown = k < 2;
    EXPECT_EQ(board.billboardtextactive == "Bomber Destroyed!", shown) << "bomber " << k + 1;
    EXPECT_EQ(soundsNamed("rewardminor"), shown ? 1 : 0) << "bomber " << k + 1;
    frames(4);
    EXPECT_EQ(countNamed("BomberBrick"), 2 - k);
  }
  EXPECT_EQ(P::pp_score, 3);
}

TEST_F(BomberTest, EveryRunAddsThreeBombers) {
  load(21);
  auto& run = the<BlitzManager>();
  run.BombingRunTriggered();
  run.BombingRunTriggered();
  EXPECT_EQ(countNamed("BomberBrick"), 6);
  for (const char* s : {"Blitzbomberspawn1", "Blitzbomberspawn2", "Blitzbomberspawn3"})
    EXPECT_EQ(world->find(s)->childCount(), 2) << s;
  EXPECT_EQ(world->find("Blitzbomberspawn1")->position().x, 0.0f);
  EXPECT_LT(world->find("Blitzbomberspawn2")->position().x, 0.0f);
  EXPECT_GT(world->find("Blitzbomberspawn3")->position().x, 0.0f);
}

TEST_F(BomberTest, TheClearAllFlagAndTheTestSwitchLeaveAWreckWithoutScore) {
  load(21);
  bomber();
  LevelCycle::destroyfalling = true;
  steps(1);
  LevelCycle::destroyfalling = false;
  frames(1);
  EXPECT_EQ(countNamed("BomberBrick"), 0);
  EXPECT_EQ(countNamed("Bomberdestroyed"), 1);

  ThreeDBomber& t = bomber();
  t.testdestroyed = true;
  steps(1);
  frames(1);
  EXPECT_EQ(countNamed("BomberBrick"), 0);
  EXPECT_EQ(countNamed("Bomberdestroyed"), 2);
  EXPECT_EQ(P::pp_score, 0);
}

TEST_F(BomberTest, TheDroneCreepsUpToJustAboveTheEffectsVolume) {
  load(21);
  P::pp_volumesound = 0;
  ThreeDBomber& b = bomber();
  EXPECT_EQ(b.droneaudio, 0.0f);
  steps(50);
  EXPECT_NEAR(b.droneaudio, 0.005f, 1e-4f);
  EXPECT_NEAR(b.propdrone->volume, b.droneaudio, 1e-6f);
  steps(1000);
  EXPECT_GE(b.droneaudio, 0.1f);
  EXPECT_LT(b.droneaudio, 0.1002f);
  const float settled = b.droneaudio;
  steps(100);
  EXPECT_EQ(b.droneaudio, settled) << "it never fades out, nor rises further";
}

TEST_F(BomberTest, TheFormationHuntsThePaddleAndIsBackInPlaceOnceEmpty) {
  load(21);
  the<BlitzManager>().BombingRunTriggered();
  std::vector<GameObject*> bombers = named("BomberBrick");
  GameObject* left = world->find("Blitzbomberspawn2");
  const float home = left->position().x;
  // Only the left wingman is left; the paddle stands far right.
  bombers[0]->getComponent<ThreeDBomber>()->DestroySelf();
  bombers[2]->getComponent<ThreeDBomber>()->DestroySelf();
  world->findAny("playermover")->getComponent<Slider>()->setValue(1.5f);
  frames(30);  // one second of game time
  EXPECT_NEAR(left->position().x, home + 0.3f, 0.02f) << "0.3 a second towards the paddle";
  world->setTimeScale(0);
  const float held = left->position().x;
  frames(60);
  EXPECT_EQ(left->position().x, held) << "a paused game holds the formation";
  world->setTimeScale(1);
  frames(600);
  EXPECT_NEAR(left->position().x, 1.5f, 0.05f) << "over the paddle";
  EXPECT_NEAR(bombers[1]->position().x, left->position().x, 1e-4f);
  bombers[1]->getComponent<ThreeDBomber>()->DestroySelf();
  frames(2);
  EXPECT_EQ(left->position().x, home);
  EXPECT_EQ(world->find("Blitzbomberspawn1")->position().x, 0.0f) << "the next run starts in place";
}

TEST_F(BomberTest, AFailedAirRaidReplaysWithThreeFreshBombersInPlace) {
  load(21, 2);  // 49 hits a bomber: all three are still there
  auto& cycle = the<LevelCycle>();
  cycle.StartGame();
  world->findAny("playermover")->getComponent<Slider>()->setValue(1.2f);
  frames(240);  // on station, the formation drifting after the paddle
  ASSERT_EQ(countNamed("BomberBrick"), 3);
  EXPECT_NE(world->find("Blitzbomberspawn1")->position().x, 0.0f);
  cycle.LevelFailed();
  frames(89);  // the ball plays on for 3 s
  const int score = P::pp_score;
  frames(6);  // then every bomber and bomb clears itself, scoring nothing
  EXPECT_EQ(countNamed("BomberBrick"), 0);
  EXPECT_EQ(countNamed("Bomb"), 0);
  EXPECT_EQ(countNamed("Bomberdestroyed"), 3);
  EXPECT_EQ(P::pp_score, score);
  frames(95);  // 6 s: the same level again
  std::vector<GameObject*> bombers = named("BomberBrick");
  ASSERT_EQ(bombers.size(), 3u);
  EXPECT_EQ(bombers[0]->parent(), world->find("Blitzbomberspawn1"));
  EXPECT_EQ(bombers[1]->parent(), world->find("Blitzbomberspawn2"));
  EXPECT_EQ(bombers[2]->parent(), world->find("Blitzbomberspawn3"));
  EXPECT_EQ(bombers[0]->localPosition().x, 0.0f);
}

TEST_F(BomberTest, ASecondRunUnderWayTakesThreeParentsAndTheirHeights) {
  // A second run while the first one's formation has drifted after the paddle: its bombers still
  // join the three points in order, the leader made at x = 0, and each settles at its own
  // point's station, the leader above the wingmen; the formation keeps drifting.
  load(21, 2);  // 49 hits a bomber: none goes down on its own
  world->findAny("playermover")->getComponent<Slider>()->setValue(1.2f);
  the<BlitzManager>().BombingRunTriggered();
  frames(240);  // on station, drifted right
  GameObject* points[3] = {world->find("Blitzbomberspawn1"), world->find("Blitzbomberspawn2"),
                           world->find("Blitzbomberspawn3")};
  const float drifted = points[0]->position().x;
  ASSERT_GT(drifted, 0.1f) << "the formation should have drifted towards the paddle (as far as the wall lets it)";
  std::vector<GameObject*> firstRun = named("BomberBrick");
  ASSERT_EQ(firstRun.size(), 3u);
  firstRun[0]->getComponent<ThreeDBomber>()->DestroySelf();  // the first run's leader is down
  frames(2);
  the<BlitzManager>().BombingRunTriggered();
  std::vector<GameObject*> secondRun;
  for (GameObject* b : named("BomberBrick"))
    if (std::find(firstRun.begin(), firstRun.end(), b) == firstRun.end()) secondRun.push_back(b);
  ASSERT_EQ(secondRun.size(), 3u);
  EXPECT_EQ(secondRun[0]->position().x, 0.0f) << "the leader is made at its point's home";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(secondRun[i]->parent(), points[i]) << "bomber " << i;
  frames(150);  // 3 units down at 1 a second: every new bomber is on station
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(secondRun[i]->position().y, points[i]->position().y - 3.0f, 0.05f) << "bomber " << i;
  EXPECT_GT(secondRun[0]->position().y, secondRun[1]->position().y + 0.3f) << "the leader flies above its wingmen";
  EXPECT_NEAR(secondRun[1]->position().y, firstRun[1]->position().y, 0.05f);
  EXPECT_NE(points[0]->position().x, 0.0f) << "the formation still hunts the paddle";
}

TEST_F(BomberTest, PropellersSpinOnlyWhileTheGameRuns) {
  load(21);
  ThreeDBomber& b = bomber();
  std::vector<Propeller*> props;
  b.gameObject().getComponentsInChildren<Propeller>(props);
  ASSERT_EQ(props.size(), 4u);
  frames(2);
  const Quat spinning = props[0]->gameObject().localRotation();
  frames(1);
  EXPECT_FALSE(props[0]->gameObject().localRotation() == spinning);
  world->setTimeScale(0);
  const Quat held = props[0]->gameObject().localRotation();
  frames(5);
  EXPECT_TRUE(props[0]->gameObject().localRotation() == held);
  world->setTimeScale(1);
}

}  // namespace
}  // namespace smash::test
