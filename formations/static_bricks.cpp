#include "formations/static_bricks.h"

#include "core/player_prefs_manager.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace smash {

namespace {
constexpr float kColumnX[7] = {-1.53f, -1.02f, -0.51f, 0.0f, 0.51f, 1.02f, 1.53f};
constexpr float kRowY[7] = {5.02f, 5.24f, 5.46f, 5.68f, 5.90f, 6.12f, 6.34f};
constexpr float kSinkTo = -2.8f;

// The seven distinct layouts, top row (7) first, each row read from column 1 to column 7.
constexpr const char* kLayouts[7][7] = {
    {"...X...", "..XXX..", ".XXXXX.", "XXXXXXX", ".XXXXX.", "..XXX..", "...X..."},
    {".X.X.X.", "X.X.X.X", ".X.X.X.", "X.X.X.X", ".X.X.X.", "X.X.X.X", ".X.X.X."},
    {".......", "X.....X", "X.X.X.X", "X.X.X.X", "XXXXXXX", "XXXXXXX", "......."},
    {"X.X.X.X", "X.X.X.X", "X.X.X.X", "X.X.X.X", "X.X.X.X", "X.X.X.X", "X.X.X.X"},
    {".X.X.X.", ".X.X.X.", "X.X.X.X", "X.X.X.X", ".XXXXX.", "..XXX..", "...X..."},
    {"XXXXXXX", ".......", ".XXXXX.", ".......", "XXXXXXX", ".......", ".XXXXX."},
    {".X...X.", "XXX.XXX", ".X...X.", ".......", ".X...X.", "XXX.XXX", ".X...X."},
};
}  // namespace

void StaticBricks::start() {
  random2 = 0;
  newbricks = 0;
  if (!staticbricks) staticbricks = world().find("StaticBricks");
}

void StaticBricks::InstantiateStatics() {
  if (staticbricks) staticbricks->setPosition({0, 0, 0});
  BrickRows(Random::range(0, 7));
  newbricks = 1;
}

void StaticBricks::BrickRows(int i) {
  // Indices 0 and 1 share the diamond; 2..6 are their own; anything else is the last layout.
  int layout = i < 2 ? 0 : i <= 6 ? i - 1 : 6;
  for (int row = 0; row < 7; ++row) {
    const char* cells = kLayouts[layout][row];
    float y = kRowY[6 - row];
    for (int col = 0; col < 7; ++col)
      if (cells[col] == 'X') RandomiseGameObjects(kColumnX[col], y, 0);
  }
}

void StaticBricks::RandomiseGameObjects(float x, float y, float z) {
  random2 = Random::range(0, 9);
  float d = PlayerPrefsManager::pp_difficulty;
  int standardUpTo = d == 0.0f ? 4 : d == 1.0f ? 5 : 7;
  int rewardUpTo = d == 0.0f ? 6 : d == 1.0f ? 7 : 8;
  if (random2 <= standardUpTo) obj = standardbrickstatic;
  else if (random2 <= rewardUpTo) obj = rewardbrick;
  else obj = jokerbrick;
  world().instantiate(obj, {x, y, z}, Quat::identity());
}

void StaticBricks::update() {
  if (newbricks != 1 || !staticbricks) return;
  if (staticbricks->position().y > kSinkTo) {
    // One unit per second of game time: a paused game does not sink.
    staticbricks->translate({0, -world().deltaTime(), 0}, Space::Self);
  } else {
    newbricks = 0;
  }
}

SMASH_REGISTER(StaticBricks)

}  // namespace smash
