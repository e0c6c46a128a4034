// A ball of the Quarrogeddon wall: released up and to the right while the power runs, bouncing
// like a player ball (it breaks bricks too) and bursting when the power ends. It is never lost.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"

namespace smash {

class Quarrogeddonballs : public Behaviour {
  SMASH_BEHAVIOUR(Quarrogeddonballs)

 public:
  Rigidbody* rb = nullptr;
  /// Latch: the ball is already bursting.
  int destroy = 0;
  std::string explosion = "explosion";
  MaterialRef defaultmaterial;
  MaterialRef airraidmaterial;
  MeshRenderer* meshrenderer = nullptr;
  ObjectRef halo;
  AudioSource* boing = nullptr;
  /// Frames during which contacts make no sound (a template value; the code never sets it).
  int instantiationdelay = 0;

  void DestroySelf();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<Quarrogeddonballs>& c) {
    c.field("destroy", &Quarrogeddonballs::destroy);
    c.field("explosion", &Quarrogeddonballs::explosion);
    c.field("instantiationdelay", &Quarrogeddonballs::instantiationdelay);
    c.op("DestroySelf", &Quarrogeddonballs::DestroySelf);
  }
};

}  // namespace smash
