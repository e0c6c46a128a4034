#include "formations/invasion_fighters.h"

#include "formations/dropping_run.h"

namespace smash {

void InvasionFighters::start() {
  selectedint = 0;
  invasionfighterdrops = 0;
  frequency = 0;
  frequencydrop = 0;
  levellimit = 0;
  alienfightercounter = 0;
}

void InvasionFighters::StartLaunchingInvasionFighters(int numberoffighters, float levelfrequency) {
  droppingrun::start(*this, invasionfighterdrops, alienfightercounter, numberoffighters, levelfrequency);
}

void InvasionFighters::RandomNumberGenerator() { droppingrun::randomNumberGenerator(*this, invasionfighterdrops); }

void InvasionFighters::CheckNumber(int number) { droppingrun::checkNumber(*this, invasionfighterdrops, number); }

void InvasionFighters::InstantiaterandomBrick(int /*number*/) {
  // The brick goes to the point stored in selectedint, which CheckNumber has just set.
  if (droppingrun::instantiate(*this, invasionfighterdrops, alienfightercounter, standardfighter, rewardfighter, jokerfighter)) KeepLaunchingInvasionFighters();
}

void InvasionFighters::KeepLaunchingInvasionFighters() { droppingrun::keep(*this, invasionfighterdrops, alienfightercounter); }

void InvasionFighters::StopLaunchingInvasionFighters() { invasionfighterdrops = 0; }

void InvasionFighters::update() { droppingrun::frameCountdown(*this, invasionfighterdrops); }

SMASH_REGISTER(InvasionFighters)

}  // namespace smash
