// The game camera: every rendered frame it takes the stored field of view, tilt and height, standing
// on the arena's centre line 10 units in front of it.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class Camera;

class CameraScript : public Behaviour {
  SMASH_BEHAVIOUR(CameraScript)

 public:
  static constexpr float kDistance = 10;  // in front of the play plane z = 0

  Camera* cameraelements = nullptr;  // the camera on the own object

  void awake() override;
  void update() override;

  static void describe(ClassBuilder<CameraScript>&) {}
};

}  // namespace smash
