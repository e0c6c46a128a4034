// The joker brick of the static walls: breaks on the first touch of a ball or blast and sets off
// the effect drawn at creation: two extra balls, an exploding brick, the player wall, or the
// higher wall (an exploding brick instead off the higher-wall levels).
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class StaticWallManager;

class JokerBrickStatic : public Behaviour {
  SMASH_BEHAVIOUR(JokerBrickStatic)

 public:
  /// The effect, drawn at creation: 1 new balls, 2 and 5 exploding brick, 3 player wall, 4 higher wall.
  int jokerselected = 0;
  /// Set by the first qualifying contact so that the effect fires once.
  int triggeronce = 0;
  /// Once-guard of the clear-all destruction.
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
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<JokerBrickStatic>& c) {
    c.field("jokerselected", &JokerBrickStatic::jokerselected);
    c.field("triggeronce", &JokerBrickStatic::triggeronce);
    c.field("destroyself", &JokerBrickStatic::destroyself);
    c.field("ballholes", &JokerBrickStatic::ballholes);
    c.field("balldiamond", &JokerBrickStatic::balldiamond);
    c.field("explodingbrick", &JokerBrickStatic::explodingbrick);
    c.field("explosion", &JokerBrickStatic::explosion);
    c.op("NewBalls", &JokerBrickStatic::NewBalls);
    c.op("ExplodingBrick", &JokerBrickStatic::ExplodingBrick);
    c.op("PlayerWall", &JokerBrickStatic::PlayerWall);
    c.op("HigherWall", &JokerBrickStatic::HigherWall);
    c.op("DestroySelf", &JokerBrickStatic::DestroySelf);
  }
};

}  // namespace smash
