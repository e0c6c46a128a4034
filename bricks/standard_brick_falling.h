// The standard brick of the falling-brick levels: drops in from above, falls slowly through the
// arena, takes one to five ball hits by level and difficulty and scores one point when it
// breaks; below the arena it is gone without a score.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class GameMenu;

class StandardBrickFalling : public Behaviour {
  SMASH_BEHAVIOUR(StandardBrickFalling)

 public:
  /// `one` is worn from creation; `two`..`five` after the hits that find the counter at 0..3.
  MaterialRef one, two, three, four, five;
  MeshRenderer* meshrenderer = nullptr;
  /// Hit counter: the brick breaks on the accepted hit that finds it above 3.
  int hits = 0;
  /// Hit cooldown in physics steps: ball hits are ignored while it is positive.
  int counter = 0;
  /// Once-guard of the clear-all and fall-out destruction.
  int destroyself = 0;
  GameMenu* gameMenu = nullptr;
  std::string explosion = "explosion";
  GameObject* parent = nullptr;
  AudioSource* audiosource = nullptr;

  void BrickHit();
  void DestroySelf();

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<StandardBrickFalling>& c) {
    c.field("hits", &StandardBrickFalling::hits);
    c.field("counter", &StandardBrickFalling::counter);
    c.field("destroyself", &StandardBrickFalling::destroyself);
    c.field("explosion", &StandardBrickFalling::explosion);
    c.op("BrickHit", &StandardBrickFalling::BrickHit);
    c.op("DestroySelf", &StandardBrickFalling::DestroySelf);
  }
};

}  // namespace smash
