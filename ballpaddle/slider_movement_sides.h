// A sliding panel at the side of the arena: slides back while the paddle passes through it.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class SliderMovementSides : public Behaviour {
  SMASH_BEHAVIOUR(SliderMovementSides)

 public:
  /// The paddle is inside the panel's volume.
  bool movement = false;
  /// The panel's local depth, kept between -0.76 (back) and -0.5 (forward).
  float z = -0.5f;

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  static void describe(ClassBuilder<SliderMovementSides>& c) {
    c.field("movement", &SliderMovementSides::movement);
    c.field("z", &SliderMovementSides::z);
  }
};

}  // namespace smash
