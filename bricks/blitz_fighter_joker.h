// The joker fighter plane of the fighter levels: cruises slowly down; the first touch of a ball or
// blast sets off its effect (extra balls, an exploding brick, the player wall, or the higher wall:
// an exploding brick instead off the higher-wall levels). Unless that effect blew it up, it then
// dives, spinning, and the second touch destroys it.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class StaticWallManager;

class BlitzFighterJoker : public Behaviour {
  SMASH_BEHAVIOUR(BlitzFighterJoker)

 public:
  /// The effect, drawn at creation: 1 new balls, 2 exploding brick, 3 player wall, 4 higher wall.
  int jokerselected = 0;
  int triggeronce = 0;
  int destroyself = 0;
  StaticWallManager* wallmanager = nullptr;
  std::string ballholes = "Ball2";
  std::string balldiamond = "Ball3";
  GameObject* instantiate1 = nullptr;
  GameObject* instantiate2 = nullptr;
  std::string explodingbrick = "ExplodingBrick";
  std::string explosion = "explosion";
  GameObject* parent = nullptr;
  GameObject* plane = nullptr;
  MeshRenderer* meshrenderer = nullptr;
  /// Worn while diving.
  MaterialRef five;
  bool criticalhit = false;
  AudioSource* diveaudio = nullptr;
  GameObject* dive = nullptr;

  void NewBalls();
  void ExplodingBrick();
  void PlayerWall();
  void HigherWall();
  void DestroySelf();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<BlitzFighterJoker>& c) {
    c.field("jokerselected", &BlitzFighterJoker::jokerselected);
    c.field("triggeronce", &BlitzFighterJoker::triggeronce);
    c.field("destroyself", &BlitzFighterJoker::destroyself);
    c.field("ballholes", &BlitzFighterJoker::ballholes);
    c.field("balldiamond", &BlitzFighterJoker::balldiamond);
    c.field("explodingbrick", &BlitzFighterJoker::explodingbrick);
    c.field("explosion", &BlitzFighterJoker::explosion);
    c.field("criticalhit", &BlitzFighterJoker::criticalhit);
    c.op("NewBalls", &BlitzFighterJoker::NewBalls);
    c.op("ExplodingBrick", &BlitzFighterJoker::ExplodingBrick);
    c.op("PlayerWall", &BlitzFighterJoker::PlayerWall);
    c.op("HigherWall", &BlitzFighterJoker::HigherWall);
    c.op("DestroySelf", &BlitzFighterJoker::DestroySelf);
  }
};

}  // namespace smash
