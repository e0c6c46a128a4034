// The falling and alien-falling placements of the three families: hits by level and
// difficulty, cooldown, blasts, falling, falling out, the clear-all flag, firing and spin,
// prizes and joker effects.
#include "ballpaddle/static_wall_manager.h"
#include "bricks/alien_falling_joker_brick.h"
#include "bricks/alien_falling_reward_brick.h"
#include "bricks/alien_falling_standard_brick.h"
#include "bricks/joker_brick_falling.h"
#include "bricks/reward_brick_falling.h"
#include "bricks/rocket_brick.h"
#include "bricks/standard_brick_falling.h"
#include "core/billboard_manager.h"
#include "dropping_fixture.h"

namespace smash::test {
namespace {

// Puts the falling bricks, their alien counterparts and the rocket into a loaded game scene and
// checks what contacts, the fall and the clear-all flag do to them. A test loads a level, creates
// a brick, fixes its random draw where the outcome depends on it, calls onTriggerEnter directly
// with a tagged toucher, steps the world and reads score, lives, sounds, log or object counts.
// Loading has to come first, because the hits a brick needs depend on level and difficulty. The
// fall and the cooldown run on physics steps, five to every three frames, so the frame counts here
// are worked out from steps.
class FallingTest : public DroppingTest {
 protected:
  /// Hits a standard member with ball touches, past the cooldown each time, until it scores.
  template <typename T>
  int hitsToBreak(T& b, int ticksPerHit) {
    // The score is the break signal, as it moves inside the breaking touch itself. After that the
    // brick may be removed during the frames that follow, so the loop must not touch it again and
    // callers must not use the reference afterwards. The limit of 10 ends the loop for a brick
    // that never scores, and the returned 10 then fails the comparison.
    int hits = 0;
    const int score0 = P::pp_score;
    while (P::pp_score == score0 && hits < 10) {
      b.onTriggerEnter(toucher("Ball"));
      ++hits;
      frames(ticksPerHit);
    }
    return hits;
  }
};

TEST_F(FallingTest, StandardMembersNeedHitsByTheirOwnLevelsAndDifficulty) {
  struct Case {
    int level;
    float difficulty;
    int fallingHits;  // the falling brick's levels are 2, 4, 6, 8
    int alienHits;    // the alien fighter's 32, 34, 36, 38
  };
  // Both bricks follow one pattern: the place of the level in the brick's own list (1 to 4, or 5
  // when it is not listed) plus two hits per difficulty, capped at 5. Level 4 at difficulty 1
  // gives 2 + 2 = 4 for the falling brick, while the alien one is off its list and stays at 5.
  const Case cases[] = {
      {2, 0, 1, 5},  {4, 0, 2, 5},  {6, 0, 3, 5},  {8, 0, 4, 5},  {10, 0, 5, 5}, {2, 1, 3, 5},
      {4, 1, 4, 5},  {6, 1, 5, 5},  {2, 2, 5, 5},  {32, 0, 5, 1}, {34, 0, 5, 2}, {36, 0, 5, 3},
      {38, 0, 5, 4}, {40, 0, 5, 5}, {32, 1, 5, 3}, {34, 1, 5, 4}, {36, 1, 5, 5}, {32, 2, 5, 5},
  };
  for (const Case& c : cases) {
    load(c.level, c.difficulty);
    auto& f = spawn<StandardBrickFalling>("StandardBrickFalling");
    // Seven frames hold 11 or 12 physics steps, just past the ten-step cooldown, so no touch in
    // the loop is swallowed and the count equals the hits needed.
    EXPECT_EQ(hitsToBreak(f, 7), c.fallingHits) << "falling, level " << c.level << " difficulty " << c.difficulty;
    auto& a = spawn<AlienFallingStandardBrick>("AlienFallingStandardBrick");
    EXPECT_EQ(hitsToBreak(a, 7), c.alienHits) << "alien, level " << c.level << " difficulty " << c.difficulty;
    frames(4);
    EXPECT_EQ(countNamed("FallingBrick") + countNamed("AlienFallingBrick"), 0);
  }
}

TEST_F(FallingTest, UnknownDifficultyIsLoggedAndKeepsTheTemplateCounter) {
  // 1.5 lies between the known difficulties 0, 1 and 2. Each of the two bricks logs the problem
  // once, and both then take five hits although level 2 would let the falling one break on the
  // first.
  load(2, 1.5f);
  auto& f = spawn<StandardBrickFalling>("StandardBrickFalling");
  auto& a = spawn<AlienFallingStandardBrick>("AlienFallingStandardBrick");
  EXPECT_EQ(logCount("Issue here with difficulty"), 2);
  EXPECT_EQ(f.hits, 0);
  EXPECT_EQ(hitsToBreak(f, 7), 5);
  EXPECT_EQ(hitsToBreak(a, 7), 5);
}

TEST_F(FallingTest, HitStagesCooldownInStepsAndTheSilentKill) {
  load(4, 0);  // start value 3: the first hit shows "five", the second breaks
  auto& b = spawn<StandardBrickFalling>("StandardBrickFalling");
  EXPECT_EQ(b.meshrenderer->material, b.one);
  b.onTriggerEnter(toucher("Ball2"));
  EXPECT_EQ(b.meshrenderer->material, b.five);
  // The cooldown is armed by the hit itself, before any step has run, which is why the value is
  // still the full 10 here.
  EXPECT_EQ(b.counter, 10);
  frames(1);
  auto sounds = world->takeSoundsStarted();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "brickhit"), 1);
  // Ten physics steps of cooldown: five frames hold eight or nine steps, six frames ten.
  frames(4);
  b.onTriggerEnter(toucher("Ball3"));
  EXPECT_EQ(P::pp_score, 0) << "within the cooldown";
  frames(2);
  // Seven frames after the first hit the cooldown is over, so this touch breaks the brick and
  // scores at once. The sound list was last emptied after the first hit, so the zero count further
  // down covers the ignored touch, the kill and the wall contact together.
  b.onTriggerEnter(toucher("Ball"));
  EXPECT_EQ(P::pp_score, 1);
  b.onTriggerEnter(toucher("Wall"));
  frames(1);
  sounds = world->takeSoundsStarted();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "brickhit"), 0);
  frames(3);
  EXPECT_EQ(countNamed("FallingBrick"), 0);
  EXPECT_EQ(countNamed("explosion"), 1);
}

