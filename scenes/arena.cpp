// A first arena: one object for each of the arena's behaviours and the serve point.
#include "scenes/arena.h"

#include "ballpaddle/ball_slider_movement.h"
#include "ballpaddle/paddle.h"
#include "ballpaddle/paddle_mix.h"
#include "ballpaddle/static_wall_manager.h"
#include "bricks/start_brick.h"
#include "formations/static_bricks.h"
#include "platform/core/world.h"

namespace smash {

void buildArena(World& w) {
  w.create("StaticBricks")->addComponent<StaticBricks>();
  w.create("StaticWallManager")->addComponent<StaticWallManager>();
  GameObject* startBrick = w.create("StartBrick");
  startBrick->setPosition({0, 1.5f, 0});
  startBrick->addComponent<StartBrick>();
  GameObject* paddle = w.create("Paddle");
  paddle->setPosition({0, -3.6f, 0});
  paddle->addComponent<Paddle>();
  w.create("PaddleMix")->addComponent<PaddleMix>();
  w.create("BallSliderMovement")->addComponent<BallSliderMovement>();
  // Where the ball enters play, under the ball cover.
  GameObject* serve = w.create("ballinstantiation");
  serve->setPosition({0, 3.0f, 0});
}

}  // namespace smash
