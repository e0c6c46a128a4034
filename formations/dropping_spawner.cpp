#include "formations/dropping_spawner.h"

#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/saturate.h"
#include "platform/core/world.h"

namespace smash {

namespace {

/// The kind draw of a dropped brick: 2..5 standard (4 in 9), 6..7 joker (2 in 9), 8..10 reward (3 in 9).
enum class Kind { Standard, Reward, Joker };
Kind kindOf(int draw) { return draw <= 5 ? Kind::Standard : draw <= 7 ? Kind::Joker : Kind::Reward; }

}  // namespace

DroppingSpawner::DroppingSpawner(const Row& row)
    : standardtemplate(row.templates[0]), rewardtemplate(row.templates[1]), jokertemplate(row.templates[2]),
      row_(&row) {}

void DroppingSpawner::start() {
  selectedint = 0;
  running = 0;
  frequency = 0;
  frequencydrop = 0;
  levellimit = 0;
  *row().counter = 0;
}

void DroppingSpawner::Start(int numberofbricks, float levelfrequency) {
  if (numberofbricks > kMaxRunBricks || !(levelfrequency > 0)) {
    char why[200];
    std::snprintf(why, sizeof why, "%s: refused %s(%d, %g): at most %d bricks, at a frequency above 0",
                  classInfo().name.c_str(), row().startOp, numberofbricks, double(levelfrequency), kMaxRunBricks);
    Log::line(why);
    return;
  }
  frequency = levelfrequency;
  levellimit = numberofbricks;
  running = 1;
  *row().counter = numberofbricks;
  RandomNumberGenerator();  // the first brick comes with the call
}

void DroppingSpawner::RandomNumberGenerator() {
  if (running == 1) CheckNumber(Random::range(1, kDropPoints));
}

void DroppingSpawner::CheckNumber(int number) {
  if (running != 1) return;
  if (number == selectedint) {
    RandomNumberGenerator();  // the same point twice in a row: draw again
    return;
  }
  selectedint = number;
  InstantiaterandomBrick(number);
}

// The brick goes to the point stored in selectedint, which CheckNumber has just set.
void DroppingSpawner::InstantiaterandomBrick(int /*number*/) {
  if (running != 1) {
    cancelInvoke();
    return;
  }
  Vec3 at = gameObject().position();
  if (ObjectRef point = dropPoint(selectedint)) {
    at = point->position();
  } else {
    Log::line("Missing drop point " + std::to_string(selectedint) + " of " + gameObject().name());
  }
  const Kind kind = kindOf(Random::range(2, 10));
  world().instantiate(kind == Kind::Standard ? standardtemplate : kind == Kind::Reward ? rewardtemplate : jokertemplate,
                      at, Quat::identity());
  *row().counter = satSub(*row().counter, 1);
  Keep();
}

void DroppingSpawner::Keep() {
  if (running != 1) return;
  if (*row().counter > 0) {
    invoke("RandomNumberGenerator", frequency);
  } else {
    running = 0;
    cancelInvoke();
  }
}

// The frame clock, every rendered frame (time scale or not): a draw whenever the countdown has
// run out, then `frequency` + 1 frames until the next.
void DroppingSpawner::update() {
  if (running != 1) return;
  if (frequencydrop <= 0) {
    RandomNumberGenerator();
    frequencydrop = frequency;
  } else {
    frequencydrop -= 1;
  }
}

ObjectRef DroppingSpawner::dropPoint(int number) const {
  const ObjectRef* points[kDropPoints] = {&two, &three, &four, &five, &six, &seven, &eight};
  return number >= 1 && number <= kDropPoints ? *points[number - 1] : ObjectRef();
}

}  // namespace smash
