/*
 * Flies a plane in two phases with criticalhit as the switch: an accepted contact sets it, and
 * update reads it each frame to pick cruise or dive. awake draws the effect once, the contact
 * handler runs it, and triggeronce turns the next accepted contact into a kill. The effects
 * themselves are shared dropping rules that are handed this object, the wall manager or both.
 */
#include "bricks/blitz_fighter_joker.h"

#include "ballpaddle/static_wall_manager.h"
#include "bricks/dropping_rules.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

void BlitzFighterJoker::awake() {
  jokerselected = Random::range(1, 4);
  triggeronce = 0;
  destroyself = 0;
  criticalhit = false;
  gameObject().setName("BomberFallingBrick");
  parent = dr::attachIfFound(gameObject(), "BlitzFightersMain");
  wallmanager = world().findObjectOfType<StaticWallManager>();
  if (!meshrenderer && plane) meshrenderer = plane->getComponent<MeshRenderer>();
  if (!diveaudio && dive) diveaudio = dive->getComponent<AudioSource>();
}

void BlitzFighterJoker::update() {
  GameObject& self = gameObject();
  if (criticalhit) {
    // All three angles are overwritten; a turn about y alone leaves the object's down axis where
    // it is, so the spin does not bend the dive.
    self.setLocalEulerAngles({0, Staticsandvariables::planediverotate, 0});
    dr::moveDown(self, dr::kDiveStep);
  } else {
    dr::moveDown(self, dr::kFallStep);
  }
  if (self.position().y < dr::kFallOutHeight || LevelCycle::destroyfalling) DestroySelf();
  if (diveaudio) diveaudio->setVolume(PlayerPrefsManager::pp_volumesound);
  // Activation changes just when it differs from criticalhit, which also hides a dive object left
  // active in the scene.
  if (dive && dive->activeSelf() != criticalhit) dive->setActive(criticalhit);
}

void BlitzFighterJoker::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag())) return;
  if (triggeronce != 0) {
    DestroySelf();
    return;
  }
  // With a draw of 3 this contact calls PlayerWall and the dive follows; a value outside 1 to 4
  // has no effect but still starts the dive.
  switch (jokerselected) {
    case 1: NewBalls(); break;
    case 2: ExplodingBrick(); break;
    case 3: PlayerWall(); break;
    case 4: HigherWall(); break;
    default: break;
  }
  triggeronce = 1;
  if (gameObject().destroyed()) return;  // the effect was an exploding brick: the fighter is gone
  criticalhit = true;
  if (meshrenderer && five) meshrenderer->material = five;
}

void BlitzFighterJoker::NewBalls() { dr::newBalls(gameObject(), instantiate1, instantiate2, ballholes, balldiamond); }

void BlitzFighterJoker::ExplodingBrick() { dr::explodingBrick(gameObject(), explodingbrick); }

void BlitzFighterJoker::PlayerWall() { dr::playerWall(wallmanager); }

void BlitzFighterJoker::HigherWall() { dr::higherWall(gameObject(), wallmanager, explodingbrick); }

void BlitzFighterJoker::DestroySelf() { dr::removeWithExplosion(gameObject(), explosion, true); }

SMASH_REGISTER(BlitzFighterJoker)

}  // namespace smash
