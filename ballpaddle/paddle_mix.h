// The shape-shifting paddle.
// Placeholder: the full behaviour comes with the balls-and-paddle work.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class PaddleMix : public Behaviour {
  SMASH_BEHAVIOUR(PaddleMix)

 public:
  /// Number of the shape last requested, 0 to 8.
  static inline int paddleshape = 0;

  /// Rebuilds the paddle in the given shape.
  void PaddleShapeChange(int newshape);

  static void describe(ClassBuilder<PaddleMix>& c) {
    c.statics("paddleshape", &paddleshape);
    c.op("PaddleShapeChange", &PaddleMix::PaddleShapeChange);
  }
};

}  // namespace smash
