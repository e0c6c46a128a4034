// TEMPORARY: see the header.
#include "bricks/invasion_members_standin.h"

#include "ballpaddle/static_wall_manager.h"
#include "bricks/brick_rules.h"
#include "bricks/dropping_rules.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "formations/invasion_bombers.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

namespace dr = droppingrules;

namespace {
// Invasion bricks leave their burst at any height, so the ceiling test is switched off here.
void removeWithBurst(GameObject& o, const std::string& explosion) { dr::removeWithExplosion(o, explosion, true); }
}  // namespace

void AlienStandardBrick::awake() {
  gameObject().setName("InvasionBrick");
  parent = brickrules::attachTo(gameObject(), "InvasionBricks");
  gameMenu = world().findObjectOfType<GameMenu>();
  audiosource = gameObject().getComponent<AudioSource>();
  // A renderer that is already set is kept; otherwise it is taken from `model`, and without a
  // model it stays unset.
  if (!meshrenderer && model) meshrenderer = model->getComponent<MeshRenderer>();
  if (meshrenderer && one) meshrenderer->material = one;
  firingrate = Random::range(40, 119);
  isfiring = false;
  // Level 31 on difficulty 0 starts at 4, so the first accepted hit removes the brick; level 37
  // starts at 1 and needs four. On an unknown difficulty `hits` keeps the value it had.
  if (!dr::startHits(PlayerPrefsManager::pp_level, PlayerPrefsManager::pp_difficulty, {31, 33, 35, 37}, hits))
    Log::line("Issue here with difficulty");
}

void AlienStandardBrick::update() {
  if (LevelCycle::destroystatics && destroyself == 0) {
    // Set before the call, so the removal is asked for once even while the clear-all flag stays
    // up.
    destroyself = 1;
    DestroySelf();
  }
  // Firing latches: no later step of `update` switches it off when the value moves on from 1.
  if (InvasionBombers::invasionmoverint == 1) isfiring = true;
  // The countdown holds while the time scale is 0. A draw of 40 means forty counting updates and a
  // shot on the next one.
  if (isfiring && world().timeScale() != 0) {
    if (firingrate > 0) --firingrate;
    else Fire();
  }
  // The hit cooldown sits outside that test, so it also runs down at time scale 0.
  if (counter > 0) --counter;
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
}

void AlienStandardBrick::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (dr::isPlayerBallTag(tag)) {
    BrickHit();
  } else if (tag == "ExplodingBrick") {
    // A blast bypasses both `hits` and the cooldown: it scores and schedules the removal at any
    // stage of damage.
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
  }
}

void AlienStandardBrick::BrickHit() {
  // A ball with two colliders enters twice; the cooldown makes that count as one hit.
  if (counter > 0) return;
  counter = dr::kCooldownTicks;
  if (hits > 3) {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", dr::kRemoveDelay);
    return;
  }
  const MaterialRef* next[4] = {&two, &three, &four, &five};
  // The return above keeps `hits` at 3 or less, so it fits the four later looks: 0 shows `two` and
  // 3 shows `five`. An unset material leaves the present look, but the hit still counts.
  if (hits >= 0 && meshrenderer && *next[hits]) meshrenderer->material = *next[hits];
  ++hits;
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
}

void AlienStandardBrick::Fire() {
  // Reloads for the next shot; the range 90..139 replaces the opening draw of 40..119.
  firingrate = Random::range(90, 139);
  world().instantiate(brickbomb, firingpoint ? firingpoint->position() : gameObject().position(), Quat::identity());
}

void AlienStandardBrick::DestroySelf() { removeWithBurst(gameObject(), explosion); }

void AlienRewardBrick::awake() {
  // The prize is settled at creation; the touch only pays it out.
  randomreward = Random::range(1, 19);
  gameObject().setName("InvasionBrick");
  parent = brickrules::attachTo(gameObject(), "InvasionBricks");
  gamemenu = world().findObjectOfType<GameMenu>();
  billboardmanager = world().findObjectOfType<BillboardManager>();
}

void AlienRewardBrick::update() {
  if (LevelCycle::destroystatics && destroyself == 0) {
    // This may overtake a removal scheduled by a touch. `DestroySelf` ignores an object already
    // destroyed, so there is one burst either way.
    DestroySelf();
    destroyself = 1;
  }
}

void AlienRewardBrick::onTriggerEnter(Collider& other) {
  // The brick stays for 0.1 s after its first touch, and the flag keeps further touches in that
  // time from paying again.
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  Reward();
  triggeronce = 1;
  invoke("DestroySelf", dr::kRemoveDelay);
}

void AlienRewardBrick::Reward() { dr::grantPrize(randomreward, gamemenu.get(), billboardmanager.get()); }

void AlienRewardBrick::DestroySelf() { removeWithBurst(gameObject(), explosion); }

void AlienJokerBrick::awake() {
  jokerselected = Random::range(1, 4);
  gameObject().setName("InvasionBrick");
  parent = brickrules::attachTo(gameObject(), "InvasionBricks");
  wallmanager = world().findObjectOfType<StaticWallManager>();
}

void AlienJokerBrick::update() {
  if (LevelCycle::destroystatics && destroyself == 0) {
    DestroySelf();
    destroyself = 1;
  }
}

void AlienJokerBrick::onTriggerEnter(Collider& other) {
  if (!dr::isQualifyingTag(other.gameObject().tag()) || triggeronce != 0) return;
  const int level = PlayerPrefsManager::pp_level;
  // The wall levels here are the odd ones from 31 to 39, so the shared `higherWall`, which tests 1
  // to 9, does not fit.
  const bool higherWallLevel = level == 31 || level == 33 || level == 35 || level == 37 || level == 39;
  switch (jokerselected) {
    case 1:
      dr::newBalls(gameObject(), instantiate1.get(), instantiate2.get(), ballholes, balldiamond);
      invoke("DestroySelf", dr::kRemoveDelay);
      break;
    // The blast destroys the joker at once, so no removal is scheduled.
    case 2: dr::explodingBrick(gameObject(), explodingbrick); break;
    case 3:
      dr::playerWall(wallmanager.get());
      invoke("DestroySelf", dr::kRemoveDelay);
      break;
    case 4:
      // Level 33 raises wall 2, level 32 blows up the joker. On a wall level without a manager
      // neither happens, and the joker is simply removed.
      if (higherWallLevel && wallmanager) wallmanager->Wall2ActivateDeactivate(1);
      else if (!higherWallLevel) dr::explodingBrick(gameObject(), explodingbrick);
      invoke("DestroySelf", dr::kRemoveDelay);
      break;
    default: break;
  }
  triggeronce = 1;
}

void AlienJokerBrick::DestroySelf() { removeWithBurst(gameObject(), explosion); }

SMASH_REGISTER(AlienStandardBrick)
SMASH_REGISTER(AlienRewardBrick)
SMASH_REGISTER(AlienJokerBrick)

}  // namespace smash
