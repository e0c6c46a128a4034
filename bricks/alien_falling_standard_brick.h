// The standard alien fighter of the alien-fighter levels: drops in from above and falls slowly,
// spinning its saucer and firing rockets once inside the arena; takes one to five ball hits by
// level and difficulty and scores one point when it breaks.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class GameMenu;

class AlienFallingStandardBrick : public Behaviour {
  SMASH_BEHAVIOUR(AlienFallingStandardBrick)

 public:
  MaterialRef one, two, three, four, five;
  /// The renderer of `model1`, whose material shows the hits.
  MeshRenderer* meshrenderer = nullptr;
  int hits = 0;
  /// Hit cooldown in physics steps.
  int counter = 0;
  int destroyself = 0;
  GameMenu* gameMenu = nullptr;
  std::string explosion = "explosion";
  GameObject* parent = nullptr;
  AudioSource* audiosource = nullptr;
  /// The saucer model: carries the renderer and is spun every step.
  GameObject* model1 = nullptr;
  /// Its position is the muzzle.
  GameObject* firingpoint = nullptr;
  std::string fighterround = "RocketBrick";
  /// Physics steps to the next shot.
  int firerate = 0;

  void BrickHit();
  void DestroySelf();
  void FireWeapon();

  void awake() override;
  void fixedUpdate() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<AlienFallingStandardBrick>& c) {
    c.field("hits", &AlienFallingStandardBrick::hits);
    c.field("counter", &AlienFallingStandardBrick::counter);
    c.field("destroyself", &AlienFallingStandardBrick::destroyself);
    c.field("explosion", &AlienFallingStandardBrick::explosion);
    c.field("fighterround", &AlienFallingStandardBrick::fighterround);
    c.field("firerate", &AlienFallingStandardBrick::firerate);
    c.op("BrickHit", &AlienFallingStandardBrick::BrickHit);
    c.op("DestroySelf", &AlienFallingStandardBrick::DestroySelf);
    c.op("FireWeapon", &AlienFallingStandardBrick::FireWeapon);
  }
};

}  // namespace smash
