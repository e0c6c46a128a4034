// What every ball bouncing about the arena shares, the player balls (ball.h) and the Quarrogeddon
// wall's balls (quarrogeddon_ball.h): the launch, the looks by level, the bounce sound with its
// hush after creation, and the burst.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"

namespace smash {

class BouncingBall : public Behaviour {
 public:
  Rigidbody* rb = nullptr;
  /// Latch: the ball has removed itself with an explosion (or is bursting).
  int destroy = 0;
  std::string explosion = "explosion";
  /// The looks by level: the air-raid one, with the halo child shown, on the bombing-run levels.
  MaterialRef defaultmaterial;
  MaterialRef airraidmaterial;
  MeshRenderer* meshrenderer = nullptr;
  ObjectRef halo;
  AudioSource* boing = nullptr;
  /// Frames left during which contacts make no sound.
  int instantiationdelay = 0;

  /// Bursts: the explosion where the ball is, and the ball gone.
  void DestroySelf();
  /// A wall or the paddle sounds the bounce, once the hush is over and the last one has ended.
  void onTriggerEnter(Collider& other) override;

 protected:
  /// The start every ball makes: its body and sound found, the latch open, sent off at
  /// `velocity`, named `name`.
  void launch(Vec3 velocity, const char* name);
  /// Wears the look of the level being played.
  void wearLevelLook();
  /// One frame of the hush after creation.
  void hush() {
    if (instantiationdelay > 0) --instantiationdelay;
  }
};

}  // namespace smash
