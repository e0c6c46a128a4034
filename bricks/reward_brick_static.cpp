/*
 * Waits for a ball or blast, grants the prize drawn in awake and removes the brick after
 * kRemoveDelay. The touch is guarded by triggeronce and the clear-all in update by destroyself, so
 * a touched brick can still be cleared before its delay ends. Both ways end in DestroySelf, which
 * tolerates a second call.
 */
#include "bricks/reward_brick_static.h"

#include "bricks/brick_rules.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"
#include "platform/core/random.h"

namespace smash {

void RewardBrickStatic::awake() {
  randomreward = Random::range(1, 19);
  triggeronce = 0;
  destroyself = 0;
  gameObject().setName("StaticBrick");
  parent = brickrules::attachTo(gameObject(), "StaticBricks");
  gamemenu = world().findObjectOfType<GameMenu>();
  billboardmanager = world().findObjectOfType<BillboardManager>();
}

void RewardBrickStatic::update() {
  // The clear-all flag may stay up for several frames; destroyself keeps update from asking for
  // the removal again.
  if (LevelCycle::destroystatics && destroyself == 0) {
    DestroySelf();
    destroyself = 1;
  }
}

void RewardBrickStatic::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (!brickrules::isPlayerBallTag(tag) && tag != "ExplodingBrick") return;
  if (triggeronce != 0) return;
  Reward();
  triggeronce = 1;
  invoke("DestroySelf", brickrules::kRemoveDelay);
}

// Draws 7..13 also depend on the stock: with 988 rounds the brick gives rounds, with 989 it falls
// through to the next branch and gives points. Without a menu the grant is skipped but the text is
// still announced.
void RewardBrickStatic::Reward() {
  // The grant comes first; the text reads the amount from the same field afterwards.
  std::string text;
  if (randomreward >= 1 && randomreward <= 6) {
    if (gamemenu) gamemenu->AddLives(1);
    text = "New Life Added";
  } else if (randomreward >= 7 && randomreward <= 13 && PlayerPrefsManager::pp_aagunrounds < 989) {
    if (gamemenu) gamemenu->AddGunRounds(Staticsandvariables::aaroundincrement);
    text = std::to_string(Staticsandvariables::aaroundincrement) + " AA Gun Rounds!";
  } else if (randomreward >= 7 && randomreward <= 13) {
    Log::line("AA rounds exceeded so quarropoints instead");
    if (gamemenu) gamemenu->AddQuarroPoints(Staticsandvariables::quarrorewardincrement);
    text = std::to_string(Staticsandvariables::quarrorewardincrement) + " Quarrogeddon Points!";
  } else if (randomreward >= 14 && randomreward <= 19) {
    if (gamemenu) gamemenu->AddQuarroPoints(Staticsandvariables::quarrorewardincrement);
    text = std::to_string(Staticsandvariables::quarrorewardincrement) + " Quarrogeddon Points!";
  } else {
    return;  // a prize outside 1..19 grants nothing
  }
  if (billboardmanager) billboardmanager->FlashingTextGreen(text);
}

void RewardBrickStatic::DestroySelf() {
  // Keeps a second call from placing another explosion on a brick that is already going.
  if (gameObject().destroyed()) return;
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

SMASH_REGISTER(RewardBrickStatic)

}  // namespace smash
