/*
 * Animates a jointed figure through pairs of target and actual angles. Update first eases each
 * actual toward its target and writes the poses, and only then runs the gestures whose flags are
 * set; these choose new targets and a face, so a target set in one frame is first eased toward in
 * the next. The swinging gestures read back the pose just written to decide when to turn round,
 * and share movementcontroller as their phase. Apart from all this, RandomColour1 reschedules
 * itself to keep dealing materials to the lights.
 */
#include "frontend/robot.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace smash {

namespace {

MeshRenderer* rendererOf(const ObjectRef& o) { return o ? o->getComponent<MeshRenderer>() : nullptr; }

/// Angles read back from a transform come out of a quaternion: 120 written may read 119.99998.
constexpr float kReadSlack = 1e-3f;
// The slack matters because the swings turn round on this test: a joint resting at its target of
// 120 but read as 119.99998 would otherwise never count as arrived, and the arm would stop there.
bool readsAtLeast(float angle, float limit) { return angle >= limit - kReadSlack; }
bool readsAtMost(float angle, float limit) { return angle <= limit + kReadSlack; }

// A missing joint reads as 0, which never reaches an outward limit of 120, so the swing simply
// stays in its first phase.
float localZ(const ObjectRef& o) { return o ? o->localEulerAngles().z : 0.0f; }

}  // namespace

void Robot::awake() {
  // Has to precede the first face call, which does nothing while changeface is empty.
  changeface = rendererOf(facialexpression);
  face(concentrated);
  f1mesh = rendererOf(f1);
  f2mesh = rendererOf(f2);
  f3mesh = rendererOf(f3);
  f4mesh = rendererOf(f4);
  f5mesh = rendererOf(f5);
  f6mesh = rendererOf(f6);
  f7mesh = rendererOf(f7);
  f8mesh = rendererOf(f8);
  for (float* a : {&headrotationtarget, &headrotationactual, &leftarmrotationtargetx, &leftarmrotationtargetz,
                   &leftarmrotationactualx, &leftarmrotationactualz, &rightarmrotationtargetx,
                   &rightarmrotationtargetz, &rightarmrotationactualx, &rightarmrotationactualz,
                   &leftarmjointrotationtargetx, &leftarmjointrotationtargety, &leftarmjointrotationtargetz,
                   &leftarmjointrotationactualx, &leftarmjointrotationactualy, &leftarmjointrotationactualz,
                   &rightarmjointrotationtargetx, &rightarmjointrotationtargety, &rightarmjointrotationtargetz,
                   &rightarmjointrotationactualx, &rightarmjointrotationactualy, &rightarmjointrotationactualz,
                   &lefthandrotationtargety, &lefthandrotationactualy, &righthandrotationtargety,
                   &righthandrotationactualy})
    *a = 0;
  // Deals the first colours and starts the repeating timer. The f1mesh to f8mesh lookups must be
  // done by now, since the deal paints those renderers straight away.
  RandomColour1();
  movementincrement = 5;
}

// Moves by one movementincrement and lands exactly on the target once it is within a step, so it
// neither overshoots nor trembles. With a step of 5 and a target of 12, an actual of 0 goes 5, 10,
// 12.
void Robot::ease(float& actual, float target) const {
  if (actual < target - movementincrement) actual += movementincrement;
  else if (actual > target + movementincrement) actual -= movementincrement;
  else actual = target;
}

// An unset material leaves the present face showing.
void Robot::face(const MaterialRef& m) {
  MeshRenderer* r = changeface.get();
  if (r && m) r->material = m;
}

