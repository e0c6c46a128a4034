// The reward alien fighter of the alien-fighter levels: drops in from above and falls slowly; the first touch of a ball
// or blast grants a life, anti-aircraft rounds or Quarrogeddon points, announced on the
// billboard. Below the arena it is gone without a prize.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class BillboardManager;
class GameMenu;

class AlienFallingrewardBrick : public Behaviour {
  SMASH_BEHAVIOUR(AlienFallingrewardBrick)

 public:
  /// The prize, drawn at creation: 1..6 a life, 7..13 gun rounds, 14..19 Quarrogeddon points.
  int randomreward = 0;
  /// Set by the first qualifying contact (and by the fall-out removal) so that each happens once.
  int triggeronce = 0;
  int destroyself = 0;
  GameMenu* gamemenu = nullptr;
  BillboardManager* billboardmanager = nullptr;
  std::string explosion = "explosion";
  GameObject* parent = nullptr;

  void Reward();
  void DestroySelf();

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<AlienFallingrewardBrick>& c) {
    c.field("randomreward", &AlienFallingrewardBrick::randomreward);
    c.field("triggeronce", &AlienFallingrewardBrick::triggeronce);
    c.field("destroyself", &AlienFallingrewardBrick::destroyself);
    c.field("explosion", &AlienFallingrewardBrick::explosion);
    c.op("Reward", &AlienFallingrewardBrick::Reward);
    c.op("DestroySelf", &AlienFallingrewardBrick::DestroySelf);
  }
};

}  // namespace smash
