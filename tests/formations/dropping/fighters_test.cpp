// The fighter placement of the three families: cruise, firing, the critical hit and the dive,
// the reward and joker fighters' dive after their first touch.
#include <algorithm>

#include "bricks/blitz_fighter_joker.h"
#include "bricks/blitz_fighter_reward.h"
#include "bricks/blitz_fighter_standard.h"
#include "bricks/propeller.h"
#include "dropping_fixture.h"

namespace smash::test {
namespace {

// Follows the standard, reward and joker fighters from cruise through firing and the critical hit
// to the dive and their removal. Unlike the falling bricks, they move and count down by frames,
// 0.005 down per frame in cruise and 0.02 in a dive, so the expected heights are plain frame
// counts times a speed. A test loads a level, places a fighter, touches it through onTriggerEnter
// and steps before looking at anything the fighter's own frame update changes, such as the dive
// object. Fighters share the object name BomberFallingBrick, so counts by name do not tell the
// kinds apart.
class FightersTest : public DroppingTest {};

TEST_F(FightersTest, HitsByLevelAndDifficulty) {
  struct Case {
    int level;
    float difficulty;
    int needed;
  };
  // The hits are the place of the level in 22, 24, 26, 28, or 5 elsewhere, plus two per
  // difficulty, capped at 5. Level 24 at difficulty 1 gives 2 + 2 = 4, and level 2 is off the list
  // and needs 5.
  const Case cases[] = {{22, 0, 1}, {24, 0, 2}, {26, 0, 3}, {28, 0, 4}, {30, 0, 5},
                        {22, 1, 3}, {24, 1, 4}, {26, 1, 5}, {22, 2, 5}, {2, 0, 5}};
  for (const Case& c : cases) {
    load(c.level, c.difficulty);
    auto& f = spawn<BlitzFighterStandard>("BlitzFighterStandard");
    EXPECT_EQ(f.gameObject().name(), "BomberFallingBrick");
    int hits = 0;
    const int score0 = P::pp_score;
    // The limit of 10 keeps a fighter that never scores from hanging the test. Once the score has
    // moved the fighter is not touched again, since it may be removed in the frames that follow.
    while (P::pp_score == score0 && hits < 10) {
      f.onTriggerEnter(toucher("Ball"));
      ++hits;
      frames(11);  // the cooldown counts frames
    }
    EXPECT_EQ(hits, c.needed) << "level " << c.level << " difficulty " << c.difficulty;
  }
}

TEST_F(FightersTest, CruisesAFrameAtATimeAndFiresBelowTheFiringHeight) {
  load(22);
  auto& f = spawn<BlitzFighterStandard>("BlitzFighterStandard", {0, 4.3f, 0});
  EXPECT_EQ(f.gameObject().parent(), world->find("BlitzFightersMain"));
  frames(19);  // 4.3 - 19 x 0.005 = 4.205
  EXPECT_NEAR(f.gameObject().position().y, 4.205f, 1e-4f);
  EXPECT_EQ(countNamed("Bomb"), 0);
  // Two more frames bring it to 4.195, just under the firing height of 4.2, and the first shot
  // follows at once.
  frames(2);
  EXPECT_EQ(countNamed("Bomb"), 1);
  EXPECT_FALSE(f.dive->activeSelf());
  // The cooldown and the firing countdown are frames: paused, the fighter still cruises and fires.
  world->setTimeScale(0);
  const float y0 = f.gameObject().position().y;
  frames(120);
  // With the time scale at 0, 120 frames still give 120 x 0.005 = 0.6 of descent. Only one bomb
  // had been fired before the pause, so a count of two or more proves a shot during it.
  EXPECT_NEAR(f.gameObject().position().y, y0 - 0.6f, 1e-3f);
  EXPECT_GE(countNamed("Bomb"), 2);
  world->setTimeScale(1);
}

TEST_F(FightersTest, CriticalHitStopsFiringAndDivesSpinningUntilTheNextHit) {
  load(24);  // start value 3: the first hit is critical
  auto& f = spawn<BlitzFighterStandard>("BlitzFighterStandard", {0, 3.5f, 0});
  frames(1);
  // Emptying the list here leaves just the sounds of the hit and of the dive's start to be counted
  // below.
  world->takeSoundsStarted();
  f.onTriggerEnter(toucher("Ball"));
  EXPECT_TRUE(f.criticalhit);
  EXPECT_EQ(f.meshrenderer->material, f.five);
  frames(1);
  EXPECT_TRUE(f.dive->activeSelf());
  const auto sounds = world->takeSoundsStarted();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "metalhit"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "dive"), 1) << "the whistle starts with the dive";
  const int bombs = countNamed("Bomb");
  // The height is taken after the dive has begun, so the ten frames are pure diving: 10 x 0.02 =
  // 0.2, where cruising would give 0.05.
  const float y0 = f.gameObject().position().y;
  frames(10);
  EXPECT_NEAR(f.gameObject().position().y, y0 - 0.2f, 1e-4f);
  EXPECT_EQ(countNamed("Bomb"), bombs) << "a diving fighter does not fire";
  EXPECT_TRUE(sameRotation(f.gameObject().localRotation(), Quat::euler({0, Staticsandvariables::planediverotate, 0})));
  // Eleven frames have passed since the first hit, enough for the cooldown to run out, so this
  // touch counts and breaks the fighter.
  f.onTriggerEnter(toucher("Ball2"));
  EXPECT_EQ(P::pp_score, 1);
  frames(4);
  EXPECT_EQ(countNamed("BomberFallingBrick"), 0);
}