TEST_F(FallingTest, BlastContactsScoreEachTimeWhateverTheCooldown) {
  // Level 10 is off the falling brick's list, so balls would need five hits. A blast skips both
  // that count and the cooldown, and the second blast scores again because the broken brick stays
  // in the world for a few frames.
  load(10, 0);
  auto& b = spawn<StandardBrickFalling>("StandardBrickFalling");
  b.onTriggerEnter(toucher("Ball"));  // cooldown on
  b.onTriggerEnter(toucher("ExplodingBrick"));
  b.onTriggerEnter(toucher("ExplodingBrick"));
  EXPECT_EQ(P::pp_score, 2);
  frames(4);
  EXPECT_EQ(countNamed("FallingBrick"), 0);
}

TEST_F(FallingTest, EveryFallingMemberSinksHalfAHundredthPerStep) {
  load(2);
  const char* templates[] = {"StandardBrickFalling", "RewardBrickFalling", "JokerBrickFalling",
                             "AlienFallingStandardBrick", "AlienFallingrewardBrick", "AlienFallingJokerBrick"};
  std::vector<GameObject*> bricks;
  for (const char* t : templates) bricks.push_back(world->instantiate(t, {0, 3.0f, 0}));
  const int64_t steps0 = world->stepCount();
  frames(30);
  // The expected height comes from the steps really taken, so a rounding of steps per frame cannot
  // upset it: 50 steps give 3.0 - 0.25 = 2.75. The closing check on 50 steps pins the ratio that
  // the frame counts in the other tests rely on.
  const float expected = 3.0f - 0.005f * float(world->stepCount() - steps0);
  for (size_t i = 0; i < bricks.size(); ++i) EXPECT_NEAR(bricks[i]->position().y, expected, 1e-4f) << templates[i];
  EXPECT_EQ(world->stepCount() - steps0, 50);
}

