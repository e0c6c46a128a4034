// A ball of the Quarrogeddon wall: released up and to the right while the power runs, bouncing
// like a player ball (it breaks bricks too) and bursting when the power ends. It is never lost.
#pragma once

#include "ballpaddle/bouncing_ball.h"

namespace smash {

class Quarrogeddonballs : public BouncingBall {
  SMASH_BEHAVIOUR(Quarrogeddonballs)

 public:
  // Its hush (`instantiationdelay`) is a template value; the code never sets it.
  void awake() override;
  void update() override;

  static void describe(ClassBuilder<Quarrogeddonballs>& c) {
    using B = BouncingBall;
    c.field<int>("destroy", &B::destroy);
    c.field<std::string>("explosion", &B::explosion);
    c.field<int>("instantiationdelay", &B::instantiationdelay);
    c.op("DestroySelf", static_cast<void (Quarrogeddonballs::*)()>(&B::DestroySelf));
  }
};

}  // namespace smash
