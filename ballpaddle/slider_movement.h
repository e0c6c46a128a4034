// A sliding panel of the arena's ceiling: slides back out of the way while a brick, fighter or
// bomber is inside its volume, and forward again once one leaves.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class SliderMovement : public Behaviour {
  SMASH_BEHAVIOUR(SliderMovement)

 public:
  /// Something of interest is inside the panel's volume.
  bool movement = false;
  /// The panel's local depth, kept between -0.76 (back) and -0.5 (forward).
  float z = -0.5f;

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  static void describe(ClassBuilder<SliderMovement>& c) {
    c.field("movement", &SliderMovement::movement);
    c.field("z", &SliderMovement::z);
  }
};

}  // namespace smash
