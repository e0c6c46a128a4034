#include "ballpaddle/aa_gun.h"

#include "ballpaddle/paddle.h"
#include "ballpaddle/paddle_wear.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "shared/game_events.h"
#include "shared/game_state.h"
#include "shared/player_prefs_manager.h"

namespace smash {

void AAGun::awake() {
  aagunisfiring = false;
  triggeronce = 0;
  barrelfiring = 1;
  firingrate = 0;
  fire1 = fire2 = fire3 = fire4 = false;
  fire1int = fire2int = fire3int = fire4int = 0;
  offset = {0, 1, 0};
  paddle = world().findObjectOfType<Paddle>();
}

void AAGun::onEnable() {
  // The barrels' cycles are kept: a barrel hidden in mid-recoil finishes it once shown again.
  aagunisfiring = false;
  barrelfiring = 1;
  firingrate = 0;
  offset = {0, 1, 0};
  paddle = world().findObjectOfType<Paddle>();
  triggeronce = 0;
}

void AAGun::onDisable() {
  aagunisfiring = false;
  triggeronce = 0;
  barrelfiring = 1;
  firingrate = 0;
}

void AAGun::fixedUpdate() {
  if (LevelCycleState::levelisactive) {
    // The stock is checked before any shot, so firing never takes it below 0.
    if (PlayerPrefsManager::pp_aagunrounds <= 0) {
      OutofAmmoSwapBack();
    } else {
      if (aagunisfiring) IsFiringActive();
      if (fire1) Fire1Barrel();
      if (fire2) Fire2Barrel();
      if (fire3) Fire3Barrel();
      if (fire4) Fire4Barrel();
    }
  }
  // Refreshed after the shots: the first shot leaves on the second step after the run.
  aagunisfiring = Paddle::guninplace == 1;
  PaddleHits();
}

void AAGun::IsFiringActive() {
  firingrate = satSub(firingrate, 1);
  if (firingrate > 0) return;
  firingrate = kFiringInterval;
  switch (barrelfiring) {
    case 1: fire1 = true; break;
    case 2: fire2 = true; break;
    case 3: fire3 = true; break;
    case 4: fire4 = true; break;
    default: break;
  }
  barrelfiring = barrelfiring >= 4 ? 1 : barrelfiring + 1;
}

void AAGun::fireBarrel(const ObjectRef& ref, bool& fire, int& stage) {
  GameObject* barrel = ref.get();
  if (!barrel) return;
  if (stage == 0) {
    world().instantiate(shot, barrel->position() + offset, Quat::identity());
    PlayerPrefsManager::pp_aagunrounds -= 1;
    PlayerPrefsManager::SetMasterAARounds(PlayerPrefsManager::pp_aagunrounds);
    stage = 1;
  } else if (stage == 1) {
    if (barrel->localPosition().y > kRecoilBottom) barrel->translate({0, -kRecoilStep, 0});
    else stage = 3;
  } else if (stage == 3) {
    if (barrel->localPosition().y < kRestHeight) {
      barrel->translate({0, kReturnStep, 0});
    } else {
      fire = false;
      stage = 0;
    }
  }
}

void AAGun::Fire1Barrel() { fireBarrel(barrel1, fire1, fire1int); }
void AAGun::Fire2Barrel() { fireBarrel(barrel2, fire2, fire2int); }
void AAGun::Fire3Barrel() { fireBarrel(barrel3, fire3, fire3int); }
void AAGun::Fire4Barrel() { fireBarrel(barrel4, fire4, fire4int); }

void AAGun::OutofAmmoSwapBack() {
  if (triggeronce != 0) return;
  triggeronce = 1;
  if (Paddle* p = paddle.get()) p->PaddleSwap(0, 0);
  // The swap run starts on the paddle's next frame: the gun is still the paddle in use here.
  GameEvents::tell(world(), GameEvent::ServeWanted);
}

void AAGun::PaddleHits() { paddlewear::show(Paddle::paddlehits, {&one, &two, &three, &four, &five}, materialswapper); }

SMASH_REGISTER(AAGun)

}  // namespace smash
