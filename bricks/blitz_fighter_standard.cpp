/*
 * Runs a fighter whose damage count also steers its flight: BrickHit raises hits and in time sets
 * criticalhit, which update reads to silence the gun, pick the dive step and show dive. counter
 * links the two as well, set by an accepted ball hit and lowered once per update. Removal comes
 * straight from update or, after a kill, through a delayed invoke.
 */
#include "bricks/blitz_fighter_standard.h"

#include "bricks/dropping_rules.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

void BlitzFighterStandard::awake() {
  gameObject().setName("BomberFallingBrick");
  parent = dr::attachIfFound(gameObject(), "BlitzFightersMain");
  gameMenu = world().findObjectOfType<GameMenu>();
  audiosource = gameObject().getComponent<AudioSource>();
  if (!meshrenderer && plane) meshrenderer = plane->getComponent<MeshRenderer>();
  if (meshrenderer && one) meshrenderer->material = one;
  if (!diveaudio && dive) diveaudio = dive->getComponent<AudioSource>();
  counter = 0;
  destroyself = 0;
  firerate = 0;
  criticalhit = false;
  // A start value of 4 means the first ball kills, so such a fighter never goes through the dive.
  if (!dr::startHits(PlayerPrefsManager::pp_level, PlayerPrefsManager::pp_difficulty, {22, 24, 26, 28}, hits))
    Log::line("Issue here with difficulty");
}

void BlitzFighterStandard::update() {
  GameObject& self = gameObject();
  // Height is tested before this frame's move, so a plane that drops past the limit now is removed
  // on the next update.
  if ((LevelCycle::destroyfalling || self.position().y < dr::kFallOutHeight) && destroyself == 0) {
    destroyself = 1;
    DestroySelf();
  }
  if (self.position().y < dr::kFiringHeight && !criticalhit) {
    // The draw counts updates: 60 means sixty that count down, then a shot on the one after.
    if (firerate <= 0) {
      firerate = Random::range(60, 119);
      FireWeapon();
    } else {
      --firerate;
    }
  }
  if (criticalhit) {
    self.setLocalEulerAngles({0, Staticsandvariables::planediverotate, 0});
    dr::moveDown(self, dr::kDiveStep);
  } else {
    dr::moveDown(self, dr::kFallStep);
  }
  if (counter > 0) --counter;
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
  if (diveaudio) diveaudio->setVolume(PlayerPrefsManager::pp_volumesound);
  if (dive && dive->activeSelf() != criticalhit) dive->setActive(criticalhit);
}

void BlitzFighterStandard::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (dr::isPlayerBallTag(tag)) {
    BrickHit();
  } else if (tag == "ExplodingBrick") {
    // A blast kills whatever the damage so far or the cooldown; neither is read here.
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
  }
}

void BlitzFighterStandard::BrickHit() {
  if (counter > 0) return;
  counter = dr::kCooldownTicks;
  if (hits > 3) {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
    return;
  }
  const MaterialRef* next[4] = {&two, &three, &four, &five};
  if (hits >= 0 && meshrenderer && *next[hits]) meshrenderer->material = *next[hits];
  // Tested before the increment: from a start of 0, the fourth ball puts on five and starts the
  // dive, and the fifth scores.
  if (hits == 3) criticalhit = true;  // crippled: no more firing, into the dive
  ++hits;
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
}

void BlitzFighterStandard::FireWeapon() {
  const Vec3 at = firingpoint ? firingpoint->position() : gameObject().position();
  world().instantiate(fighterround, at, Quat::identity());
}

void BlitzFighterStandard::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, false); }

SMASH_REGISTER(BlitzFighterStandard)

}  // namespace smash
