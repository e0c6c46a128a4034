// The paddle carrier: steering, autopilot and the swap between its two bodies.
// Placeholder: the full behaviour comes with the balls-and-paddle work.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Paddle : public Behaviour {
  SMASH_BEHAVIOUR(Paddle)

 public:
  /// Paddle body in use: 0 the shape-shifting paddle, 1 the gun paddle.
  static inline int activepaddle = 0;
  /// Non-zero while the autopilot steers.
  static inline int autopilotonoff = 0;
  /// x of the ball the autopilot follows.
  static inline float autopilotx = 0;
  /// A swap run is in progress.
  static inline bool paddleswapper = false;
  /// 1 once the gun paddle is fully in.
  static inline int guninplace = 0;
  /// Hits taken by the paddle.
  static inline int paddlehits = 0;

  /// Swaps to the normal paddle (0) or the gun paddle (1) with that many rounds.
  void PaddleSwap(int updatedpaddle, int howmanygunrounds);

  static void describe(ClassBuilder<Paddle>& c) {
    c.statics("activepaddle", &activepaddle);
    c.statics("autopilotonoff", &autopilotonoff);
    c.statics("autopilotx", &autopilotx);
    c.statics("paddleswapper", &paddleswapper);
    c.statics("guninplace", &guninplace);
    c.statics("paddlehits", &paddlehits);
    c.op("PaddleSwap", &Paddle::PaddleSwap);
  }
};

}  // namespace smash
