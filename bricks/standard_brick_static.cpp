/*
 * Keeps a wall brick in place while ball hits raise its counter, each accepted one changing the
 * material until the brick breaks. The start value is worked out here from level and difficulty
 * when the brick awakes. Each frame then runs down the hit cooldown and watches the clear-all
 * flag, while breaking hits and exploding bricks schedule DestroySelf by name after a delay.
 */
#include "bricks/standard_brick_static.h"

#include "bricks/brick_rules.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "core/player_prefs_manager.h"
#include "platform/core/log.h"
#include "platform/core/physics_components.h"

namespace smash {

namespace {
constexpr int kCooldownTicks = 10;

// The hit counter a static brick starts with on this level: the start-table levels of the static
// walls are 1, 3, 5 and 7. Returns false for an unknown difficulty.
bool startHits(int level, float difficulty, int& out) {
  int rank = level == 1 ? 1 : level == 3 ? 2 : level == 5 ? 3 : level == 7 ? 4 : 0;
  if (difficulty == 0.0f) {
    // Level 1 starts at 4 and breaks on the first hit; level 7 starts at 1 and takes four; a level
    // off the table starts at 0 and takes five.
    out = rank == 0 ? 0 : 5 - rank;
  } else if (difficulty == 1.0f) {
    out = rank == 1 ? 2 : rank == 2 ? 1 : 0;
  } else if (difficulty == 2.0f) {
    out = 0;
  } else {
    // Leaves out unwritten, so the caller's hits keeps the value it had.
    return false;
  }
  return true;
}
}  // namespace

void StandardBrickStatic::awake() {
  gameObject().setName("StaticBrick");
  parent = brickrules::attachTo(gameObject(), "StaticBricks");
  gameMenu = world().findObjectOfType<GameMenu>();
  audiosource = gameObject().getComponent<AudioSource>();
  if (!meshrenderer) meshrenderer = gameObject().getComponent<MeshRenderer>();
  if (meshrenderer && one) meshrenderer->material = one;
  counter = 0;
  destroyself = 0;
  if (!startHits(PlayerPrefsManager::pp_level, PlayerPrefsManager::pp_difficulty, hits))
    Log::line("Issue here with difficulty");
}

void StandardBrickStatic::update() {
  if (LevelCycle::destroystatics && destroyself == 0) {
    destroyself = 1;
    DestroySelf();
  }
  if (counter > 0) --counter;
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound);
}

void StandardBrickStatic::onTriggerEnter(Collider& other) {
  const std::string& tag = other.gameObject().tag();
  if (brickrules::isPlayerBallTag(tag)) {
    BrickHit();
  } else if (tag == "ExplodingBrick") {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", brickrules::kRemoveDelay);
  }
}

void StandardBrickStatic::BrickHit() {
  if (counter > 0) return;
  // Lowered by one per update, so another ball contact counts only after ten updates.
  counter = kCooldownTicks;
  if (hits > 3) {
    if (gameMenu) gameMenu->AddScore(1);
    invoke("DestroySelf", brickrules::kRemoveDelay);
    return;
  }
  const MaterialRef* next[4] = {&two, &three, &four, &five};
  // The return above caps hits at 3 and the test here excludes negatives, so the index stays
  // within the four entries. An unset material leaves the current one on, but the hit still
  // counts.
  if (hits >= 0 && meshrenderer && *next[hits]) meshrenderer->material = *next[hits];
  ++hits;
  if (audiosource && !audiosource->isPlaying()) audiosource->play();
}

void StandardBrickStatic::DestroySelf() {
  if (gameObject().destroyed()) return;  // two removals due on one frame leave one burst
  world().instantiate(explosion, gameObject().position(), Quat::identity());
  world().destroy(&gameObject());
}

SMASH_REGISTER(StandardBrickStatic)

}  // namespace smash
