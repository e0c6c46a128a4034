// The splash scene's intro light: dims once the intro camera has come close, then goes.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Light;

class IntroLight : public Behaviour {
  SMASH_BEHAVIOUR(IntroLight)

 public:
  static constexpr float kNearZ = -15;       // the camera is close once its z is above this
  static constexpr float kDimStep = 0.05f;   // intensity per rendered frame

  Light* introlight = nullptr;  // the object's own light
  ObjectRef introcamera;        // scene object: the intro camera

  void start() override;
  void update() override;

  static void describe(ClassBuilder<IntroLight>&) {}
};

}  // namespace smash
