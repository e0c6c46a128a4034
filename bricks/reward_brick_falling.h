// The reward brick of the falling-brick levels: drops in from above and falls slowly; the first touch of a ball
// or blast grants a life, anti-aircraft rounds or Quarrogeddon points, announced on the
// billboard. Below the arena it is gone without a prize.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class BillboardManager;
class GameMenu;

class RewardBrickFalling : public Behaviour {
  SMASH_BEHAVIOUR(RewardBrickFalling)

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

  static void describe(ClassBuilder<RewardBrickFalling>& c) {
    c.field("randomreward", &RewardBrickFalling::randomreward);
    c.field("triggeronce", &RewardBrickFalling::triggeronce);
    c.field("destroyself", &RewardBrickFalling::destroyself);
    c.field("explosion", &RewardBrickFalling::explosion);
    c.op("Reward", &RewardBrickFalling::Reward);
    c.op("DestroySelf", &RewardBrickFalling::DestroySelf);
  }
};

}  // namespace smash
