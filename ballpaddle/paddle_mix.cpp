/*
 * Moves a row of nine segments between height profiles. A shape number picks a row of targets, and
 * update then eases each actual height towards its target a little every frame, so a change asked
 * for midway carries on from the heights reached so far. Enabling the body asks for shape 0, while
 * KeepChangingShape asks for a random one and schedules itself again. The same update refreshes
 * the wear material from the hit count that Paddle keeps.
 */
#include "ballpaddle/paddle_mix.h"

#include <string>

#include "ballpaddle/paddle.h"
#include "ballpaddle/paddle_wear.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace smash {

namespace {
constexpr float kEaseStep = 0.01f;
constexpr float kFlat = 0.18f;

// Target heights of each shape, in the order centre, r1..r4, l1..l4.
constexpr float kShapes[9][9] = {
    {0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.18f},
    {0, 0.211f, 0.262f, 0.341f, 0.452f, 0.211f, 0.262f, 0.341f, 0.452f},
    {0.2795f, 0.264f, 0.225f, 0.165f, 0.095f, 0.264f, 0.225f, 0.165f, 0.095f},
    {0, 0.268f, 0.138f, 0.268f, 0.138f, 0.268f, 0.138f, 0.268f, 0.138f},
    {0.28f, 0.412f, 0.294f, 0.18f, 0.054f, 0.412f, 0.294f, 0.18f, 0.054f},
    {0.257f, 0.17f, 0.283f, 0.404f, 0.52f, 0.17f, 0.283f, 0.404f, 0.52f},
    {0, 0.268f, 0.138f, 0.268f, 0.138f, 0.268f, 0.138f, 0.268f, 0.138f},
    {0, 0.209f, 0.237f, 0.268f, 0.295f, 0.155f, 0.128f, 0.1f, 0.065f},
    {0, 0.155f, 0.128f, 0.1f, 0.065f, 0.209f, 0.237f, 0.268f, 0.295f},
};

// One easing step: 0.01 towards the target, snapping onto it from within 0.01.
void ease(float& actual, float target) {
  // From 0.18 to 0.211 the height runs 0.19, 0.20, 0.21 and then 0.211; without the snap it would
  // step back and forth around its target.
  if (actual < target - kEaseStep) actual += kEaseStep;
  else if (actual > target + kEaseStep) actual -= kEaseStep;
  else actual = target;
}

void place(const ObjectRef& segment, float height) {
  GameObject* o = segment.get();
  if (!o) return;  // gone: the rest of the paddle goes on
  Vec3 p = o->localPosition();
  o->setLocalPosition({p.x, height, p.z});
}
}  // namespace

void PaddleMix::onEnable() {
  // A body brought back (after the gun) always returns flat.
  paddleshape = 0;
  // Only the targets are set here: the actual heights keep their values and ease to 0.18 in
  // update.
  PaddleShapeChange(0);
}

void PaddleMix::PaddleShapeChange(int newshape) {
  paddleshape = newshape;
  float t[9];
  if (newshape >= 0 && newshape <= 8) {
    for (int i = 0; i < 9; ++i) t[i] = kShapes[newshape][i];
  } else {
    // paddleshape keeps the unknown number even though the targets become flat.
    for (float& v : t) v = kFlat;
    Log::line("Problem Here, reverted to a default");
  }
  cy = t[0];
  // Entries 1 to 4 are the r side and 5 to 8 the l side: shape 7 gives r4y 0.295 but l4y 0.065, so
  // the row slopes.
  r1y = t[1];
  r2y = t[2];
  r3y = t[3];
  r4y = t[4];
  l1y = t[5];
  l2y = t[6];
  l3y = t[7];
  l4y = t[8];
}

void PaddleMix::KeepChangingShape() {
  PaddleShapeChange(Random::range(0, 8));
  invoke("KeepChangingShape", 5.0f);
}

void PaddleMix::PaddleHits() { paddlewear::show(Paddle::paddlehits, {&one, &two, &three, &four, &five}, materialswapper); }

void PaddleMix::CentreMover() { ease(actualcy, cy); }
void PaddleMix::R1yMover() { ease(actualr1y, r1y); }
void PaddleMix::R2yMover() { ease(actualr2y, r2y); }
void PaddleMix::R3yMover() { ease(actualr3y, r3y); }
void PaddleMix::R4yMover() { ease(actualr4y, r4y); }
void PaddleMix::L1yMover() { ease(actuall1y, l1y); }
void PaddleMix::L2yMover() { ease(actuall2y, l2y); }
void PaddleMix::L3yMover() { ease(actuall3y, l3y); }
void PaddleMix::L4yMover() { ease(actuall4y, l4y); }

void PaddleMix::update() {
  // Segments show the height reached on the previous frame, then ease on.
  place(centre, actualcy);
  place(r1, actualr1y);
  place(r2, actualr2y);
  place(r3, actualr3y);
  place(r4, actualr4y);
  place(l1, actuall1y);
  place(l2, actuall2y);
  place(l3, actuall3y);
  place(l4, actuall4y);
  CentreMover();
  R1yMover();
  R2yMover();
  R3yMover();
  R4yMover();
  L1yMover();
  L2yMover();
  L3yMover();
  L4yMover();
  PaddleHits();
}

SMASH_REGISTER(PaddleMix)

}  // namespace smash
