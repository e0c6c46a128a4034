#include "core/ball_manager.h"

#include "ballpaddle/ball_slider_movement.h"
#include "ballpaddle/paddle.h"
#include "core/billboard_manager.h"
#include "core/game_menu.h"
#include "core/level_cycle.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/text/text.h"
#include "shared/game_events.h"

namespace smash {

void BallManager::start() {
  gamemenu = world().findObjectOfType<GameMenu>();
  billboardmanager = world().findObjectOfType<BillboardManager>();
  ballinstantiation = world().findAny("ballinstantiation");
  droponeball = 0;
  ballisactive = false;
  balldropcounter = 0;
}

void BallManager::update() {
  World& w = world();
  if (ballisactive && !w.find("Ball") && !w.find("Ball2") && !w.find("Ball3")) {
    UpdateLives();
    ballisactive = false;
  }
  // While a level-up clears the balls, a serve still pending would bring in a ball that clears
  // itself at once and costs a life; the next level's countdown serves instead.
  if (droponeball == 1 && LevelCycle::destroyball) droponeball = 0;
  if (droponeball == 1) {
    if (balldropcounter <= 0) {
      BallDrops();
      droponeball = 2;
    } else {
      --balldropcounter;
    }
  }
}

void BallManager::InstantiateBall() {
  if (Paddle::activepaddle != 0) {
    // The gun paddle's shells (named "Ball") and its stand-in ball keep the watch alive.
    Log::line("No ball instantiated, aa gun is active");
    BallSliderMovement::ballwarning = false;
    ballisactive = true;
    return;
  }
  BallSliderMovement::ballwarning = true;
  BallSliderMovement::ballcover = true;
  // A second request while one is pending restarts the wait: still only one ball.
  balldropcounter = kServeDelayFrames;
  droponeball = 1;
}

void BallManager::BallDrops() {
  const GameObject* point = ballinstantiation.get();
  const Vec3 at = point ? point->position() : Vec3{};
  world().instantiate(playerball1, at);
  BallSliderMovement::ballwarning = false;
  ballisactive = true;
}

void BallManager::UpdateLives() {
  // The billboard picks the lost-life sound from the lives before the loss: message first.
  if (BillboardManager* b = billboardmanager.get()) b->NonFlashingTextRed(tr("billboard.life_lost"));
  if (GameMenu* m = gamemenu.get()) m->RemoveLives(1);
}

SMASH_REGISTER(BallManager)

// The gun paddle out of rounds asks for a serve.
namespace {
const bool ballManagerAnswers = GameEvents::answer(GameEvent::ServeWanted, [](World& w, int, const std::string&) {
  if (BallManager* b = w.findObjectOfType<BallManager>()) b->InstantiateBall();
  return 0;
});
}  // namespace

}  // namespace smash
