// The families' member tables (bricks, balls, spawners, moving blocks, sliding panels): each member's class table lists exactly the fields the dumps
// show, and rows of the kinds the snake and invasion members need (every renderer of
// `materialswap`, the invasion's bombs, a container that must exist, other higher-wall levels)
// work as rows, on members made here for the test.
#include <algorithm>

#include "ballpaddle/ball.h"
#include "ballpaddle/quarrogeddon_ball.h"
#include "ballpaddle/sliding_panel.h"
#include "ballpaddle/static_wall_manager.h"
#include "bricks/joker_members.h"
#include "bricks/reward_members.h"
#include "bricks/standard_members.h"
#include "tests/ballpaddle/fixture.h"
#include "formations/blitz_fighters.h"
#include "formations/blocks.h"
#include "formations/falling_bricks.h"
#include "formations/invasion_bombers.h"
#include "formations/invasion_fighters.h"

namespace smash::test {

// These three members exist only for these tests. Each gets its behaviour from a static row
// defined below, its parts from a build function, and its place in the world through the template
// name SetUp registers. A test spawns one by that name and drives it with touches, frames and the
// process-wide flags.
SMASH_FAMILY_MEMBER(TestSnakeStandard, StandardFamily);
SMASH_FAMILY_MEMBER(TestInvasionStandard, StandardFamily);
SMASH_FAMILY_MEMBER(TestInvasionJoker, JokerFamily);

namespace {

using brickrules::ClearAll;
using brickrules::Placement;
using Swap = StandardFamily::Swap;
using Weapon = StandardFamily::Weapon;

// No container is named here, so the brick stays at the top level with a null parent.
// ClearAll::Falling makes it answer to LevelCycle::destroyfalling.
constexpr Placement kSnake{.objectName = "SnakeBrick", .clearAll = ClearAll::Falling};
// With containerMustExist set, a spawn without InvasionBricks logs a line and leaves the brick
// unparented, but it still takes its object name.
constexpr Placement kInvasion{.objectName = "InvasionBrick", .container = "InvasionBricks", .containerMustExist = true};

}  // namespace

// The rows stand outside the unnamed namespace because a static member has to be defined in a
// namespace that encloses its class, here smash::test. Level 13 is the second of the start levels
// and gives hits of 3 at difficulty 0.
const StandardFamily::Row TestSnakeStandard::row = {
    .place = kSnake,
    .startLevels = {11, 13, 15, 17},
    .swap = Swap::AllOfMaterialswap,
    .countsDownFirst = true,
    .explosionInArenaOnly = true,
};
// Swap::Child needs `child` to say which object's renderer changes. It is a pointer to member, so
// the row can name the model before any brick exists.
const StandardFamily::Row TestInvasionStandard::row = {
    .place = kInvasion,
    .startLevels = {31, 33, 35, 37},
    .swap = Swap::Child,
    .child = &StandardFamily::model,
    .weapon = Weapon::Invasion,
};
// Only odd levels are listed, so 33 raises the wall while its neighbour 34 falls through to
// another outcome.
const JokerFamily::Row TestInvasionJoker::row = {.place = kInvasion, .higherWallLevels = {31, 33, 35, 37, 39}};

namespace {

// Built on the first call and shared by every brick after that. All five are white, so the tests
// tell them apart by which reference a renderer holds, not by colour.
const std::array<MaterialRef, 5>& ramp() {
  static const std::array<MaterialRef, 5> r = {makeMaterial("r1", Color::white()), makeMaterial("r2", Color::white()),
                                               makeMaterial("r3", Color::white()), makeMaterial("r4", Color::white()),
                                               makeMaterial("r5", Color::white())};
  return r;
}

// The position is local to the parent, so parts follow wherever the template is spawned. A firing
// point at y -0.3 on a brick at y 2 ends up at 1.7.
GameObject* child(World& w, GameObject* parent, const char* name, Vec3 at, bool renderer) {
  GameObject* o = w.create(name);
  o->setParent(parent, false);
  o->setLocalPosition(at);
  if (renderer) o->addComponent<MeshRenderer>();
  return o;
}

// Returns the same component it was given, so a build function can fill the ramp and keep the
// reference in one expression.
template <class T>
T& withRamp(T& b) {
  b.one = ramp()[0];
  b.two = ramp()[1];
  b.three = ramp()[2];
  b.four = ramp()[3];
  b.five = ramp()[4];
  return b;
}

// The renderers sit on the three segments and none is added to the root, so a swap that reached
// only one renderer would fail the test's loop over materialswap.
GameObject* buildSnake(World& w) {
  GameObject* b = w.create("TestSnakeStandard");
  b->addComponent<AudioSource>().clip = "brickhit";
  auto& s = withRamp(b->addComponent<TestSnakeStandard>());
  for (float x : {-0.3f, 0.0f, 0.3f}) s.materialswap.push_back(child(w, b, "segment", {x, 0, 0}, true));
  return b;
}

// `brickbomb` holds a template name, not an object, so "TestBomb" must be registered before the
// brick fires.
GameObject* buildInvasion(World& w) {
  GameObject* b = w.create("TestInvasionStandard");
  auto& s = withRamp(b->addComponent<TestInvasionStandard>());
  s.model = child(w, b, "model", {}, true);
  s.firingpoint = child(w, b, "firingpoint", {0, -0.3f, 0}, false);
  s.brickbomb = "TestBomb";
  return b;
}

// No ramp or renderer is set up, as the joker test looks only at the wall and at the bricks left
// behind.
GameObject* buildInvasionJoker(World& w) {
  GameObject* b = w.create("TestInvasionJoker");
  b->addComponent<TestInvasionJoker>();
  return b;
}

class FamilyRowsTest : public ArenaTest {
 protected:
  // The march flag is process-wide, so it is zeroed here and again in TearDown. Left at 1, it
  // would start the invasion bricks firing in a test that expects them to hold.
  void SetUp() override {
    ArenaTest::SetUp();
    SceneRegistry::addTemplate("TestSnakeStandard", buildSnake);
    SceneRegistry::addTemplate("TestInvasionStandard", buildInvasion);
    SceneRegistry::addTemplate("TestInvasionJoker", buildInvasionJoker);
    SceneRegistry::addTemplate("TestBomb", [](World& w) { return w.create("TestBomb"); });
    InvasionBombers::invasionmoverint = 0;
  }
  void TearDown() override {
    InvasionBombers::invasionmoverint = 0;
    ArenaTest::TearDown();
  }
  // Parked at y 30, far from the bricks. The tests pass it to onTriggerEnter by hand, so each
  // touch happens exactly when they ask for it.
  Collider& ball() {
    GameObject* o = world->create("toucher");
    o->setTag("Ball");
    o->setPosition({0, 30, 0});
    return Collider::sphere(*o, 0.1f, true);
  }
  // Keeps the table's order, so comparing the result with a list catches a moved field as well as
  // a missing or extra one.
  static std::vector<std::string> fieldsOf(const ClassInfo& c) {
    std::vector<std::string> out;
    for (const FieldInfo& f : c.fields) out.push_back(f.name);
    return out;
  }
  static std::vector<std::string> opsOf(const ClassInfo& c) {
    std::vector<std::string> out;
    for (const OpInfo& o : c.ops) out.push_back(o.name);
    return out;
  }
};

TEST_F(FamilyRowsTest, EveryMembersClassTableListsItsOwnFieldsInOrder) {
  using V = std::vector<std::string>;
  const V standard = {"hits", "counter", "destroyself", "explosion"};
  const V reward = {"randomreward", "triggeronce", "destroyself", "explosion"};
  const V joker = {"jokerselected", "triggeronce", "destroyself", "ballholes", "balldiamond", "explodingbrick",
                   "explosion"};
  const V ball = {"destroy",         "explosion", "ballboostcounter",      "boostfor", "ballslowcounter",
                  "slowfor",         "ballboostleftcounter", "leftfor", "ballboostrightcounter", "rightfor",
                  "instantiationdelay"};
  const V block = {"standardbrick", "rewardbrick", "jokerbrick", "speed", "timecounter", "widthamount", "cosine"};
  // Takes `a` by value, so the shared lists above stay unchanged and can be extended afresh for
  // each case.
  auto plus = [](V a, const V& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Anything other than "bricks" selects the fighter names. For example, ("bricks", "brickdrops")
  // gives the three brick fields, then selectedint, frequency, frequencydrop, levellimit and last
  // brickdrops. The std::string is needed because == on two char pointers would compare addresses.
  auto spawner = [&plus](const char* templates, const char* running) {
    const V names[2] = {{"standardbrick", "rewardbrick", "jokerbrick"},
                        {"standardfighter", "rewardfighter", "jokerfighter"}};
    V v = names[std::string(templates) == "bricks" ? 0 : 1];
    return plus(v, {"selectedint", "frequency", "frequencydrop", "levellimit", running});
  };
  struct Case {
    const ClassInfo& info;
    V fields;
  };
  const Case cases[] = {
      {StandardBrickStatic::staticClassInfo(), standard},
      {StandardBrickFalling::staticClassInfo(), standard},
      {AlienFallingStandardBrick::staticClassInfo(), plus(standard, {"fighterround", "firerate"})},
      {BlitzFighterStandard::staticClassInfo(), plus(standard, {"fighterround", "firerate", "criticalhit"})},
      {RewardBrickStatic::staticClassInfo(), reward},
      {RewardBrickFalling::staticClassInfo(), reward},
      {AlienFallingrewardBrick::staticClassInfo(), reward},
      {BlitzFighterReward::staticClassInfo(), plus(reward, {"criticalhit"})},
      {JokerBrickStatic::staticClassInfo(), joker},
      {JokerBrickFalling::staticClassInfo(), joker},
      {AlienFallingJokerBrick::staticClassInfo(), joker},
      {BlitzFighterJoker::staticClassInfo(), plus(joker, {"criticalhit"})},
      {Ball::staticClassInfo(), ball},
      {Ball2::staticClassInfo(), plus(ball, {"ballchooser", "activeball", "randomap"})},
      {Ball3::staticClassInfo(), plus(ball, {"ballchooser", "activeball", "randomap"})},
      {FallingBricks::staticClassInfo(), spawner("bricks", "brickdrops")},
      {BlitzFighters::staticClassInfo(), spawner("fighters", "fighterdrops")},
      {InvasionFighters::staticClassInfo(), spawner("fighters", "invasionfighterdrops")},
      {TestSnakeStandard::staticClassInfo(), standard},
      {TestInvasionStandard::staticClassInfo(), plus(standard, {"brickbomb", "isfiring", "firingrate"})},
      {Block2::staticClassInfo(), block},
      {Block4::staticClassInfo(), block},
      {Block6::staticClassInfo(), plus(block, {"zrotation", "z"})},
      {Block8::staticClassInfo(), plus(block, {"pendulumwidthamount", "pendulumcosine", "zrotation", "z"})},
      {Block10::staticClassInfo(), plus(block, {"pendulumwidthamount", "pendulumcosine", "zrotation", "z", "starty"})},
      {SliderMovement::staticClassInfo(), {"movement", "z"}},
      {SliderMovementSides::staticClassInfo(), {"movement", "z"}},
      {Quarrogeddonballs::staticClassInfo(), {"destroy", "explosion", "instantiationdelay"}},
  };
  // EXPECT rather than ASSERT, so one run reports every class whose table differs, each by name.
  for (const Case& c : cases) EXPECT_EQ(fieldsOf(c.info), c.fields) << c.info.name;

  // Operations: the fighters fire with FireWeapon, the invasion with Fire; each spawner has its own.
  EXPECT_NE(BlitzFighterStandard::staticClassInfo().findOp("FireWeapon"), nullptr);
  EXPECT_EQ(StandardBrickFalling::staticClassInfo().findOp("FireWeapon"), nullptr);
  EXPECT_NE(TestInvasionStandard::staticClassInfo().findOp("Fire"), nullptr);
  EXPECT_EQ(TestInvasionStandard::staticClassInfo().findOp("FireWeapon"), nullptr);
  EXPECT_EQ(opsOf(InvasionFighters::staticClassInfo()),
            (V{"StartLaunchingInvasionFighters", "RandomNumberGenerator", "CheckNumber", "InstantiaterandomBrick",
               "KeepLaunchingInvasionFighters", "StopLaunchingInvasionFighters"}));
  for (const ClassInfo* b : {&Block2::staticClassInfo(), &Block10::staticClassInfo()})
    EXPECT_EQ(opsOf(*b), V{"InstantiateRows"}) << b->name;
  EXPECT_EQ(opsOf(Quarrogeddonballs::staticClassInfo()), V{"DestroySelf"});
  // The size is asserted first because the next line indexes element 0.
  ASSERT_EQ(FallingBricks::staticClassInfo().statics.size(), 1u);
  EXPECT_EQ(FallingBricks::staticClassInfo().statics[0].name, "fallingbrickscounter");
}

TEST_F(FamilyRowsTest, ARowCanSwapEveryRendererOfMaterialswap) {
  load(13, 0);  // the second start-table level: two hits
  auto& s = spawn<TestSnakeStandard>("TestSnakeStandard", {0, 1.5f, 0});
  EXPECT_EQ(s.gameObject().name(), "SnakeBrick");
  EXPECT_EQ(s.gameObject().parent(), nullptr);
  // `hits` is not the number of touches left: it reads 3 here, yet the second counted touch breaks
  // the brick.
  EXPECT_EQ(s.hits, 3);
  for (const ObjectRef& part : s.materialswap) EXPECT_EQ(part->getComponent<MeshRenderer>()->material, s.one);
  s.onTriggerEnter(ball());
  // One touch takes all three segments straight from `one` to `five`, the look of the last hit.
  for (const ObjectRef& part : s.materialswap) EXPECT_EQ(part->getComponent<MeshRenderer>()->material, s.five);
  // Read after the first touch, so the one point expected below belongs to the breaking touch
  // alone.
  const int score = P::pp_score;
  frames(11);  // past the cooldown
  s.onTriggerEnter(ball());
  frames(4);
  EXPECT_EQ(P::pp_score, score + 1);
  EXPECT_EQ(countNamed("SnakeBrick"), 0);

  // Cleared by `destroyfalling` above the arena's ceiling: gone without an explosion.
  frames(40);  // the last explosion has gone
  // Asserted as a baseline: a leftover explosion would make the zero count at the end say nothing
  // about the cleared brick.
  ASSERT_EQ(countNamed("explosion"), 0);
  spawn<TestSnakeStandard>("TestSnakeStandard", {0, 5.5f, 0});
  // Raised for a single frame and lowered before the checks, since the flag is static and would go
  // on clearing falling bricks.
  LevelCycle::destroyfalling = true;
  frames(1);
  LevelCycle::destroyfalling = false;
  EXPECT_EQ(countNamed("SnakeBrick"), 0);
  EXPECT_EQ(countNamed("explosion"), 0);
}

TEST_F(FamilyRowsTest, AnInvasionRowBombsOnceTheInvasionMarchesAndGoesOn) {
  load(31, 0);
  auto& s = spawn<TestInvasionStandard>("TestInvasionStandard", {0.5f, 2, 0});
  EXPECT_EQ(s.gameObject().parent(), world->find("InvasionBricks"));
  EXPECT_EQ(s.hits, 4);
  EXPECT_EQ(s.meshrenderer->material, s.one);
  EXPECT_GE(s.firingrate, 40);
  EXPECT_LE(s.firingrate, 119);
  // 200 frames is longer than the largest rate of 119, so having no bomb shows that the brick
  // waits for the march and not merely for its countdown.
  frames(200);
  EXPECT_FALSE(s.isfiring);
  EXPECT_EQ(countNamed("TestBomb"), 0);

  // One frame with the flag at 1 is enough to set isfiring.
  InvasionBombers::invasionmoverint = 1;
  frames(1);
  InvasionBombers::invasionmoverint = 0;  // the march stops; the firing does not
  EXPECT_TRUE(s.isfiring);
  const int first = framesUntil([&] { return countNamed("TestBomb") == 1; }, 200);
  EXPECT_GE(first, 40);
  EXPECT_LE(first, 119);
  // The rate is drawn again when a bomb drops, now from 90 to 139 instead of the opening 40 to
  // 119.
  EXPECT_GE(s.firingrate, 90);
  EXPECT_LE(s.firingrate, 139);
  GameObject* bomb = world->find("TestBomb");
  ASSERT_NE(bomb, nullptr);
  // The bomb appears at the firing point: the brick at (0.5, 2) plus the offset (0, -0.3) gives
  // (0.5, 1.7).
  EXPECT_NEAR(bomb->position().x, 0.5f, 1e-5f);
  EXPECT_NEAR(bomb->position().y, 1.7f, 1e-5f);
  const int second = framesUntil([&] { return countNamed("TestBomb") == 2; }, 200);
  // These bounds are one above the rate's own range, while the first wait's matched it. There, the
  // frame that set isfiring had already run before the counting began.
  EXPECT_GE(second, 91);
  EXPECT_LE(second, 140);
}

TEST_F(FamilyRowsTest, AContainerThatMustExistIsLoggedWhenMissing) {
  load(31, 0);
  world->destroy(world->find("InvasionBricks"));
  // A destroyed object goes at the end of the frame, so one frame must pass before the spawn looks
  // for its container.
  frames(1);
  auto& s = spawn<TestInvasionStandard>("TestInvasionStandard", {0, 2, 0});
  EXPECT_TRUE(Log::contains("Missing container InvasionBricks"));
  EXPECT_EQ(s.gameObject().parent(), nullptr);
  EXPECT_EQ(s.gameObject().name(), "InvasionBrick");
}

TEST_F(FamilyRowsTest, AJokerRowRaisesTheHigherWallOnItsOwnLevels) {
  for (int level : {33, 34}) {
    load(level, 0);
    auto& j = spawn<TestInvasionJoker>("TestInvasionJoker", {0, 2, 0});
    // Sets the joker's choice by hand so that the outcome depends on the level alone.
    j.jokerselected = 4;
    j.onTriggerEnter(ball());
    // The same choice has two outcomes: at 33 the wall goes up and no ExplodingBrick appears, at
    // 34 the wall stays down and exactly one does.
    EXPECT_EQ(the<StaticWallManager>().wall2isactive, level == 33) << level;
    EXPECT_EQ(countNamed("ExplodingBrick"), level == 33 ? 0 : 1) << level;
  }
}

}  // namespace
}  // namespace smash::test
