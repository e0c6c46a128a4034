// The joker alien fighter of the alien-fighter levels: drops in from above and falls slowly; the first touch of a ball
// or blast sets off the effect drawn at creation: two extra balls, an exploding brick, the
// player wall, or the higher wall (an exploding brick instead off the higher-wall levels).
// Below the arena it is gone without an effect.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class StaticWallManager;

class AlienFallingJokerBrick : public Behaviour {
  SMASH_BEHAVIOUR(AlienFallingJokerBrick)

 public:
  /// The effect, drawn at creation: 1 new balls, 2 exploding brick, 3 player wall, 4 higher wall.
  int jokerselected = 0;
  /// Set by the first qualifying contact (and by the fall-out removal) so that each happens once.
  int triggeronce = 0;
  int destroyself = 0;
  StaticWallManager* wallmanager = nullptr;
  std::string ballholes = "Ball2";
  std::string balldiamond = "Ball3";
  /// Child points where the two extra balls appear.
  GameObject* instantiate1 = nullptr;
  GameObject* instantiate2 = nullptr;
  std::string explodingbrick = "ExplodingBrick";
  std::string explosion = "explosion";
  GameObject* parent = nullptr;

  void NewBalls();
  void ExplodingBrick();
  void PlayerWall();
  void HigherWall();
  void DestroySelf();

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<AlienFallingJokerBrick>& c) {
    c.field("jokerselected", &AlienFallingJokerBrick::jokerselected);
    c.field("triggeronce", &AlienFallingJokerBrick::triggeronce);
    c.field("destroyself", &AlienFallingJokerBrick::destroyself);
    c.field("ballholes", &AlienFallingJokerBrick::ballholes);
    c.field("balldiamond", &AlienFallingJokerBrick::balldiamond);
    c.field("explodingbrick", &AlienFallingJokerBrick::explodingbrick);
    c.field("explosion", &AlienFallingJokerBrick::explosion);
    c.op("NewBalls", &AlienFallingJokerBrick::NewBalls);
    c.op("ExplodingBrick", &AlienFallingJokerBrick::ExplodingBrick);
    c.op("PlayerWall", &AlienFallingJokerBrick::PlayerWall);
    c.op("HigherWall", &AlienFallingJokerBrick::HigherWall);
    c.op("DestroySelf", &AlienFallingJokerBrick::DestroySelf);
  }
};

}  // namespace smash
