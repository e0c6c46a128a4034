/*
 * Carries out the shared steps of the dropping bricks as free functions that keep no state of
 * their own. The caller passes in its object, the managers it looked up and its template names,
 * while level, gun stock and reward amounts are read from static fields at call time. A null
 * manager just skips the call on it. No function here schedules a delayed removal, so that stays
 * with the caller.
 */
#include "bricks/dropping_rules.h"

#include "ballpaddle/static_wall_manager.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "platform/core/log.h"

namespace smash::droppingrules {

bool startHits(int level, float difficulty, const std::array<int, 4>& tableLevels, int& out) {
  int rank = 0;  // 1..4 for the first..fourth start-table level, 0 off the table
  // There is no early exit, so a level listed twice takes its last place in the table.
  for (int i = 0; i < 4; ++i)
    if (level == tableLevels[size_t(i)]) rank = i + 1;
  if (difficulty == 0.0f) {
    // An earlier table level starts with more hits already counted: the first gives 4, the fourth
    // gives 1, and a level off the table gives 0.
    out = rank == 0 ? 0 : 5 - rank;
  } else if (difficulty == 1.0f) {
    out = rank == 1 ? 2 : rank == 2 ? 1 : 0;
  } else if (difficulty == 2.0f) {
    out = 0;
  } else {
    // The comparisons are exact, so a difficulty of 0.5 ends here too.
    return false;
  }
  return true;
}

GameObject* attachIfFound(GameObject& brick, std::string_view containerName) {
  GameObject* container = world().find(containerName);
  if (container) brick.setParent(container, true);
  return container;
}

void removeWithExplosion(GameObject& o, const std::string& explosion, bool always) {
  if (o.destroyed()) return;
  // Without `always`, an object at height 5.2 goes with no burst and one at 4.0 leaves one; both
  // are destroyed.
  if (always || o.position().y < kArenaCeiling) world().instantiate(explosion, o.position(), Quat::identity());
  world().destroy(&o);
}

void grantPrize(int randomreward, GameMenu* gamemenu, BillboardManager* billboardmanager) {
  std::string text;
  if (randomreward >= 1 && randomreward <= 6) {
    if (gamemenu) gamemenu->AddLives(1);
    text = "New Life Added";
  } else if (randomreward >= 7 && randomreward <= 13 && PlayerPrefsManager::pp_aagunrounds < 989) {
    if (gamemenu) gamemenu->AddGunRounds(Staticsandvariables::aaroundincrement);
    text = std::to_string(Staticsandvariables::aaroundincrement) + " AA Gun Rounds!";
  } else if (randomreward >= 7 && randomreward <= 13) {
    // Reached only with a stock of 989 or more, since the branch above takes every other case of
    // 7..13.
    Log::line("AA rounds exceeded so quarropoints instead");
    if (gamemenu) gamemenu->AddQuarroPoints(Staticsandvariables::quarrorewardincrement);
    text = std::to_string(Staticsandvariables::quarrorewardincrement) + " Quarrogeddon Points!";
  } else if (randomreward >= 14 && randomreward <= 19) {
    if (gamemenu) gamemenu->AddQuarroPoints(Staticsandvariables::quarrorewardincrement);
    text = std::to_string(Staticsandvariables::quarrorewardincrement) + " Quarrogeddon Points!";
  } else {
    Log::line("Problem Here");  // a prize outside 1..19 grants nothing
    return;
  }
  if (billboardmanager) billboardmanager->FlashingTextGreen(text);
}

void newBalls(GameObject& joker, GameObject* instantiate1, GameObject* instantiate2, const std::string& ballholes,
              const std::string& balldiamond) {
  // Each missing spawn point falls back to the joker's own position, so both balls are still
  // placed.
  const Vec3 at1 = instantiate1 ? instantiate1->position() : joker.position();
  const Vec3 at2 = instantiate2 ? instantiate2->position() : joker.position();
  world().instantiate(ballholes, at1, Quat::identity());
  world().instantiate(balldiamond, at2, Quat::identity());
}

void explodingBrick(GameObject& joker, const std::string& explodingbrick) {
  // A second call on the same joker must not leave a second blast.
  if (joker.destroyed()) return;
  world().instantiate(explodingbrick, joker.position(), Quat::identity());
  world().destroy(&joker);
}

void playerWall(StaticWallManager* wallmanager) {
  if (wallmanager) wallmanager->Wall1ActivateDeactivate(1);
}

void higherWall(GameObject& joker, StaticWallManager* wallmanager, const std::string& explodingbrick) {
  if (isHigherWallLevel(PlayerPrefsManager::pp_level)) {
    // Without a manager nothing happens on these levels; the blast belongs to the other levels
    // only.
    if (wallmanager) wallmanager->Wall2ActivateDeactivate(1);
  } else {
    explodingBrick(joker, explodingbrick);
  }
}

}  // namespace smash::droppingrules
