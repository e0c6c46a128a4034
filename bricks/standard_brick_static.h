// The standard brick of the static walls: takes one to five ball hits by level and difficulty,
// shows each hit with a new material and sound, scores one point when it breaks.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class GameMenu;

class StandardBrickStatic : public Behaviour {
  SMASH_BEHAVIOUR(StandardBrickStatic)

 public:
  /// `one` is worn from creation; `two`..`five` after the hits that find the counter at 0..3.
  MaterialRef one, two, three, four, five;
  MeshRenderer* meshrenderer = nullptr;
  /// Hit counter: the brick breaks on the accepted hit that finds it above 3.
  int hits = 0;
  /// Hit cooldown in frames: ball hits are ignored while it is positive.
  int counter = 0;
  /// Once-guard of the clear-all destruction.
  int destroyself = 0;
  GameMenu* gameMenu = nullptr;
  std::string explosion = "explosion";
  GameObject* parent = nullptr;
  AudioSource* audiosource = nullptr;

  void BrickHit();
  void DestroySelf();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<StandardBrickStatic>& c) {
    c.field("hits", &StandardBrickStatic::hits);
    c.field("counter", &StandardBrickStatic::counter);
    c.field("destroyself", &StandardBrickStatic::destroyself);
    c.field("explosion", &StandardBrickStatic::explosion);
    c.op("BrickHit", &StandardBrickStatic::BrickHit);
    c.op("DestroySelf", &StandardBrickStatic::DestroySelf);
  }
};

}  // namespace smash