void Robot::update() {
  ease(headrotationactual, headrotationtarget);
  ease(leftarmrotationactualx, leftarmrotationtargetx);
  ease(leftarmrotationactualz, leftarmrotationtargetz);
  ease(rightarmrotationactualx, rightarmrotationtargetx);
  ease(rightarmrotationactualz, rightarmrotationtargetz);
  ease(leftarmjointrotationactualx, leftarmjointrotationtargetx);
  ease(leftarmjointrotationactualy, leftarmjointrotationtargety);
  ease(leftarmjointrotationactualz, leftarmjointrotationtargetz);
  ease(rightarmjointrotationactualx, rightarmjointrotationtargetx);
  ease(rightarmjointrotationactualy, rightarmjointrotationtargety);
  ease(rightarmjointrotationactualz, rightarmjointrotationtargetz);
  ease(lefthandrotationactualy, lefthandrotationtargety);
  ease(righthandrotationactualy, righthandrotationtargety);

  // Each joint keeps the axes it does not drive.
  if (head) {
    Vec3 e = head->localEulerAngles();
    head->setLocalEulerAngles({e.x, headrotationactual, e.z});
  }
  if (leftarm) {
    Vec3 e = leftarm->localEulerAngles();
    leftarm->setLocalEulerAngles({leftarmrotationactualx, e.y, leftarmrotationactualz});
  }
  if (rightarm) {
    Vec3 e = rightarm->localEulerAngles();
    rightarm->setLocalEulerAngles({rightarmrotationactualx, e.y, rightarmrotationactualz});
  }
  if (radiomast) {
    Vec3 e = radiomast->localEulerAngles();
    // Advances from the angle read back rather than from a counter of its own, so the mast carries
    // on from whatever pose it has.
    radiomast->setLocalEulerAngles({e.x, e.y + kMastStep, e.z});
  }
  if (lefthand) {
    Vec3 e = lefthand->localEulerAngles();
    lefthand->setLocalEulerAngles({e.x, lefthandrotationactualy, e.z});
  }
  if (righthand) {
    Vec3 e = righthand->localEulerAngles();
    righthand->setLocalEulerAngles({e.x, righthandrotationactualy, e.z});
  }
  // The elbows are driven on all three axes, so nothing needs reading back first.
  if (leftarmjoint)
    leftarmjoint->setLocalEulerAngles(
        {leftarmjointrotationactualx, leftarmjointrotationactualy, leftarmjointrotationactualz});
  if (rightarmjoint)
    rightarmjoint->setLocalEulerAngles(
        {rightarmjointrotationactualx, rightarmjointrotationactualy, rightarmjointrotationactualz});

  // A later gesture overrides the targets and face of an earlier one.
  if (onehandwave) OneHandWave();
  // These are separate tests, not a chain: with several flags set each gesture runs, and a target
  // that a later one does not touch keeps the earlier one's value.
  if (twohandedwave) TwoHandWave();
  if (flapping) FlappingHands();
  if (whatgives) WhatGives();
  if (defaultmovement) DefaultMovement();
}

void Robot::RandomColour1() {
  // Queues the next deal before doing this one, which keeps the cycle going. Every outside call
  // starts a further chain of its own.
  invoke("RandomColour1", kColourPeriod);
  const MaterialRef colours[5] = {one, two, three, four, five};
  const int k = Random::range(1, 5);
  MaterialRef* dealt[5] = {&assignedmaterial1, &assignedmaterial2, &assignedmaterial3, &assignedmaterial4,
                           &assignedmaterial5};
  // Rotates the five colours by k - 1 places, so they keep their cyclic order and no colour is
  // dealt twice. With k = 2 the first slot gets two, the next three, four and five, and the last
  // wraps round to one.
  for (int i = 0; i < 5; ++i) *dealt[i] = colours[(i + k - 1) % 5];
  FlashythingsColour();
}

void Robot::FlashythingsColour() {
  // Eight lights share five slots: the third slot feeds f3, f6 and f8, the second f2 and f7.
  // Lights on the same slot therefore always match.
  const std::pair<const Ref<MeshRenderer>*, const MaterialRef*> lights[8] = {
      {&f1mesh, &assignedmaterial1}, {&f2mesh, &assignedmaterial2}, {&f3mesh, &assignedmaterial3},
      {&f4mesh, &assignedmaterial4}, {&f5mesh, &assignedmaterial5}, {&f6mesh, &assignedmaterial3},
      {&f7mesh, &assignedmaterial2}, {&f8mesh, &assignedmaterial3}};
  // A light with no renderer, or whose slot holds no material, is passed over and keeps its look.
  for (auto [mesh, material] : lights)
    if (MeshRenderer* r = mesh->get(); r && *material) r->material = *material;
}

void Robot::OneHandWave() {
  righthandrotationtargety = 90;
  rightarmrotationtargetz = 45;
  const float elbow = localZ(rightarmjoint);
  // The elbow swings between 80 and 120 degrees: the phase flips only when the pose itself
  // arrives, not when the target is set. At 5 degrees a frame the 40 degrees take about eight
  // frames each way.
  if (movementcontroller == 0) {
    rightarmjointrotationtargetz = 120;
    if (readsAtLeast(elbow, 120)) movementcontroller = 1;
  } else {
    rightarmjointrotationtargetz = 80;
    if (readsAtMost(elbow, 80)) movementcontroller = 0;
  }
  face(happy);
}

