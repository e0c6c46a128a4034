// The reward fighter plane of the fighter levels: cruises slowly down; the first touch of a ball
// or blast grants its prize and sends it into a spinning dive, the second destroys it.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class BillboardManager;
class GameMenu;

class BlitzFighterReward : public Behaviour {
  SMASH_BEHAVIOUR(BlitzFighterReward)

 public:
  /// The prize, drawn at creation: 1..6 a life, 7..13 gun rounds, 14..19 Quarrogeddon points.
  int randomreward = 0;
  /// Set by the first qualifying contact: the prize is granted once.
  int triggeronce = 0;
  int destroyself = 0;
  GameMenu* gamemenu = nullptr;
  BillboardManager* billboardmanager = nullptr;
  std::string explosion = "explosion";
  GameObject* parent = nullptr;
  GameObject* plane = nullptr;
  MeshRenderer* meshrenderer = nullptr;
  /// Worn once the prize is taken.
  MaterialRef five;
  bool criticalhit = false;
  AudioSource* diveaudio = nullptr;
  GameObject* dive = nullptr;

  void Reward();
  void DestroySelf();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<BlitzFighterReward>& c) {
    c.field("randomreward", &BlitzFighterReward::randomreward);
    c.field("triggeronce", &BlitzFighterReward::triggeronce);
    c.field("destroyself", &BlitzFighterReward::destroyself);
    c.field("explosion", &BlitzFighterReward::explosion);
    c.field("criticalhit", &BlitzFighterReward::criticalhit);
    c.op("Reward", &BlitzFighterReward::Reward);
    c.op("DestroySelf", &BlitzFighterReward::DestroySelf);
  }
};

}  // namespace smash