TEST_F(FallingTest, BelowTheArenaEveryMemberGoesWithItsExplosionAndNoScoreOrPrize) {
  const char* templates[] = {"StandardBrickFalling", "RewardBrickFalling", "JokerBrickFalling",
                             "AlienFallingStandardBrick", "AlienFallingrewardBrick", "AlienFallingJokerBrick"};
  for (const char* t : templates) {
    load(2);
    const int lives = P::pp_lives;
    // From -2.40 the lower limit at -2.45 is ten steps away. Three frames make five steps
    // (-2.425), and the six after them bring the total to 15 (-2.475), so the two checks sit on
    // either side of the limit.
    GameObject* b = world->instantiate(t, {0.5f, -2.40f, 0});
    const std::string name = b->name();
    if (auto* a = b->getComponent<AlienFallingStandardBrick>()) a->firerate = 1000;  // no rocket in the way
    frames(3);  // five steps: -2.425, still in
    EXPECT_EQ(countNamed(name), 1) << t;
    frames(6);  // past -2.45
    EXPECT_EQ(countNamed("FallingBrick") + countNamed("AlienFallingBrick"), 0) << t;
    EXPECT_EQ(countNamed("explosion"), 1) << t;
    EXPECT_EQ(P::pp_score, 0) << t;
    EXPECT_EQ(P::pp_lives, lives) << t;
    // A joker or reward that falls out must not fire its effect: a blast or an extra ball here
    // would mean the removal went through the touch path.
    EXPECT_EQ(countNamed("ExplodingBrick") + countNamed("Ball2"), 0) << t;
  }
}

TEST_F(FallingTest, ClearAllAboveTheCeilingHidesOnlyTheStandardMembersExplosions) {
  struct Case {
    const char* templ;
    float y;
    int explosions;
  };
  // The heights 4.9 and 5.5 bracket the ceiling. A standard brick cleared above it goes without an
  // explosion, one below it still shows one, and reward and joker bricks show theirs even above
  // it.
  const Case cases[] = {
      {"StandardBrickFalling", 5.5f, 0},      {"StandardBrickFalling", 4.9f, 1},
      {"AlienFallingStandardBrick", 5.5f, 0}, {"AlienFallingStandardBrick", 4.9f, 1},
      {"RewardBrickFalling", 5.5f, 1},        {"JokerBrickFalling", 5.5f, 1},
      {"AlienFallingrewardBrick", 5.5f, 1},   {"AlienFallingJokerBrick", 5.5f, 1},
  };
  for (const Case& c : cases) {
    load(2);
    world->instantiate(c.templ, {0, c.y, 0});
    LevelCycle::destroyfalling = true;
    frames(2);
    LevelCycle::destroyfalling = false;
    EXPECT_EQ(countNamed("FallingBrick") + countNamed("AlienFallingBrick"), 0) << c.templ;
    EXPECT_EQ(countNamed("explosion"), c.explosions) << c.templ << " at " << c.y;
  }
}

