// The standard brick family: the rules every standard brick follows, whatever its placement. It
// takes one to five ball hits by level and difficulty, shows each hit by swapping its material
// and playing its hit sound, scores one point when it breaks and leaves an explosion where it dies.
// The members (standard_members.h) are rows: where they stand, how they move and fire, which
// renderers show the hits; each is a thin class of its own name over these rules.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bricks/brick_rules.h"

namespace smash {

class StandardFamily;

/// A row of the standard family's member table: what sets one member apart.
struct StandardRow {
  /// Whose renderers show the hits.
  enum class Swap : uint8_t { Own, Child, AllOfMaterialswap };
  /// The member's weapon. `InArena`: below height 4.2, `fighterround` at `firingpoint` every 60 to
  /// 119 ticks (not while diving). `Invasion`: `brickbomb` every 90 to 139 frames (40 to 119 for
  /// the first) from the moment the invasion first marches.
  enum class Weapon : uint8_t { None, InArena, Invasion };

  brickrules::Placement place;
  /// The four start-table levels L1 < L2 < L3 < L4 of the hit counter's start value.
  std::array<int, 4> startLevels{};
  Swap swap = Swap::Own;
  /// The child whose renderer shows the hits (Swap::Child): `model`, `model1` or `plane`.
  ObjectRef StandardFamily::*child = nullptr;
  /// The hit cooldown counts down before the clear-all check instead of after it.
  bool countsDownFirst = false;
  /// The explosion only while below the arena's ceiling (the dropping members).
  bool explosionInArenaOnly = false;
  Weapon weapon = Weapon::None;
  /// The child turns over (180 degrees about x) and spins with a quarter of `proprotate`.
  bool spinsChild = false;
};

class StandardFamily : public BrickFamily<StandardRow> {
 public:
  using Swap = StandardRow::Swap;
  using Weapon = StandardRow::Weapon;

  /// `one` is worn from creation; `two`..`five` after the hits that find the counter at 0..3.
  MaterialRef one, two, three, four, five;
  /// The renderer that shows the hits (Swap::Own and Swap::Child).
  Ref<MeshRenderer> meshrenderer;
  /// Hit counter: the brick breaks on the accepted hit that finds it above 3.
  int hits = 0;
  /// Hit cooldown in ticks: ball hits are ignored while it is positive.
  int counter = 0;
  /// Once-guard of the clear-all and fall-out removal.
  int destroyself = 0;
  std::string explosion = "explosion";
  ObjectRef parent;
  AudioSource* audiosource = nullptr;

  // Of the members whose row names them:
  /// The children whose renderers all show the hits together (Swap::AllOfMaterialswap).
  std::vector<ObjectRef> materialswap;
  /// The child carrying the renderer: `model` (invasion), `model1` (alien fighter), `plane` (fighter).
  ObjectRef model, model1, plane;
  /// Its position is the muzzle.
  ObjectRef firingpoint;
  /// Weapon::InArena: the rocket template and the ticks to the next shot.
  std::string fighterround = "RocketBrick";
  int firerate = 0;
  /// Weapon::Invasion: the bomb template (set by the member's template), latched once the invasion
  /// marches, frames to the next bomb.
  std::string brickbomb;
  bool isfiring = false;
  int firingrate = 0;
  /// Motion::Fighter: set by the hit that finds `hits` at 3, diving from then on.
  bool criticalhit = false;
  Ref<AudioSource> diveaudio;
  /// Shown exactly while diving.
  ObjectRef dive;

  void BrickHit();
  void DestroySelf();
  /// Weapon::InArena: one rocket at the muzzle (the caller rearms `firerate`).
  void FireWeapon();
  /// Weapon::Invasion: one bomb at the muzzle, and `firingrate` rearmed.
  void Fire();

  void awake() override;
  void onTriggerEnter(Collider& other) override;

 protected:
  explicit StandardFamily(const Row& row) : BrickFamily(row) {}

  /// The member's class table: the family's fields and operations that its row uses.
  template <class C>
  static void describeMember(ClassBuilder<C>& c, const Row& r) {
    using F = StandardFamily;
    c.template field<int>("hits", &F::hits);
    c.template field<int>("counter", &F::counter);
    c.template field<int>("destroyself", &F::destroyself);
    c.template field<std::string>("explosion", &F::explosion);
    if (r.weapon == Weapon::InArena) {
      c.template field<std::string>("fighterround", &F::fighterround);
      c.template field<int>("firerate", &F::firerate);
    } else if (r.weapon == Weapon::Invasion) {
      c.template field<std::string>("brickbomb", &F::brickbomb);
      c.template field<bool>("isfiring", &F::isfiring);
      c.template field<int>("firingrate", &F::firingrate);
    }
    if (r.place.motion == brickrules::Motion::Fighter) c.template field<bool>("criticalhit", &F::criticalhit);
    listOp(c, "BrickHit", &F::BrickHit);
    listOp(c, "DestroySelf", &F::DestroySelf);
    if (r.weapon == Weapon::InArena) listOp(c, "FireWeapon", &F::FireWeapon);
    if (r.weapon == Weapon::Invasion) listOp(c, "Fire", &F::Fire);
  }

 private:
  void tick() override;
  void showMark() override;
  /// Puts `look` on the renderers that show the hits.
  void dress(const MaterialRef& look);
  void coolDown();
  /// Below the firing height: count down to the next rocket, fire when it runs out.
  void fireInArena();
  void fireOnceMarching();
  void wear(const MaterialRef& look);
  MaterialRef worn_;     // the look the hits gave it, under colour help's palette
  bool helped_ = false;  // colour help's palette is on its renderers
};

}  // namespace smash
