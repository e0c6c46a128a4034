// The order in which the engine calls behaviours' hooks, object lifetime and scene queries.
#include <gtest/gtest.h>

#include "platform/core/physics_components.h"
#include "tests/engine/fixture.h"

namespace smash {
namespace {

using test::journal;

/// Writes every hook it gets into the journal.
class Recorder : public Behaviour {
  SMASH_BEHAVIOUR(Recorder)

 public:
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  // The journal calls fixedUpdate "step" and update "frame", so the expected lists in the tests
  // use those words.
  void fixedUpdate() override { note("step"); }
  void update() override { note("frame"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void Ping() { note("ping"); }
  // Registering the method under a name is what lets a test schedule it with invoke("Ping", ...).
  static void describe(ClassBuilder<Recorder>& c) { c.op("Ping", &Recorder::Ping); }

 private:
  void note(const char* hook) { journal().push_back(gameObject().name() + ":" + hook); }
};

/// Spawns a Recorder from its frame hook, to show when a newcomer's hooks begin.
class Spawner : public Behaviour {
  SMASH_BEHAVIOUR(Spawner)

 public:
  bool spawn = false;
  void update() override {
    if (!spawn) return;
    // Cleared before the object is created, so one request gives one newcomer, however many frames
    // follow.
    spawn = false;
    // Written before create, so that hooks run inside addComponent show up after this entry.
    journal().push_back("spawning");
    world().create("late")->addComponent<Recorder>();
  }
  static void describe(ClassBuilder<Spawner>&) {}
};

// The journal is one static list for the whole process, so it is emptied before each test;
// otherwise entries of an earlier test would appear in the exact comparisons.
class HookOrder : public ::testing::Test {
 protected:
  void SetUp() override { journal().clear(); }
  test::TestWorld w;
};

TEST_F(HookOrder, CreationHooksRunAtOnceAndStartWaitsForTheFirstStep) {
  w->create("a")->addComponent<Recorder>();
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:awake", "a:enable"}));
  journal().clear();
  w->frame();  // the first frame of a world holds one step (5000 ticks < 2 x 3000)
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:start", "a:step", "a:frame"}));
}

// A frame adds 5000 ticks and a step uses 3000, with the rest carried over. Frame one: 5000, one
// step, 2000 left. Frame two: 7000, two steps, 1000 left. Frame three: 6000, two steps, nothing
// left, and the pattern repeats. Six frames make 30000 ticks, hence 10 steps.
TEST_F(HookOrder, FramesAlternateOneAndTwoStepsFiveEveryThreeFrames) {
  w->create("a")->addComponent<Recorder>();
  std::vector<int> stepsPerFrame;
  for (int f = 0; f < 6; ++f) {
    journal().clear();
    w->frame();
    stepsPerFrame.push_back(int(std::count(journal().begin(), journal().end(), "a:step")));
  }
  EXPECT_EQ(stepsPerFrame, (std::vector<int>{1, 2, 2, 1, 2, 2}));
  EXPECT_EQ(w->stepCount(), 10);
  EXPECT_EQ(w->frameCount(), 6);
}

TEST_F(HookOrder, StepsThenFramesInCreationOrderThenDelayedCalls) {
  auto& a = w->create("a")->addComponent<Recorder>();
  w->create("b")->addComponent<Recorder>();
  w->frame();
  // A delay of zero still queues the call. Had it run here, the clear below would have wiped its
  // entry and "a:ping" would be absent from the list.
  a.invoke("Ping", 0.0f);
  journal().clear();
  w->frame();  // two steps
  // Each step visits all objects before the next step begins, so the order is a, b, a, b and not
  // a, a, b, b. The delayed call comes after the last frame hook.
  EXPECT_EQ(journal(), (std::vector<std::string>{"a:step", "b:step", "a:step", "b:step", "a:frame", "b:frame",
                                                 "a:ping"}));
}

TEST_F(HookOrder, ABehaviourCreatedDuringTheFramePassStartsOnTheNextFrame) {
  w->create("spawner")->addComponent<Spawner>().spawn = true;
  w->frame();
  // The newcomer is awake and enabled within the same call, but gets no start, step or frame hook
  // in the frame that created it.
  EXPECT_EQ(journal(), (std::vector<std::string>{"spawning", "late:awake", "late:enable"}));
  journal().clear();
  w->frame();
  ASSERT_FALSE(journal().empty());
  // This second frame holds two steps, so only the ends of the journal are checked: start comes
  // before the steps and the frame hook after them.
  EXPECT_EQ(journal().front(), "late:start");
  EXPECT_EQ(journal().back(), "late:frame");
}

TEST_F(HookOrder, DeactivationDisablesChildrenAndStopsTheirHooks) {
  GameObject* parent = w->create("p");
  GameObject* child = w->create("c");
  child->setParent(parent);
  child->addComponent<Recorder>();
  w->frame();
  journal().clear();
  parent->setActive(false);
  EXPECT_EQ(journal(), (std::vector<std::string>{"c:disable"}));
  // The child keeps its own active flag and is inactive only through its parent, which is why
  // reactivating the parent is enough to bring it back.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  journal().clear();
  w->frame();
  EXPECT_TRUE(journal().empty());
  parent->setActive(true);
  // Coming back gives only an enable; awake is not repeated.
  EXPECT_EQ(journal(), (std::vector<std::string>{"c:enable"}));
}

TEST_F(HookOrder, AnInactiveObjectIsAwokenOnlyWhenFirstActivated) {
  GameObject* o = w->create("o");
  o->setActive(false);
  o->addComponent<Recorder>();
  // Adding a component to an inactive object runs no hook at all. Both creation hooks are held
  // back until the activation below.
  EXPECT_TRUE(journal().empty());
  o->setActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"o:awake", "o:enable"}));
}

TEST_F(HookOrder, DestroyTakesEffectAtTheEndOfTheFrameAndTheObjectIsFoundUntilThen) {
  GameObject* o = w->create("victim");
  Ref<Recorder> recorder = &o->addComponent<Recorder>();
  ObjectRef ref(o);
  w->frame();
  journal().clear();
  // Only marks the object. Until the next frame ends it can still be found by name and both
  // handles still hold, so code that runs in between must ask destroyed() to tell.
  w->destroy(o);
  EXPECT_EQ(w->find("victim"), o);
  EXPECT_TRUE(o->destroyed());
  EXPECT_TRUE(recorder) << "a component handle holds until the object is really gone";
  w->frame();
  // It still ran this frame's hooks, then went away at the frame's end.
  EXPECT_EQ(journal().back(), "victim:destroy");
  // Disable comes just before destroy, so a behaviour that undoes its work in onDisable gets that
  // chance on destruction too.
  EXPECT_EQ(journal()[journal().size() - 2], "victim:disable");
  EXPECT_EQ(w->find("victim"), nullptr);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(recorder);
  EXPECT_EQ(recorder.get(), nullptr);
  // The freed slot is taken by the next object; the old handles still read null.
  GameObject* next = w->create("next");
  Ref<Recorder> nextRecorder = &next->addComponent<Recorder>();
  EXPECT_FALSE(recorder);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(nextRecorder);
}

TEST_F(HookOrder, SceneLoadDestroysTheOldSceneAndKeepsProcessWideFields) {
  // Static so that the scene builder below, a lambda without captures, can write to it, and so
  // that it lies outside the world that a scene load tears down.
  static int survivor = 0;
  SceneRegistry::addScene("hooks-a", [](World& world) {
    world.create("first")->addComponent<Recorder>();
    survivor = 7;
  });
  SceneRegistry::addScene("hooks-b", [](World& world) { world.create("second")->addComponent<Recorder>(); });
  ASSERT_TRUE(w->loadScene("hooks-a"));
  w->frame();
  journal().clear();
  ASSERT_TRUE(w->loadScene("hooks-b"));  // outside a frame: at once
  // The old scene is disabled and destroyed before the new scene's builder creates anything, so
  // objects of the two scenes never run hooks side by side here.
  EXPECT_EQ(journal(), (std::vector<std::string>{"first:disable", "first:destroy", "second:awake",
                                                 "second:enable"}));
  EXPECT_EQ(survivor, 7);
  EXPECT_EQ(w->sceneName(), "hooks-b");
  EXPECT_EQ(w->find("first"), nullptr);
}

TEST_F(HookOrder, SceneLoadRequestedInAFrameHappensAtItsEnd) {
  SceneRegistry::addScene("hooks-c", [](World& world) { world.create("third"); });
  class Loader : public Behaviour {
    SMASH_BEHAVIOUR(Loader)
   public:
    // Asked for in the middle of the frame pass, while this very object's update is running. The
    // load waits for the end of the frame, and the loader then goes away with its scene.
    void update() override { world().loadScene("hooks-c"); }
    static void describe(ClassBuilder<Loader>&) {}
  };
  w->create("loader")->addComponent<Loader>();
  int loads = w->sceneLoads();
  w->frame();
  EXPECT_EQ(w->sceneLoads(), loads + 1);
  EXPECT_NE(w->find("third"), nullptr);
  EXPECT_EQ(w->find("loader"), nullptr);
  // An unknown name is refused at once with false and a log line.
  EXPECT_FALSE(w->loadScene("no-such-scene"));
  EXPECT_TRUE(Log::contains("Scene load refused: no scene named no-such-scene"));
}

// Three objects share a name and a tag: one inactive itself, one active, and one inactive only
// through its parent. The count is therefore 1, then 2 once the parent is active again. find
// passes over the hidden one although it was created first; findAny returns it.
TEST(SceneQueries, FindByNameSkipsInactiveObjectsAndTagsCountActiveOnes) {
  test::TestWorld w;
  GameObject* hidden = w->create("Brick");
  hidden->setTag("Brick");
  hidden->setActive(false);
  GameObject* shown = w->create("Brick");
  shown->setTag("Brick");
  GameObject* parent = w->create("container");
  GameObject* child = w->create("Brick");
  child->setTag("Brick");
  child->setParent(parent);
  parent->setActive(false);
  EXPECT_EQ(w->find("Brick"), shown);
  EXPECT_EQ(w->countWithTag("Brick"), 1);
  parent->setActive(true);
  EXPECT_EQ(w->countWithTag("Brick"), 2);
  EXPECT_EQ(w->findAny("Brick"), hidden);
  // A rename moves the object between names (a surviving ball taking over the name "Ball").
  shown->setName("Ball");
  EXPECT_EQ(w->find("Ball"), shown);
  // With the active "Brick" renamed and the first one still hidden, the lookup falls through to
  // the child.
  EXPECT_EQ(w->find("Brick"), child);
}

TEST(SceneQueries, FindObjectOfTypeReturnsTheActiveInstance) {
  test::TestWorld w;
  EXPECT_EQ(w->findObjectOfType<Recorder>(), nullptr);
  GameObject* o = w->create("r");
  auto& r = o->addComponent<Recorder>();
  EXPECT_EQ(w->findObjectOfType<Recorder>(), &r);
  o->setActive(false);
  // The component still exists, but its object is inactive, so the search by type doesn't return
  // it.
  EXPECT_EQ(w->findObjectOfType<Recorder>(), nullptr);
}

TEST(Templates, InstantiateBuildsAFreshTreeAtThePoseAndRunsCreationHooksAtOnce) {
  test::TestWorld w;
  journal().clear();
  SceneRegistry::addTemplate("hooks-brick", [](World& world) {
    GameObject* root = world.create("tbrick");
    root->addComponent<Recorder>();
    GameObject* part = world.create("tpart");
    part->setParent(root);
    part->setLocalPosition({1, 0, 0});
    part->addComponent<Recorder>();
    return root;
  });
  // The part sits at (1, 0, 0) in the root. Turned 90 degrees about z that becomes (0, 1, 0), and
  // adding the root's (2, 3, 0) gives (2, 4, 0), the position checked below.
  GameObject* a = w->instantiate("hooks-brick", {2, 3, 0}, Quat::euler(0, 0, 90));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(journal(), (std::vector<std::string>{"tbrick:awake", "tbrick:enable", "tpart:awake", "tpart:enable"}));
  Vec3 p = a->child(0)->position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  GameObject* b = w->instantiate("hooks-brick", {0, 0, 0});
  EXPECT_NE(a, b);
  // An unknown template gives null and a log line, so callers have to check the result.
  EXPECT_EQ(w->instantiate("no-such-template", {}), nullptr);
  EXPECT_TRUE(Log::contains("Scene error: no template named no-such-template"));
}

}  // namespace
}  // namespace smash
