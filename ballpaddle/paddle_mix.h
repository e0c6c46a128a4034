// The shape-shifting paddle: a row of nine segments whose heights ease towards the profile of the
// shape last asked for, and whose material shows the paddle's wear.
#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"
#include "shared/game_state.h"

namespace smash {

class PaddleMix : public Behaviour, public PaddleMixState {
  SMASH_BEHAVIOUR(PaddleMix)

 public:
  // The nine segments: the centre, four on the r side (r1 next to the centre), four on the l side.
  // A segment can be destroyed on its own (a face pushed into a destroy zone): held by handle.
  ObjectRef centre;
  ObjectRef r1, r2, r3, r4;
  ObjectRef l1, l2, l3, l4;
  // Target local heights, in the same order.
  float cy = 0.18f, r1y = 0.18f, r2y = 0.18f, r3y = 0.18f, r4y = 0.18f;
  float l1y = 0.18f, l2y = 0.18f, l3y = 0.18f, l4y = 0.18f;
  // Current local heights.
  float actualcy = 0, actualr1y = 0, actualr2y = 0, actualr3y = 0, actualr4y = 0;
  float actuall1y = 0, actuall2y = 0, actuall3y = 0, actuall4y = 0;
  /// The parts whose material shows the wear.
  std::vector<ObjectRef> materialswapper;
  MaterialRef one, two, three, four, five;

  /// Sets the nine targets from the shape table (an unknown number gives the flat paddle).
  void PaddleShapeChange(int newshape);
  void KeepChangingShape();
  void PaddleHits();
  void CentreMover();
  void R1yMover();
  void R2yMover();
  void R3yMover();
  void R4yMover();
  void L1yMover();
  void L2yMover();
  void L3yMover();
  void L4yMover();

  void onEnable() override;
  void update() override;

  static void describe(ClassBuilder<PaddleMix>& c) {
    c.statics("paddleshape", &paddleshape);
    c.field("cy", &PaddleMix::cy);
    c.field("r1y", &PaddleMix::r1y);
    c.field("r2y", &PaddleMix::r2y);
    c.field("r3y", &PaddleMix::r3y);
    c.field("r4y", &PaddleMix::r4y);
    c.field("l1y", &PaddleMix::l1y);
    c.field("l2y", &PaddleMix::l2y);
    c.field("l3y", &PaddleMix::l3y);
    c.field("l4y", &PaddleMix::l4y);
    c.field("actualcy", &PaddleMix::actualcy);
    c.field("actualr1y", &PaddleMix::actualr1y);
    c.field("actualr2y", &PaddleMix::actualr2y);
    c.field("actualr3y", &PaddleMix::actualr3y);
    c.field("actualr4y", &PaddleMix::actualr4y);
    c.field("actuall1y", &PaddleMix::actuall1y);
    c.field("actuall2y", &PaddleMix::actuall2y);
    c.field("actuall3y", &PaddleMix::actuall3y);
    c.field("actuall4y", &PaddleMix::actuall4y);
    c.op("PaddleShapeChange", &PaddleMix::PaddleShapeChange);
    c.op("KeepChangingShape", &PaddleMix::KeepChangingShape);
    c.op("PaddleHits", &PaddleMix::PaddleHits);
    c.op("CentreMover", &PaddleMix::CentreMover);
    c.op("R1yMover", &PaddleMix::R1yMover);
    c.op("R2yMover", &PaddleMix::R2yMover);
    c.op("R3yMover", &PaddleMix::R3yMover);
    c.op("R4yMover", &PaddleMix::R4yMover);
    c.op("L1yMover", &PaddleMix::L1yMover);
    c.op("L2yMover", &PaddleMix::L2yMover);
    c.op("L3yMover", &PaddleMix::L3yMover);
    c.op("L4yMover", &PaddleMix::L4yMover);
  }
};

}  // namespace smash
