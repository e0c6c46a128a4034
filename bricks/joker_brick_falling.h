// The joker brick of the falling-brick levels: drops in from above and falls slowly; the first touch of a ball
// or blast sets off the effect drawn at creation: two extra balls, an exploding brick, the
// player wall, or the higher wall (an exploding brick instead off the higher-wall levels).
// Below the arena it is gone without an effect.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class StaticWallManager;

class JokerBrickFalling : public Behaviour {
  SMASH_BEHAVIOUR(JokerBrickFalling)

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

  static void describe(ClassBuilder<JokerBrickFalling>& c) {
    c.field("jokerselected", &JokerBrickFalling::jokerselected);
    c.field("triggeronce", &JokerBrickFalling::triggeronce);
    c.field("destroyself", &JokerBrickFalling::destroyself);
    c.field("ballholes", &JokerBrickFalling::ballholes);
    c.field("balldiamond", &JokerBrickFalling::balldiamond);
    c.field("explodingbrick", &JokerBrickFalling::explodingbrick);
    c.field("explosion", &JokerBrickFalling::explosion);
    c.op("NewBalls", &JokerBrickFalling::NewBalls);
    c.op("ExplodingBrick", &JokerBrickFalling::ExplodingBrick);
    c.op("PlayerWall", &JokerBrickFalling::PlayerWall);
    c.op("HigherWall", &JokerBrickFalling::HigherWall);
    c.op("DestroySelf", &JokerBrickFalling::DestroySelf);
  }
};

}  // namespace smash
