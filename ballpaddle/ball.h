// The served player ball: launched straight down by difficulty, pushed by the four power-up
// modifiers, lost below the arena, feeding the autopilot and sounding its bounces.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/physics_components.h"
#include "platform/core/render_components.h"

namespace smash {

class Ball : public Behaviour {
  SMASH_BEHAVIOUR(Ball)

 public:
  Rigidbody* rb = nullptr;
  /// Latch: the ball has removed itself with an explosion.
  int destroy = 0;
  std::string explosion = "explosion";
  int ballboostcounter = 1;
  int boostfor = 10;
  int ballslowcounter = 1;
  int slowfor = 10;
  int ballboostleftcounter = 1;
  int leftfor = 10;
  int ballboostrightcounter = 1;
  int rightfor = 10;
  MaterialRef defaultmaterial;
  MaterialRef airraidmaterial;
  MeshRenderer* meshrenderer = nullptr;
  /// Glow child shown on the bombing-run levels (set by the template).
  GameObject* halo = nullptr;
  AudioSource* boing = nullptr;
  /// Frames left during which contacts make no sound.
  int instantiationdelay = 0;

  void DestroySelf();
  void BoostballStart();
  void BoostBallStop();
  void SlowballStart();
  void SlowBallStop();
  void LeftStart();
  void LeftStop();
  void RightStart();
  void RightStop();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<Ball>& c) {
    c.field("destroy", &Ball::destroy);
    c.field("explosion", &Ball::explosion);
    c.field("ballboostcounter", &Ball::ballboostcounter);
    c.field("boostfor", &Ball::boostfor);
    c.field("ballslowcounter", &Ball::ballslowcounter);
    c.field("slowfor", &Ball::slowfor);
    c.field("ballboostleftcounter", &Ball::ballboostleftcounter);
    c.field("leftfor", &Ball::leftfor);
    c.field("ballboostrightcounter", &Ball::ballboostrightcounter);
    c.field("rightfor", &Ball::rightfor);
    c.field("instantiationdelay", &Ball::instantiationdelay);
    c.op("DestroySelf", &Ball::DestroySelf);
    c.op("BoostballStart", &Ball::BoostballStart);
    c.op("BoostBallStop", &Ball::BoostBallStop);
    c.op("SlowballStart", &Ball::SlowballStart);
    c.op("SlowBallStop", &Ball::SlowBallStop);
    c.op("LeftStart", &Ball::LeftStart);
    c.op("LeftStop", &Ball::LeftStop);
    c.op("RightStart", &Ball::RightStart);
    c.op("RightStop", &Ball::RightStop);
  }
};

}  // namespace smash