void Robot::TwoHandWave() {
  leftarmrotationtargetz = -45;
  rightarmrotationtargetz = 45;
  righthandrotationtargety = 90;
  lefthandrotationtargety = -90;
  // Only the right elbow is measured. The left one gets the mirrored target at the same moment, so
  // a single phase serves both arms.
  const float elbow = localZ(rightarmjoint);
  if (movementcontroller == 0) {
    leftarmjointrotationtargetz = -120;
    rightarmjointrotationtargetz = 120;
    if (readsAtLeast(elbow, 120)) movementcontroller = 1;
  } else {
    leftarmjointrotationtargetz = -80;
    rightarmjointrotationtargetz = 80;
    if (readsAtMost(elbow, 80)) movementcontroller = 0;
  }
  face(happy);
}

void Robot::FlappingHands() {
  // Here the shoulders swing, between 10 and 120 degrees, and the right one decides the turn for
  // both.
  const float shoulder = localZ(rightarm);
  if (movementcontroller == 0) {
    rightarmrotationtargetz = 120;
    leftarmrotationtargetz = -120;
    if (readsAtLeast(shoulder, 120)) movementcontroller = 1;
  } else {
    rightarmrotationtargetz = 10;
    leftarmrotationtargetz = -10;
    if (readsAtMost(shoulder, 10)) movementcontroller = 0;
  }
  face(mischevious);
}

// A held pose with no phase: the targets are the same every frame, so the arms ease into place and
// stay.
void Robot::WhatGives() {
  leftarmrotationtargetz = -45;
  rightarmrotationtargetz = 45;
  righthandrotationtargety = 90;
  lefthandrotationtargety = -90;
  leftarmjointrotationtargetx = -60;
  rightarmjointrotationtargetx = -60;
  face(sad);
}

// Sends both arms and hands back to zero through the usual easing instead of snapping them. The
// head's target is not touched.
void Robot::DefaultMovement() {
  leftarmrotationtargetx = leftarmrotationtargetz = 0;
  rightarmrotationtargetx = rightarmrotationtargetz = 0;
  lefthandrotationtargety = righthandrotationtargety = 0;
  leftarmjointrotationtargetx = leftarmjointrotationtargety = leftarmjointrotationtargetz = 0;
  rightarmjointrotationtargetx = rightarmjointrotationtargety = rightarmjointrotationtargetz = 0;
  face(concentrated);
}

void Robot::BodyMovement(int movement) {
  // A new gesture starts with its outward swing. This happens before the range check, so even a
  // rejected number restarts the phase while the running gesture goes on.
  movementcontroller = 0;
  if (movement < 0 || movement > 4) {
    Log::line("problem here");
    return;
  }
  // Comparing against each number sets one flag and clears the other four, so gestures chosen here
  // replace one another.
  onehandwave = movement == 0;
  twohandedwave = movement == 1;
  flapping = movement == 2;
  whatgives = movement == 3;
  defaultmovement = movement == 4;
}

void Robot::describe(ClassBuilder<Robot>& c) {
  c.field("headrotationtarget", &Robot::headrotationtarget);
  c.field("headrotationactual", &Robot::headrotationactual);
  c.field("leftarmrotationtargetz", &Robot::leftarmrotationtargetz);
  c.field("leftarmrotationactualz", &Robot::leftarmrotationactualz);
  c.field("rightarmrotationtargetz", &Robot::rightarmrotationtargetz);
  c.field("rightarmrotationactualz", &Robot::rightarmrotationactualz);
  c.field("leftarmjointrotationactualz", &Robot::leftarmjointrotationactualz);
  c.field("rightarmjointrotationtargetz", &Robot::rightarmjointrotationtargetz);
  c.field("rightarmjointrotationactualz", &Robot::rightarmjointrotationactualz);
  c.field("righthandrotationactualy", &Robot::righthandrotationactualy);
  c.field("onehandwave", &Robot::onehandwave);
  c.field("twohandedwave", &Robot::twohandedwave);
  c.field("flapping", &Robot::flapping);
  c.field("whatgives", &Robot::whatgives);
  c.field("defaultmovement", &Robot::defaultmovement);
  c.field("movementcontroller", &Robot::movementcontroller);
  c.field("movementincrement", &Robot::movementincrement);
  c.op("RandomColour1", &Robot::RandomColour1);
  c.op("FlashythingsColour", &Robot::FlashythingsColour);
  c.op("OneHandWave", &Robot::OneHandWave);
  c.op("TwoHandWave", &Robot::TwoHandWave);
  c.op("FlappingHands", &Robot::FlappingHands);
  c.op("WhatGives", &Robot::WhatGives);
  c.op("DefaultMovement", &Robot::DefaultMovement);
  c.op("BodyMovement", &Robot::BodyMovement);
}

SMASH_REGISTER(Robot)

}  // namespace smash
