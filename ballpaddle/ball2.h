// The first extra ball a joker brick releases: launched up and to the left by difficulty, and the
// ball that takes over the name "Ball" (and the autopilot) when no such ball is left.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/physics_components.h"

namespace smash {

class Ball2 : public Behaviour {
  SMASH_BEHAVIOUR(Ball2)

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

  static void describe(ClassBuilder<Ball2>& c) {
    c.field("destroy", &Ball2::destroy);
    c.field("explosion", &Ball2::explosion);
    c.field("ballboostcounter", &Ball2::ballboostcounter);
    c.field("boostfor", &Ball2::boostfor);
    c.field("ballslowcounter", &Ball2::ballslowcounter);
    c.field("slowfor", &Ball2::slowfor);
    c.field("ballboostleftcounter", &Ball2::ballboostleftcounter);
    c.field("leftfor", &Ball2::leftfor);
    c.field("ballboostrightcounter", &Ball2::ballboostrightcounter);
    c.field("rightfor", &Ball2::rightfor);
    c.field("instantiationdelay", &Ball2::instantiationdelay);
    c.field("ballchooser", &Ball2::ballchooser);
    c.field("activeball", &Ball2::activeball);
    c.field("randomap", &Ball2::randomap);
    c.op("DestroySelf", &Ball2::DestroySelf);
    c.op("BoostballStart", &Ball2::BoostballStart);
    c.op("BoostBallStop", &Ball2::BoostBallStop);
    c.op("SlowballStart", &Ball2::SlowballStart);
    c.op("SlowBallStop", &Ball2::SlowBallStop);
    c.op("LeftStart", &Ball2::LeftStart);
    c.op("LeftStop", &Ball2::LeftStop);
    c.op("RightStart", &Ball2::RightStart);
    c.op("RightStop", &Ball2::RightStop);
  }
};

}  // namespace smash
