// The snake and moving members of the three brick families, as the snakes and blocks lay them:
// their names, tags and start-table levels, the clear-all flag each obeys (and the other it
// ignores), the robot's parts showing a hit together, where a removal leaves its burst, the snake
// prizes sinking out of the chain, and the joker's higher wall that these levels turn into a blast.
#include "ballpaddle/static_wall_manager.h"
#include "bricks/joker_members.h"
#include "bricks/reward_members.h"
#include "bricks/standard_members.h"
#include "core/game_menu.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"
#include "scenes/templates_snake_routes.h"
#include "snake_fixture.h"

namespace smash::test {
namespace {

// Hits are delivered by calling onTriggerEnter directly with a toucher, so no test depends on a
// ball flying to the brick.
class MembersTest : public SnakesTest {
 protected:
  /// Placed a little higher than the other groups place theirs, clear of the snake's hatch.
  template <typename T>
  T& spawn(const std::string& templ, Vec3 at = {0, 2.0f, 0}) {
    // The base fixture's spawn is named in full because this overload hides it; unqualified, the
    // call would come back here and never end.
    return GameWorldTest::spawn<T>(templ, at);
  }
  /// Touches a standard member with a ball, past the cooldown each time, until it scores.
  template <typename T>
  int hitsToBreak(T& b) {
    // Counts the touch that scores as well, so a member that breaks at once gives 1. The cap of
    // ten ends the loop for a member that never scores, and the returned 10 then fails the
    // caller's comparison.
    int hits = 0;
    const int score0 = P::pp_score;
    while (P::pp_score == score0 && hits < 10) {
      b.onTriggerEnter(toucher("Ball"));
      ++hits;
      // Runs after the scoring touch too, so the brick may be gone when this returns; callers
      // don't use the reference again.
      frames(12);
    }
    return hits;
  }
};

// One template per family, here and in the moving list, which is why the clearing test below
// expects three survivors of a kind.
const char* const kSnakeTemplates[] = {"BrickStandardSnake1", "BrickRewardSnake3", "BrickJokerSnake72"};
const char* const kMovingTemplates[] = {"MovingBrickStandard", "MovingBrickReward", "MovingBrickJoker"};

TEST_F(MembersTest, SnakeBricksAndMovingBricksNameThemselvesAndStayWhereTheyAreLaid) {
  load(11);
  for (const char* t : kSnakeTemplates) {
    GameObject* b = world->instantiate(t, {0, 2, 0});
    EXPECT_EQ(b->name(), "SnakeBrick") << t;
    EXPECT_EQ(b->tag(), "Brick") << t;
    EXPECT_EQ(b->parent(), nullptr) << t << ": no container of their own";
  }
  for (const char* t : kMovingTemplates) {
    GameObject* b = world->instantiate(t, {0, 2, 0});
    EXPECT_EQ(b->name(), "MovingBrick") << t;
    EXPECT_EQ(b->tag(), "Brick") << t;
    EXPECT_EQ(b->parent(), nullptr) << t;
  }
}

TEST_F(MembersTest, StandardMembersNeedHitsByTheirOwnLevelsAndDifficulty) {
  struct Case {
    int level;
    float difficulty;
    int snakeHits;   // start-table levels 11, 13, 15, 17
    int movingHits;  // 12, 14, 16, 18
  };
  // On a member's own levels the hits are 1, plus one for each further level of its kind, plus two
  // per difficulty step: level 13 at difficulty 1 gives the snake 1 + 1 + 2 = 4. On the other
  // kind's levels it needs 5 whatever the difficulty, so each row checks both sides.
  const Case cases[] = {
      {11, 0, 1, 5}, {13, 0, 2, 5}, {15, 0, 3, 5}, {17, 0, 4, 5}, {19, 0, 5, 5}, {12, 0, 5, 1},
      {14, 0, 5, 2}, {16, 0, 5, 3}, {18, 0, 5, 4}, {20, 0, 5, 5}, {11, 1, 3, 5}, {13, 1, 4, 5},
      {15, 1, 5, 5}, {12, 1, 5, 3}, {14, 1, 5, 4}, {11, 2, 5, 5}, {12, 2, 5, 5},
  };
  for (const Case& c : cases) {
    load(c.level, c.difficulty);
    auto& s = spawn<BrickStandardSnake>("BrickStandardSnake1");
    EXPECT_EQ(hitsToBreak(s), c.snakeHits) << "snake, level " << c.level << " difficulty " << c.difficulty;
    auto& m = spawn<MovingBrickStandard>("MovingBrickStandard");
    EXPECT_EQ(hitsToBreak(m), c.movingHits) << "moving, level " << c.level << " difficulty " << c.difficulty;
  }
}

TEST_F(MembersTest, TheRobotsPartsAllShowAHit) {
  load(15);  // start value 2: two hits show "four" and "five", the third breaks
  auto& s = spawn<BrickStandardSnake>("BrickStandardSnake5");
  // The material checks below loop over these parts and would pass on an empty list, so the count
  // is asserted first.
  ASSERT_EQ(s.materialswap.size(), 2u);
  for (const ObjectRef& part : s.materialswap) EXPECT_EQ(part->getComponent<MeshRenderer>()->material, s.one);
  world->takeSoundsStarted();
  s.onTriggerEnter(toucher("Ball3"));
  for (const ObjectRef& part : s.materialswap) EXPECT_EQ(part->getComponent<MeshRenderer>()->material, s.four);
  EXPECT_TRUE(soundStarted("robothit"));
  frames(12);
  s.onTriggerEnter(toucher("Ball"));
  for (const ObjectRef& part : s.materialswap) EXPECT_EQ(part->getComponent<MeshRenderer>()->material, s.five);
  frames(12);
  // Read after the second hit, so the one point below can come only from the third.
  const int score = P::pp_score;
  s.onTriggerEnter(toucher("Ball"));
  EXPECT_EQ(P::pp_score, score + 1);
}

TEST_F(MembersTest, SnakeBricksClearWithTheFallingFlagAndMovingBricksWithTheStaticOne) {
  for (bool falling : {true, false}) {
    SCOPED_TRACE(falling ? "destroyfalling" : "destroystatics");
    // Reloaded on each pass, so the survivors of the first flag are not counted under the second.
    load(11);
    for (const char* t : kSnakeTemplates) world->instantiate(t, {0.5f, 2, 0});
    for (const char* t : kMovingTemplates) world->instantiate(t, {-0.5f, 2, 0});
    frames(2);
    const int score = P::pp_score;
    (falling ? LevelCycle::destroyfalling : LevelCycle::destroystatics) = true;
    frames(3);
    EXPECT_EQ(countNamed("SnakeBrick"), falling ? 0 : 3);
    EXPECT_EQ(countNamed("MovingBrick"), falling ? 3 : 0);
    EXPECT_EQ(P::pp_score, score) << "a clearing scores nothing";
    // Static flags don't belong to any one world, so both are lowered before the next pass raises
    // the other alone.
    LevelCycle::destroyfalling = LevelCycle::destroystatics = false;
  }
}

TEST_F(MembersTest, ARobotClearedAboveTheCeilingLeavesNoBurstAMovingBrickAlwaysDoes) {
  load(11);
  // Each brick has its own x (robot 0, moving brick 1, prize -1), so a burst's x tells whose it
  // is.
  world->instantiate("BrickStandardSnake1", {0, 5.5f, 0});
  world->instantiate("MovingBrickStandard", {1, 6.0f, 0});
  world->instantiate("BrickRewardSnake1", {-1, 5.5f, 0});
  frames(1);
  LevelCycle::destroyfalling = LevelCycle::destroystatics = true;
  frames(1);
  std::vector<float> bursts;
  for (GameObject* o : world->objects())
    if (o->name() == "explosion" && !o->destroyed()) bursts.push_back(o->position().x);
  // Sorted so that the comparison doesn't depend on the order of the world's object list.
  std::sort(bursts.begin(), bursts.end());
  EXPECT_EQ(bursts, (std::vector<float>{-1, 1})) << "the prize and the moving brick burst, the robot does not";
}

TEST_F(MembersTest, SnakePrizesSinkOutOfTheChainAndLeaveTheArenaWithoutAPrize) {
  load(13);
  GameObject* reward = world->instantiate("BrickRewardSnake3", {1.0f, -2.0f, 0});
  GameObject* joker = world->instantiate("BrickJokerSnake3", {-1.0f, -2.0f, 0});
  GameObject* robot = world->instantiate("BrickStandardSnake3", {0.0f, -2.0f, 0});
  GameObject* movingReward = world->instantiate("MovingBrickReward", {1.8f, -2.0f, 0});
  // Off their routes, to see their own motion alone.
  for (GameObject* o : {reward, joker, robot})
    if (auto* t = o->getComponent<SnakeTravel>()) t->setEnabled(false);
  const int lives = P::pp_lives;
  // A frame holds one or two physics steps, so the sinking is measured in steps. Thirty frames are
  // about 50 steps: 50 x 0.005 = 0.25, which puts the prizes near -2.25, still in the arena.
  const int64_t from = world->stepCount();
  frames(30);
  const float sunk = 0.005f * float(world->stepCount() - from);
  EXPECT_NEAR(reward->position().y, -2.0f - sunk, 1e-4f);
  EXPECT_NEAR(joker->position().y, -2.0f - sunk, 1e-4f);
  EXPECT_FLOAT_EQ(robot->position().y, -2.0f) << "the standard robot has no motion of its own";
  EXPECT_FLOAT_EQ(movingReward->position().y, -2.0f);
  frames(60);  // past -2.45
  // The two prizes need 90 steps to sink from -2.0 to -2.45 and have had about 150. The one left
  // is the robot, since all three share this name and the moving prize has another.
  EXPECT_EQ(countNamed("SnakeBrick"), 1);
  EXPECT_EQ(P::pp_lives, lives);
  EXPECT_EQ(countNamed("ExplodingBrick"), 0);
}

TEST_F(MembersTest, OnTheseLevelsAJokersHigherWallIsABlast) {
  for (const char* t : {"BrickJokerSnake1", "MovingBrickJoker"}) {
    SCOPED_TRACE(t);
    load(12);
    GameObject* o = world->instantiate(t, {0, 2, 0});
    // The field is set through reflection because the two jokers are different classes. No frame
    // runs between this and the touch, so the pick can't change in between.
    for (const auto& c : o->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()))
        if (const FieldInfo* f = b->classInfo().findField("jokerselected")) *static_cast<int*>(f->address(*b)) = 4;
    if (auto* travel = o->getComponent<SnakeTravel>()) travel->setEnabled(false);
    // Just one of these two lookups finds a component for each template, so the snake joker is set
    // off by a ball and the moving one by an exploding brick.
    if (auto* j = o->getComponent<BrickJokerSnake>()) j->onTriggerEnter(toucher("Ball"));
    if (auto* j = o->getComponent<MovingBrickJoker>()) j->onTriggerEnter(toucher("ExplodingBrick"));
    EXPECT_TRUE(o->destroyed()) << "gone at once, with no burst of its own";
    EXPECT_EQ(countNamed("ExplodingBrick"), 1);
    EXPECT_FALSE(world->findObjectOfType<StaticWallManager>()->wall2isactive);
  }
}

}  // namespace
}  // namespace smash::test
