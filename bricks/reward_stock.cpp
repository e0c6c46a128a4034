/*
 * Adds to the stock held in PlayerPrefsManager, then passes the new total to the matching
 * SetMaster call, so that the change and its storing go together; the rounds have a branch that
 * settles on 999.
 */
#include "bricks/reward_stock.h"

#include "core/player_prefs_manager.h"
#include "core/staticsandvariables.h"
#include "platform/core/log.h"

namespace smash::rewardstock {

void addGunRounds(int rounds) {
  if (PlayerPrefsManager::pp_aagunrounds + Staticsandvariables::aaroundincrement < 1000) {
    PlayerPrefsManager::pp_aagunrounds += rounds;
  } else {
    PlayerPrefsManager::pp_aagunrounds = 999;
    Log::line("reached max aa rounds");
  }
  PlayerPrefsManager::SetMasterAARounds(PlayerPrefsManager::pp_aagunrounds);
}

void addQuarroPoints(int points) {
  PlayerPrefsManager::pp_quarrogeddon += points;
  PlayerPrefsManager::SetMasterQuarrogeddon(PlayerPrefsManager::pp_quarrogeddon);
}

}  // namespace smash::rewardstock
