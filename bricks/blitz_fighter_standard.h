// The standard fighter plane of the fighter levels: flies in from above and cruises slowly down,
// firing rockets once inside the arena; takes one to five ball hits by level and difficulty. The
// hit that finds its counter at 3 is critical: the fighter stops firing and dives, spinning, at
// four times its cruise speed until the next hit kills it or it falls out.
#pragma once

#include <string>

#include "platform/core/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class GameMenu;

class BlitzFighterStandard : public Behaviour {
  SMASH_BEHAVIOUR(BlitzFighterStandard)

 public:
  MaterialRef one, two, three, four, five;
  /// The renderer of `plane`, whose material shows the hits.
  MeshRenderer* meshrenderer = nullptr;
  int hits = 0;
  /// Hit cooldown in rendered frames.
  int counter = 0;
  int destroyself = 0;
  GameMenu* gameMenu = nullptr;
  std::string explosion = "explosion";
  GameObject* parent = nullptr;
  AudioSource* audiosource = nullptr;
  GameObject* plane = nullptr;
  GameObject* firingpoint = nullptr;
  std::string fighterround = "RocketBrick";
  /// Rendered frames to the next shot.
  int firerate = 0;
  /// Set by the critical hit: diving from then on.
  bool criticalhit = false;
  AudioSource* diveaudio = nullptr;
  /// Shown exactly while diving.
  GameObject* dive = nullptr;

  void BrickHit();
  void DestroySelf();
  void FireWeapon();

  void awake() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

  static void describe(ClassBuilder<BlitzFighterStandard>& c) {
    c.field("hits", &BlitzFighterStandard::hits);
    c.field("counter", &BlitzFighterStandard::counter);
    c.field("destroyself", &BlitzFighterStandard::destroyself);
    c.field("explosion", &BlitzFighterStandard::explosion);
    c.field("fighterround", &BlitzFighterStandard::fighterround);
    c.field("firerate", &BlitzFighterStandard::firerate);
    c.field("criticalhit", &BlitzFighterStandard::criticalhit);
    c.op("BrickHit", &BlitzFighterStandard::BrickHit);
    c.op("DestroySelf", &BlitzFighterStandard::DestroySelf);
    c.op("FireWeapon", &BlitzFighterStandard::FireWeapon);
  }
};

}  // namespace smash