TEST_F(FallingTest, AlienFighterFiresOnlyInsideTheArenaAndSpinsItsSaucer) {
  load(32);
  auto& a = spawn<AlienFallingStandardBrick>("AlienFallingStandardBrick", {0, 4.6f, 0});
  // 4.6 to 4.2 takes 80 steps: no rocket before.
  frames(45);
  EXPECT_EQ(countNamed("Bomb"), 0);
  EXPECT_GT(a.gameObject().position().y, 4.2f);
  frames(5);
  EXPECT_LT(a.gameObject().position().y, 4.2f);
  EXPECT_EQ(countNamed("Bomb"), 1);
  EXPECT_GE(a.firerate, 59);
  EXPECT_LE(a.firerate, 119);
  // The rocket leaves at the firing point, under the saucer.
  GameObject* rocket = named("Bomb").front();
  EXPECT_LT(rocket->position().y, a.gameObject().position().y);
  // The next shot 60..119 steps on (the first rocket is long gone by then: count the rearming).
  const int64_t s0 = world->stepCount();
  // The countdown falls between shots and jumps up when a rocket is fired, so a rise marks the
  // next shot without having to catch the rocket itself. Looking once per frame covers one or two
  // steps at a time, hence the few steps of slack in the upper bound.
  int last = a.firerate;
  int64_t rearmedAfter = -1;
  for (int i = 0; i < 200 && rearmedAfter < 0; ++i) {
    frames(1);
    if (a.firerate > last) rearmedAfter = world->stepCount() - s0;
    last = a.firerate;
  }
  EXPECT_GE(rearmedAfter, 60);
  EXPECT_LE(rearmedAfter, 122);
  // The saucer takes a quarter of the propeller angle the steps saw (the angle moves on after them).
  const float angleSeen = Staticsandvariables::proprotate;
  frames(1);
  EXPECT_TRUE(sameRotation(a.model1->localRotation(), Quat::euler({180, 0, angleSeen * 0.25f})));
}

TEST_F(FallingTest, RewardMembersGrantOnePrizeForTwoTouchesAtOnce) {
  for (const char* t : {"RewardBrickFalling", "AlienFallingrewardBrick"}) {
    load(2);
    GameObject* o = world->instantiate(t, {0, 1, 0});
    const std::string name = o->name();
    // getComponent gives null for the type the template does not carry, so exactly one of the two
    // pointers is set. The cast further down gives the conditional a common type, since the two
    // brick classes do not convert to each other.
    auto* r1 = o->getComponent<RewardBrickFalling>();
    auto* r2 = o->getComponent<AlienFallingrewardBrick>();
    if (r1) r1->randomreward = 3;
    if (r2) r2->randomreward = 3;
    const int lives = P::pp_lives;
    Behaviour* b = r1 ? static_cast<Behaviour*>(r1) : r2;
    b->onTriggerEnter(toucher("Ball"));
    // The second touch arrives before any frame has run, while the brick still exists, so the
    // brick itself has to remember that its prize is gone. Unlike the standard bricks, a blast
    // adds no score here.
    b->onTriggerEnter(toucher("ExplodingBrick"));
    EXPECT_EQ(P::pp_lives, lives + 1) << t;
    frames(1);
    EXPECT_EQ(world->find("Billboard")->getComponent<WorldText>()->text, "New Life Added") << t;
    frames(3);
    EXPECT_EQ(countNamed(name), 0) << t;
    EXPECT_EQ(P::pp_score, 0) << t;
  }
}

TEST_F(FallingTest, RoundsPrizeTurnsIntoQuarroPointsFrom989) {
  struct Case {
    int stock;
    int rounds;
    int quarro;
    int logged;
  };
  // The prize is ten rounds or nothing: 988 + 10 = 998 is granted, but 989 + 10 = 999 is refused,
  // the stock stays at 989 and ten quarro points are given instead. Zeroing the points first makes
  // the value read afterwards the gain.
  for (const Case& c : {Case{988, 998, 0, 0}, Case{989, 989, 10, 1}}) {
    load(2);
    P::pp_aagunrounds = c.stock;
    P::pp_quarrogeddon = 0;
    auto& r = spawn<RewardBrickFalling>("RewardBrickFalling");
    r.randomreward = 10;
    r.onTriggerEnter(toucher("Ball"));
    EXPECT_EQ(P::pp_aagunrounds, c.rounds) << c.stock;
    EXPECT_EQ(P::pp_quarrogeddon, c.quarro) << c.stock;
    EXPECT_EQ(logCount("AA rounds exceeded so quarropoints instead"), c.logged) << c.stock;
  }
}