TEST_F(FightersTest, AFighterThatNeedsOneHitBreaksWithoutDiving) {
  load(22);
  auto& f = spawn<BlitzFighterStandard>("BlitzFighterStandard");
  f.onTriggerEnter(toucher("Ball"));
  EXPECT_FALSE(f.criticalhit);
  EXPECT_EQ(P::pp_score, 1);
}

TEST_F(FightersTest, ADivingFighterThatFallsOutScoresNothing) {
  load(24);
  auto& f = spawn<BlitzFighterStandard>("BlitzFighterStandard", {0, -2.0f, 0});
  f.onTriggerEnter(toucher("Ball"));
  // Cruising would only bring it from -2.0 to -2.15 in 30 frames, so leaving the arena in this
  // time also shows that the hit started the dive.
  frames(30);  // 0.02 a frame: out within 23 frames
  EXPECT_EQ(countNamed("BomberFallingBrick"), 0);
  EXPECT_EQ(countNamed("explosion"), 1);
  EXPECT_EQ(P::pp_score, 0);
}

TEST_F(FightersTest, ClearAllAboveTheCeilingShowsNoExplosionForTheStandardFighter) {
  struct Case {
    const char* templ;
    int explosions;
  };
  // 5.9 is the height at which the spawner lets fighters in, so a clear-all can catch one there.
  for (const Case& c : {Case{"BlitzFighterStandard", 0}, Case{"BlitzFighterReward", 1}, Case{"BlitzFighterJoker", 1}}) {
    load(22);
    world->instantiate(c.templ, {0, 5.9f, 0});
    LevelCycle::destroyfalling = true;
    frames(2);
    LevelCycle::destroyfalling = false;
    EXPECT_EQ(countNamed("BomberFallingBrick"), 0) << c.templ;
    EXPECT_EQ(countNamed("explosion"), c.explosions) << c.templ;
  }
}

TEST_F(FightersTest, RewardFighterGrantsOnceDivesThenGoesOnTheSecondTouch) {
  load(22);
  auto& f = spawn<BlitzFighterReward>("BlitzFighterReward", {0, 3, 0});
  // This draw pays ten quarro points. With the store zeroed first, the same 10 after the second
  // touch shows that the prize was not paid twice.
  f.randomreward = 15;
  P::pp_quarrogeddon = 0;
  f.onTriggerEnter(toucher("Ball"));
  EXPECT_EQ(P::pp_quarrogeddon, 10);
  EXPECT_TRUE(f.criticalhit);
  EXPECT_EQ(f.meshrenderer->material, f.five);
  const float y0 = f.gameObject().position().y;
  frames(5);
  EXPECT_NEAR(f.gameObject().position().y, y0 - 0.1f, 1e-4f);
  EXPECT_TRUE(f.dive->activeSelf());
  EXPECT_EQ(countNamed("BomberFallingBrick"), 1);
  f.onTriggerEnter(toucher("ExplodingBrick"));
  frames(1);
  EXPECT_EQ(countNamed("BomberFallingBrick"), 0);
  EXPECT_EQ(P::pp_quarrogeddon, 10);
  EXPECT_EQ(P::pp_score, 0);
}

TEST_F(FightersTest, JokerFighterDivesAfterItsEffectUnlessItBlewUp) {
  struct Case {
    int jokerselected;
    bool dives;
  };
  // Draws 2 and 4 turn the fighter into a blast on the spot, while 1 and 3 leave it alive to dive.
  // A falling joker brick, by contrast, goes whatever it drew.
  for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}}) {  // level 22: no higher wall
    load(22);
    auto& f = spawn<BlitzFighterJoker>("BlitzFighterJoker", {0, 3, 0});
    f.jokerselected = c.jokerselected;
    const ObjectId id = f.gameObject().id();
    f.onTriggerEnter(toucher("Ball"));
    frames(1);
    // The check has to stop the test on a mismatch, and the blast cases have to leave the loop
    // early, because the code below uses the fighter through its reference and needs it alive.
    ASSERT_EQ(world->resolve(id) != nullptr, c.dives) << c.jokerselected;
    if (!c.dives) {
      EXPECT_EQ(countNamed("ExplodingBrick"), 1);
      EXPECT_EQ(countNamed("explosion"), 0);
      continue;
    }
    EXPECT_TRUE(f.criticalhit);
    EXPECT_EQ(f.meshrenderer->material, f.five);
    // Counted after the first effect, so the extra balls of draw 1 are already in it and a second
    // effect would show as a higher number.
    const int balls = countNamed("Ball2") + countNamed("Ball3");
    f.onTriggerEnter(toucher("Ball"));  // the second touch: gone, no second effect
    frames(1);
    EXPECT_EQ(world->resolve(id), nullptr);
    EXPECT_EQ(countNamed("Ball2") + countNamed("Ball3"), balls);
  }
}

TEST_F(FightersTest, PropellerTakesTheSharedAngle) {
  load(22);
  auto& f = spawn<BlitzFighterStandard>("BlitzFighterStandard", {0, 3, 0});
  frames(3);
  // The propeller sits on a child object, so it is searched for below the fighter, and the test
  // stops here if there is none to read.
  Propeller* p = f.gameObject().getComponentInChildren<Propeller>();
  ASSERT_NE(p, nullptr);
  // The propeller runs after Staticsandvariables in the frame, so it shows this frame's angle.
  EXPECT_TRUE(sameRotation(p->gameObject().localRotation(), Quat::euler({0, Staticsandvariables::proprotate, 0})));
}

}  // namespace
}  // namespace smash::test
