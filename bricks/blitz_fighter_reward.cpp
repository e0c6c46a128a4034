/*
 * Holds a prize number from creation until a contact pays it out. awake draws the number and looks
 * up the menu and the billboard manager, and Reward later hands all three to the shared prize
 * rule. The flight code in update is the same as in BlitzFighterJoker, so a change made in just
 * one of them makes the two planes fly differently.
 */
#include "bricks/blitz_fighter_reward.h"

#include "bricks/dropping_rules.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

void BlitzFighterReward::awake() {
  randomreward = Random::range(1, 19);
  triggeronce = 0;
  destroyself = 0;
  criticalhit = false;
  gameObject().setName("BomberFallingBrick");
  parent = dr::attachIfFound(gameObject(), "BlitzFightersMain");
  gamemenu = world().findObjectOfType<GameMenu>();
  billboardmanager = world().findObjectOfType<BillboardManager>();
  if (!meshrenderer && plane) meshrenderer = plane->getComponent<MeshRenderer>();
  if (!diveaudio && dive) diveaudio = dive->getComponent<AudioSource>();
}

void BlitzFighterReward::update() {
  GameObject& self = gameObject();
  if (criticalhit) {
    self.setLocalEulerAngles({0, Staticsandvariables::planediverotate, 0});
    dr::moveDown(self, dr::kDiveStep);
  } else {
    dr::moveDown(self, dr::kFallStep);
  }
  // Falling out or a raised clear-all flag ends the plane in either phase, and this path pays no
  // prize.
  if (self.position().y < dr::kFallOutHeight || LevelCycle::destroyfalling) DestroySelf();
  if (diveaudio) diveaudio->setVolume(PlayerPrefsManager::pp_volumesound);
  if (dive && dive->activeSelf() != criticalhit) dive->setActive(criticalhit);
}

void BlitzFighterReward::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag())) return;
  if (triggeronce != 0) {
    DestroySelf();
    return;
  }
  Reward();
  criticalhit = true;
  // A missing renderer or material costs just the change of look; the dive is already set.
  if (meshrenderer && five) meshrenderer->material = five;
  triggeronce = 1;
}

void BlitzFighterReward::Reward() { dr::grantPrize(randomreward, gamemenu, billboardmanager); }

void BlitzFighterReward::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

SMASH_REGISTER(BlitzFighterReward)

}  // namespace smash
