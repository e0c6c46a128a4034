// The robot mascot, on its own in a small scene: easing at 5 degrees a frame, the lights dealt
// once a second by a rotation of the five colours, the wave's swing between its limits, gesture
// selection and the rest pose.
#include <set>

#include "fixture.h"
#include "frontend/robot.h"
#include "platform/core/render_components.h"
#include "scenes/robot.h"

namespace smash::test {
namespace {

// Puts a lone robot in a scene, pokes its public fields or calls BodyMovement, runs frames and
// reads the fields back. The robot keeps target and actual angles apart: a gesture sets targets,
// and the actual values then move towards them frame by frame. Tests that read targets therefore
// need one frame, while tests that read actual angles must run enough frames for the easing to
// finish.
class RobotTest : public FrontEndTest {
 protected:
  Robot* robot = nullptr;
  void SetUp() override {
    FrontEndTest::SetUp();
    // Built as a scene, so the robot's creation hook sees its finished model.
    if (!SceneRegistry::findScene("RobotOnItsOwn"))
      SceneRegistry::addScene("RobotOnItsOwn", [](World& w) { buildRobotMascot(w, {0, 0, 0}); });
    load("RobotOnItsOwn");
    robot = world->findObjectOfType<Robot>();
    // A fatal failure in SetUp keeps the test body from running, so the tests use robot without
    // checking it.
    ASSERT_NE(robot, nullptr);
    ASSERT_NE(robot->changeface, nullptr);
  }
  // Takes a light index from 0 to 7 for the fields f1 to f8. It returns the raw pointer, so
  // colours are compared by identity: two equal but separate materials would not match.
  const Material* lightMaterial(int i) {
    ObjectRef* f[8] = {&robot->f1, &robot->f2, &robot->f3, &robot->f4, &robot->f5, &robot->f6, &robot->f7, &robot->f8};
    return (*f[i])->getComponent<MeshRenderer>()->material.get();
  }
};

TEST_F(RobotTest, ShownAnglesEaseAtFiveDegreesAFrame) {
  robot->headrotationtarget = 3;
  frames(1);
  EXPECT_FLOAT_EQ(robot->headrotationactual, 3);
  EXPECT_NEAR(robot->head->localEulerAngles().y, 3, 1e-3);
  robot->headrotationtarget = 93;
  int n = 0;
  // From 3 to 93 is 90 degrees, at 5 a frame 18 frames. The bound of 100 turns an angle that never
  // arrives into a failure instead of a hang.
  while (robot->headrotationactual != 93 && n < 100) {
    frames(1);
    ++n;
  }
  EXPECT_EQ(n, 18);
  robot->headrotationtarget = 90.5f;  // within a step: straight there
  frames(1);
  EXPECT_FLOAT_EQ(robot->headrotationactual, 90.5f);
}

TEST_F(RobotTest, TheMastSpinsAndTheFaceStartsConcentrated) {
  frames(6);
  EXPECT_NEAR(robot->radiomast->localEulerAngles().y, 30, 1e-3);
  EXPECT_EQ(robot->changeface->material, robot->concentrated);
}

TEST_F(RobotTest, LightsAreDealtARotationOfTheFiveColoursOnceASecond) {
  const Material* colours[5] = {robot->one.get(), robot->two.get(), robot->three.get(), robot->four.get(),
                                robot->five.get()};
  // Works out the current rotation from the first light alone, or -1 when it holds none of the
  // five. With k = 3, light 1 shows colour four, light 2 five and light 3 one.
  auto rotation = [&]() {
    int k = -1;
    for (int i = 0; i < 5; ++i)
      if (lightMaterial(0) == colours[i]) k = i;
    return k;
  };
  std::set<int> seen;
  for (int second = 0; second < 30; ++second) {
    const int k = rotation();
    ASSERT_GE(k, 0);
    seen.insert(k);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lightMaterial(i), colours[(i + k) % 5]) << "light " << i + 1;
    // The last three lights add no colours of their own: they repeat those of lights 3, 2 and 3.
    EXPECT_EQ(lightMaterial(5), colours[(2 + k) % 5]);
    EXPECT_EQ(lightMaterial(6), colours[(1 + k) % 5]);
    EXPECT_EQ(lightMaterial(7), colours[(2 + k) % 5]);
    EXPECT_TRUE(world->pending(*robot, robot->classInfo().findOp("RandomColour1")));
    frames(30);
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(RobotTest, OneHandedWaveSwingsTheRightElbowBetween80And120Indefinitely) {
  robot->onehandwave = true;
  float lo = 1000, hi = -1000;
  int turns = 0, phase = 0;
  for (int i = 0; i < 200; ++i) {
    frames(1);
    // Skips the first 31 frames, in which the elbow is still on its way from rest to the swing;
    // counting them would pull lo below 80.
    if (i > 30) {
      lo = std::min(lo, robot->rightarmjointrotationactualz);
      hi = std::max(hi, robot->rightarmjointrotationactualz);
    }
    if (robot->movementcontroller != phase) {
      phase = robot->movementcontroller;
      ++turns;
    }
  }
  EXPECT_FLOAT_EQ(lo, 80);
  EXPECT_FLOAT_EQ(hi, 120);
  // The 40 degrees between the limits take 8 frames at 5 a frame, so 200 frames hold at most about
  // 25 turns; 20 leaves room for the approach.
  EXPECT_GE(turns, 20);  // 8 frames a way
  EXPECT_FLOAT_EQ(robot->righthandrotationactualy, 90);
  EXPECT_FLOAT_EQ(robot->rightarmrotationactualz, 45);
  EXPECT_EQ(robot->changeface->material, robot->happy);
}

TEST_F(RobotTest, EachGestureSetsItsTargetsAndFace) {
  struct Case {
    int movement;
    float rightShoulderZ, leftHandY, rightElbowX;
    MaterialRef Robot::*face;
  };
  // The order matters, as the robot is shared: movement 4 has to bring back to 0 the elbow that
  // movement 3 bent to -60.
  const Case cases[] = {{2, 120, 0, 0, &Robot::mischevious}, {3, 45, -90, -60, &Robot::sad},
                        {4, 0, 0, 0, &Robot::concentrated}, {1, 45, -90, 0, &Robot::happy}};
  for (const Case& c : cases) {
    robot->BodyMovement(c.movement);
    frames(1);
    EXPECT_FLOAT_EQ(robot->rightarmrotationtargetz, c.rightShoulderZ) << c.movement;
    EXPECT_FLOAT_EQ(robot->lefthandrotationtargety, c.leftHandY) << c.movement;
    EXPECT_FLOAT_EQ(robot->rightarmjointrotationtargetx, c.rightElbowX) << c.movement;
    EXPECT_EQ(robot->changeface->material, robot->*c.face) << c.movement;
  }
}

TEST_F(RobotTest, AnUnknownMovementLogsAndTheGestureGoesOnFromPhaseZero) {
  robot->BodyMovement(0);
  frames(30);
  // Moves the phase off zero by hand. No frame runs before the check, so the 0 expected there has
  // to come from the BodyMovement(7) call.
  robot->movementcontroller = 1;
  robot->BodyMovement(7);
  EXPECT_TRUE(Log::contains("problem here"));
  EXPECT_EQ(robot->movementcontroller, 0);
  EXPECT_TRUE(robot->onehandwave);
  EXPECT_FALSE(robot->twohandedwave || robot->flapping || robot->whatgives || robot->defaultmovement);
  frames(1);
  EXPECT_FLOAT_EQ(robot->rightarmjointrotationtargetz, 120);
}

TEST_F(RobotTest, ALaterGestureOverridesAnEarlierOne) {
  robot->onehandwave = true;
  robot->defaultmovement = true;
  // Easing from 45 back to 0 would take 9 frames, so after 40 the shoulder is at the winning
  // gesture's angle.
  frames(40);
  EXPECT_FLOAT_EQ(robot->rightarmrotationactualz, 0);
  EXPECT_EQ(robot->changeface->material, robot->concentrated);
}

}  // namespace
}  // namespace smash::test
