// The second extra ball a joker brick releases: launched up and to the right by difficulty, and the
// ball that takes over the name "Ball" (and the autopilot) when no such ball is left.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/physics_components.h"

namespace smash {

class Ball3 : public Behaviour {
  SMASH_BEHAVIOUR(Ball3)

 public:
  Rigidbody* rb = nullptr;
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
  AudioSource* boing = nullptr;
  /// Frames during which contacts make no sound (a template value; the code never sets it).
  int instantiationdelay = 0;
  /// No object named "Ball" existed on the last frame.
  bool ballchooser = false;
  /// This ball has taken over the name "Ball".
  bool activeball = false;
  /// Frames still to wait before taking over.
  int randomap = 0;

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

  static void describe(ClassBuilder<Ball3>& c) {
    c.field("destroy", &Ball3::destroy);
    c.field("explosion", &Ball3::explosion);
    c.field("ballboostcounter", &Ball3::ballboostcounter);
    c.field("boostfor", &Ball3::boostfor);
    c.field("ballslowcounter", &Ball3::ballslowcounter);
    c.field("slowfor", &Ball3::slowfor);
    c.field("ballboostleftcounter", &Ball3::ballboostleftcounter);
    c.field("leftfor", &Ball3::leftfor);
    c.field("ballboostrightcounter", &Ball3::ballboostrightcounter);
    c.field("rightfor", &Ball3::rightfor);
    c.field("instantiationdelay", &Ball3::instantiationdelay);
    c.field("ballchooser", &Ball3::ballchooser);
    c.field("activeball", &Ball3::activeball);
    c.field("randomap", &Ball3::randomap);
    c.op("DestroySelf", &Ball3::DestroySelf);
    c.op("BoostballStart", &Ball3::BoostballStart);
    c.op("BoostBallStop", &Ball3::BoostBallStop);
    c.op("SlowballStart", &Ball3::SlowballStart);
    c.op("SlowBallStop", &Ball3::SlowBallStop);
    c.op("LeftStart", &Ball3::LeftStart);
    c.op("LeftStop", &Ball3::LeftStop);
    c.op("RightStart", &Ball3::RightStart);
    c.op("RightStop", &Ball3::RightStop);
  }
};

}  // namespace smash
