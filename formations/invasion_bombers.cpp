#include "formations/invasion_bombers.h"

#include "formations/brick_layouts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"
#include "shared/player_prefs_manager.h"

namespace smash {

namespace {

namespace bl = bricklayouts;

/// Rows 1 (bottom) to 7, twice the static formation's spacing.
constexpr float kRowY[7] = {4.22f, 4.66f, 5.10f, 5.54f, 5.98f, 6.42f, 6.86f};
constexpr float kSinkTo = -2.8f;
constexpr int kFramesPerStep = 30;  // the clock counts 30 down to 0: a step every 31 frames
constexpr float kSideStep = 0.21f;
constexpr float kEdge = 0.42f;
constexpr int kLastPhase = 7;

/// The alien model of grid row `row` (1..7): fixed per row, and the last layout has its own
/// fifth and sixth rows.
const char* modelOf(int layout, int row) {
  constexpr const char* kRows[7] = {"alien1", "alien2", "alien3", "alien3", "alien1", "alien2", "alien2"};
  if (layout == 6 && row == 5) return "alien3";
  if (layout == 6 && row == 6) return "alien1";
  return kRows[row - 1];
}

}  // namespace

void InvasionBombers::start() {
  downmotion = 0.08f;
  movercounter = kFramesPerStep;
  endofmotiontracked = false;
  newbricks = 0;
  movermotion = 0;
  random2 = 0;
  audiosource = gameObject().getComponent<AudioSource>();
  if (!invasionbricks) invasionbricks = world().find("InvasionBricks");
}

void InvasionBombers::InstantiateInvasion() {
  invasionmoverint = 0;
  movercounter = kFramesPerStep;
  movermotion = 0;
  endofmotiontracked = false;
  if (!invasionbricks) invasionbricks = world().find("InvasionBricks");
  if (invasionbricks) invasionbricks->setPosition({0, 0, 0});
  BrickRows(Random::range(0, 7));
  newbricks = 1;
}

void InvasionBombers::BrickRows(int i) {
  const int layout = bl::layoutOf(i);
  for (int row = 7; row >= 1; --row)  // top row first, as the static formation builds
    for (int col = 1; col <= 7; ++col)
      if (bl::occupied(layout, row, col))
        RandomiseGameObjects(modelOf(layout, row), bl::kColumnX[col - 1], kRowY[row - 1], 0);
}

void InvasionBombers::RandomiseGameObjects(std::string alientype, float x, float y, float z) {
  random2 = Random::range(0, 9);
  const bl::Kind kind = bl::kindOf(random2, PlayerPrefsManager::pp_difficulty);
  const std::string* byModel[3][3] = {{&alien1standard, &alien1reward, &alien1joker},
                                      {&alien2standard, &alien2reward, &alien2joker},
                                      {&alien3standard, &alien3reward, &alien3joker}};
  const int model = alientype == "alien1" ? 0 : alientype == "alien2" ? 1 : alientype == "alien3" ? 2 : -1;
  if (model < 0) {
    Log::line("Unknown alien type " + alientype);
    return;
  }
  obj = *byModel[model][int(kind)];
  world().instantiate(obj, {x, y, z}, Quat::identity());
}

void InvasionBombers::update() {
  GameObject* grid = invasionbricks.get();
  if (newbricks == 1 && grid) {
    if (grid->position().y > kSinkTo) {
      // One unit per second of game time: a paused game does not sink.
      grid->translate({0, -world().deltaTime(), 0}, Space::Self);
    } else {
      newbricks = 0;
      invasionmoverint = 1;
    }
  }
  // The march clock counts rendered frames, paused or not.
  if (invasionmoverint == 1) {
    if (movercounter <= 0) {
      Move();
      movercounter = kFramesPerStep;
    } else {
      --movercounter;
    }
  }
  if (audiosource) audiosource->setVolume(PlayerPrefsManager::pp_volumesound * 0.25f);
}

void InvasionBombers::Move() {
  if (audiosource && !audiosource->isPlaying() && !endofmotiontracked) audiosource->play();
  GameObject* grid = invasionbricks.get();
  if (!grid) return;
  Vec3 p = grid->localPosition();
  if (movermotion == kLastPhase) {
    // Back to the middle, then the march is over.
    if (p.x > 0) p.x -= kSideStep;
    else endofmotiontracked = true;
  } else if (movermotion % 2 == 0) {  // phases 0, 2, 4, 6: to the right
    if (p.x < kEdge) {
      p.x += kSideStep;
    } else {
      p.y -= downmotion;
      movermotion = satAdd(movermotion, 1);
    }
  } else {  // phases 1, 3, 5: to the left
    if (p.x > -kEdge) {
      p.x -= kSideStep;
    } else {
      p.y -= downmotion;
      movermotion = satAdd(movermotion, 1);
    }
  }
  grid->setLocalPosition(p);
}

SMASH_REGISTER(InvasionBombers)

}  // namespace smash
