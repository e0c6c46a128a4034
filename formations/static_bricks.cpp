/*
 * Builds a wall of bricks at fixed scene positions, then lowers the container a little every frame
 * until it has sunk far enough. InstantiateStatics draws a layout, BrickRows walks its grid and
 * RandomiseGameObjects picks each brick's template; newbricks then tells update to sink.
 */
#include "formations/static_bricks.h"

#include "formations/brick_layouts.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {
constexpr float kStaticRowY[7] = {5.02f, 5.24f, 5.46f, 5.68f, 5.90f, 6.12f, 6.34f};
constexpr float kStaticSinkTo = -2.8f;
}  // namespace

void StaticBricks::start() {
  random2 = 0;
  newbricks = 0;
  if (!staticbricks) staticbricks = world().find("StaticBricks");
}

void StaticBricks::InstantiateStatics() {
  // Back to the origin first: a container left near -2.8 by the previous wall would end the new
  // sinking at once.
  if (staticbricks) staticbricks->setPosition({0, 0, 0});
  BrickRows(Random::range(0, 7));
  newbricks = 1;
}

void StaticBricks::BrickRows(int i) {
  namespace bl = bricklayouts;
  const int layout = bl::layoutOf(i);
  for (int row = 7; row >= 1; --row)  // top row first
    for (int col = 1; col <= 7; ++col)
      if (bl::occupied(layout, row, col)) RandomiseGameObjects(bl::kColumnX[col - 1], kStaticRowY[row - 1], 0);
}

void StaticBricks::RandomiseGameObjects(float x, float y, float z) {
  random2 = Random::range(0, 9);
  switch (bricklayouts::kindOf(random2, PlayerPrefsManager::pp_difficulty)) {
    case bricklayouts::Kind::Standard: obj = standardbrickstatic; break;
    case bricklayouts::Kind::Reward: obj = rewardbrick; break;
    case bricklayouts::Kind::Joker: obj = jokerbrick; break;
  }
  world().instantiate(obj, {x, y, z}, Quat::identity());
}

void StaticBricks::update() {
  if (newbricks != 1 || !staticbricks) return;
  // Tested before the move, so the container can stop up to one frame's step below -2.8, about 2.8
  // seconds after leaving 0.
  if (staticbricks->position().y > kStaticSinkTo) {
    // One unit per second of game time: a paused game does not sink.
    staticbricks->translate({0, -world().deltaTime(), 0}, Space::Self);
  } else {
    newbricks = 0;
  }
}

SMASH_REGISTER(StaticBricks)

}  // namespace smash
