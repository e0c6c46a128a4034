// The paddle carrier: steering by the slider or the autopilot, the swap run between its two
// bodies (shape-shifting paddle and gun paddle), and the count of hits that wears and destroys it.
#pragma once

#include "ballpaddle/paddle_aim.h"
#include "platform/core/behaviour.h"
#include "shared/game_state.h"

namespace smash {

class Button;
class Slider;

class Paddle : public Behaviour, public PaddleState {
  SMASH_BEHAVIOUR(Paddle)

 public:
  /// The steering slider (found by its name when the scene starts).
  Ref<Slider> playermover;
  /// Body to show after the current swap run: 0 the shape-shifting paddle, 1 the gun paddle.
  int tobepaddle = 0;
  /// Stage of the swap run: 0 leaving, 1 switching, 2 entering.
  int movementtracker = 0;
  ObjectRef paddlemixplayer;
  ObjectRef aagun;
  /// Stand-still ball shown on the carrier while the gun is in use or a serve is pending.
  ObjectRef balldummy;
  /// Latch: the current destruction has already cost its life.
  int paddledestroyed = 0;
  /// How the autopilot aims the ball off the crowned paddle (the scene gives its geometry).
  PaddleAim aim;

  /// Swaps to the normal paddle (0) or the gun paddle (1) with that many rounds.
  void PaddleSwap(int updatedpaddle, int howmanygunrounds);
  void PaddleDestroyed();
  void SwapPaddleAfterDestruction();

  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<Paddle>& c) {
    c.statics("autopilotx", &autopilotx);
    c.statics("paddleswapper", &paddleswapper);
    c.statics("activepaddle", &activepaddle);
    c.statics("autopilotonoff", &autopilotonoff);
    c.statics("guninplace", &guninplace);
    c.statics("paddlehits", &paddlehits);
    c.field("tobepaddle", &Paddle::tobepaddle);
    c.field("movementtracker", &Paddle::movementtracker);
    c.field("paddledestroyed", &Paddle::paddledestroyed);
    c.op("PaddleSwap", &Paddle::PaddleSwap);
    c.op("PaddleDestroyed", &Paddle::PaddleDestroyed);
    c.op("SwapPaddleAfterDestruction", &Paddle::SwapPaddleAfterDestruction);
  }

 private:
  /// Under the autopilot: taps the boost button when no ball in play can climb to the bricks.
  void boostWeakBalls();
  /// Under the autopilot: taps push left or right, towards the targets, when play has stalled.
  void nudgeStalledBall();
  Ref<Button> boostbtn, leftbtn, rightbtn;
  int nudgedat = 0;        // the stall count of the last nudge
};

}  // namespace smash
