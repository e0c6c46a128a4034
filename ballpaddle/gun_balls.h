// A shell of the anti-aircraft gun: flies straight up, passes through everything tagged "Ball"
// (balls, other shells) and bursts on the first thing that is not. It carries the tag and the name
// "Ball", so bricks take it as a ball hit and the ball manager counts it as a ball in play.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/physics_components.h"

namespace smash {

class GunBalls : public Behaviour {
  SMASH_BEHAVIOUR(GunBalls)

 public:
  /// Upward speed of a shell, units per second.
  static constexpr float kShellSpeed = 10.0f;
  /// Shells are lost below this height.
  static constexpr float kLostBelowY = -4.5f;

  Rigidbody* rb = nullptr;
  std::string explosion = "explosion";
  /// Latch: the shell is already being removed.
  int onlyonce = 0;
  AudioSource* audiosource = nullptr;

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<GunBalls>& c) {
    c.field("explosion", &GunBalls::explosion);
    c.field("onlyonce", &GunBalls::onlyonce);
  }
};

}  // namespace smash
