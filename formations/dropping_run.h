// The run the three dropping spawners share (falling bricks, fighters, alien fighters): a brick
// at one of seven drop points, never twice in a row at the same point, a random kind, until the
// count is used up. Two clocks feed it: a countdown of rendered frames and delayed calls on game
// time, both set by the run's frequency. Each spawner keeps its own names for its running flag,
// its counter and its operations; the steps are written once here over the spawner's fields.
#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace smash::droppingrun {

constexpr int kDropPoints = 7;

/// The kind draw of a dropped brick: 2..5 standard (4 in 9), 6..7 joker (2 in 9), 8..10 reward (3 in 9).
enum class Kind { Standard, Reward, Joker };
inline Kind kindOf(int draw) { return draw <= 5 ? Kind::Standard : draw <= 7 ? Kind::Joker : Kind::Reward; }

/// The drop point numbered 1..7 (fields `two`..`eight`), or null.
template <class S>
GameObject* dropPoint(const S& s, int number) {
  GameObject* const points[kDropPoints] = {s.two, s.three, s.four, s.five, s.six, s.seven, s.eight};
  return number >= 1 && number <= kDropPoints ? points[number - 1] : nullptr;
}

template <class S>
void start(S& s, int& running, int& counter, int count, float levelfrequency) {
  s.frequency = levelfrequency;
  s.levellimit = count;
  running = 1;
  counter = count;
  s.RandomNumberGenerator();  // the first brick comes with the call
}

template <class S>
void randomNumberGenerator(S& s, int running) {
  if (running == 1) s.CheckNumber(Random::range(1, kDropPoints));
}

template <class S>
void checkNumber(S& s, int running, int number) {
  if (running != 1) return;
  if (number == s.selectedint) {
    s.RandomNumberGenerator();  // the same point twice in a row: draw again
    return;
  }
  s.selectedint = number;
  s.InstantiaterandomBrick(number);
}

/// Creates one brick at the drop point `selectedint`; false when the spawner is not running.
template <class S>
bool instantiate(S& s, int running, int& counter, const std::string& standard, const std::string& reward,
                 const std::string& joker) {
  if (running != 1) {
    s.cancelInvoke();
    return false;
  }
  GameObject* point = dropPoint(s, s.selectedint);
  Vec3 at = s.gameObject().position();
  if (point) {
    at = point->position();
  } else {
    Log::line("Missing drop point " + std::to_string(s.selectedint) + " of " + s.gameObject().name());
  }
  const Kind kind = kindOf(Random::range(2, 10));
  const std::string& chosen = kind == Kind::Standard ? standard : kind == Kind::Reward ? reward : joker;
  world().instantiate(chosen, at, Quat::identity());
  --counter;
  return true;
}

/// The delayed clock: one more draw `frequency` seconds on while bricks are still to come; the
/// drop that uses the count up stops the run and cancels every pending call.
template <class S>
void keep(S& s, int& running, int counter) {
  if (running != 1) return;
  if (counter > 0) {
    s.invoke("RandomNumberGenerator", s.frequency);
  } else {
    running = 0;
    s.cancelInvoke();
  }
}

/// The frame clock, every rendered frame (time scale or not): a draw whenever the countdown has
/// run out, then `frequency` + 1 frames until the next.
template <class S>
void frameCountdown(S& s, int running) {
  if (running != 1) return;
  if (s.frequencydrop <= 0) {
    s.RandomNumberGenerator();
    s.frequencydrop = s.frequency;
  } else {
    s.frequencydrop -= 1;
  }
}

}  // namespace smash::droppingrun
