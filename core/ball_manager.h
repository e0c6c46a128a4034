// The ball manager: serves the player's ball 15 frames after a request, at the serve point, and
// notices when the last ball has been lost while play is live.
#pragma once

#include <string>

#include "platform/core/behaviour.h"
#include "shared/game_state.h"

namespace smash {

class BillboardManager;
class GameMenu;

class BallManager : public Behaviour, public BallManagerState {
  SMASH_BEHAVIOUR(BallManager)

 public:
  /// Rendered frames between a serve request and the ball entering play.
  static constexpr int kServeDelayFrames = 15;

  std::string playerball1 = "Ball";
  std::string playerball2 = "Ball2";  // not used
  std::string playerball3 = "Ball3";  // not used
  ObjectRef ballinstantiation;        // the serve point
  Ref<GameMenu> gamemenu;
  Ref<BillboardManager> billboardmanager;
  int balldropcounter = 0;  // frames left before a pending serve
  int droponeball = 0;      // 0 none yet, 1 pending, 2 done

  /// Requests a serve (the billboard's countdown, a lost life, the gun paddle out of rounds).
  void InstantiateBall();
  /// Reports a lost life.
  void UpdateLives();
  /// Performs the serve.
  void BallDrops();

  void start() override;
  void update() override;

  static void describe(ClassBuilder<BallManager>& c) {
    c.field("playerball1", &BallManager::playerball1);
    c.field("playerball2", &BallManager::playerball2);
    c.field("playerball3", &BallManager::playerball3);
    c.statics("ballisactive", &ballisactive);
    c.field("balldropcounter", &BallManager::balldropcounter);
    c.field("droponeball", &BallManager::droponeball);
    c.op("InstantiateBall", &BallManager::InstantiateBall);
    c.op("UpdateLives", &BallManager::UpdateLives);
    c.op("BallDrops", &BallManager::BallDrops);
  }
};

}  // namespace smash
