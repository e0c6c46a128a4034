// The static bricks of the three families, the blast, the start brick and the catch zone.
#include "ballpaddle/static_wall_manager.h"
#include "bricks/collider_destroy.h"
#include "bricks/exploding_brick.h"
#include "bricks/joker_brick_static.h"
#include "bricks/reward_brick_static.h"
#include "bricks/standard_brick_static.h"
#include "bricks/start_brick.h"
#include "tests/ballpaddle/fixture.h"

namespace smash::test {
namespace {

class BricksTest : public ArenaTest {
 protected:
  /// A collider standing for a ball (or a blast) by its tag.
  Collider& toucher(const char* tag) {
    GameObject* o = world->create(std::string("toucher") + tag);
    o->setTag(tag);
    // Far above the bricks at height 1.5, so contacts come from the tests' direct onTriggerEnter
    // calls and not from the physics.
    o->setPosition({0, 30, 0});
    return Collider::sphere(*o, 0.1f, true);
  }
  // T is the component expected on the spawned template. The tests then call its handlers and set
  // its fields directly.
  template <typename T>
  T& brick(const char* templ, Vec3 at = {0, 1.5f, 0}) {
    return spawn<T>(templ, at);
  }
};

TEST_F(BricksTest, StandardBrickNeedsHitsByLevelAndDifficulty) {
  struct Case {
    int level;
    float difficulty;
    int needed;
  };
  // On difficulty 0 the odd levels climb from 1 to 5 hits, while level 2 already needs 5.
  // Difficulty 1 adds two with a ceiling of 5: level 3 goes from 2 to 4, level 7 from 4 to 5. The
  // difficulty 2 cases need 5.
  const Case cases[] = {{1, 0, 1}, {3, 0, 2}, {5, 0, 3}, {7, 0, 4}, {9, 0, 5}, {2, 0, 5}, {1, 1, 3},
                        {3, 1, 4}, {5, 1, 5}, {7, 1, 5}, {1, 2, 5}, {9, 2, 5}};
  for (const Case& c : cases) {
    load(c.level, c.difficulty);
    auto& b = brick<StandardBrickStatic>("StandardBrickStatic");
    // The three brick families share this object name, so counting "StaticBrick" covers them all.
    EXPECT_EQ(b.gameObject().name(), "StaticBrick");
    EXPECT_EQ(b.gameObject().parent(), world->find("StaticBricks"));
    int hits = 0;
    int score0 = P::pp_score;
    // A rise in score marks the kill. The limit of 10 ends the loop if a brick does not score.
    while (P::pp_score == score0 && hits < 10) {
      b.onTriggerEnter(toucher("Ball"));
      ++hits;
      // These frames also run after the killing hit, so the brick may be gone when the loop ends;
      // b must not be used past this point.
      frames(11);  // past the cooldown
    }
    EXPECT_EQ(hits, c.needed) << "level " << c.level << " difficulty " << c.difficulty;
    EXPECT_EQ(P::pp_score, score0 + 1);
    frames(4);
    EXPECT_EQ(countNamed("StaticBrick"), 0);
    EXPECT_EQ(countNamed("explosion"), 1);
  }
}

TEST_F(BricksTest, HitsShowTheStagesAndSoundAndTheKillIsSilent) {
  load(3, 0);  // two hits: the first shows "five"
  auto& b = brick<StandardBrickStatic>("StandardBrickStatic");
  EXPECT_EQ(b.meshrenderer->material, b.one);
  b.onTriggerEnter(toucher("Ball2"));
  EXPECT_EQ(b.meshrenderer->material, b.five);
  frames(1);
  EXPECT_EQ(soundCount(world->takeSoundsStarted(), "brickhit"), 1);
  // A second ball within the cooldown counts nothing.
  b.onTriggerEnter(toucher("Ball3"));
  // The count runs upwards to 5. A brick needing two hits starts at 3, the first hit made it 4,
  // and the next one kills.
  EXPECT_EQ(b.hits, 4);
  // With the single frame above this makes 11 since the first hit, the same wait the hit-count
  // test uses.
  frames(10);
  b.onTriggerEnter(toucher("Ball"));
  EXPECT_EQ(P::pp_score, 1);
  frames(1);
  EXPECT_EQ(soundCount(world->takeSoundsStarted(), "brickhit"), 0);
  // Other tags do nothing.
  load(9, 0);
  auto& c = brick<StandardBrickStatic>("StandardBrickStatic");
  c.onTriggerEnter(toucher("Wall"));
  c.onTriggerEnter(toucher("Quarrogeddonball"));
  // On level 9 the count starts at 0, so an accepted contact would show here.
  EXPECT_EQ(c.hits, 0);
  EXPECT_EQ(c.counter, 0);
}

TEST_F(BricksTest, BlastContactsScoreEachTimeIgnoringTheCooldown) {
  load(9, 2);
  auto& b = brick<StandardBrickStatic>("StandardBrickStatic");
  b.onTriggerEnter(toucher("Ball"));
  b.onTriggerEnter(toucher("ExplodingBrick"));
  b.onTriggerEnter(toucher("ExplodingBrick"));
  // One ball hit leaves this five-hit brick standing, then both blast contacts score although they
  // come in the same instant. The brick still leaves a single explosion.
  EXPECT_EQ(P::pp_score, 2);
  frames(5);
  EXPECT_EQ(countNamed("StaticBrick"), 0);
  EXPECT_EQ(countNamed("explosion"), 1);
}

TEST_F(BricksTest, UnknownDifficultyKeepsTheTemplateCountAndLogs) {
  load(1, 3);
  auto& b = brick<StandardBrickStatic>("StandardBrickStatic");
  EXPECT_TRUE(Log::contains("Issue here with difficulty"));
  // With no rule for difficulty 3 the count stays at 0, the value a five-hit brick starts from.
  EXPECT_EQ(b.hits, 0);
}

TEST_F(BricksTest, ClearAllRemovesEveryStaticBrickOnceWithoutScore) {
  load(1, 0);
  brick<StandardBrickStatic>("StandardBrickStatic", {-1, 1.5f, 0});
  brick<RewardBrickStatic>("RewardBrickStatic", {0, 1.5f, 0});
  brick<JokerBrickStatic>("JokerBrickStatic", {1, 1.5f, 0});
  // The flag stays up for three frames, so the explosion count below also shows that a brick does
  // not burst again while it is set.
  LevelCycle::destroystatics = true;
  frames(3);
  EXPECT_EQ(countNamed("StaticBrick"), 0);
  EXPECT_EQ(countNamed("explosion"), 3);
  EXPECT_EQ(P::pp_score, 0);
  // The flag is static and outlives this world; left up, it would clear the bricks of later tests.
  LevelCycle::destroystatics = false;
}

TEST_F(BricksTest, RewardPrizesTheirTextsAndTheRoundsCap) {
  struct Case {
    int reward;
    int roundsBefore;
    const char* text;
    int lives, rounds, points;
    bool capLog;
  };
  // Draw 3 gives a life, 10 gives rounds and 17 gives points. Rounds must stay below 999: 988 + 10
  // = 998 is paid out, while 989 + 10 = 999 turns into points and logs it.
  const Case cases[] = {
      {3, 0, "New Life Added", 4, 0, 0, false},
      {10, 988, "10 AA Gun Rounds!", 3, 998, 0, false},
      {10, 989, "10 Quarrogeddon Points!", 3, 989, 10, true},
      {17, 0, "10 Quarrogeddon Points!", 3, 0, 10, false},
  };
  for (const Case& c : cases) {
    load(1, 0, 3);
    P::pp_aagunrounds = c.roundsBefore;
    P::pp_quarrogeddon = 0;
    frames(1);  // the reward size follows the stock
    auto& r = brick<RewardBrickStatic>("RewardBrickStatic");
    // Replaces the brick's own random draw, so the prize is known.
    r.randomreward = c.reward;
    r.onTriggerEnter(toucher("Ball"));
    r.onTriggerEnter(toucher("ExplodingBrick"));  // the same instant: one prize
    EXPECT_EQ(P::pp_lives, c.lives) << c.reward;
    EXPECT_EQ(P::pp_aagunrounds, c.rounds) << c.reward;
    EXPECT_EQ(P::pp_quarrogeddon, c.points) << c.reward;
    // The points are already in the store, with no frame run since the hit.
    EXPECT_EQ(store.getInt("Master_Quarrogeddon"), c.points);
    // The last case follows the one that logs and expects no line, so this relies on load()
    // starting with a clear log.
    EXPECT_EQ(Log::contains("AA rounds exceeded so quarropoints instead"), c.capLog);
    EXPECT_EQ(P::pp_score, 0);
    frames(2);
    EXPECT_EQ(world->find("Billboard")->getComponent<WorldText>()->text, c.text);
    frames(3);
    EXPECT_EQ(countNamed("StaticBrick"), 0);
  }
}

TEST_F(BricksTest, JokerEffectsByDraw) {
  struct Case {
    int level, draw;
    const char* expect;
  };
  // Draws 2 and 5 both mean a blast. Draw 4 depends on the level: wall 2 on level 1, a blast on
  // level 2.
  const Case cases[] = {{1, 1, "newballs"}, {1, 2, "blast"}, {1, 5, "blast"},
                        {1, 3, "wall1"},    {1, 4, "wall2"}, {2, 4, "blast"}};
  for (const Case& c : cases) {
    load(c.level, 0);
    auto& j = brick<JokerBrickStatic>("JokerBrickStatic");
    j.jokerselected = c.draw;
    j.onTriggerEnter(toucher("Ball"));
    j.onTriggerEnter(toucher("Ball2"));  // fires once
    StaticWallManager& m = the<StaticWallManager>();
    std::string e = c.expect;
    // Compares two truths, so each case also checks that the effects it did not draw stayed away.
    EXPECT_EQ(countNamed("Ball2") == 1 && countNamed("Ball3") == 1, e == "newballs") << c.draw;
    EXPECT_EQ(countNamed("ExplodingBrick"), e == "blast" ? 1 : 0) << c.draw;
    EXPECT_EQ(m.wall1isactive, e == "wall1");
    EXPECT_EQ(m.wall2isactive, e == "wall2");
    frames(1);
    // The blast takes the joker at once and leaves no burst of its own.
    if (e == "blast") {
      // Checked after one frame because the blast bursts on its eighth and would then add an
      // explosion of its own.
      EXPECT_EQ(countNamed("explosion"), 0);
    }
    frames(5);
    EXPECT_EQ(countNamed("StaticBrick"), 0);
    EXPECT_EQ(P::pp_score, 0);
  }
}

TEST_F(BricksTest, BlastGrowsForEightFramesAndChainsThroughBricks) {
  load(9, 2);
  ObjectRef blast = world->instantiate("ExplodingBrick", {0, 1.5f, 0});
  // Held separately because the blast object is gone by the time its fade is checked.
  MaterialRef look = blast->getComponent<ExplodingBrick>()->explodingbrick;
  std::vector<float> scales;
  int lived = 0;
  // The reference turns false once the blast is destroyed; the limit ends the loop if that does
  // not happen.
  while (blast && lived < 20) {
    frames(1);
    ++lived;
    if (blast) scales.push_back(blast->localScale().x);
  }
  // Shown at 0.1, 0.3 .. 1.3 and, on the eighth frame, 1.5 as it bursts.
  EXPECT_EQ(lived, 8);
  // Eight frames but seven sizes: on the last one the blast is already gone, so its scale of 1.5
  // is not recorded.
  ASSERT_EQ(scales.size(), 7u);
  EXPECT_NEAR(scales.front(), 0.1f, 1e-5f);
  EXPECT_NEAR(scales.back(), 1.3f, 1e-4f);
  EXPECT_EQ(countNamed("explosion"), 1);
  // Seven fade steps of 0.133333 leave an alpha of about 0.067.
  EXPECT_NEAR(look->color.a, 1 - 7 * 0.133333f, 1e-4f);

  // A joker within reach draws a blast of its own; the standard brick beyond it goes too.
  load(9, 2);
  auto& joker = brick<JokerBrickStatic>("JokerBrickStatic", {0.51f, 1.5f, 0});
  // Draw 2 makes the joker answer with a blast at its own place, x = 0.51. Its reach of 0.75
  // extends to 1.26, past the standard brick at 1.02.
  joker.jokerselected = 2;
  // Beyond the first blast's reach (0.75), within the second's.
  auto& far = brick<StandardBrickStatic>("StandardBrickStatic", {1.02f, 1.5f, 0});
  (void)far;
  world->instantiate("ExplodingBrick", {0, 1.5f, 0});
  frames(30);
  EXPECT_EQ(countNamed("StaticBrick"), 0);
  // A lower bound, because each blast contact scores again and the number of contacts is not fixed
  // here.
  EXPECT_GE(P::pp_score, 1);
}

TEST_F(BricksTest, StartBrickBurstsOnceAtTheStartButton) {
  load(1, 0);
  ASSERT_EQ(countNamed("StartBrick"), 1);
  widget<Button>("startgamebtn").press();
  frames(1);
  EXPECT_EQ(countNamed("StartBrick"), 0);
  EXPECT_EQ(countNamed("explosion"), 1);
}

TEST_F(BricksTest, CatchZoneRemovesWhateverEntersAndLogsItsName) {
  load(1, 0);
  world->physics().setGravity({0, -3, 0});
  GameObject* ball = world->instantiate("Ball", {0, -4.9f, 0});
  ASSERT_NE(ball, nullptr);
  ball->getComponent<Rigidbody>()->setVelocity({0, -30, 0});
  frames(2);
  EXPECT_TRUE(Log::contains("Destroyed Ball"));
  auto lines = Log::all();
  // Exactly one line, so a ball crossing the zone is not handled twice.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string("Destroyed Ball")), 1);
  EXPECT_EQ(countNamed("Ball"), 0);
  // Any tag at all.
  auto& zone = the<ColliderDestroy>();
  GameObject* thing = world->create("SomeBomb");
  thing->setTag("Untagged");
  // The handler is called directly, so this object needs no fall through the zone to show that the
  // tag does not matter.
  zone.onTriggerEnter(Collider::box(*thing, {0.1f, 0.1f, 0.1f}));
  frames(1);
  EXPECT_TRUE(Log::contains("Destroyed SomeBomb"));
  EXPECT_EQ(countNamed("SomeBomb"), 0);
}

}  // namespace
}  // namespace smash::test
