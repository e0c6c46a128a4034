// The reward brick of the static walls: breaks on the first touch of a ball or blast and grants
// a life, anti-aircraft rounds or Quarrogeddon points, announced on the billboard.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class GameMenu;
class BillboardManager;

class RewardBrickStatic : public Behaviour {
  SMASH_BEHAVIOUR(RewardBrickStatic)

 public:
  /// The prize, drawn at creation: 1..6 a life, 7..13 gun rounds, 14..19 Quarrogeddon points.
  int randomreward = 0;
  /// Set by the first qualifying contact so that the prize is granted once.
  int triggeronce = 0;
  /// Once-guard of the clear-all destruction.
  int destroyself = 0;
  GameMenu* gamemenu = nullptr;
  BillboardManager* billboardmanager = nullptr;
  std::string explosion = "explosion";
  GameObject* parent = nullptr;

  void Reward();
  void DestroySelf();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<RewardBrickStatic>& c) {
    c.field("randomreward", &RewardBrickStatic::randomreward);
    c.field("triggeronce", &RewardBrickStatic::triggeronce);
    c.field("destroyself", &RewardBrickStatic::destroyself);
    c.field("explosion", &RewardBrickStatic::explosion);
    c.op("Reward", &RewardBrickStatic::Reward);
    c.op("DestroySelf", &RewardBrickStatic::DestroySelf);
  }
};

}  // namespace smash
