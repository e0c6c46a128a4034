// The anti-aircraft gun: the paddle's second body. Once the swap run has brought it fully in it
// fires on its own, one shell every 30 physics steps from its four barrels in turn, each barrel
// recoiling and returning after its shot; every shell spends one stored round. With the stock
// empty it sends itself back once and asks for a ball. It wears like the shape-shifting paddle.
#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/render_components.h"

namespace smash {

class Paddle;

class AAGun : public Behaviour {
  SMASH_BEHAVIOUR(AAGun)

 public:
  /// Physics steps between two shots.
  static constexpr int kFiringInterval = 30;
  /// A barrel recoils while its local y is above this, and returns while below its rest height.
  static constexpr float kRecoilBottom = -0.74f;
  static constexpr float kRestHeight = 0.975f;
  /// Distances along the barrel's own axis per physics step.
  static constexpr float kRecoilStep = 0.2f;
  static constexpr float kReturnStep = 0.02f;

  ObjectRef barrel1, barrel2, barrel3, barrel4;
  /// The shell template.
  std::string shot = "GunBalls";
  /// Added to a barrel's position to place a new shell.
  Vec3 offset{0, 1, 0};
  /// The gun stands fully in place and may fire (the paddle's guninplace, refreshed every step).
  bool aagunisfiring = false;
  /// Latch: the out-of-ammunition step has run since the gun was last shown.
  int triggeronce = 0;
  /// The barrel that fires next, 1 to 4.
  int barrelfiring = 1;
  /// Physics steps left until the next shot.
  int firingrate = 0;
  bool fire1 = false, fire2 = false, fire3 = false, fire4 = false;
  /// Stage of each barrel's cycle: 0 fire, 1 recoil, 3 return.
  int fire1int = 0, fire2int = 0, fire3int = 0, fire4int = 0;
  Ref<Paddle> paddle;
  /// The gun's parts whose material shows the wear.
  std::vector<ObjectRef> materialswapper;
  MaterialRef one, two, three, four, five;

  void IsFiringActive();
  void Fire1Barrel();
  void Fire2Barrel();
  void Fire3Barrel();
  void Fire4Barrel();
  void OutofAmmoSwapBack();
  void PaddleHits();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;

  static void describe(ClassBuilder<AAGun>& c) {
    c.field("shot", &AAGun::shot);
    c.field("aagunisfiring", &AAGun::aagunisfiring);
    c.field("triggeronce", &AAGun::triggeronce);
    c.field("barrelfiring", &AAGun::barrelfiring);
    c.field("firingrate", &AAGun::firingrate);
    c.field("fire1", &AAGun::fire1);
    c.field("fire2", &AAGun::fire2);
    c.field("fire3", &AAGun::fire3);
    c.field("fire4", &AAGun::fire4);
    c.field("fire1int", &AAGun::fire1int);
    c.field("fire2int", &AAGun::fire2int);
    c.field("fire3int", &AAGun::fire3int);
    c.field("fire4int", &AAGun::fire4int);
    c.op("IsFiringActive", &AAGun::IsFiringActive);
    c.op("Fire1Barrel", &AAGun::Fire1Barrel);
    c.op("Fire2Barrel", &AAGun::Fire2Barrel);
    c.op("Fire3Barrel", &AAGun::Fire3Barrel);
    c.op("Fire4Barrel", &AAGun::Fire4Barrel);
    c.op("OutofAmmoSwapBack", &AAGun::OutofAmmoSwapBack);
    c.op("PaddleHits", &AAGun::PaddleHits);
  }

 private:
  void fireBarrel(const ObjectRef& barrel, bool& fire, int& stage);
};

}  // namespace smash