TEST_F(FallingTest, JokerEffectsOnAFallingLevel) {
  // Level 2 is off the higher-wall levels: the higher-wall draw becomes a blast.
  struct Case {
    int jokerselected;
    int balls;
    int blasts;
    bool wall1;
    int explosions;  // left where the joker was, 0.1 s on
  };
  // Draws 2 and 4 both end in a blast that takes the joker's place, so no ordinary explosion is
  // left. Draw 1 adds two balls and draw 3 raises the wall, and in both the joker goes with its
  // own explosion.
  const Case cases[] = {{1, 2, 0, false, 1}, {2, 0, 1, false, 0}, {3, 0, 0, true, 1}, {4, 0, 1, false, 0}};
  for (const char* t : {"JokerBrickFalling", "AlienFallingJokerBrick"}) {
    for (const Case& c : cases) {
      load(2);
      GameObject* o = world->instantiate(t, {0, 1, 0});
      const std::string name = o->name();
      auto* j1 = o->getComponent<JokerBrickFalling>();
      auto* j2 = o->getComponent<AlienFallingJokerBrick>();
      if (j1) j1->jokerselected = c.jokerselected;
      if (j2) j2->jokerselected = c.jokerselected;
      Behaviour* b = j1 ? static_cast<Behaviour*>(j1) : j2;
      b->onTriggerEnter(toucher("Ball3"));
      b->onTriggerEnter(toucher("Ball"));  // a second touch at once fires nothing more
      EXPECT_EQ(countNamed("Ball2") + countNamed("Ball3"), c.balls) << t << " " << c.jokerselected;
      EXPECT_EQ(countNamed("ExplodingBrick"), c.blasts) << t << " " << c.jokerselected;
      EXPECT_EQ(the<StaticWallManager>().wall1isactive, c.wall1) << t << " " << c.jokerselected;
      frames(4);
      EXPECT_EQ(countNamed(name), 0) << t << " " << c.jokerselected;
      EXPECT_EQ(countNamed("explosion"), c.explosions) << t << " " << c.jokerselected;
    }
  }
}

TEST_F(FallingTest, RocketFlightBurstsAndRemoval) {
  load(22);
  auto& r = spawn<RocketBrick>("RocketBrick", {1, 2, 0});
  EXPECT_EQ(r.gameObject().name(), "Bomb");
  EXPECT_NEAR(r.rb->velocity().y, -3.0f, 1e-4f);
  struct Case {
    const char* tag;
    bool bursts;
  };
  for (const Case& c : {Case{"Wall", false}, Case{"Brick", false}, Case{"Player", true}, Case{"Ball2", true},
                        Case{"ExplodingBrick", true}}) {
    auto& k = spawn<RocketBrick>("RocketBrick", {-1, 2, 0});
    const ObjectId id = k.gameObject().id();
    // Explosions of earlier cases may still be in the world, so the burst is measured as a
    // difference from this count. The first rocket, at x 1, flies well clear of these at x -1.
    const int bursts0 = countNamed("explosion");
    k.onTriggerEnter(toucher(c.tag));
    frames(1);
    EXPECT_EQ(world->resolve(id) == nullptr, c.bursts) << c.tag;
    EXPECT_EQ(countNamed("explosion") - bursts0, c.bursts ? 1 : 0) << c.tag;
    if (!c.bursts) k.DestroySelf();
  }
  // Below -8 it is removed.
  load(22);
  // At 3 units a second, three frames (0.1 s) carry the rocket at least 0.3 down, from -7.9 to
  // beyond -8. The id is taken before stepping because the object is gone afterwards, and resolve
  // then answers null.
  auto& low = spawn<RocketBrick>("RocketBrick", {0, -7.9f, 0});
  GameObject* lowObj = &low.gameObject();
  const ObjectId id = lowObj->id();
  frames(3);
  EXPECT_EQ(world->resolve(id), nullptr);
  // The clear-all flag removes rockets anywhere.
  auto& high = spawn<RocketBrick>("RocketBrick", {0, 3, 0});
  const ObjectId hid = high.gameObject().id();
  LevelCycle::destroyfalling = true;
  frames(2);
  LevelCycle::destroyfalling = false;
  EXPECT_EQ(world->resolve(hid), nullptr);
}

}  // namespace
}  // namespace smash::test
