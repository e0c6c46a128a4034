// Process-wide tuning values and per-frame oscillators shared by bricks, fighters, paddle and
// rewards.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Staticsandvariables : public Behaviour {
  SMASH_BEHAVIOUR(Staticsandvariables)

 public:
  static inline float proprotate = 360;       // propeller angle: 360 down to 0 by 30 a frame
  static inline float planediverotate = 360;  // fighter dive angle: 360 down to 0 by 10 a frame
  static inline int aaroundincrement = 10;    // rounds per reward: 10 while the stock is below 999
  static inline int quarrorewardincrement = 10;
  static inline int quarrogeddon = 0;         // 1 while the Quarrogeddon power runs
  static inline float cosx = 0;               // sway value cos(timercounter) x width
  float timercounter = 0;                     // seconds of game time x speed
  float width = 1.83f;
  float speed = 1;

  void start() override;
  void update() override;

  static void describe(ClassBuilder<Staticsandvariables>& c) {
    c.statics("proprotate", &proprotate);
    c.statics("planediverotate", &planediverotate);
    c.statics("aaroundincrement", &aaroundincrement);
    c.statics("quarrorewardincrement", &quarrorewardincrement);
    c.statics("quarrogeddon", &quarrogeddon);
    c.statics("cosx", &cosx);
    c.field("timercounter", &Staticsandvariables::timercounter);
    c.field("width", &Staticsandvariables::width);
    c.field("speed", &Staticsandvariables::speed);
  }
};

}  // namespace smash
